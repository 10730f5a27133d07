// Opens the system's share sheet, over the Java bridge. What Java throws reaches the caller. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace PocketTerminal::NativeShare {

// The file path and the address may be empty. With `chooser` the player picks an app from a list titled chooserText.
void Share(const std::string& body, const std::string& filePath, const std::string& url, const std::string& subject,
           const std::string& mimeType, bool chooser, const std::string& chooserText);

void ShareAndroid(const std::string& body, const std::string& subject, const std::string& url,
                  const std::optional<std::vector<std::string>>& filePaths, const std::string& mimeType, bool chooser,
                  const std::string& chooserText);

}  // namespace PocketTerminal::NativeShare
