// The base of every record that is stored or configured. The data system keeps one object of each class for the whole
// run; whoever changes it calls Save, and it is on disk when that returns.
#pragma once

#include <functional>
#include <string>

#include "persistence/json_node.h"
#include "platform/core/callback.h"

namespace GameCore {

class IDataSystem;

// Where a record is written.
enum class DataType {
    CommonShared = 0,      // with the others of its kind, in SharedData/Common
    CommonProfile = 1,     // nowhere
    SeparatedShared = 2,   // in SharedData, under the class's full name
    SeparatedProfile = 4,  // in the profile's folder, under the class's full name
    DontSave = 8,          // nowhere
};

namespace DataTypeExtension {

constexpr bool IsSharedData(DataType type) {
    return type == DataType::CommonShared || type == DataType::SeparatedShared;
}

constexpr bool IsSeparatedData(DataType type) {
    return type == DataType::SeparatedShared || type == DataType::SeparatedProfile;
}

}  // namespace DataTypeExtension

class Data : public Serializable {
public:
    Data() = default;
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    virtual GameCore::DataType DataType() const = 0;

    // Switches the two calls below on.
    virtual bool SerializationEvent() const { return false; }
    virtual void OnLoaded(IDataSystem& /*dataSystem*/) {}
    virtual void OnSaved(IDataSystem& /*dataSystem*/) {}

    void Save(bool invokeChange);

    // Side files: texts that belong to the record but are too bulky to read at every start. A missing one is empty.
    void SaveCustom(const std::string& fileName, const std::string& fileContent);
    void DeleteCustom(const std::string& fileName);
    std::string LoadCustom(const std::string& fileName) const;

    void MapFields(JsonNode& json) final;

    // Wired by the data system. Until then the record reaches no file.
    Platform::CallbackList<Data&> OnSaveRequest;
    Platform::CallbackList<const Data&, const std::string&, const std::string&> OnSaveCustomRequest;
    Platform::CallbackList<const Data&, const std::string&> OnDeleteCustomRequest;
    std::function<std::string(const Data&, const std::string&)> OnLoadCustomRequest;

    Platform::CallbackList<> OnDataChanged;

    int Version = 0;  // counts the saves

protected:
    // The subclass's own members.
    virtual void MapRecord(JsonNode& json) = 0;
};

}  // namespace GameCore
