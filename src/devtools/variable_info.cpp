/*
 * Ties one field of a command to a stored preference, through a pointer to the field and a key
 * made of the type's and the field's names. The type of the pointer picks the case in each method.
 * Edit writes the field and then stores it, while Load reads the store with the field's present
 * value as the default.
 */
#include "devtools/variable_info.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "platform/core/preferences.h"

namespace PocketTerminal {

VariableInfo::VariableInfo(const std::string& typeName, std::string name, Address field, Range range)
    : name(std::move(name)),
      range(range),
      _key(fmt::format("PocketTerminal.{}.{}", typeName, this->name)),
      _field(field) {
    // Bounded needs this, as std::clamp is undefined when the lower bound is above the upper.
    if (range.lowest > range.highest) throw std::invalid_argument("The range of " + _key + " is empty");
}

VariableInfo::Value VariableInfo::Get() const {
    return std::visit([](const auto* field) { return Value(*field); }, _field);
}

void VariableInfo::Edit(const Value& value) const {
    // The value must hold the field's own type. If not, std::get throws before the field or the
    // store is touched.
    if (int* const* number = std::get_if<int*>(&_field)) {
        **number = Bounded(std::get<int>(value));
        Preferences::SetInt(_key, **number);
    } else if (bool* const* flag = std::get_if<bool*>(&_field)) {
        **flag = std::get<bool>(value);
        Preferences::SetInt(_key, **flag);
    } else {
        std::string& text = *std::get<std::string*>(_field);
        text = std::get<std::string>(value);
        Preferences::SetString(_key, text);
    }
    Preferences::Save();
}

void VariableInfo::Load() const {
    if (int* const* number = std::get_if<int*>(&_field)) {
        const int stored = Preferences::GetInt(_key, **number);
        // With nothing stored, the field's own value comes back and is left as it is, even outside
        // the range. A stored 9 in a range of 1 to 4 becomes 4.
        if (stored != **number) **number = Bounded(stored);
    } else if (bool* const* flag = std::get_if<bool*>(&_field)) {
        **flag = Preferences::GetInt(_key, **flag) != 0;
    } else {
        std::string& text = *std::get<std::string*>(_field);
        text = Preferences::GetString(_key, text);
    }
}

int VariableInfo::Bounded(int number) const {
    return std::clamp(number, range.lowest, range.highest);
}

}  // namespace PocketTerminal
