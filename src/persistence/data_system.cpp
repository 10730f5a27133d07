/*
 * Loads, hands out and saves records through one map from class to object. Load notes the known
 * classes and then turns the files into records; Get answers from the map, or builds the record
 * from its default text or its factory. Either way the record passes through AddData, which wires
 * its requests to the save methods here, so that a later Data::Save ends in SaveToFile. Load has
 * to run before a stored record is asked for, since Get checks its class against those noted
 * there.
 */
#include "persistence/data_system.h"

#include "framework/type_name.h"
#include "platform/core/application.h"
#include "platform/core/log.h"

namespace GameCore {
namespace {

constexpr const char* kSharedFolder = "SharedData";
constexpr const char* kCommonFile = "Common";
constexpr const char* kDamagedSuffix = ".damaged";

std::string FullName(const Data& data) {
    return SerializationBinder().BindToName(typeid(data));
}

// CommonProfile and DontSave fall outside: Save writes no record file for them, so Get need not
// check when their class became known.
bool IsStored(DataType dataType) {
    return dataType == DataType::CommonShared || DataTypeExtension::IsSeparatedData(dataType);
}

template <class Work>
void WarnOnFailure(Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
}

}  // namespace

DataSystem::DataSystem(std::unique_ptr<IDataSerializer> serializer) : _dataSerializer(std::move(serializer)) {
    if (!_dataSerializer) throw std::invalid_argument("The data system needs a serializer");
}

void DataSystem::Load() {
    for (const Type* type : TypeCollector::AllTypes()) _typesAtLoad.insert(type->id);

    for (const Files::Path& folder : {FolderPath(DataType::SeparatedShared), FolderPath(DataType::SeparatedProfile)}) {
        // Each folder has its own guard, so a failure to list the shared one does not keep the
        // profile's from being read.
        WarnOnFailure([&] {
            for (const Files::Path& file : Files::List(folder)) {
                const std::string name = file.filename().string();
                if (!name.starts_with('.') && !name.ends_with(kDamagedSuffix)) LoadRecordFile(file);
            }
        });
    }
    OnLoaded();
}

// A record keeps every value that reads. Of a damaged file, a copy is kept before the record is written over it.
void DataSystem::LoadRecordFile(const Files::Path& filePath) {
    Log::Info("Load File: {}", filePath.string());
    bool isDamaged = false;
    const auto onUnreadValue = [&](const std::string& place, const std::string& error) {
        isDamaged = true;
        Log::Warning("Ignoring \"{}\" in {}: {}", place, filePath.string(), error);
    };
    try {
        const std::string text = LoadFromFile(filePath);
        if (filePath.filename() == kCommonFile) {
            for (const auto& data : DataSerializer().DeserializeList(text, onUnreadValue)) AddData(data);
        } else if (const auto data = DataSerializer().Deserialize(text, onUnreadValue)) {
            AddData(data);
        } else {
            // A text that names no class comes back as null. Throwing sends it the same way as
            // text that does not parse: a warning, and a copy kept.
            throw JsonError("expected a record");
        }
    } catch (const std::exception& error) {
        isDamaged = true;
        Log::Warning("Ignoring {}: {}", filePath.string(), error.what());
    }
    // Reads the file again to keep its raw content, since the text above has already been through
    // the cipher, if there is one.
    if (isDamaged) WarnOnFailure([&] { _damagedFiles.try_emplace(filePath, Files::Read(filePath)); });
}

void DataSystem::SetDefault(std::type_index type, std::string serializedString) {
    // An empty text leaves an earlier default in place; any other replaces it.
    if (!serializedString.empty()) _defaultSerializedString[type] = std::move(serializedString);
}

Data& DataSystem::Get(const DataClass& type) {
    if (const auto known = _dataMap.find(type.id); known != _dataMap.end()) return *known->second;

    auto data = MakeFromDefault(type);
    if (!data) data = std::static_pointer_cast<Data>(type.create());
    // The check needs an object, as the storage type is a virtual method, but it comes before
    // AddData so that a refused record is never filed.
    if (IsStored(data->DataType()) && !_typesAtLoad.contains(type.id)) {
        throw std::logic_error("The class " + SimpleName(type.id) + " was not known when the records were loaded");
    }
    AddData(data);
    // The default text may have named a subclass, and that is what AddData filed it under.
    _dataMap.try_emplace(type.id, data);
    return *data;
}

std::shared_ptr<Data> DataSystem::MakeFromDefault(const DataClass& type) const {
    const auto text = _defaultSerializedString.find(type.id);
    if (text == _defaultSerializedString.end()) return nullptr;
    try {
        if (auto data = DataSerializer().Deserialize(text->second, type)) return data;
        // A default text of null gives no record without throwing, so it is turned into an error
        // here to get its warning too. Get then falls back on the factory.
        throw JsonError("expected a record");
    } catch (const std::exception& error) {
        Log::Warning("Ignoring the default text of {}: {}", SimpleName(type.id), error.what());
        return nullptr;
    }
}

void DataSystem::AddData(const std::shared_ptr<Data>& data) {
    if (!data) return;

    data->OnSaveRequest.Add({this, &DataSystem::Save});
    data->OnSaveCustomRequest.Add({this, &DataSystem::SaveCustomFile});
    data->OnDeleteCustomRequest.Add({this, &DataSystem::DeleteCustomFile});
    data->OnLoadCustomRequest = std::bind_front(&DataSystem::LoadCustomFile, this);

    const Data& record = *data;
    // The typeid of a reference to a polymorphic object is its actual class, so a subclass is
    // filed under its own type and not under the one asked for.
    _dataMap[typeid(record)] = data;
    _groupData[data->DataType()].push_back(data);
    // Comes last, so that a record that saves itself or is asked for again in OnLoaded is already
    // wired and in the map.
    if (data->SerializationEvent()) data->OnLoaded(*this);
}

void DataSystem::Save(Data& savedData) {
    const DataType dataType = savedData.DataType();
    if (DataTypeExtension::IsSeparatedData(dataType)) {
        SaveSeparate(savedData);
    } else if (dataType == DataType::CommonShared) {
        // One changed record rewrites the whole common file. The list is copied because OnSaved
        // may ask for a new record, and AddData would then append to the group while SaveCommon is
        // still looping over it.
        SaveCommon(dataType, DataList(_groupData[dataType]));
    }
}

void DataSystem::SaveSeparate(Data& savedData) {
    SaveToFile(DataSerializer().Serialize(savedData), FolderPath(savedData.DataType()), FullName(savedData));
    // SaveToFile catches its failures, so OnSaved follows the attempt to write, whether or not it
    // succeeded.
    if (savedData.SerializationEvent()) savedData.OnSaved(*this);
}

void DataSystem::SaveCommon(DataType dataType, const DataList& savedListData) {
    SaveToFile(DataSerializer().SerializeList(savedListData), FolderPath(dataType), kCommonFile);
    for (const auto& data : savedListData) {
        if (data->SerializationEvent()) data->OnSaved(*this);
    }
}

void DataSystem::SaveCustomFile(const Data& data, const std::string& fileName, const std::string& content) {
    SaveToFile(content, CustomFolderPath(data), fileName);
}

void DataSystem::DeleteCustomFile(const Data& data, const std::string& fileName) {
    WarnOnFailure([&] { Files::Delete(CustomFolderPath(data) / fileName); });
}

std::string DataSystem::LoadCustomFile(const Data& data, const std::string& fileName) const {
    std::string content;
    // A missing file and one that fails to read both leave the text empty; only the failure is
    // logged.
    WarnOnFailure([&] { content = LoadFromFile(CustomFolderPath(data) / fileName); });
    return content;
}

// A failed write leaves the old file whole and the change in memory, where the next save of the record finds it.
void DataSystem::SaveToFile(const std::string& content, const Files::Path& folderPath, const std::string& fileName) {
    const Files::Path file = folderPath / fileName;
    try {
        // The copy is written before the new content. If it fails, the exception skips the write
        // below, so the damaged file stays as it is and its entry remains for the next save to try
        // again. For "Common" the copy is "Common.damaged".
        if (const auto damaged = _damagedFiles.find(file); damaged != _damagedFiles.end()) {
            Files::Write(folderPath / (fileName + kDamagedSuffix), damaged->second);
            _damagedFiles.erase(damaged);
        }
        if (DataCrypto()) {
            Files::Write(file, DataCrypto()->Encrypt(content));
        } else {
            Log::Info("--- Save file: {}", fileName);
            Files::Write(file, content);
        }
    } catch (const std::exception& error) {
        Log::Warning("{}; play goes on unsaved", error.what());
    }
}

std::string DataSystem::LoadFromFile(const Files::Path& filePath) const {
    // A missing file is an ordinary case, such as a side file not yet saved, and gives empty text
    // without a warning.
    if (!Files::Exists(filePath)) return "";
    const std::string content = Files::Read(filePath);
    return DataCrypto() ? DataCrypto()->Decrypt(content) : content;
}

Files::Path DataSystem::FolderPath(DataType dataType) const {
    const bool isShared = DataTypeExtension::IsSharedData(dataType);
    // Whatever is not shared goes to the profile's folder. That includes DontSave: its record is
    // never written, but its side files are, because SaveCustomFile does not look at the storage
    // type.
    return Application::PersistentDataPath() / (isShared ? kSharedFolder : _currentProfileId);
}

Files::Path DataSystem::CustomFolderPath(const Data& data) const {
    return FolderPath(data.DataType()) / ("Custom_" + FullName(data));
}

}  // namespace GameCore
