// The stand-in of the Java side. It knows just the classes that the game asks for: it answers with the build's version
// code, and shares a message by putting it on the clipboard.
#pragma once

#include <map>

#include "platform/core/callback.h"
#include "platform/services/java_bridge.h"

namespace Platform {

class LocalJavaBridge final : public JavaBridge {
public:
    LocalJavaBridge(int versionCode, Callback<> onMessageCopied);

    JavaRef FindClass(std::string_view name) override;

private:
    std::map<std::string_view, JavaRef> _classes;
};

}  // namespace Platform
