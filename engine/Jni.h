// The way from native code to the Java VM.
#pragma once

#include <jni.h>

#include <string>

namespace engine::jni {

void setJavaVM(JavaVM* vm);
JavaVM* javaVM();
// The calling thread's environment, attaching the thread if need be; null without a VM.
JNIEnv* environment();

// A static Java method, looked up for one use. False, with a log line and no pending exception, when it is missing.
class StaticMethod {
public:
    StaticMethod(const char* className, const char* name, const char* signature);
    StaticMethod(const StaticMethod&) = delete;
    ~StaticMethod();

    explicit operator bool() const { return id != nullptr; }

    JNIEnv* const env;
    jclass owner = nullptr;
    jmethodID id = nullptr;
};

// Logs and clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env);
// Between real UTF-8 and Java strings, through NewString and GetStringChars. A null string reads as "".
std::string toText(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, const std::string& text);

}  // namespace engine::jni
