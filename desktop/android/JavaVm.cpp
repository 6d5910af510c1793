/*
 * Plays the Java VM towards the library in both directions. Calls from the library come through a
 * JNI function table, where a method ID is the address of a Method; its signature decides how the
 * raw arguments become Values, and the answer is turned back into a JNI type. Calls into the
 * library go by exported symbol, at once or through a queue that the scheduler empties. The
 * classes must be fully defined before the library is loaded, since it may look up and keep method
 * IDs from then on.
 */
#include "desktop/android/JavaVm.h"

#include "engine/Director.h"
#include "engine/Jni.h"
#include "engine/Log.h"

#include <dlfcn.h>

#include <map>
#include <span>
#include <stdexcept>

namespace android {
namespace {

constexpr const char* kPackage = "com/plumvale/qd/";

// Classes live for ever, and each also serves as its one instance. A string lives until its reference is deleted.
struct Class : _jclass {
    // The addresses of these elements serve as method IDs, so adding a method after an ID has been
    // handed out could move them and leave that ID dangling.
    std::vector<Method> methods;
};

struct Text : _jstring {
    std::u16string units;
};

std::map<std::string, Class>& classes() {
    // Map nodes do not move when others are added, so a Class pointer stays valid as a jclass; the
    // map itself is never destroyed, not even at exit.
    static auto& all = *new std::map<std::string, Class>{{"java/lang/String", {}}};
    return all;
}

bool isClass(jobject object) {
    return std::ranges::any_of(classes(), [&](const auto& each) { return &each.second == object; });
}

template <bool IsStatic>
jmethodID findMethod(JNIEnv*, jclass owner, const char* name, const char* signature) {
    for (Method& method : static_cast<Class*>(owner)->methods)
        if (method.name == name && method.signature == signature && method.isStatic == IsStatic)
            return reinterpret_cast<jmethodID>(&method);
    return nullptr;
}

Value invoke(JNIEnv* env, jmethodID id, const jvalue* values) {
    const Method& method = *reinterpret_cast<Method*>(id);
    Arguments arguments;
    // For "(Ljava/lang/String;Z)Z", the 'L' at 1 takes a text and moves `at` to the ';' at 18; the
    // 'Z' at 19 takes a flag, and the ')' at 20 ends the loop. Parameters may only be booleans,
    // ints and strings.
    for (size_t at = 1; method.signature[at] != ')'; ++at, ++values) {
        if (method.signature[at] == 'Z') {
            arguments.emplace_back(values->z != 0);
        } else if (method.signature[at] == 'I') {
            arguments.emplace_back(values->i);
        } else {
            arguments.emplace_back(engine::jni::toText(env, static_cast<jstring>(values->l)));
            at = method.signature.find(';', at);
        }
    }
    engine::logLine("Java: %s", method.name);
    return method.body ? method.body(arguments) : Value();
}

// Held is the type that the body must have answered with; any other, or an empty Value, becomes
// null, false or 0. Receiver lets one template fit both the static and the object entries.
template <class Raw, class Held, class Receiver>
Raw call(JNIEnv* env, Receiver, jmethodID id, const jvalue* values) {
    const Value result = invoke(env, id, values);
    if constexpr (std::is_same_v<Held, std::string>)
        return std::holds_alternative<Held>(result) ? engine::jni::toJava(env, std::get<Held>(result)) : nullptr;
    else if constexpr (!std::is_void_v<Raw>)
        return std::holds_alternative<Held>(result) ? std::get<Held>(result) : Raw();
}

JNINativeInterface_ functionTable() {
    // Entries that are not set below stay null, so the library can use only these.
    JNINativeInterface_ table{};
    table.FindClass = [](JNIEnv*, const char* name) -> jclass {
        return classes().contains(name) ? &classes().at(name) : nullptr;
    };
    table.GetObjectClass = [](JNIEnv*, jobject object) { return static_cast<jclass>(object); };
    table.GetMethodID = findMethod<false>;
    table.GetStaticMethodID = findMethod<true>;
    table.CallStaticVoidMethodA = call<void, void>;
    table.CallStaticBooleanMethodA = call<jboolean, bool>;
    table.CallStaticIntMethodA = call<jint, int>;
    table.CallStaticObjectMethodA = call<jobject, std::string>;
    table.CallBooleanMethodA = call<jboolean, bool>;
    table.CallObjectMethodA = call<jobject, std::string>;
    table.NewString = [](JNIEnv*, const jchar* units, jsize length) -> jstring {
        return new Text{{}, {units, units + length}};
    };
    table.GetStringLength = [](JNIEnv*, jstring text) { return jsize(static_cast<Text*>(text)->units.size()); };
    table.GetStringChars = [](JNIEnv*, jstring text, jboolean*) {
        // Points into the string's own storage, so releasing it has nothing to do, and the pointer
        // lasts only until the reference is deleted.
        return reinterpret_cast<const jchar*>(static_cast<Text*>(text)->units.data());
    };
    table.ReleaseStringChars = [](JNIEnv*, jstring, const jchar*) {};
    table.NewGlobalRef = [](JNIEnv*, jobject object) { return object; };
    table.DeleteLocalRef = [](JNIEnv*, jobject object) {
        // A class can arrive here as a local reference too, and must survive it.
        if (!isClass(object)) delete static_cast<Text*>(object);
    };
    table.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
    return table;
}

JNIEnv* environment() {
    static const JNINativeInterface_ table = functionTable();
    static JNIEnv env{&table};
    return &env;
}

template <class Function>
Function* exported(const std::string& symbol) {
    // Searches what the process has already loaded with global visibility; nothing is opened here.
    void* address = dlsym(RTLD_DEFAULT, symbol.c_str());
    if (!address) throw std::runtime_error("the library does not export " + symbol);
    return reinterpret_cast<Function*>(address);
}

// Follows JNI's naming, where an underscore within a name is escaped: JNI_init of JNIVspMgr
// becomes Java_com_plumvale_qd_JNIVspMgr_JNI_1init.
std::string symbolOf(const std::string& className, const std::string& method) {
    std::string symbol = "Java_";
    for (const char c : kPackage + className + "/" + method)
        symbol += c == '/' ? "_" : c == '_' ? "_1" : std::string(1, c);
    return symbol;
}

// Passes the remaining arguments each as its own JNI type.
template <class... Passed>
void enter(const std::string& symbol, jobject receiver, std::span<const Value> rest, Passed... passed) {
    constexpr size_t kMostArguments = 4;
    JNIEnv* env = environment();
    if (rest.empty()) return exported<void(JNIEnv*, jobject, Passed...)>(symbol)(env, receiver, passed...);
    // Ends the template recursion; with a fifth argument no call is made.
    if constexpr (sizeof...(Passed) < kMostArguments) {
        if (const int* number = std::get_if<int>(&rest.front()))
            return enter(symbol, receiver, rest.subspan(1), passed..., jint(*number));
        // What is not an int must be a string; a flag or an empty Value makes std::get throw.
        const jstring text = engine::jni::toJava(env, std::get<std::string>(rest.front()));
        enter(symbol, receiver, rest.subspan(1), passed..., text);
        // The native call has returned by now, as it is made at the innermost level of the
        // recursion.
        env->DeleteLocalRef(text);
    }
}

class NativeQueue {
public:
    void add(std::function<void()> call) {
        m_calls.push_back(std::move(call));
        engine::scheduler().schedule(this, &NativeQueue::deliver);
    }

private:
    void deliver() {
        // The list is emptied before the calls run, so one that queues another adds to a fresh
        // list and does not disturb this loop.
        for (const auto& call : std::exchange(m_calls, {})) call();
    }

    std::vector<std::function<void()>> m_calls;
};

}  // namespace

std::function<Value(const Arguments&)> does(std::function<void()> action) {
    return [action](const Arguments&) {
        action();
        return Value(true);
    };
}

std::function<Value(const Arguments&)> gives(Value answer) {
    return [answer](const Arguments&) { return answer; };
}

void defineClass(const std::string& name, std::vector<Method> methods) {
    // Appends, so the bridge class can be filled by several calls, one for each subject.
    std::ranges::move(methods, std::back_inserter(classes()[kPackage + name].methods));
}

void loadLibrary() {
    static JNIInvokeInterface_ table{};
    table.GetEnv = [](JavaVM*, void** env, jint) -> jint {
        *env = environment();
        return JNI_OK;
    };
    static JavaVM vm{&table};
    exported<jint(JavaVM*, void*)>("JNI_OnLoad")(&vm, nullptr);
}

void callNative(const std::string& className, const std::string& method, const Arguments& arguments) {
    // The class object is the receiver, and is created here if it was never defined, as with
    // GameRenderer.
    enter(symbolOf(className, method), &classes()[kPackage + className], arguments);
}

void queueNative(const std::string& className, const std::string& method, Arguments arguments) {
    // Never destroyed, since the scheduler is given its address.
    static auto& queue = *new NativeQueue;
    queue.add([=] { callNative(className, method, arguments); });
}

}  // namespace android
