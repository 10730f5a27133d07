// Damage of the kinds that a file meets in the wild, chosen by a seeded generator so that a failing case can be made
// again from its number. A JSON text is mostly damaged in its tree, where a reader finds it only after the text has
// parsed: a value of the wrong type, a number out of any range, a member gone, an element repeated. The rest is damage
// to the bytes: a flipped bit, a cut, a stray byte, a repeated stretch, an empty file.
#pragma once

#include <limits>
#include <random>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/core/json.h"

namespace Testing {

struct Mutation {
    std::string text;
    std::string what;  // for the report of a failing case
};

class Mutator {
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    Mutation Mutate(const std::string& text) {
        if (Chance(3, 4)) {
            try {
                return MutateTree(Platform::ParseJson(text));
            } catch (const Platform::JsonError&) {
            }
        }
        return MutateBytes(text);
    }

private:
    using Json = Platform::Json;

    bool Chance(unsigned in, unsigned of) { return _random() % of < in; }
    size_t Below(size_t count) { return count == 0 ? 0 : _random() % count; }

    // A value that some reader will not expect where it finds it.
    Json Strange() {
        switch (_random() % 14) {
            case 0: return nullptr;
            case 1: return -1;
            case 2: return 0;
            case 3: return std::numeric_limits<int>::max();
            case 4: return int64_t{1} << 40;
            case 5: return std::numeric_limits<int>::min();
            case 6: return 1e300;
            case 7: return 0.5;
            case 8: return "";
            case 9: return "\xff\xfe broken text";
            case 10: return true;
            case 11: return Json::array();
            case 12: return Json::object();
            default: return Json::array({-1, 1'000'000, nullptr});
        }
    }

    // A string that is not UTF-8 is printed with stand-ins for its bad bytes; damage to the bytes covers the rest.
    static std::string Print(const Json& node) { return node.dump(-1, ' ', false, Json::error_handler_t::replace); }

    // Every place in the tree, as a pointer, with the root first.
    static void Places(const Json& node, const Json::json_pointer& at, std::vector<Json::json_pointer>& places) {
        places.push_back(at);
        if (node.is_object()) {
            for (const auto& [key, child] : node.items()) Places(child, at / key, places);
        } else if (node.is_array()) {
            for (size_t i = 0; i < node.size(); ++i) Places(node[i], at / i, places);
        }
    }

    Mutation MutateTree(Json tree) {
        std::string what;
        for (int count = 1 + static_cast<int>(Below(3)); count > 0; --count) {
            std::vector<Json::json_pointer> places;
            Places(tree, Json::json_pointer(), places);
            const Json::json_pointer place = places[Below(places.size())];
            Json& node = tree[place];
            switch (_random() % 6) {
                case 0:
                case 1:
                    node = Strange();
                    what += fmt::format("{} became {}; ", place.to_string(), Print(node));
                    break;
                case 2:
                    if (!place.empty()) {
                        Json& parent = tree[place.parent_pointer()];
                        if (parent.is_array()) {
                            parent.erase(std::stoul(place.back()));
                        } else {
                            parent.erase(place.back());
                        }
                        what += fmt::format("{} went; ", place.to_string());
                    }
                    break;
                case 3:
                    if (node.is_array() && !node.empty()) {
                        const Json element = node[Below(node.size())];
                        for (int i = 0; i < 3; ++i) node.push_back(element);
                        what += fmt::format("an element of {} came thrice more; ", place.to_string());
                    } else if (node.is_number_integer()) {
                        node = -node.get<int64_t>() - 1;
                        what += fmt::format("{} became {}; ", place.to_string(), Print(node));
                    }
                    break;
                case 4:
                    if (node.is_object()) {
                        node["unknown"] = Strange();
                        what += fmt::format("{} gained a member; ", place.to_string());
                    } else if (node.is_string()) {
                        node = node.get<std::string>().substr(0, Below(node.get<std::string>().size() + 1)) + "~";
                        what += fmt::format("{} became {}; ", place.to_string(), Print(node));
                    }
                    break;
                default:
                    if (node.is_array() && !node.empty()) {
                        node.erase(Below(node.size()));
                        what += fmt::format("an element of {} went; ", place.to_string());
                    }
            }
        }
        return {Print(tree), what.empty() ? "the tree was written again" : what};
    }

    Mutation MutateBytes(std::string text) {
        const size_t at = Below(text.size());
        switch (_random() % 6) {
            case 0:
                if (!text.empty()) text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
                return {text, fmt::format("a bit of byte {} flipped", at)};
            case 1: return {text.substr(0, at), fmt::format("cut at byte {}", at)};
            case 2:
                text.insert(at, 1, static_cast<char>(_random()));
                return {text, fmt::format("a byte came in at {}", at)};
            case 3: {
                const std::string stretch = text.substr(at, Below(64) + 1);
                text.insert(at, stretch);
                return {text, fmt::format("bytes {} to {} came twice", at, at + stretch.size())};
            }
            case 4: text.erase(at, Below(16) + 1); return {text, fmt::format("bytes went from {}", at)};
            default: return {"", "emptied"};
        }
    }

    std::mt19937 _random;
};

}  // namespace Testing
