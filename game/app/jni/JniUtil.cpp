#include "game/app/jni/JniUtil.h"

#include "engine/Log.h"
#include "game/app/jni/JNIVspMgr.h"

#include <cstdarg>

using namespace engine;

namespace {

constexpr const char* kLogTag = "LunaviqueX";
constexpr size_t kLongestLogMessage = 16383;

// A field or a method of the object's class; null, with no exception left pending, when it has none.
template <auto Find>
auto findMember(JNIEnv* env, jobject object, const char* name, const char* signature) {
    decltype((env->*Find)(nullptr, name, signature)) member = nullptr;
    if (!env || !object) return member;
    const jclass owner = env->GetObjectClass(object);
    member = (env->*Find)(owner, name, signature);
    jni::clearException(env);
    env->DeleteLocalRef(owner);
    return member;
}

}  // namespace

void android_log(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const std::string message = formatList(format, arguments);
    va_end(arguments);
    logLine("I/%s: %s", kLogTag, message.substr(0, kLongestLogMessage));
}

void JStrToChar(ANDString* out, jstring text) { out->copy(JStringToChar(text).c_str()); }

std::string JStringToChar(jstring text) {
    JNIEnv* env = jni::environment();
    return env ? jni::toText(env, text) : std::string();
}

jstring CharToJString(const char* text) {
    JNIEnv* env = jni::environment();
    return env && text ? jni::toJava(env, text) : nullptr;
}

jobjectArray CreateJStringArray(int count) {
    const JNIVspMgr* bridge = JNIVspMgr::getInstance();
    if (bridge->stringClass())
        return bridge->getAttachCurrentThread()->NewObjectArray(count, bridge->stringClass(), nullptr);
    android_log("gStringClass == 0");
    return nullptr;
}

void AddArrayString(jobjectArray array, jstring text, int index) {
    JNIEnv* env = jni::environment();
    if (!env || !array) return;
    env->SetObjectArrayElement(array, index, text);
    jni::clearException(env);
}

jobject CreateJList() {
    JNIEnv* env = jni::environment();
    const jclass listClass = env ? env->FindClass("java/util/ArrayList") : nullptr;
    if (!listClass) {
        if (env) jni::clearException(env);
        android_log("CreateJList(), FindClass Error");
        return nullptr;
    }
    const jobject list = env->NewObjectA(listClass, env->GetMethodID(listClass, "<init>", "()V"), nullptr);
    if (jni::clearException(env) || !list) android_log("CreateJList(), AllocObject Error");
    env->DeleteLocalRef(listClass);
    return list;
}

jfieldID getFieldID(JNIEnv* env, jobject object, const char* name, const char* signature) {
    const jfieldID field = findMember<&JNIEnv::GetFieldID>(env, object, name, signature);
    if (!field) android_log("jobject parser error (fid == 0), %s : %s", name, signature);
    return field;
}

bool jReadString(JNIEnv* env, jobject object, const char* name, ANDString* out) {
    const jfieldID field = getFieldID(env, object, name, java::kSignature<std::string>);
    out->copy(field ? java::takeText(env, env->GetObjectField(object, field)).c_str() : nullptr);
    return field != nullptr;
}

bool jWriteString(JNIEnv* env, jobject object, const char* name, const char* text) {
    const jfieldID field = getFieldID(env, object, name, java::kSignature<std::string>);
    if (field) env->SetObjectField(object, field, java::Arguments(env, text).values()->l);
    return field != nullptr;
}

jobject jGetListFieldObject(JNIEnv* env, jobject object, const char* name) {
    const jfieldID field = getFieldID(env, object, name, "Ljava/util/List;");
    return field ? env->GetObjectField(object, field) : nullptr;
}

int jReadListSize(JNIEnv* env, jobject list) {
    return java::call<int>(env, list, findMember<&JNIEnv::GetMethodID>(env, list, "size", "()I"));
}

jobject jReadListIndex(JNIEnv* env, jobject list, int index) {
    const jmethodID get = findMember<&JNIEnv::GetMethodID>(env, list, "get", "(I)Ljava/lang/Object;");
    return java::call<jobject>(env, list, get, index);
}
