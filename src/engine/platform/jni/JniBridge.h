#pragma once

#include <jni.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/IJavaBridge.h"
#include "engine/platform/jni/JniEnv.h"

namespace engine {

// The Java bridge over JNI. Classes, methods and fields are looked up once (methods by name
// through reflection, choosing the public one whose parameters take the arguments, the most
// exact first) and kept; every object handed out is a global reference until DeleteLocalRef.
// Each call runs in a local reference frame of its own and is followed by an exception check:
// a Java exception is cleared and thrown as a JavaException with its text. Arguments, results
// and messages cross as UTF-8 through java.lang.String's own charset conversion, never as JNI's
// modified UTF-8. A thread that calls in is attached to the VM and detached when it ends.
class JniBridge : public IJavaBridge {
 public:
  // The Java side's native entry points (NativeBridge.sendMessage, NativeAction.run).
  static constexpr const char* kNativeBridgeClass = "com/brevon/oro/NativeBridge";
  static constexpr const char* kNativeActionClass = "com/brevon/oro/NativeAction";

  // classLoader, when given, finds the classes (on Android, the app's loader: a native thread
  // sees only the system's classes through JNI's FindClass).
  explicit JniBridge(JavaVM* vm, jobject classLoader = nullptr);
  ~JniBridge() override;
  JniBridge(const JniBridge&) = delete;
  JniBridge& operator=(const JniBridge&) = delete;

  // Registers the native methods of NativeBridge and NativeAction (from JNI_OnLoad on Android).
  // Messages sent through NativeBridge.sendMessage(object, method, argument) reach
  // JavaBridge::Post; false with the reason logged when the classes are missing.
  static bool RegisterNatives(JNIEnv* env);

  JavaObject FindClass(const std::string& className) override;
  void CallStaticVoid(JavaObject javaClass, const std::string& method,
                      const JavaArguments& arguments) override;
  JavaObject CallStaticObject(JavaObject javaClass, const std::string& method,
                              const JavaArguments& arguments) override;
  JavaObject GetStaticObjectField(JavaObject javaClass, const std::string& field) override;
  std::int32_t GetStaticIntField(JavaObject javaClass, const std::string& field) override;
  void CallVoid(JavaObject object, const std::string& method,
                const JavaArguments& arguments) override;
  std::string CallString(JavaObject object, const std::string& method,
                         const JavaArguments& arguments) override;
  JavaObject CallObject(JavaObject object, const std::string& method,
                        const JavaArguments& arguments) override;
  bool CallBool(JavaObject object, const std::string& method,
                const JavaArguments& arguments) override;
  using IJavaBridge::NewObject;
  JavaObject NewObject(const std::string& className, const JavaArguments& arguments) override;
  JavaObject NewString(const std::string& text) override;
  JavaMethod GetMethodID(JavaObject object, const std::string& name,
                         const std::string& signature) override;
  JavaObject CallObjectMethod(JavaObject object, JavaMethod method,
                              const JavaArguments& arguments) override;
  void DeleteLocalRef(JavaObject object) override;
  void RunOnUiThread(std::function<void()> action) override;

  // Objects handed out and not yet let go of (classes not counted).
  size_t heldObjects() const;

 private:
  enum class Kind { Void, Boolean, Int, Long, Object, Other };
  enum class Call { Instance, Static, Constructor };
  struct Resolved {
    jmethodID id = nullptr;
    Kind result = Kind::Void;
  };
  struct Held {
    jobject ref = nullptr;
    std::string className;
    bool isClass = false;
  };
  // The outcome of one invocation, read inside its reference frame.
  struct Outcome {
    jvalue value{};
    Kind kind = Kind::Void;
  };

  JavaObject Keep(JNIEnv* env, jobject local, bool isClass = false);
  Held Lookup(JavaObject object) const;
  jclass ClassOf(JNIEnv* env, const Held& held) const;
  std::string ClassName(JNIEnv* env, jclass javaClass) const;

  Resolved Resolve(JNIEnv* env, const Held& target, Call call, const std::string& method,
                   const JavaArguments& arguments);
  std::string ArgumentKey(const JavaArguments& arguments) const;
  bool Takes(JNIEnv* env, jobjectArray parameters, const JavaArguments& arguments,
             int& exact) const;
  Kind KindOf(JNIEnv* env, jclass type) const;
  jfieldID Field(JNIEnv* env, const Held& javaClass, const std::string& field, bool integer);

  Outcome Invoke(JNIEnv* env, JavaObject target, Call call, const std::string& method,
                 const JavaArguments& arguments);
  // Invokes in a reference frame of its own and reads the outcome inside it.
  template <class Reader>
  auto InFrame(JavaObject target, Call call, const std::string& method,
               const JavaArguments& arguments, Reader read);
  JavaObject KeepObject(JNIEnv* env, const Outcome& outcome, const std::string& method);
  void Convert(JNIEnv* env, const JavaArguments& arguments, std::vector<jvalue>& values) const;

  JavaVM* vm_;
  JniEnv::Cache cache_;
  jobject classLoader_ = nullptr;
  jmethodID loadClass_ = nullptr;

  mutable std::mutex mutex_;
  std::unordered_map<std::uint64_t, Held> held_;
  std::map<std::string, JavaObject> classes_;
  std::map<std::string, Resolved> methods_;
  std::map<std::string, jfieldID> fields_;
  std::unordered_map<std::uint64_t, Resolved> methodIds_;
  std::atomic<std::uint64_t> nextHandle_ = 1;
};

}  // namespace engine
