// The way to the Java side of a phone: classes, fields and methods by name. What Java throws, and a name that it does
// not know, arrive as exceptions. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/outside_service.h"

namespace Platform {

class JavaObject;

// The Java object is released along with the last of these.
using JavaRef = std::shared_ptr<JavaObject>;

// The first kind is Java's null. An object is never an empty JavaRef.
using JavaValue = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

// An instance, or a class with its static members. A result that is not a T throws.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    template <class T>
    T Get(std::string_view field) {
        return std::get<T>(ReadField(field));
    }

    template <class T = std::monostate>
    T Call(std::string_view method, const JavaArguments& arguments = {}) {
        return std::get<T>(Invoke(method, arguments));
    }

private:
    virtual JavaValue ReadField(std::string_view field) = 0;
    virtual JavaValue Invoke(std::string_view method, const JavaArguments& arguments) = 0;
};

class JavaBridge : public OutsideService<JavaBridge> {
public:
    // The class whose static field "currentActivity" holds the running activity.
    static constexpr std::string_view kHostClass = "com.brimvale.zrv.Host";

    virtual JavaRef FindClass(std::string_view name) = 0;
};

}  // namespace Platform
