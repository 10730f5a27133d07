// One editable field of a console command, and its place among the preferences.
#pragma once

#include <limits>
#include <string>
#include <variant>

namespace PocketTerminal {

// Both ends included. It bounds what is typed in, not the field's default.
struct Range {
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();

    bool operator==(const Range&) const = default;
};

class VariableInfo {
public:
    using Value = std::variant<int, bool, std::string>;
    using Address = std::variant<int*, bool*, std::string*>;

    VariableInfo(const std::string& typeName, std::string name, Address field, Range range);

    Value Get() const;

    // Changes the field and stores it for later runs. Throws for a value of another kind than the field's.
    void Edit(const Value& value) const;

    // With nothing stored, or something of another kind, the field keeps its value.
    void Load() const;

    const std::string name;
    const Range range;

private:
    int Bounded(int number) const;

    std::string _key;
    Address _field;
};

}  // namespace PocketTerminal
