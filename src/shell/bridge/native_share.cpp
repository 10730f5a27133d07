/*
 * Share wraps a single optional file into a list and passes everything to ShareAndroid, which
 * fetches the current activity and calls the Java side.
 */
#include "shell/bridge/native_share.h"

#include "platform/services/java_bridge.h"

namespace PocketTerminal::NativeShare {

using Platform::JavaBridge;
using Platform::JavaRef;
using Platform::JavaValue;

void Share(const std::string& body, const std::string& filePath, const std::string& url, const std::string& subject,
           const std::string& mimeType, bool chooser, const std::string& chooserText) {
    // An empty path leaves the list absent, rather than giving a list with one empty name.
    std::optional<std::vector<std::string>> filePaths;
    if (!filePath.empty()) filePaths = std::vector{filePath};
    // The order differs from Share's own: subject comes before url here. Both are strings, so a
    // swap would compile unnoticed.
    ShareAndroid(body, subject, url, filePaths, mimeType, chooser, chooserText);
}

void ShareAndroid(const std::string& body, const std::string& subject, const std::string& url,
                  const std::optional<std::vector<std::string>>& filePaths, const std::string& mimeType, bool chooser,
                  const std::string& chooserText) {
    const JavaRef host = JavaBridge::Current().FindClass(JavaBridge::kHostClass);
    const JavaRef activity = host->Get<JavaRef>("currentActivity");
    const JavaRef sharing = JavaBridge::Current().FindClass("com.brimvale.zrv.NativeShare");
    const JavaValue files = filePaths ? JavaValue(*filePaths) : JavaValue();
    sharing->Call("Share", {activity, body, subject, url, files, mimeType, chooser, chooserText});
}

}  // namespace PocketTerminal::NativeShare
