/*
 * Passes a record's requests on to its subscribers, so the record itself knows nothing of files.
 */
#include "persistence/data.h"

namespace GameCore {

void Data::Save(bool invokeChange) {
    // Counted as unsigned, because signed overflow is undefined. The count goes up before the
    // request, so the stored text already holds the new number.
    Version = static_cast<int>(static_cast<unsigned>(Version) + 1);
    OnSaveRequest(*this);
    if (invokeChange) OnDataChanged();
}

void Data::SaveCustom(const std::string& fileName, const std::string& fileContent) {
    OnSaveCustomRequest(*this, fileName, fileContent);
}

void Data::DeleteCustom(const std::string& fileName) {
    OnDeleteCustomRequest(*this, fileName);
}

std::string Data::LoadCustom(const std::string& fileName) const {
    return OnLoadCustomRequest ? OnLoadCustomRequest(*this, fileName) : "";
}

void Data::MapFields(JsonNode& json) {
    MapRecord(json);
    json.Field("Version", Version);
}

}  // namespace GameCore
