/*
 * Maps objects to JSON and back with the same visiting code: a node knows whether it reads or
 * writes, and its methods act accordingly. Write fills a document and prints it; Read parses one
 * and walks through it. What does not fit throws a JsonError, which climbs through Member and
 * Entry until one of them may forgive it, or else leaves Read carrying the names of the members it
 * passed. A node refers to its parent and to a part of the document, so it must not outlive
 * either.
 */
#include "persistence/json_node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "framework/type_name.h"

namespace GameCore {
namespace {

using Platform::Json;

constexpr const char* kTypeMember = "$type";

// Enough for the cards and commands that make up most of a saved game.
constexpr size_t kUsualMemberCount = 4;

void Expect(bool holds, std::string_view what) {
    if (!holds) throw JsonError(fmt::format("expected {}", what));
}

// People write a million as 1e6, so a whole number counts in any notation.
std::optional<int64_t> WholeNumber(const Json& json) {
    // 9223372036854775808 is read as unsigned and would turn negative as an int64_t, so it is
    // refused before the next line, which accepts unsigned numbers too.
    if (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>())) return std::nullopt;
    if (json.is_number_integer()) return json.get<int64_t>();
    if (!json.is_number_float()) return std::nullopt;

    const double number = json.get<double>();
    // 1e6 passes as 1000000, while 1.5 differs from its truncation. The limit is 2^63, one more
    // than the largest int64_t; casting a double that large would be undefined.
    if (number != std::trunc(number) || std::abs(number) >= 0x1p63) return std::nullopt;
    return static_cast<int64_t>(number);
}

// Plain widening would write 0.1f as 0.10000000149011612.
double WithSameDigits(float value) {
    char text[32];
    double widened = value;
    // The shortest digits that identify the float are read back as a double: 0.1f gives "0.1", and
    // that gives 0.1. The end pointer marks the length, as to_chars adds no terminator.
    std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, widened);
    return widened;
}

}  // namespace

std::string JsonNode::Write(const JsonSettings& settings, const Visitor& root) {
    Json document;
    JsonNode node(document, settings, false);
    root(node);
    return Platform::PrintJson(document);
}

void JsonNode::Read(std::string_view text, const JsonSettings& settings, const Visitor& root) {
    Json document = Platform::ParseJson(text);
    JsonNode node(document, settings, true);
    root(node);
}

bool JsonNode::Member(std::string_view name, const Visitor& visit) {
    const std::string key(name);
    // A missing member is no error: the visitor is not called, and the value keeps what it had.
    if (_isReading && !_json.contains(key)) return true;

    JsonNode member(_json[key], _settings, _isReading, this, name);
    try {
        visit(member);
        return true;
    } catch (const JsonError& error) {
        // The innermost node gets the first chance to forgive, so only the smallest unreadable
        // part is lost. Otherwise each level puts its name in front, as in "a": "b": expected a
        // text.
        if (Forgive(member, error)) return false;
        throw JsonError(fmt::format("\"{}\": {}", name, error.what()));
    }
}

bool JsonNode::Entry(size_t index, const Visitor& visit) {
    JsonNode entry = Element(index);
    try {
        visit(entry);
        return true;
    } catch (const JsonError& error) {
        // False tells the caller that this entry did not read and was reported.
        if (Forgive(entry, error)) return false;
        throw;
    }
}

void JsonNode::Check(bool holds, std::string_view expected) const {
    // Applies to reading only; values being written are not checked.
    if (_isReading && !holds) throw JsonError(fmt::format("expected {}, not {}", expected, Platform::PrintJson(_json)));
}

bool JsonNode::Forgive(const JsonNode& place, const JsonError& error) const {
    if (!IsForgiving()) return false;
    _settings.onUnreadValue(place.Place(), error.what());
    return true;
}

// Builds the path from the root down, whose own place is empty. A member "cards" in entry 2 of the
// list "piles" becomes "piles", then "piles[2]", then "piles[2].cards".
std::string JsonNode::Place() const {
    if (!_parent) return "";
    std::string place = _parent->Place();
    if (_index != kNoIndex) return fmt::format("{}[{}]", place, _index);
    return place.empty() ? std::string(_name) : fmt::format("{}.{}", place, _name);
}

void JsonNode::Value(bool& value) {
    if (_isReading) {
        Expect(_json.is_boolean(), "true or false");
        value = _json.get<bool>();
    } else {
        _json = value;
    }
}

void JsonNode::Value(int& value) {
    Ranged(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void JsonNode::Value(int64_t& value) {
    Ranged(value, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

void JsonNode::Value(float& value) {
    Ranged(value, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

void JsonNode::Value(std::string& value) {
    if (_isReading) {
        // Null counts as empty text, because that is how ValueOrNull writes it.
        Expect(_json.is_string() || _json.is_null(), "a text");
        value = _json.is_null() ? "" : _json.get<std::string>();
    } else {
        _json = value;
    }
}

void JsonNode::ValueOrNull(std::string& value) {
    if (_isReading || !value.empty()) return Value(value);
    _json = nullptr;
}

void JsonNode::Ranged(float& value, float lowest, float highest) {
    if (!_isReading) {
        _json = WithSameDigits(value);
        return;
    }
    // The limits are widened like written values. With a lowest of 0.1f, plain widening would give
    // 0.10000000149011612 and refuse the 0.1 that this class writes for that very float.
    if (!_json.is_number() || _json < WithSameDigits(lowest) || _json > WithSameDigits(highest)) {
        throw JsonError(fmt::format("expected a number from {} to {}", lowest, highest));
    }
    // Clamping to the plainly widened limits keeps a number that passed by its digits from ending
    // up outside them as a float.
    value = static_cast<float>(std::clamp<double>(_json.get<double>(), lowest, highest));
}

void JsonNode::WriteInteger(int64_t value) {
    _json = value;
}

int64_t JsonNode::ReadInteger(int64_t lowest, int64_t highest) const {
    const std::optional<int64_t> number = WholeNumber(_json);
    if (number && *number >= lowest && *number <= highest) return *number;
    throw JsonError(fmt::format("expected a whole number from {} to {}", lowest, highest));
}

void JsonNode::WriteObject(Serializable& object, std::type_index declared) {
    BeginObject(typeid(object), declared);
    object.MapFields(*this);
}

std::shared_ptr<Serializable> JsonNode::ReadObject(std::type_index declared, Reflected::Factory createDeclared) {
    if (_json.is_null()) return nullptr;
    Expect(_json.is_object(), "an object");

    const Type* named = NamedType(declared);
    const Reflected::Factory create = named ? named->create : createDeclared;
    const auto object = create ? std::dynamic_pointer_cast<Serializable>(create()) : nullptr;
    // Reached when the text names no class and the declared one cannot be made by itself.
    if (!object) throw JsonError(fmt::format("expected a \"$type\" that says which {} it is", SimpleName(declared)));
    object->MapFields(*this);
    return object;
}

bool JsonNode::NamesType() const {
    return _json.contains(kTypeMember);
}

std::vector<std::string> JsonNode::MemberNames() const {
    // Null has no members and gives an empty list, just as BeginArray takes it for an empty one.
    Expect(_json.is_object() || _json.is_null(), "an object");
    std::vector<std::string> names;
    for (const auto& member : _json.items()) names.push_back(member.key());
    return names;
}

void JsonNode::BeginObject(std::type_index actual, std::type_index declared) {
    if (_isReading) {
        Expect(_json.is_object(), "an object");
        // Called for its check alone: it throws if "$type" names something that is not a kind of
        // the declared class.
        NamedType(declared);
        return;
    }
    _json = Json::object();
    _json.get_ref<Json::object_t&>().reserve(kUsualMemberCount);
    // The name goes in before MapFields adds the members, so it stands first. It is left out when
    // the class is the declared one, which ReadObject can make without it.
    if (actual != declared && _settings.binder) _json[kTypeMember] = _settings.binder->BindToName(actual);
}

size_t JsonNode::BeginArray(size_t sizeToWrite) {
    // All entries exist as nulls from the start, so the array does not grow while Element hands
    // out references into it.
    if (!_isReading) _json = Json::array_t(sizeToWrite);
    Expect(_json.is_array() || _json.is_null(), "a list");
    return _json.size();
}

JsonNode JsonNode::Element(size_t index) {
    return {_json[index], _settings, _isReading, this, {}, index};
}

const Type* JsonNode::NamedType(std::type_index declared) const {
    if (!_settings.binder || !NamesType()) return nullptr;

    const Json& name = _json.at(kTypeMember);
    Expect(name.is_string(), "a text as \"$type\"");
    const auto& text = name.get_ref<const std::string&>();

    // Other writers put a comma and a module's name after the class's.
    const Type* type = _settings.binder->BindToType(std::string_view(text).substr(0, text.find(',')));
    // An unknown name and a known class of the wrong kind end in the same error, so a text cannot
    // create an object unrelated to the declared class. A name without a comma is looked up whole.
    if (type && type->IsAssignableTo(declared)) return type;
    throw JsonError(fmt::format("{} is not a known kind of {}", Platform::PrintJson(name), SimpleName(declared)));
}

}  // namespace GameCore
