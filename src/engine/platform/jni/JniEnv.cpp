/*
 * Gets the calling thread a JNIEnv, looks up the java.lang members the bridge relies on, and turns
 * pending Java exceptions into C++ ones. Attach comes first, since the other functions work on the
 * env it returns. Cache::Load must then succeed before Check, NewString, ReadString or Frame are
 * used, because they read its classes and method ids. Load therefore reports its own failures
 * through the two lookup helpers and not through Check.
 */
#include "engine/platform/jni/JniEnv.h"

#include "engine/platform/JavaException.h"

namespace engine::JniEnv {

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
// Enough for the arguments, results and reflection of one call.
constexpr jint kJniFrameCapacity = 32;

// Detaches the thread it belongs to from the VM when the thread ends.
struct JniAttachment {
  // Stays null until Attach has attached the thread itself, so the destructor leaves other threads
  // alone.
  JavaVM* vm = nullptr;
  ~JniAttachment() {
    if (vm) vm->DetachCurrentThread();
  }
};

// Returns a global reference that the caller must delete or keep. The pending exception is cleared
// first, as JNI allows few calls while one is pending.
jclass JniGlobalClass(JNIEnv* env, const char* name) {
  jclass local = env->FindClass(name);
  if (!local) {
    env->ExceptionClear();
    throw JavaException(std::string("java.lang.NoClassDefFoundError: ") + name);
  }
  auto* global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

// The error text is name and signature run together, such as "java.lang.NoSuchMethodError:
// getName()Ljava/lang/String;".
jmethodID JniMethodOf(JNIEnv* env, jclass javaClass, const char* name, const char* signature) {
  jmethodID id = env->GetMethodID(javaClass, name, signature);
  if (!id) {
    env->ExceptionClear();
    throw JavaException(std::string("java.lang.NoSuchMethodError: ") + name + signature);
  }
  return id;
}

}  // namespace

JNIEnv* Attach(JavaVM* vm) {
  JNIEnv* env = nullptr;
  // Threads the VM already knows, Java's own included, leave here and are never marked for
  // detaching.
  if (vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_OK) return env;
#ifdef __ANDROID__
  // Android's jni.h declares this parameter as JNIEnv**, the JDK's as void**.
  const jint attached = vm->AttachCurrentThread(&env, nullptr);
#else
  const jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
  if (attached != JNI_OK) throw JavaException("The thread could not attach to the Java VM");
  // process-wide: one per thread; detaches the thread from the Java VM when it ends.
  thread_local JniAttachment jniAttachment;
  jniAttachment.vm = vm;
  return env;
}

void Cache::Load(JNIEnv* env) {
  stringClass = JniGlobalClass(env, "java/lang/String");
  classClass = JniGlobalClass(env, "java/lang/Class");
  const jclass charsets = JniGlobalClass(env, "java/nio/charset/StandardCharsets");
  const jfieldID utf8Field = env->GetStaticFieldID(charsets, "UTF_8", "Ljava/nio/charset/Charset;");
  const jobject charset = utf8Field ? env->GetStaticObjectField(charsets, utf8Field) : nullptr;
  // Deleting a reference is allowed with an exception pending, so this may precede the clear
  // below.
  env->DeleteGlobalRef(charsets);
  if (!charset) {
    env->ExceptionClear();
    throw JavaException("java.lang.NoSuchFieldError: StandardCharsets.UTF_8");
  }
  utf8 = env->NewGlobalRef(charset);
  env->DeleteLocalRef(charset);
  stringFromBytes = JniMethodOf(env, stringClass, "<init>", "([BLjava/nio/charset/Charset;)V");
  stringGetBytes = JniMethodOf(env, stringClass, "getBytes", "(Ljava/nio/charset/Charset;)[B");
  getMethods = JniMethodOf(env, classClass, "getMethods", "()[Ljava/lang/reflect/Method;");
  getConstructors =
      JniMethodOf(env, classClass, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
  getField =
      JniMethodOf(env, classClass, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
  getClassName = JniMethodOf(env, classClass, "getName", "()Ljava/lang/String;");
  isAssignableFrom = JniMethodOf(env, classClass, "isAssignableFrom", "(Ljava/lang/Class;)Z");
  isPrimitive = JniMethodOf(env, classClass, "isPrimitive", "()Z");
  const jclass method = JniGlobalClass(env, "java/lang/reflect/Method");
  methodName = JniMethodOf(env, method, "getName", "()Ljava/lang/String;");
  methodParameters = JniMethodOf(env, method, "getParameterTypes", "()[Ljava/lang/Class;");
  methodReturnType = JniMethodOf(env, method, "getReturnType", "()Ljava/lang/Class;");
  env->DeleteGlobalRef(method);
  // Method and Constructor both implement Member, so this one id reads the modifiers of either.
  const jclass member = JniGlobalClass(env, "java/lang/reflect/Member");
  memberModifiers = JniMethodOf(env, member, "getModifiers", "()I");
  env->DeleteGlobalRef(member);
  const jclass constructor = JniGlobalClass(env, "java/lang/reflect/Constructor");
  constructorParameters =
      JniMethodOf(env, constructor, "getParameterTypes", "()[Ljava/lang/Class;");
  env->DeleteGlobalRef(constructor);
  const jclass field = JniGlobalClass(env, "java/lang/reflect/Field");
  fieldType = JniMethodOf(env, field, "getType", "()Ljava/lang/Class;");
  env->DeleteGlobalRef(field);
  const jclass throwable = JniGlobalClass(env, "java/lang/Throwable");
  throwableText = JniMethodOf(env, throwable, "toString", "()Ljava/lang/String;");
  env->DeleteGlobalRef(throwable);
}

void Cache::Release(JNIEnv* env) {
  // Method ids are not references and need no release. Nulling the fields afterwards makes a
  // second call harmless.
  for (jobject ref : {static_cast<jobject>(stringClass), static_cast<jobject>(classClass), utf8}) {
    if (ref) env->DeleteGlobalRef(ref);
  }
  stringClass = nullptr;
  classClass = nullptr;
  utf8 = nullptr;
}

void Check(JNIEnv* env, const Cache& cache) {
  if (!env->ExceptionCheck()) return;
  jthrowable thrown = env->ExceptionOccurred();
  // Must come before toString is called, because Java code may not be called with an exception
  // pending.
  env->ExceptionClear();
  // Remains the message when toString itself throws or returns null.
  std::string text = "java.lang.Throwable";
  auto* description = static_cast<jstring>(env->CallObjectMethod(thrown, cache.throwableText));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
  } else if (description) {
    // JNI's modified UTF-8 (UTF-8 but for NUL and characters past U+FFFF): the full
    // conversion is itself a Java call, which must not run while sorting out a failure.
    const char* chars = env->GetStringUTFChars(description, nullptr);
    if (chars) {
      text = chars;
      env->ReleaseStringUTFChars(description, chars);
    }
    env->DeleteLocalRef(description);
  }
  env->DeleteLocalRef(thrown);
  throw JavaException(text);
}

jstring NewString(JNIEnv* env, const Cache& cache, const std::string& text) {
  // Counts bytes, not characters: "é" fills an array of 2 and becomes a Java string of length 1. A
  // NUL inside the text is kept.
  const auto size = static_cast<jsize>(text.size());
  jbyteArray bytes = env->NewByteArray(size);
  // A failed allocation throws here, before the null array could be written to.
  Check(env, cache);
  env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
  auto* string = static_cast<jstring>(
      env->NewObject(cache.stringClass, cache.stringFromBytes, bytes, cache.utf8));
  Check(env, cache);
  env->DeleteLocalRef(bytes);
  return string;
}

std::string ReadString(JNIEnv* env, const Cache& cache, jstring text) {
  if (!text) return {};
  auto* bytes =
      static_cast<jbyteArray>(env->CallObjectMethod(text, cache.stringGetBytes, cache.utf8));
  // Must precede GetArrayLength, since bytes is null if getBytes threw.
  Check(env, cache);
  std::string result(static_cast<size_t>(env->GetArrayLength(bytes)), '\0');
  env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()),
                          reinterpret_cast<jbyte*>(result.data()));
  env->DeleteLocalRef(bytes);
  return result;
}

Frame::Frame(JNIEnv* env, const Cache& cache) : env_(env) {
  // On failure Check throws out of the constructor, so the destructor does not run and no unpushed
  // frame is popped.
  if (env->PushLocalFrame(kJniFrameCapacity) != 0) Check(env, cache);
}

Frame::~Frame() {
  // Passing null carries no reference out, so an object needed later must be made global inside
  // the frame.
  env_->PopLocalFrame(nullptr);
}

}  // namespace engine::JniEnv
