// Records to text and back. Text that cannot be read throws; text that holds no record gives null.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/data.h"

namespace GameCore {

using DataList = std::vector<std::shared_ptr<Data>>;

// A record class as a value: which one, and how to make one with its default values.
struct DataClass {
    template <std::derived_from<Data> T>
    static DataClass Of() {
        static_assert(std::default_initializable<T>);
        return {typeid(T), Reflected::FactoryOf<T>()};
    }

    std::type_index id;
    Reflected::Factory create;
};

class IDataSerializer {
public:
    virtual ~IDataSerializer() = default;

    virtual std::string Serialize(Data& data) const = 0;
    virtual std::string SerializeList(const DataList& listData) const = 0;

    // The text says which class it is. A value that does not read is told to `onUnreadValue`, and the record keeps
    // what it had there, or leaves out the list's entry (see JsonSettings).
    virtual std::shared_ptr<Data> Deserialize(std::string_view serializedString,
                                              const UnreadValue& onUnreadValue) const = 0;

    // The text may still name a subclass.
    virtual std::shared_ptr<Data> Deserialize(std::string_view serializedString, const DataClass& type) const = 0;

    // The same for a list of records.
    virtual DataList DeserializeList(std::string_view serializedString, const UnreadValue& onUnreadValue) const = 0;
};

// A record is a JSON object whose first member, "$type", is its class's full name.
class JsonDataSerializer final : public IDataSerializer {
public:
    // Shared by all instances.
    JsonSettings& Settings() { return _settings; }

    std::string Serialize(Data& data) const override;
    std::string SerializeList(const DataList& listData) const override;
    std::shared_ptr<Data> Deserialize(std::string_view serializedString,
                                      const UnreadValue& onUnreadValue) const override;
    std::shared_ptr<Data> Deserialize(std::string_view serializedString, const DataClass& type) const override;
    DataList DeserializeList(std::string_view serializedString, const UnreadValue& onUnreadValue) const override;

private:
    JsonSettings Forgiving(const UnreadValue& onUnreadValue) const;

    static inline JsonSettings kDefaultSetting{std::make_shared<SerializationBinder>()};

    JsonSettings& _settings = kDefaultSetting;
};

}  // namespace GameCore
