/*
 * Answers Java lookups from tables of names that are filled once, when the bridge is constructed.
 * FindClass yields an object, whose fields and methods are then looked up by name in tables of its
 * own, and a method is a stored function that gets the arguments as they came. A name that is in
 * no table throws std::runtime_error, so a new Java call in the game needs an entry here first.
 */
#include "platform/services/local/local_java_bridge.h"

#include <functional>

#include <fmt/core.h>

#include "platform/core/front_end.h"

namespace Platform {
namespace {

using Method = std::function<JavaValue(const JavaArguments&)>;

// The keys are views that own no text, so whatever they point to must outlive the map, as string
// literals do.
template <class T>
using ByName = std::map<std::string_view, T>;

template <class T>
const T& Named(const ByName<T>& members, std::string_view kind, std::string_view name) {
    const auto member = members.find(name);
    if (member == members.end()) throw std::runtime_error(fmt::format("There is no Java {} named {}", kind, name));
    return member->second;
}

struct Members {
    ByName<JavaValue> fields;
    ByName<Method> methods;
};

class LocalObject final : public JavaObject {
public:
    explicit LocalObject(Members members) : _members(std::move(members)) {}

private:
    JavaValue ReadField(std::string_view field) override { return Named(_members.fields, "field", field); }

    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override {
        return Named(_members.methods, "method", method)(arguments);
    }

    Members _members;
};

JavaRef ObjectWith(Members members) {
    return std::make_shared<LocalObject>(std::move(members));
}

// Ignores the arguments and gives a copy of one stored value on each call. For a JavaRef that is
// another reference to the same object.
Method Returning(JavaValue result) {
    return [result](const JavaArguments&) { return result; };
}

JavaRef HostClass(int versionCode) {
    // Built from the inside out, since each object is captured by the one that leads to it.
    const JavaRef packageInfo = ObjectWith({.fields = {{"versionCode", versionCode}}});
    const JavaRef packageManager = ObjectWith({.methods = {{"getPackageInfo", Returning(packageInfo)}}});
    const JavaRef activity = ObjectWith({.methods = {{"getPackageManager", Returning(packageManager)},
                                                     {"getPackageName", Returning("com.brimvale.solitaire")}}});
    return ObjectWith({.fields = {{"currentActivity", activity}}});
}

JavaRef ShareClass(Callback<> onMessageCopied) {
    const Method share = [onMessageCopied](const JavaArguments& arguments) {
        // The arguments count by position: 1 is the body and 3 the address. Both are fetched
        // before the clipboard changes, so a missing one or one that is not text throws and leaves
        // it alone.
        const auto& body = std::get<std::string>(arguments.at(1));
        const auto& url = std::get<std::string>(arguments.at(3));
        FrontEnd::Current().SetClipboard(body.empty() || url.empty() ? body + url : body + " " + url);
        onMessageCopied();
        return JavaValue();
    };
    return ObjectWith({.methods = {{"Share", share}}});
}

}  // namespace

LocalJavaBridge::LocalJavaBridge(int versionCode, Callback<> onMessageCopied)
    : _classes{{kHostClass, HostClass(versionCode)},
               {"com.brimvale.zrv.NativeShare", ShareClass(std::move(onMessageCopied))}} {}

JavaRef LocalJavaBridge::FindClass(std::string_view name) {
    return Named(_classes, "class", name);
}

}  // namespace Platform
