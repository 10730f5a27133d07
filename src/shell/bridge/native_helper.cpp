/*
 * Goes from the host's current activity to Android's package manager, looks up the game's own
 * package there and returns its version code as text.
 */
#include "shell/bridge/native_helper.h"

#include "platform/services/java_bridge.h"

namespace PocketTerminal::NativeHelper {

using Platform::JavaBridge;
using Platform::JavaRef;

std::string GetAppVersionCode() {
    // The version code is part of the basic package information, so no extra details are
    // requested.
    constexpr int kNoFlags = 0;

    const auto activity = JavaBridge::Current().FindClass(JavaBridge::kHostClass)->Get<JavaRef>("currentActivity");
    const auto packageManager = activity->Call<JavaRef>("getPackageManager");
    const auto packageName = activity->Call<std::string>("getPackageName");
    const auto packageInfo = packageManager->Call<JavaRef>("getPackageInfo", {packageName, kNoFlags});
    return std::to_string(packageInfo->Get<int>("versionCode"));
}

}  // namespace PocketTerminal::NativeHelper
