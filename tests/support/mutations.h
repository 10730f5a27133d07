// A seeded mutator for the texts that the games read: saved games, records, preferences, configuration texts, server
// replies, solutions and links. Each call damages a text in one to three ways, as a disk, a network, an old version or
// a curious player might: flipped bits, a cut, stray JSON punctuation, and, where the text is JSON, values swapped,
// made huge or of the wrong kind, and members deleted. The same seed gives the same texts on every machine.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include "platform/core/files.h"

namespace Testing {

class Mutations {
public:
    explicit Mutations(uint32_t seed) : _random(seed) {}

    std::string Mutate(std::string_view text);

    // Which of `count` things to damage.
    size_t Pick(size_t count) { return Below(count); }

private:
    std::string MutateBytes(std::string text);
    bool MutateTree(std::string& text);
    size_t Below(size_t count) { return count == 0 ? 0 : _random() % count; }

    std::mt19937 _random;
};

// How many inputs a fuzzing test feeds: `shortForm` in the suite, and that many times the number that
// SOLITAIRE_FUZZ_SCALE names in the long form.
int FuzzInputs(int shortForm);

// The files of a data folder, by their paths within it, as a played game left them.
using Corpus = std::map<std::string, std::string>;
Corpus ReadCorpus(const Files::Path& folder);
void WriteCorpus(const Files::Path& folder, const Corpus& corpus);

// Makes `folder` the game's assets: the shipped ones, but for `file`, which holds `text`.
void UseAssetsWith(const Files::Path& folder, const std::string& file, std::string_view text);

}  // namespace Testing
