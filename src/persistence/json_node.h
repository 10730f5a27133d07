// Objects to and from JSON. A class lists its members once, and the same list serves writing and reading:
//
//     void MapFields(JsonNode& json) {
//         json.Field("seed", seed);
//         json.Field("state", state, State::Idle, State::Done);
//     }
//
// Reading keeps the value of a member that the text lacks and ignores members that the class lacks. A value of the
// wrong kind or out of range throws a JsonError that says where it is, unless the settings forgive it. An object behind
// a pointer carries a "$type" when its class is not the pointer's, and that can only name a registered class of the
// pointer's kind.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "persistence/serialization_binder.h"
#include "platform/core/json.h"

namespace GameCore {

using Platform::JsonError;
class JsonNode;

// For classes that are stored through a pointer to their base. Others need only the method.
class Serializable : public Reflected {
public:
    virtual void MapFields(JsonNode& json) = 0;
};

template <class T>
concept Mappable = requires(T& object, JsonNode& json) {
    object.MapFields(json);
};

// Specialised, with a static Read, for types of other libraries that the game's assets hold. They are never written.
template <class T>
struct JsonForm {};

template <class T>
concept HasJsonForm = requires(T& value, JsonNode& json) {
    JsonForm<T>::Read(json, value);
};

// One value of a document that is being written or read.
class JsonNode {
public:
    using Visitor = std::function<void(JsonNode&)>;

    static std::string Write(const JsonSettings& settings, const Visitor& root);
    static void Read(std::string_view text, const JsonSettings& settings, const Visitor& root);

    bool IsReading() const { return _isReading; }

    template <class T>
    void Field(std::string_view name, T& value) {
        Keep(name, value, [&](JsonNode& member) { member.Value(value); });
    }

    // The only way to map an enumeration, so that none can be read with a value it does not have.
    template <class T>
    void Field(std::string_view name, T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
        Keep(name, value, [&](JsonNode& member) { member.Ranged(value, lowest, highest); });
    }

    // For a member that may hold only some of its type's values: one that `holds` refuses is read as out of range.
    template <class T, std::predicate<const T&> Holds>
    void Field(std::string_view name, T& value, Holds holds, std::string_view expected) {
        Keep(name, value, [&](JsonNode& member) {
            member.Value(value);
            member.Check(holds(std::as_const(value)), expected);
        });
    }

    // The same for each entry of a list.
    template <class T, std::predicate<const T&> Holds>
    void Field(std::string_view name, std::vector<T>& list, Holds holds, std::string_view expected) {
        Keep(name, list, [&](JsonNode& member) {
            member.List(list, [&](JsonNode& entry, const T& value) { entry.Check(holds(value), expected); });
        });
    }

    // For a member with a form of its own. False when the settings forgave a value in it that did not read.
    bool Member(std::string_view name, const Visitor& visit);

    void Value(bool& value);
    void Value(int& value);
    void Value(int64_t& value);
    void Value(float& value);
    void Value(std::string& value);        // null reads as empty
    void ValueOrNull(std::string& value);  // written as null while empty; null or empty reads as empty

    template <Mappable T>
    void Value(T& object) {
        BeginObject(typeid(T), typeid(T));
        object.MapFields(*this);
    }

    template <HasJsonForm T>
    void Value(T& value) {
        JsonForm<T>::Read(*this, value);
    }

    template <class T>
    void Value(std::vector<T>& list) {  // null reads as empty
        List(list, [](JsonNode&, const T&) {});
    }

    template <class T, size_t kSize>
    void Value(std::array<T, kSize>& list) {
        if (BeginArray(kSize) != kSize) throw JsonError("expected " + std::to_string(kSize) + " entries");
        for (size_t i = 0; i < kSize; ++i) Element(i).Value(list[i]);
    }

    template <std::derived_from<Serializable> T>
    void Value(std::shared_ptr<T>& pointer) {
        if (_isReading) {
            pointer = std::dynamic_pointer_cast<T>(ReadObject(typeid(T), Reflected::FactoryOf<T>()));
        } else if (pointer) {
            WriteObject(*pointer, typeid(T));
        }
    }

    void WriteObject(Serializable& object, std::type_index declared);

    // Makes the class that "$type" names, which must be a kind of `declared`, or else calls `createDeclared`.
    std::shared_ptr<Serializable> ReadObject(std::type_index declared, Reflected::Factory createDeclared);

    // Whether the value being read is an object with a "$type".
    bool NamesType() const;

    // The member names of the object being read, in the order of the text. Null has none.
    std::vector<std::string> MemberNames() const;

private:
    static constexpr size_t kNoIndex = static_cast<size_t>(-1);

    JsonNode(Platform::Json& json, const JsonSettings& settings, bool isReading, const JsonNode* parent = nullptr,
             std::string_view name = {}, size_t index = kNoIndex)
        : _json(json), _settings(settings), _isReading(isReading), _parent(parent), _name(name), _index(index) {}

    bool IsForgiving() const { return _isReading && _settings.onUnreadValue; }

    // A member that does not read, when that is forgiven, keeps the value it had before, which may have been half
    // filled in the meantime.
    template <class T>
    void Keep(std::string_view name, T& value, const Visitor& visit) {
        if constexpr (std::is_copy_assignable_v<T>) {
            if (IsForgiving()) {
                T kept = value;
                if (!Member(name, visit)) value = std::move(kept);
                return;
            }
        }
        Member(name, visit);
    }

    template <class T, class CheckEntry>
    void List(std::vector<T>& list, const CheckEntry& check) {
        const size_t size = BeginArray(list.size());
        if (!_isReading) {
            for (size_t i = 0; i < size; ++i) Element(i).Value(list[i]);
            return;
        }
        list = std::vector<T>(size);
        std::vector<size_t> unread;
        for (size_t i = 0; i < size; ++i) {
            const bool isRead = Entry(i, [&](JsonNode& entry) {
                entry.Value(list[i]);
                check(entry, std::as_const(list[i]));
            });
            if (!isRead) unread.push_back(i);
        }
        for (auto i = unread.rbegin(); i != unread.rend(); ++i) list.erase(list.begin() + static_cast<ptrdiff_t>(*i));
    }

    // False when the settings forgave an entry that did not read.
    bool Entry(size_t index, const Visitor& visit);
    void Check(bool holds, std::string_view expected) const;
    bool Forgive(const JsonNode& place, const JsonError& error) const;
    std::string Place() const;

    template <class T>
    void Ranged(T& value, T lowest, T highest) {
        if (_isReading) {
            value = static_cast<T>(ReadInteger(static_cast<int64_t>(lowest), static_cast<int64_t>(highest)));
        } else {
            WriteInteger(static_cast<int64_t>(value));
        }
    }

    void Ranged(float& value, float lowest, float highest);
    int64_t ReadInteger(int64_t lowest, int64_t highest) const;
    void WriteInteger(int64_t value);
    void BeginObject(std::type_index actual, std::type_index declared);
    size_t BeginArray(size_t sizeToWrite);
    JsonNode Element(size_t index);
    const Type* NamedType(std::type_index declared) const;

    Platform::Json& _json;
    const JsonSettings& _settings;
    bool _isReading;
    const JsonNode* _parent;  // for the place of a value that does not read
    std::string_view _name;
    size_t _index;
};

template <class T>
std::string ToJson(const T& value, const JsonSettings& settings = {}) {
    // MapFields takes its members by reference for the sake of reading; writing leaves them as they are.
    return JsonNode::Write(settings, [&](JsonNode& root) { root.Value(const_cast<T&>(value)); });
}

// When it throws, the value may be half filled.
template <class T>
void FromJson(std::string_view text, T& value, const JsonSettings& settings = {}) {
    JsonNode::Read(text, settings, [&](JsonNode& root) { root.Value(value); });
}

}  // namespace GameCore
