// Calls to Java methods, whose JNI signature follows from the C++ types of the call:
//
//     java::callStatic<bool>(kClass, "openEventUrl", url, true);   // "(Ljava/lang/String;Z)Z"
//
// A method that is missing or throws gives 0, false or an empty text.
#pragma once

#include "engine/Jni.h"

#include <string>
#include <type_traits>
#include <vector>

// Exports a native method of one of the app's Java classes. `name` is the method's name after "JNI_".
#define JAVA_NATIVE(Result, owner, name) extern "C" JNIEXPORT Result JNICALL Java_com_plumvale_qd_##owner##_JNI_1##name

namespace java {

template <class T>
constexpr const char* kSignature = "Ljava/lang/String;";
template <>
inline constexpr const char* kSignature<void> = "V";
template <>
inline constexpr const char* kSignature<bool> = "Z";
template <>
inline constexpr const char* kSignature<int> = "I";
template <>
inline constexpr const char* kSignature<jlong> = "J";
template <>
inline constexpr const char* kSignature<jobject> = "Ljava/lang/Object;";

template <class Result, class... Args>
std::string signatureOf() {
    return (std::string("(") + ... + kSignature<Args>)+")" + kSignature<Result>;
}

// The arguments of one call. Lets go of the Java strings that it made.
class Arguments {
public:
    template <class... Args>
    explicit Arguments(JNIEnv* env, const Args&... args) : m_env(env) {
        (add(args), ...);
    }
    Arguments(const Arguments&) = delete;
    ~Arguments() {
        for (const jstring text : m_texts) m_env->DeleteLocalRef(text);
    }

    const jvalue* values() const { return m_values.data(); }

private:
    void add(bool flag) { m_values.push_back({.z = flag}); }
    void add(int number) { m_values.push_back({.i = number}); }
    void add(const char* text) { add(std::string(text ? text : "")); }
    void add(const std::string& text) {
        m_values.push_back({.l = m_texts.emplace_back(engine::jni::toJava(m_env, text))});
    }

    JNIEnv* m_env;
    std::vector<jvalue> m_values;
    std::vector<jstring> m_texts;
};

// Reads a Java string and lets go of it.
inline std::string takeText(JNIEnv* env, jobject text) {
    std::string result = engine::jni::toText(env, static_cast<jstring>(text));
    if (text) env->DeleteLocalRef(text);
    return result;
}

// Turns what a call returned into its C++ result.
template <class Result, class Raw>
Result resultOf(JNIEnv* env, Raw raw) {
    if (engine::jni::clearException(env)) return Result();
    if constexpr (std::is_same_v<Result, std::string>)
        return takeText(env, raw);
    else
        return raw;
}

template <class Result, class... Args>
Result callStatic(const char* className, const char* name, const Args&... args) {
    const engine::jni::StaticMethod method(className, name, signatureOf<Result, Args...>().c_str());
    if (!method) return Result();
    JNIEnv* env = method.env;
    const Arguments arguments(env, args...);
    if constexpr (std::is_void_v<Result>) {
        env->CallStaticVoidMethodA(method.owner, method.id, arguments.values());
        engine::jni::clearException(env);
    } else if constexpr (std::is_same_v<Result, bool>) {
        return resultOf<Result>(env, env->CallStaticBooleanMethodA(method.owner, method.id, arguments.values()));
    } else if constexpr (std::is_same_v<Result, int>) {
        return resultOf<Result>(env, env->CallStaticIntMethodA(method.owner, method.id, arguments.values()));
    } else {
        return resultOf<Result>(env, env->CallStaticObjectMethodA(method.owner, method.id, arguments.values()));
    }
}

template <class Result, class... Args>
Result call(JNIEnv* env, jobject object, jmethodID method, const Args&... args) {
    if (!env || !object || !method) return Result();
    const Arguments arguments(env, args...);
    if constexpr (std::is_same_v<Result, bool>)
        return resultOf<Result>(env, env->CallBooleanMethodA(object, method, arguments.values()));
    else if constexpr (std::is_same_v<Result, int>)
        return resultOf<Result>(env, env->CallIntMethodA(object, method, arguments.values()));
    else if constexpr (std::is_same_v<Result, jlong>)
        return resultOf<Result>(env, env->CallLongMethodA(object, method, arguments.values()));
    else
        return resultOf<Result>(env, env->CallObjectMethodA(object, method, arguments.values()));
}

}  // namespace java
