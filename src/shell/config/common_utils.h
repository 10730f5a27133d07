// The forms that versions, times, addresses and saved games take in both games.
#pragma once

#include <string>
#include <string_view>

#include "persistence/serialization_binder.h"

namespace Solitaire::CommonUtils {

// The weighted sum of the first five parts: "1.2.3" is 12300, and "1.10" equals "2.0". A text that is not a version is
// logged and gives 0, which no version is older than.
int VersionNumber(std::string_view version);

// Seconds as "59:59", or from an hour on as "01:00:00".
std::string TimeToString(int time);

// Opens a web or store page that the configuration names. That may come from a server, so any other kind of address,
// such as a file's, is logged instead.
void OpenPage(const std::string& url);

// For the game in progress. A program runs one game, so they are built once, from the first caller's classes.
const GameCore::JsonSettings& serializerSettings(const GameCore::TypeModule& gameTypes);

}  // namespace Solitaire::CommonUtils
