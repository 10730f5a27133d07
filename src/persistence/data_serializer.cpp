/*
 * Turns records into JSON text and back by handing the work to JsonNode with the shared settings.
 */
#include "persistence/data_serializer.h"

namespace GameCore {

std::string JsonDataSerializer::Serialize(Data& data) const {
    // No record is exactly of the abstract class Data, so declaring it as such makes the node
    // write "$type", which the first Deserialize depends on.
    return JsonNode::Write(_settings, [&](JsonNode& root) { root.WriteObject(data, typeid(Data)); });
}

std::string JsonDataSerializer::SerializeList(const DataList& listData) const {
    return ToJson(listData, _settings);
}

std::shared_ptr<Data> JsonDataSerializer::Deserialize(std::string_view serializedString,
                                                      const UnreadValue& onUnreadValue) const {
    std::shared_ptr<Data> data;
    JsonNode::Read(serializedString, Forgiving(onUnreadValue), [&](JsonNode& root) {
        // Text without "$type" leaves the pointer null instead of throwing.
        if (root.NamesType()) root.Value(data);
    });
    return data;
}

std::shared_ptr<Data> JsonDataSerializer::Deserialize(std::string_view serializedString, const DataClass& type) const {
    std::shared_ptr<Data> data;
    // No callback is added here, unlike in the other two readers.
    JsonNode::Read(serializedString, _settings, [&](JsonNode& root) {
        data = std::dynamic_pointer_cast<Data>(root.ReadObject(type.id, type.create));
    });
    return data;
}

DataList JsonDataSerializer::DeserializeList(std::string_view serializedString,
                                             const UnreadValue& onUnreadValue) const {
    DataList list;
    FromJson(serializedString, list, Forgiving(onUnreadValue));
    return list;
}

JsonSettings JsonDataSerializer::Forgiving(const UnreadValue& onUnreadValue) const {
    // A copy, because all instances share the settings and the callback belongs to this one call.
    JsonSettings settings = _settings;
    settings.onUnreadValue = onUnreadValue;
    return settings;
}

}  // namespace GameCore
