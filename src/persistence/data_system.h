// Keeps the one object of each record class. All record files are read once, at start-up; a record without a file is
// made when it is first asked for. A file that cannot be read or written costs a warning, never the run. A record
// keeps every value of its file that reads, and a value that does not keeps its default; before a damaged file is
// first written over, it is copied beside itself as "<name>.damaged", which is never read.
// Main thread only.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>

#include "persistence/data_serializer.h"
#include "platform/core/files.h"

namespace GameCore {

class IDataSystem {
public:
    virtual ~IDataSystem() = default;

    // The JSON that T is made from when it has no file. It has no effect once T has been asked for.
    template <std::derived_from<Data> T>
    void SetDefault(std::string serializedString) {
        SetDefault(typeid(T), std::move(serializedString));
    }

    // The record lives as long as the data system.
    template <std::derived_from<Data> T>
    T& Get() {
        return dynamic_cast<T&>(Get(DataClass::Of<T>()));
    }

protected:
    virtual void SetDefault(std::type_index type, std::string serializedString) = 0;
    virtual Data& Get(const DataClass& type) = 0;
};

// A cipher for the files. The game ships without one.
class IDataCrypto {
public:
    virtual ~IDataCrypto() = default;
    virtual std::string Encrypt(std::string_view data) const = 0;
    virtual std::string Decrypt(std::string_view data) const = 0;
};

class DataSystem : public IDataSystem, public Platform::Trackable {
public:
    using IDataSystem::Get;
    using IDataSystem::SetDefault;

    explicit DataSystem(std::unique_ptr<IDataSerializer> serializer);

    // The modules that list the stored record classes must be in the TypeCollector by now. Asking for a record of a
    // class that came later throws: its file would have been passed over, and then overwritten.
    void Load();

    virtual const IDataCrypto* DataCrypto() const { return nullptr; }
    const IDataSerializer& DataSerializer() const { return *_dataSerializer; }

    Platform::CallbackList<> OnLoaded;

private:
    void SetDefault(std::type_index type, std::string serializedString) override;
    Data& Get(const DataClass& type) override;

    void LoadRecordFile(const Files::Path& filePath);
    std::shared_ptr<Data> MakeFromDefault(const DataClass& type) const;
    void AddData(const std::shared_ptr<Data>& data);

    void Save(Data& savedData);
    void SaveSeparate(Data& savedData);
    void SaveCommon(DataType dataType, const DataList& savedListData);

    void SaveCustomFile(const Data& data, const std::string& fileName, const std::string& content);
    void DeleteCustomFile(const Data& data, const std::string& fileName);
    std::string LoadCustomFile(const Data& data, const std::string& fileName) const;

    void SaveToFile(const std::string& content, const Files::Path& folderPath, const std::string& fileName);
    std::string LoadFromFile(const Files::Path& filePath) const;
    Files::Path FolderPath(DataType dataType) const;
    Files::Path CustomFolderPath(const Data& data) const;

    std::unique_ptr<IDataSerializer> _dataSerializer;
    std::set<std::type_index> _typesAtLoad;
    std::string _currentProfileId = "DefaultProfile";
    std::map<std::type_index, std::string> _defaultSerializedString;
    std::map<std::type_index, std::shared_ptr<Data>> _dataMap;
    std::map<DataType, DataList> _groupData;
    std::map<Files::Path, std::string> _damagedFiles;  // as they were read, until a save writes over them
};

}  // namespace GameCore
