#pragma once

#include <jni.h>

#include <string>

namespace engine::JniEnv {

// The calling thread's environment; a thread not yet known to the VM is attached, and detached
// again when it ends.
JNIEnv* Attach(JavaVM* vm);

// The classes and methods of java.lang the bridge itself works with, looked up once and held
// as global references.
struct Cache {
  jclass stringClass = nullptr;
  jclass classClass = nullptr;
  jobject utf8 = nullptr;
  jmethodID stringFromBytes = nullptr;
  jmethodID stringGetBytes = nullptr;
  jmethodID getMethods = nullptr;
  jmethodID getConstructors = nullptr;
  jmethodID getField = nullptr;
  jmethodID getClassName = nullptr;
  jmethodID isAssignableFrom = nullptr;
  jmethodID isPrimitive = nullptr;
  jmethodID methodName = nullptr;
  jmethodID methodParameters = nullptr;
  jmethodID methodReturnType = nullptr;
  jmethodID memberModifiers = nullptr;
  jmethodID constructorParameters = nullptr;
  jmethodID fieldType = nullptr;
  jmethodID throwableText = nullptr;

  // Throws a JavaException when something is missing (a VM without java.lang is no VM).
  void Load(JNIEnv* env);
  void Release(JNIEnv* env);
};

// Throws a JavaException with the pending exception's text, after clearing it; nothing when
// none is pending.
void Check(JNIEnv* env, const Cache& cache);

// A Java string made from UTF-8 bytes (malformed ones become U+FFFD), as a local reference.
jstring NewString(JNIEnv* env, const Cache& cache, const std::string& text);
// The UTF-8 bytes of a Java string; null reads as the empty text.
std::string ReadString(JNIEnv* env, const Cache& cache, jstring text);

// A local reference frame for the length of one call: every local reference made inside is
// released when it ends.
class Frame {
 public:
  Frame(JNIEnv* env, const Cache& cache);
  ~Frame();
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

 private:
  JNIEnv* env_;
};

}  // namespace engine::JniEnv
