/*
 * Damages texts for fuzzing tests, and reads, writes and lays out the folders that such tests run
 * on. A text goes through one to three rounds, each working on its JSON tree or its bytes, and the
 * tree path hands some strings back to the byte path. Every choice draws on the one generator of
 * the object, so a text comes again only when the same calls are made in the same order from the
 * same seed. The folder functions are free of that state.
 */
#include "support/mutations.h"

#include <cstdlib>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/application.h"
#include "platform/core/json.h"

namespace Testing {
namespace {

using Platform::Json;

// The last entry gives its length because a zero byte would otherwise end the literal and leave an
// empty view.
constexpr std::string_view kPunctuation[] = {
    "{",    "}", "[", "]",    "\"", ",", ":", "\\", "\\u", "\\ud800", "-",    "e",
    "e999", ".", "0", "null", "\n", ";", "?", "&",  "=",   "\xff",    "\xc3", std::string_view("\0", 1)};

// Values at the edges of every type that a record holds, and of the types that it does not.
Json Oddity(size_t which) {
    // The order matters: MutateTree draws from 5 to 13 to put a number in place of a number, so a
    // new kind must not break that run.
    switch (which % 16) {
        case 0: return Json(nullptr);
        case 1: return true;
        case 2: return "text";
        case 3: return Json::array();
        case 4: return Json::object();
        case 5: return -1;
        case 6: return 0;
        case 7: return 2'147'483'648LL;
        case 8: return -2'147'483'649LL;
        case 9: return INT64_MAX;
        case 10: return UINT64_MAX;
        case 11: return 1e300;
        case 12: return -1e300;
        case 13: return 0.5;
        case 14: return std::string(300, '9');
        default: return Json::array({1, "two", nullptr});
    }
}

// The root goes in first, so the list is never empty, even for a lone number. {"a":[1,2]} gives
// "", "/a", "/a/0" and "/a/1".
void CollectPointers(const Json& json, const Json::json_pointer& at, std::vector<Json::json_pointer>& into) {
    into.push_back(at);
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) CollectPointers(value, at / key, into);
    } else if (json.is_array()) {
        for (size_t i = 0; i < json.size(); ++i) CollectPointers(json[i], at / i, into);
    }
}

}  // namespace

std::string Mutations::Mutate(std::string_view text) {
    std::string mutated(text);
    const size_t changes = 1 + Below(3);
    for (size_t i = 0; i < changes; ++i) {
        // A tree change that could not be made falls through to the bytes, so the round is still
        // spent on damage.
        if (Below(2) == 0 && MutateTree(mutated)) continue;
        mutated = MutateBytes(std::move(mutated));
    }
    return mutated;
}

std::string Mutations::MutateBytes(std::string text) {
    // The position may be one past the last byte: insertions then append, and a flip, cut or
    // erasure changes nothing. An empty text is thus allowed.
    const size_t at = Below(text.size() + 1);
    switch (Below(6)) {
        case 0:
            if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
            break;
        case 1: text.resize(at); break;
        case 2: text.insert(at, kPunctuation[Below(std::size(kPunctuation))]); break;
        case 3: text.erase(at, 1 + Below(16)); break;
        case 4: text.insert(at, text.substr(Below(text.size() + 1), 1 + Below(32))); break;
        default: {
            // A number, where one is, becomes a huge or negative one.
            const size_t digit = text.find_first_of("0123456789", at);
            if (digit == std::string::npos) break;
            const size_t end = text.find_first_not_of("0123456789", digit);
            const char* numbers[] = {"99999999999999999999", "-1", "2147483647", "4294967296", "1e309", "-0"};
            // Just the run of digits goes, so 12.5 met at its start can become -1.5. A run that
            // reaches the end has no end position, and npos as the count replaces all that is
            // left.
            text.replace(digit, end == std::string::npos ? end : end - digit, numbers[Below(std::size(numbers))]);
        }
    }
    return text;
}

// The text is written only at the end, so a false return leaves it as it was for MutateBytes.
bool Mutations::MutateTree(std::string& text) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return false;

    std::vector<Json::json_pointer> places;
    CollectPointers(json, Json::json_pointer(), places);
    const Json::json_pointer place = places[Below(places.size())];
    switch (Below(5)) {
        case 0: json[place] = Oddity(_random()); break;
        case 1: {
            // A value swapped into its own inside would hold itself, and never be freed.
            const Json::json_pointer other = places[Below(places.size())];
            const std::string a = place.to_string(), b = other.to_string();
            // The test is on the text of the pointers, so it also turns down the same place twice,
            // the root, and harmless pairs such as /1 and /12.
            if (a.starts_with(b) || b.starts_with(a)) return false;
            std::swap(json[place], json[other]);
            break;
        }
        case 2:
            // The root has no parent to be erased from.
            if (place.empty()) return false;
            if (Json& parent = json[place.parent_pointer()]; parent.is_object()) {
                parent.erase(place.back());
            } else {
                // In an array the last part of the pointer is an index in decimal, and erase needs
                // it as a number.
                parent.erase(std::stoul(place.back()));
            }
            break;
        case 3:
            // An element again, or a list's elements doubled, as a merge gone wrong would leave them.
            if (Json& list = json[place]; list.is_array() && !list.empty()) {
                list.push_back(list[Below(list.size())]);
            } else {
                // Anything else, an empty list included, is wrapped with its own copy: 5 becomes
                // [5,5].
                json[place] = Json::array({json[place], json[place]});
            }
            break;
        default:
            if (json[place].is_number()) {
                json[place] = Oddity(5 + Below(9));
            } else if (json[place].is_string()) {
                json[place] = MutateBytes(json[place].get<std::string>());
            } else {
                json[place] = Oddity(_random());
            }
    }
    text = Platform::PrintJson(json);
    return true;
}

int FuzzInputs(int shortForm) {
    const char* scale = std::getenv("SOLITAIRE_FUZZ_SCALE");
    // Unset, zero, negative or non-numeric scales leave the short form; a scale of 10 turns 200
    // into 2000.
    return scale && std::atoi(scale) > 0 ? shortForm * std::atoi(scale) : shortForm;
}

Corpus ReadCorpus(const Files::Path& folder) {
    Corpus corpus;
    // Folders get no entry, so empty ones are lost. The map sorts by path, which keeps the order
    // of the corpus independent of the order in which the disk lists files.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            corpus[entry.path().lexically_relative(folder).string()] = Files::Read(entry.path());
    }
    return corpus;
}

void WriteCorpus(const Files::Path& folder, const Corpus& corpus) {
    for (const auto& [path, text] : corpus) Files::Write(folder / path, text);
}

void UseAssetsWith(const Files::Path& folder, const std::string& file, std::string_view text) {
    const Files::Path shipped(ASSETS_FOLDER);
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        if (entry.path().filename() != "config")
            std::filesystem::create_symlink(entry, folder / entry.path().filename());
    }
    // A copy, not a link, so that replacing a file in it leaves the shipped one alone.
    std::filesystem::copy(shipped / "config", folder / "config");
    // Removed first because a file linked above would otherwise be written through its link into
    // the shipped assets.
    std::filesystem::remove(folder / file);
    Files::Write(folder / file, text);
    Application::SetAssetsPath(folder);
}

}  // namespace Testing
