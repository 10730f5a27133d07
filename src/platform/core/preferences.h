// A few named numbers and texts, kept between runs as one flat JSON object in the data folder. The file is read on
// first use. Main thread only.
#pragma once

#include <string>

namespace Preferences {

// A key that is missing, or holds another kind of value, gives the fallback.
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);

// A failure is logged as a warning; the values stay in memory for the next try.
void Save();

// Drops what is in memory and reads the file again. A damaged file is logged and counts as empty.
void Load();

}  // namespace Preferences
