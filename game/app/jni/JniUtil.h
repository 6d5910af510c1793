// Conversions between Java's values and ours, in the calling thread's environment, and the platform layer's log.
#pragma once

#include "game/app/jni/JavaCall.h"

#include <optional>

void android_log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A text from Java, where an empty one counts as absent.
class ANDString {
public:
    void copy(const char* text) { m_text = text ? text : ""; }
    const char* get() const { return m_text.empty() ? nullptr : m_text.c_str(); }

private:
    std::string m_text;
};

void JStrToChar(ANDString* out, jstring text);
std::string JStringToChar(jstring text);  // "" for null
jstring CharToJString(const char* text);  // null for null

inline constexpr auto jniCallBooleanMethod = java::call<bool>;
inline constexpr auto jniCallIntMethod = java::call<int>;
inline constexpr auto jniCallLongMethod = java::call<jlong>;
inline constexpr auto jniCallObjectMethod = java::call<jobject>;
inline constexpr auto jniCallStringMethod = java::call<std::string>;

jobjectArray CreateJStringArray(int count);
void AddArrayString(jobjectArray array, jstring text, int index);
jobject CreateJList();

// Fields of a Java object, by name. One that is missing is logged, reads as 0 and is not written.
jfieldID getFieldID(JNIEnv* env, jobject object, const char* name, const char* signature);

template <class T, auto Get, char Signature>
T jReadField(JNIEnv* env, jobject object, const char* name) {
    const jfieldID field = getFieldID(env, object, name, std::string(1, Signature).c_str());
    return field ? (env->*Get)(object, field) : T();
}

template <class T, auto Set, char Signature>
bool jWriteField(JNIEnv* env, jobject object, const char* name, T value) {
    const jfieldID field = getFieldID(env, object, name, std::string(1, Signature).c_str());
    if (field) (env->*Set)(object, field, value);
    return field != nullptr;
}

inline constexpr auto jReadBool = jReadField<bool, &JNIEnv::GetBooleanField, 'Z'>;
inline constexpr auto jReadUnsignedChar = jReadField<unsigned char, &JNIEnv::GetByteField, 'B'>;
inline constexpr auto jReadunsignedShort = jReadField<unsigned short, &JNIEnv::GetCharField, 'C'>;
inline constexpr auto jReadShort = jReadField<short, &JNIEnv::GetShortField, 'S'>;
inline constexpr auto jReadInt = jReadField<int, &JNIEnv::GetIntField, 'I'>;
inline constexpr auto jReadLongLong = jReadField<long long, &JNIEnv::GetLongField, 'J'>;
inline constexpr auto jReadFloat = jReadField<float, &JNIEnv::GetFloatField, 'F'>;
inline constexpr auto jReadDouble = jReadField<double, &JNIEnv::GetDoubleField, 'D'>;
bool jReadString(JNIEnv* env, jobject object, const char* name, ANDString* out);
jobject jGetListFieldObject(JNIEnv* env, jobject object, const char* name);
int jReadListSize(JNIEnv* env, jobject list);
jobject jReadListIndex(JNIEnv* env, jobject list, int index);

inline constexpr auto jWriteBool = jWriteField<bool, &JNIEnv::SetBooleanField, 'Z'>;
inline constexpr auto jWriteUnsignedChar = jWriteField<unsigned char, &JNIEnv::SetByteField, 'B'>;
inline constexpr auto jWriteUnsignedShort = jWriteField<unsigned short, &JNIEnv::SetCharField, 'C'>;
inline constexpr auto jWriteShort = jWriteField<short, &JNIEnv::SetShortField, 'S'>;
inline constexpr auto jWriteInt = jWriteField<int, &JNIEnv::SetIntField, 'I'>;
inline constexpr auto jWriteLongLong = jWriteField<long long, &JNIEnv::SetLongField, 'J'>;
inline constexpr auto jWriteFloat = jWriteField<float, &JNIEnv::SetFloatField, 'F'>;
inline constexpr auto jWriteDouble = jWriteField<double, &JNIEnv::SetDoubleField, 'D'>;
bool jWriteString(JNIEnv* env, jobject object, const char* name, const char* text);
