#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A reference to a Java class or object held by the bridge; 0 is no object.
struct JavaObject {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const JavaObject&) const = default;
};

// A method looked up once and called many times.
struct JavaMethod {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// An argument of a Java call: a text (java.lang.String), a 64-bit integer (long) or an object.
using JavaValue = std::variant<std::string, std::int64_t, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

// The platform's bridge to the Java side (JNI over the activity on Android). Every operation
// may throw when the class, field or method is missing or the Java code throws.
class IJavaBridge {
 public:
  virtual ~IJavaBridge() = default;

  virtual JavaObject FindClass(const std::string& className) = 0;
  virtual void CallStaticVoid(JavaObject javaClass, const std::string& method,
                              const JavaArguments& arguments) = 0;
  virtual JavaObject GetStaticObjectField(JavaObject javaClass, const std::string& field) = 0;

  virtual void CallVoid(JavaObject object, const std::string& method,
                        const JavaArguments& arguments) = 0;
  virtual std::string CallString(JavaObject object, const std::string& method,
                                 const JavaArguments& arguments) = 0;

  // An object of the class made with its constructor without arguments.
  virtual JavaObject NewObject(const std::string& className) = 0;
  virtual JavaObject NewString(const std::string& text) = 0;
  virtual JavaMethod GetMethodID(JavaObject object, const std::string& name,
                                 const std::string& signature) = 0;
  virtual JavaObject CallObjectMethod(JavaObject object, JavaMethod method,
                                      const JavaArguments& arguments) = 0;
  // Lets go of a reference made by NewObject, NewString or CallObjectMethod.
  virtual void DeleteLocalRef(JavaObject object) = 0;

  // Runs action on the activity's UI thread (at once where there is no such thread).
  virtual void RunOnUiThread(std::function<void()> action) = 0;
};

}  // namespace engine
