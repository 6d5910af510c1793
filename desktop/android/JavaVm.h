// As much of a Java VM as the library uses: classes whose methods are C++ functions, strings, and calls to natives.
#pragma once

#include <jni.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace android {

using Value = std::variant<std::monostate, bool, int, std::string>;

struct Arguments : std::vector<Value> {
    using vector::vector;
    const std::string& text(size_t index) const { return std::get<std::string>(at(index)); }
    int number(size_t index) const { return std::get<int>(at(index)); }
    bool flag(size_t index) const { return std::get<bool>(at(index)); }
};

// Every call is logged by its name. One that is only that needs no body.
struct Method {
    std::string name;
    std::string signature;
    std::function<Value(const Arguments&)> body = {};
    bool isStatic = true;
};

// A body that needs no arguments and returns nothing, and one that always gives the same answer.
std::function<Value(const Arguments&)> does(std::function<void()> action);
std::function<Value(const Arguments&)> gives(Value answer);

// `name` is a class of the app's package. Looking a method up needs its name, its signature and its kind to match.
void defineClass(const std::string& name, std::vector<Method> methods);

// What System.loadLibrary does.
void loadLibrary();

// Calls the exported native method, with up to four texts or numbers.
void callNative(const std::string& className, const std::string& method, const Arguments& arguments = {});
// The same in the next frame, as Java queues work onto the drawing thread.
void queueNative(const std::string& className, const std::string& method, Arguments arguments = {});

}  // namespace android
