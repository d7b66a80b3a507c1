/*
 * Lets C++ call Java by name through JNI and lets Java call back. A call passes through InFrame
 * and Invoke: the target handle is looked up, Resolve picks a member by reflection from the
 * argument types, Convert fills the JNI values, and the result is read before the local frame
 * ends. Java objects stay in held_ as global references under numeric handles until DeleteLocalRef
 * or the destructor releases them. mutex_ guards that table and the lookup caches and is not held
 * while Java code runs. RegisterNatives binds the two native methods, one posting messages and one
 * running queued actions.
 */
#include "engine/platform/jni/JniBridge.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/JavaActivity.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaException.h"

namespace engine {

namespace {

// The static bit in the modifiers that reflection reports: public static is 0x0001 | 0x0008 =
// 0x0009, and masking with this value leaves 0x0008, while a plain public member leaves 0.
constexpr jint kJavaStaticModifier = 0x0008;

// The actions waiting for the UI thread, by the id their NativeAction carries.
struct PendingJavaActions {
  // Guards the map and the counter, which the queueing thread and the Java UI thread both use.
  std::mutex mutex;
  std::map<std::int64_t, std::function<void()>> actions;
  // Counts up without reusing a number, so a repeated run of an old NativeAction cannot reach a
  // newer action.
  std::int64_t next = 1;
};

PendingJavaActions& PendingJavaActionsOf() {
  // process-wide: the Java UI thread runs them whenever it comes to them, App or not.
  static PendingJavaActions pending;
  return pending;
}

// What the native methods need: java.lang for the texts, NativeAction's id field.
struct JniNativeSide {
  // Separate from a JniBridge's cache_, because Java calls the native methods without a bridge
  // object at hand.
  JniEnv::Cache cache;
  jfieldID actionId = nullptr;
};

JniNativeSide& JniNatives() {
  // process-wide: the Java VM's classes and fields, looked up once per process.
  static JniNativeSide natives;
  return natives;
}

// JNI's FindClass wants java/lang/String where reflection and class loaders use java.lang.String.
std::string JavaSlashedName(std::string className) {
  std::replace(className.begin(), className.end(), '.', '/');
  return className;
}

std::string JavaDottedName(std::string className) {
  std::replace(className.begin(), className.end(), '/', '.');
  return className;
}

void JNICALL NativeSendMessage(JNIEnv* env, jclass, jstring objectName, jstring method,
                               jstring argument) {
  const auto& cache = JniNatives().cache;
  // A C++ exception must not unwind into the Java frames below this function, so a failure ends
  // here as a log line and the message is dropped.
  try {
    JavaBridge::Post(JniEnv::ReadString(env, cache, objectName),
                     JniEnv::ReadString(env, cache, method),
                     JniEnv::ReadString(env, cache, argument));
  } catch (const std::exception& error) {
    Log::Warning(std::string("[Java] A message from Java was lost: ") + error.what());
  }
}

void JNICALL NativeRunAction(JNIEnv* env, jobject self) {
  const std::int64_t id = env->GetLongField(self, JniNatives().actionId);
  std::function<void()> action;
  {
    const std::lock_guard lock(PendingJavaActionsOf().mutex);
    const auto found = PendingJavaActionsOf().actions.find(id);
    if (found == PendingJavaActionsOf().actions.end()) return;
    // The action leaves the table before it runs, and the lock ends with this block. The action
    // can therefore queue another through RunOnUiThread, which takes the same non-recursive mutex.
    // Running the same id twice finds nothing the second time and returns.
    action = std::move(found->second);
    PendingJavaActionsOf().actions.erase(found);
  }
  try {
    action();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

// Registers method on the class; idField, when given, takes the class's long field "id".
bool RegisterJniNatives(JNIEnv* env, const char* className, const JNINativeMethod& method,
                        jfieldID* idField = nullptr) {
  jclass javaClass = env->FindClass(className);
  bool registered = javaClass && env->RegisterNatives(javaClass, &method, 1) == JNI_OK;
  if (registered && idField) {
    *idField = env->GetFieldID(javaClass, "id", "J");
    registered = *idField != nullptr;
  }
  // A failed lookup or registration leaves a Java exception pending, and JNI permits few calls in
  // that state. Clearing it lets the next class be tried.
  env->ExceptionClear();
  if (javaClass) env->DeleteLocalRef(javaClass);
  if (!registered) {
    Log::Warning(std::string("[Java] Cannot register the native methods of ") + className);
  }
  return registered;
}

}  // namespace

bool JniBridge::RegisterNatives(JNIEnv* env) {
  try {
    // A set stringClass marks the cache as loaded, so registering again reuses it.
    if (!JniNatives().cache.stringClass) JniNatives().cache.Load(env);
  } catch (const std::exception& error) {
    Log::Warning(std::string("[Java] ") + error.what());
    return false;
  }
  static const JNINativeMethod sendMessage = {
      const_cast<char*>("sendMessage"),
      const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
      reinterpret_cast<void*>(&NativeSendMessage)};
  static const JNINativeMethod run = {const_cast<char*>("run"), const_cast<char*>("()V"),
                                      reinterpret_cast<void*>(&NativeRunAction)};
  // Both registrations run before their results are combined, so a failure of the first does not
  // keep the second from being tried.
  const bool messages = RegisterJniNatives(env, kNativeBridgeClass, sendMessage);
  const bool actions = RegisterJniNatives(env, kNativeActionClass, run, &JniNatives().actionId);
  return messages && actions;
}

JniBridge::JniBridge(JavaVM* vm, jobject classLoader) : vm_(vm) {
  JNIEnv* env = JniEnv::Attach(vm_);
  cache_.Load(env);
  // Without a loader the setup ends here, and FindClass falls back on JNI's own lookup.
  if (!classLoader) return;
  // The caller's reference may be valid just for its own call and thread; the global one keeps the
  // loader usable from later calls on other threads.
  classLoader_ = env->NewGlobalRef(classLoader);
  jclass loaderClass = env->GetObjectClass(classLoader);
  loadClass_ = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  env->DeleteLocalRef(loaderClass);
  JniEnv::Check(env, cache_);
}

// Attaches first, since the destroying thread may be new to the Java VM. The handles in classes_
// point at entries of held_, so this one loop releases classes and instances alike; method and
// field ids are not references and need no release.
JniBridge::~JniBridge() {
  JNIEnv* env = JniEnv::Attach(vm_);
  for (const auto& [id, held] : held_) env->DeleteGlobalRef(held.ref);
  if (classLoader_) env->DeleteGlobalRef(classLoader_);
  cache_.Release(env);
}

// Leaves classes out because they stay held as long as the bridge does; what remains is the number
// of instances whose handles have not been released.
size_t JniBridge::heldObjects() const {
  const std::lock_guard lock(mutex_);
  return static_cast<size_t>(std::count_if(
      held_.begin(), held_.end(), [](const auto& entry) { return !entry.second.isClass; }));
}

// Turns a local reference, which ends with its frame and belongs to one thread, into a global one
// under a new handle. A null gives an empty JavaObject and no table entry. The class name is read
// before the lock is taken because that calls into Java.
JavaObject JniBridge::Keep(JNIEnv* env, jobject local, bool isClass) {
  if (!local) return {};
  const std::string className = isClass ? ClassName(env, static_cast<jclass>(local))
                                        : ClassName(env, env->GetObjectClass(local));
  const std::uint64_t id = nextHandle_++;
  const std::lock_guard lock(mutex_);
  held_[id] = {env->NewGlobalRef(local), className, isClass};
  return {id};
}

// Returns a copy, so the caller can go on to call Java without the lock and without depending on
// the map entry. An unknown or already released handle throws, much as a null target would in
// Java.
JniBridge::Held JniBridge::Lookup(JavaObject object) const {
  const std::lock_guard lock(mutex_);
  const auto found = held_.find(object.id);
  if (found == held_.end()) {
    throw JavaException("java.lang.NullPointerException: no Java object " +
                        std::to_string(object.id));
  }
  return found->second;
}

// For a class this is the held global reference itself, for an instance a new local one, so a
// caller must not delete the result without knowing which it got.
jclass JniBridge::ClassOf(JNIEnv* env, const Held& held) const {
  return held.isClass ? static_cast<jclass>(held.ref) : env->GetObjectClass(held.ref);
}

std::string JniBridge::ClassName(JNIEnv* env, jclass javaClass) const {
  auto* name = static_cast<jstring>(env->CallObjectMethod(javaClass, cache_.getClassName));
  JniEnv::Check(env, cache_);
  return JniEnv::ReadString(env, cache_, name);
}

JavaObject JniBridge::FindClass(const std::string& className) {
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = classes_.find(className); found != classes_.end()) return found->second;
  }
  JNIEnv* env = JniEnv::Attach(vm_);
  const JniEnv::Frame frame(env, cache_);
  jobject local = nullptr;
  // On a thread attached from native code, Android's FindClass sees the system's classes but not
  // the app's, so a given loader is preferred. It takes the dotted name, the other branch the
  // slashed one.
  if (classLoader_) {
    local =
        env->CallObjectMethod(classLoader_, loadClass_, JniEnv::NewString(env, cache_, className));
  } else {
    local = env->FindClass(JavaSlashedName(className).c_str());
  }
  JniEnv::Check(env, cache_);
  // Keep locks mutex_ itself, so the lock for the cache is taken after it returns.
  const JavaObject kept = Keep(env, local, true);
  const std::lock_guard lock(mutex_);
  // If another thread stored the class meanwhile, emplace leaves that entry in place and its
  // handle is returned, so callers share one handle per name.
  return classes_.emplace(className, kept).first->second;
}

// Spells the argument types for the method cache: a string, an int32 and a bool give "SIZ", a null
// object adds "N", and an object adds its class name between "L" and ";". Values play no part, so
// calls that differ just in values share an entry.
std::string JniBridge::ArgumentKey(const JavaArguments& arguments) const {
  std::string key;
  for (const auto& argument : arguments) {
    if (std::holds_alternative<std::string>(argument)) key += "S";
    if (std::holds_alternative<std::int64_t>(argument)) key += "J";
    if (std::holds_alternative<std::int32_t>(argument)) key += "I";
    if (std::holds_alternative<bool>(argument)) key += "Z";
    if (const auto* object = std::get_if<JavaObject>(&argument)) {
      key += *object ? "L" + Lookup(*object).className + ";" : "N";
    }
  }
  return key;
}

// Sorts a Java type by how its value is read through JNI. Strings, arrays and boxed types are
// Object. Primitives without a case here, such as float, become Other: as a parameter such a type
// matches no argument, and as a result Invoke refuses it.
JniBridge::Kind JniBridge::KindOf(JNIEnv* env, jclass type) const {
  const bool primitive = env->CallBooleanMethod(type, cache_.isPrimitive);
  JniEnv::Check(env, cache_);
  if (!primitive) return Kind::Object;
  const std::string name = ClassName(env, type);
  if (name == "void") return Kind::Void;
  if (name == "boolean") return Kind::Boolean;
  if (name == "int") return Kind::Int;
  if (name == "long") return Kind::Long;
  return Kind::Other;
}

// Whether parameters take the arguments; exact counts those of exactly the argument's type.
bool JniBridge::Takes(JNIEnv* env, jobjectArray parameters, const JavaArguments& arguments,
                      int& exact) const {
  if (env->GetArrayLength(parameters) != static_cast<jsize>(arguments.size())) return false;
  exact = 0;
  for (size_t i = 0; i < arguments.size(); ++i) {
    auto* parameter =
        static_cast<jclass>(env->GetObjectArrayElement(parameters, static_cast<jsize>(i)));
    const Kind kind = KindOf(env, parameter);
    const JavaValue& argument = arguments[i];
    bool takes = false;
    if (std::holds_alternative<std::string>(argument)) {
      // A string also fits wider parameters such as Object or CharSequence, but counts as exact
      // for String itself.
      takes = env->IsAssignableFrom(cache_.stringClass, parameter);
      exact += env->IsSameObject(cache_.stringClass, parameter) ? 1 : 0;
    } else if (std::holds_alternative<std::int64_t>(argument)) {
      // Integers are not widened: an int32 fits int and an int64 fits long, so the caller's C++
      // type decides between overloads. Primitive matches add nothing to exact because they cannot
      // match in any other way.
      takes = kind == Kind::Long;
    } else if (std::holds_alternative<std::int32_t>(argument)) {
      takes = kind == Kind::Int;
    } else if (std::holds_alternative<bool>(argument)) {
      takes = kind == Kind::Boolean;
    } else if (const JavaObject object = std::get<JavaObject>(argument); !object) {
      // A null has no class to compare, so it fits any parameter that is not primitive and adds
      // nothing to exact.
      takes = kind == Kind::Object;
    } else {
      jclass argumentClass = env->GetObjectClass(Lookup(object).ref);
      takes = env->IsAssignableFrom(argumentClass, parameter);
      exact += env->IsSameObject(argumentClass, parameter) ? 1 : 0;
      env->DeleteLocalRef(argumentClass);
    }
    env->DeleteLocalRef(parameter);
    if (!takes) return false;
  }
  return true;
}

// Finds the member to call and caches it, since walking a class's members costs several Java calls
// for each one. Among those that take the arguments, the one with the most exactly matching types
// wins; the return type is stored with it because JNI has a separate call function for each kind
// of result.
JniBridge::Resolved JniBridge::Resolve(JNIEnv* env, const Held& target, Call call,
                                       const std::string& method, const JavaArguments& arguments) {
  // The separator keeps static, instance and constructor lookups apart in the cache: parseInt with
  // one string on java.lang.Integer has the key "java.lang.Integer::parseInt(S)".
  const char* separator = call == Call::Static ? "::" : call == Call::Constructor ? "#" : ".";
  const std::string key =
      target.className + separator + method + "(" + ArgumentKey(arguments) + ")";
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = methods_.find(key); found != methods_.end()) return found->second;
  }
  const bool constructor = call == Call::Constructor;
  auto* members = static_cast<jobjectArray>(env->CallObjectMethod(
      ClassOf(env, target), constructor ? cache_.getConstructors : cache_.getMethods));
  JniEnv::Check(env, cache_);
  jobject best = nullptr;
  // Starts below zero so that a member with no exact match can still be chosen.
  int bestExact = -1;
  for (jsize i = 0, count = env->GetArrayLength(members); i < count; ++i) {
    jobject member = env->GetObjectArrayElement(members, i);
    bool candidate = constructor;
    if (!constructor) {
      auto* name = static_cast<jstring>(env->CallObjectMethod(member, cache_.methodName));
      JniEnv::Check(env, cache_);
      const bool isStatic =
          (env->CallIntMethod(member, cache_.memberModifiers) & kJavaStaticModifier) != 0;
      JniEnv::Check(env, cache_);
      candidate =
          JniEnv::ReadString(env, cache_, name) == method && isStatic == (call == Call::Static);
      env->DeleteLocalRef(name);
    }
    int exact = 0;
    if (candidate) {
      auto* parameters = static_cast<jobjectArray>(env->CallObjectMethod(
          member, constructor ? cache_.constructorParameters : cache_.methodParameters));
      JniEnv::Check(env, cache_);
      // For one string argument, an overload taking Object scores 0 and one taking String scores
      // 1, so String wins in either order. On a tie the member listed first stays.
      candidate = Takes(env, parameters, arguments, exact) && exact > bestExact;
      env->DeleteLocalRef(parameters);
    }
    if (!candidate) {
      // Rejected members are released at once, as a class with many methods could otherwise fill
      // the local reference table within this loop.
      env->DeleteLocalRef(member);
      continue;
    }
    if (best) env->DeleteLocalRef(best);
    best = member;
    bestExact = exact;
  }
  if (!best) {
    throw JavaException("java.lang.NoSuchMethodError: " + target.className + separator + method +
                        " taking (" + ArgumentKey(arguments) + ")");
  }
  // A constructor has no return type to ask for; its result is the new object, so Object stands
  // from the start.
  Resolved resolved{env->FromReflectedMethod(best), Kind::Object};
  if (!constructor) {
    auto* type = static_cast<jclass>(env->CallObjectMethod(best, cache_.methodReturnType));
    JniEnv::Check(env, cache_);
    resolved.result = KindOf(env, type);
  }
  const std::lock_guard lock(mutex_);
  methods_[key] = resolved;
  return resolved;
}

// Writes each argument into the union field that its C++ type calls for. Strings become new local
// references, which must outlive the call that uses the values; handles lend their held global
// reference, and an empty handle becomes null.
void JniBridge::Convert(JNIEnv* env, const JavaArguments& arguments,
                        std::vector<jvalue>& values) const {
  values.resize(arguments.size());
  for (size_t i = 0; i < arguments.size(); ++i) {
    jvalue& value = values[i];
    std::visit(
        [&](const auto& argument) {
          using T = std::decay_t<decltype(argument)>;
          if constexpr (std::is_same_v<T, std::string>) {
            value.l = JniEnv::NewString(env, cache_, argument);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            value.j = argument;
          } else if constexpr (std::is_same_v<T, std::int32_t>) {
            value.i = argument;
          } else if constexpr (std::is_same_v<T, bool>) {
            value.z = argument ? JNI_TRUE : JNI_FALSE;
          } else {
            value.l = argument ? Lookup(argument).ref : nullptr;
          }
        },
        arguments[i]);
  }
}

// Makes the call and returns the raw result with its kind. An object in the outcome is still a
// local reference, so it has to be read or kept before the caller's frame ends. Target and method
// are resolved before the arguments are converted, so an unknown method throws before Java strings
// are made for it.
JniBridge::Outcome JniBridge::Invoke(JNIEnv* env, JavaObject target, Call call,
                                     const std::string& method, const JavaArguments& arguments) {
  const Held held = Lookup(target);
  const Resolved resolved = Resolve(env, held, call, method, arguments);
  std::vector<jvalue> values;
  Convert(env, arguments, values);
  const jvalue* args = values.data();
  Outcome outcome{{}, resolved.result};
  auto* javaClass = static_cast<jclass>(held.ref);
  if (call == Call::Constructor) {
    outcome.value.l = env->NewObjectA(javaClass, resolved.id, args);
  } else if (call == Call::Static) {
    switch (resolved.result) {
      case Kind::Void:
        env->CallStaticVoidMethodA(javaClass, resolved.id, args);
        break;
      case Kind::Boolean:
        outcome.value.z = env->CallStaticBooleanMethodA(javaClass, resolved.id, args);
        break;
      case Kind::Int:
        outcome.value.i = env->CallStaticIntMethodA(javaClass, resolved.id, args);
        break;
      case Kind::Long:
        outcome.value.j = env->CallStaticLongMethodA(javaClass, resolved.id, args);
        break;
      case Kind::Object:
        outcome.value.l = env->CallStaticObjectMethodA(javaClass, resolved.id, args);
        break;
      case Kind::Other:
        // Thrown in place of the call, so the Java method has not run.
        throw JavaException("java.lang.UnsupportedOperationException: " + method +
                            " returns a type the bridge does not read");
    }
  } else {
    switch (resolved.result) {
      case Kind::Void:
        env->CallVoidMethodA(held.ref, resolved.id, args);
        break;
      case Kind::Boolean:
        outcome.value.z = env->CallBooleanMethodA(held.ref, resolved.id, args);
        break;
      case Kind::Int:
        outcome.value.i = env->CallIntMethodA(held.ref, resolved.id, args);
        break;
      case Kind::Long:
        outcome.value.j = env->CallLongMethodA(held.ref, resolved.id, args);
        break;
      case Kind::Object:
        outcome.value.l = env->CallObjectMethodA(held.ref, resolved.id, args);
        break;
      case Kind::Other:
        throw JavaException("java.lang.UnsupportedOperationException: " + method +
                            " returns a type the bridge does not read");
    }
  }
  // A Java exception stays pending after the call returns, so it is checked before the outcome is
  // used.
  JniEnv::Check(env, cache_);
  return outcome;
}

namespace {

// Used after the call in the paths through InFrame, so there a wrong result type is reported once
// the Java method has already taken effect.
void ExpectJavaResult(bool holds, const std::string& method, const char* what) {
  if (!holds)
    throw JavaException("java.lang.ClassCastException: " + method + " returns no " + what);
}

}  // namespace

// Runs `read` while `frame` is still alive, because the outcome may hold a local reference. What
// `read` returns must stand on its own: a handle, a string or a plain value.
template <class Reader>
auto JniBridge::InFrame(JavaObject target, Call call, const std::string& method,
                        const JavaArguments& arguments, Reader read) {
  JNIEnv* env = JniEnv::Attach(vm_);
  const JniEnv::Frame frame(env, cache_);
  return read(env, Invoke(env, target, call, method, arguments));
}

JavaObject JniBridge::KeepObject(JNIEnv* env, const Outcome& outcome, const std::string& method) {
  ExpectJavaResult(outcome.kind == Kind::Object, method, "object");
  return Keep(env, outcome.value.l);
}

void JniBridge::CallStaticVoid(JavaObject javaClass, const std::string& method,
                               const JavaArguments& arguments) {
  // The result is ignored, so a method that returns something can be called this way too, as long
  // as its type is one Invoke reads.
  InFrame(javaClass, Call::Static, method, arguments, [](JNIEnv*, const Outcome&) {});
}

JavaObject JniBridge::CallStaticObject(JavaObject javaClass, const std::string& method,
                                       const JavaArguments& arguments) {
  return InFrame(
      javaClass, Call::Static, method, arguments,
      [&](JNIEnv* env, const Outcome& outcome) { return KeepObject(env, outcome, method); });
}

void JniBridge::CallVoid(JavaObject object, const std::string& method,
                         const JavaArguments& arguments) {
  InFrame(object, Call::Instance, method, arguments, [](JNIEnv*, const Outcome&) {});
}

std::string JniBridge::CallString(JavaObject object, const std::string& method,
                                  const JavaArguments& arguments) {
  return InFrame(
      object, Call::Instance, method, arguments, [&](JNIEnv* env, const Outcome& outcome) {
        const jobject text = outcome.value.l;
        // The kind is tested first because value.l holds a reference just for objects. Null passes
        // as text; an object of another class throws.
        ExpectJavaResult(
            outcome.kind == Kind::Object && (!text || env->IsInstanceOf(text, cache_.stringClass)),
            method, "text");
        return JniEnv::ReadString(env, cache_, static_cast<jstring>(text));
      });
}

JavaObject JniBridge::CallObject(JavaObject object, const std::string& method,
                                 const JavaArguments& arguments) {
  return InFrame(
      object, Call::Instance, method, arguments,
      [&](JNIEnv* env, const Outcome& outcome) { return KeepObject(env, outcome, method); });
}

bool JniBridge::CallBool(JavaObject object, const std::string& method,
                         const JavaArguments& arguments) {
  return InFrame(object, Call::Instance, method, arguments, [&](JNIEnv*, const Outcome& outcome) {
    // Accepts the primitive boolean; a method returning java.lang.Boolean has the kind Object and
    // throws here.
    ExpectJavaResult(outcome.kind == Kind::Boolean, method, "boolean");
    return outcome.value.z == JNI_TRUE;
  });
}

JavaObject JniBridge::NewObject(const std::string& className, const JavaArguments& arguments) {
  // FindClass finishes before InFrame starts, and its handle comes from the class cache, so it is
  // not released after the call. No kind check is needed, as Resolve marks constructors as Object.
  return InFrame(FindClass(className), Call::Constructor, "<init>", arguments,
                 [&](JNIEnv* env, const Outcome& outcome) { return Keep(env, outcome.value.l); });
}

JavaObject JniBridge::NewString(const std::string& text) {
  JNIEnv* env = JniEnv::Attach(vm_);
  const JniEnv::Frame frame(env, cache_);
  return Keep(env, JniEnv::NewString(env, cache_, text));
}

// Looks up a static field by reflection and caches its id under a key such as
// "android.os.Build::MODEL". `integer` tells whether the caller will read an int or an object,
// which have different JNI getters.
jfieldID JniBridge::Field(JNIEnv* env, const Held& javaClass, const std::string& field,
                          bool integer) {
  const std::string key = javaClass.className + "::" + field;
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = fields_.find(key); found != fields_.end()) return found->second;
  }
  if (!javaClass.isClass) throw JavaException("java.lang.NoSuchFieldError: " + key);
  jobject reflected =
      env->CallObjectMethod(javaClass.ref, cache_.getField, JniEnv::NewString(env, cache_, field));
  JniEnv::Check(env, cache_);
  const bool isStatic =
      (env->CallIntMethod(reflected, cache_.memberModifiers) & kJavaStaticModifier) != 0;
  JniEnv::Check(env, cache_);
  auto* type = static_cast<jclass>(env->CallObjectMethod(reflected, cache_.fieldType));
  JniEnv::Check(env, cache_);
  const Kind kind = KindOf(env, type);
  // Reading a field through the getter of another type is undefined in JNI, so the type is settled
  // here. A static long, for one, is neither int nor object and throws.
  if (!isStatic || kind != (integer ? Kind::Int : Kind::Object)) {
    throw JavaException("java.lang.NoSuchFieldError: " + key + " is no static " +
                        (integer ? "int" : "object"));
  }
  const jfieldID id = env->FromReflectedField(reflected);
  const std::lock_guard lock(mutex_);
  fields_[key] = id;
  return id;
}

JavaObject JniBridge::GetStaticObjectField(JavaObject javaClass, const std::string& field) {
  JNIEnv* env = JniEnv::Attach(vm_);
  const JniEnv::Frame frame(env, cache_);
  const Held held = Lookup(javaClass);
  const jfieldID id = Field(env, held, field, false);
  jobject value = env->GetStaticObjectField(static_cast<jclass>(held.ref), id);
  JniEnv::Check(env, cache_);
  return Keep(env, value);
}

std::int32_t JniBridge::GetStaticIntField(JavaObject javaClass, const std::string& field) {
  JNIEnv* env = JniEnv::Attach(vm_);
  const JniEnv::Frame frame(env, cache_);
  const Held held = Lookup(javaClass);
  const jfieldID id = Field(env, held, field, true);
  const jint value = env->GetStaticIntField(static_cast<jclass>(held.ref), id);
  JniEnv::Check(env, cache_);
  return value;
}

// Takes the exact JNI signature in place of Resolve's search by argument types. The id is stored
// under a handle of its own in methodIds_, together with the kind of result the signature names.
JavaMethod JniBridge::GetMethodID(JavaObject object, const std::string& name,
                                  const std::string& signature) {
  JNIEnv* env = JniEnv::Attach(vm_);
  const JniEnv::Frame frame(env, cache_);
  const jmethodID id =
      env->GetMethodID(ClassOf(env, Lookup(object)), name.c_str(), signature.c_str());
  JniEnv::Check(env, cache_);
  const size_t close = signature.find(')');
  // The result type follows the closing bracket: in "(I)Ljava/lang/String;" the bracket is at
  // index 2 and index 3 holds 'L', which gives Object.
  const char result = close + 1 < signature.size() ? signature[close + 1] : 'V';
  const Kind kind = result == 'V'                    ? Kind::Void
                    : result == 'Z'                  ? Kind::Boolean
                    : result == 'I'                  ? Kind::Int
                    : result == 'J'                  ? Kind::Long
                    : result == 'L' || result == '[' ? Kind::Object
                                                     : Kind::Other;
  const std::uint64_t handle = nextHandle_++;
  const std::lock_guard lock(mutex_);
  methodIds_[handle] = {id, kind};
  return {handle};
}

JavaObject JniBridge::CallObjectMethod(JavaObject object, JavaMethod method,
                                       const JavaArguments& arguments) {
  Resolved resolved;
  {
    const std::lock_guard lock(mutex_);
    const auto found = methodIds_.find(method.id);
    if (found == methodIds_.end())
      throw JavaException("java.lang.NoSuchMethodError: no method " + std::to_string(method.id));
    // Copied out so that the lock is free before Java is called.
    resolved = found->second;
  }
  // Checked before the call here, so a method with another result type is refused without running.
  ExpectJavaResult(resolved.result == Kind::Object, "the method", "object");
  JNIEnv* env = JniEnv::Attach(vm_);
  const JniEnv::Frame frame(env, cache_);
  const Held held = Lookup(object);
  std::vector<jvalue> values;
  Convert(env, arguments, values);
  jobject result = env->CallObjectMethodA(held.ref, resolved.id, values.data());
  JniEnv::Check(env, cache_);
  return Keep(env, result);
}

// Releases the global reference behind a handle, after which Lookup throws for it.
void JniBridge::DeleteLocalRef(JavaObject object) {
  jobject ref = nullptr;
  {
    const std::lock_guard lock(mutex_);
    const auto found = held_.find(object.id);
    // Class handles are shared through classes_, so deleting one does nothing; neither does
    // deleting a handle twice.
    if (found == held_.end() || found->second.isClass) return;
    ref = found->second.ref;
    held_.erase(found);
  }
  JniEnv::Attach(vm_)->DeleteGlobalRef(ref);
}

// Java carries just a number: the action waits in the process-wide table while a NativeAction
// holding its id goes to the activity's runOnUiThread, whose run method leads back to
// NativeRunAction.
void JniBridge::RunOnUiThread(std::function<void()> action) {
  std::int64_t id = 0;
  {
    const std::lock_guard lock(PendingJavaActionsOf().mutex);
    id = PendingJavaActionsOf().next++;
    // Stored before Java hears of the id, because on the UI thread runOnUiThread runs the action
    // at once, inside CallVoid. For the same reason the lock must be free by then.
    PendingJavaActionsOf().actions[id] = std::move(action);
  }
  JavaObject activity;
  JavaObject runnable;
  try {
    activity = JavaActivity::Current(*this);
    runnable = NewObject(JavaDottedName(kNativeActionClass), {id});
    CallVoid(activity, "runOnUiThread", {runnable});
  } catch (...) {
    // When the hand-over fails, the handles made so far are released and the queued action is
    // removed, then the caller gets the exception.
    DeleteLocalRef(activity);
    DeleteLocalRef(runnable);
    const std::lock_guard lock(PendingJavaActionsOf().mutex);
    PendingJavaActionsOf().actions.erase(id);
    throw;
  }
  // The handles can go right after the hand-over, as Java keeps its own reference to the runnable
  // while it waits.
  DeleteLocalRef(activity);
  DeleteLocalRef(runnable);
}

}  // namespace engine
