/*
 * Keeps the one Java VM pointer of the process and builds on it what native code needs to call
 * Java. setJavaVM has to come first: until then environment() is null and a StaticMethod tests
 * false. A StaticMethod finds its class and method through the calling thread's environment, and
 * clearException ends both a failed lookup and the object's life.
 */
#include "engine/Jni.h"

#include <glib.h>

#include <atomic>

#include "engine/Log.h"

namespace engine::jni {
namespace {

std::atomic<JavaVM*> g_vm{nullptr};

}  // namespace

void setJavaVM(JavaVM* vm) { g_vm = vm; }

JavaVM* javaVM() { return g_vm; }

JNIEnv* environment() {
    JavaVM* vm = g_vm;
    if (!vm) return nullptr;
    void* env = nullptr;
    jint status = vm->GetEnv(&env, JNI_VERSION_1_4);
    // A thread the VM does not know yet has no environment until it is attached.
    if (status == JNI_EDETACHED) status = vm->AttachCurrentThread(&env, nullptr);
    return status == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

StaticMethod::StaticMethod(const char* className, const char* name, const char* signature) : env(environment()) {
    if (env) owner = env->FindClass(className);
    if (owner) id = env->GetStaticMethodID(owner, name, signature);
    if (id) return;
    // A failed lookup leaves its exception pending, and most JNI calls are not allowed until it is
    // cleared.
    clearException(env);
    logLine("no Java method %s.%s%s", className, name, signature);
}

StaticMethod::~StaticMethod() {
    clearException(env);
    if (owner) env->DeleteLocalRef(owner);
}

bool clearException(JNIEnv* env) {
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    logLine("a Java call threw an exception");
    return true;
}

std::string toText(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) return {};
    gchar* utf8 = g_utf16_to_utf8(units, length, nullptr, nullptr, nullptr);
    env->ReleaseStringChars(text, units);
    // Null when the UTF-16 is malformed, such as half a surrogate pair, which reads as "".
    const std::string result = utf8 ? utf8 : "";
    g_free(utf8);
    return result;
}

jstring toJava(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    // Malformed bytes become U+FFFD here, as the conversion below would give null for them.
    gchar* valid = g_utf8_make_valid(text.c_str(), -1);
    glong length = 0;
    gunichar2* units = g_utf8_to_utf16(valid, -1, nullptr, &length, nullptr);
    const jstring result = env->NewString(units, static_cast<jsize>(length));
    g_free(units);
    g_free(valid);
    return result;
}

}  // namespace engine::jni
