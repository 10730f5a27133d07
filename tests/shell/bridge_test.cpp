/*
 * Checks the calls that go through the Java bridge, using two bridges. The local one answers with
 * a version code and shares by way of the clipboard. RefusingJava throws from each method call,
 * which shows both the arguments that were passed and whether any Java object outlives the
 * exception.
 */
#include "platform/services/local/local_java_bridge.h"
#include "shell/bridge/native_helper.h"
#include "shell/bridge/native_share.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace Platform;
using namespace PocketTerminal;

using BridgeTest = FrameSandbox;

// Hands out a new object for everything, and throws from every call.
struct RefusingJava final : JavaBridge {
    struct Refuser final : JavaObject {
        explicit Refuser(RefusingJava& java) : java(java) {}
        JavaValue ReadField(std::string_view field) override { return java.FindClass(field); }
        JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override {
            // The first argument is the activity. It is left out because a kept copy could hold on
            // to a handed-out object, which would then not count as released. The call needs at
            // least one argument, or begin() + 1 would pass the end.
            java.argumentsAfterActivity.assign(arguments.begin() + 1, arguments.end());
            throw std::runtime_error(fmt::format("{} is refused", method));
        }
        RefusingJava& java;
    };

    JavaRef FindClass(std::string_view) override {
        const auto object = std::make_shared<Refuser>(*this);
        handedOut.push_back(object);
        return object;
    }

    // Weak pointers record the objects without keeping them alive, so expired() tells whether the
    // caller has let go.
    std::vector<std::weak_ptr<JavaObject>> handedOut;
    JavaArguments argumentsAfterActivity;
};

TEST_F(BridgeTest, TheDesktopKnowsItsVersionCodeAndSharesThroughTheClipboard) {
    const LocalJavaBridge java(42, [&] { trace.push_back(frontEnd.clipboard); });
    EXPECT_EQ(NativeHelper::GetAppVersionCode(), "42");

    NativeShare::Share("I won", "", "", "", "text/plain", true, "Select Sharing App");
    NativeShare::Share("I won", "", "x://1", "Subject", "text/plain", false, "");
    EXPECT_THAT(trace, ElementsAre("I won", "I won x://1"));
}

TEST_F(BridgeTest, SharingPassesItsArgumentsInJavasOrderAndReleasesEverythingWhenJavaThrows) {
    RefusingJava java;
    // An empty path is passed as an empty value, not as a list with an empty string in it. A path
    // becomes a list of one.
    const std::pair<std::string, JavaValue> cases[] = {{"", {}}, {"win.png", Lines{"win.png"}}};
    for (const auto& [filePath, files] : cases) {
        const auto share = [&] { NativeShare::Share("body", filePath, "url", "subject", "type", true, "title"); };
        EXPECT_THAT(share, ThrowsText("Share is refused"));
        // The order differs from that of Share: the subject moves up to second place and the files
        // come after the url.
        EXPECT_EQ(java.argumentsAfterActivity, (JavaArguments{"body", "subject", "url", files, "type", true, "title"}));
    }
    // Each of the two shares asks for three objects, which makes six.
    EXPECT_THAT(java.handedOut, AllOf(SizeIs(6), Each(Property(&std::weak_ptr<JavaObject>::expired, true))));
}

}  // namespace
