#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A reference to a Java class or object held by the bridge; 0 is no object (Java's null).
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

// An argument of a Java call: a text (java.lang.String, or a parameter it is assigned to, such
// as CharSequence), a long, an object, an int or a boolean.
using JavaValue = std::variant<std::string, std::int64_t, JavaObject, std::int32_t, bool>;
using JavaArguments = std::vector<JavaValue>;

// The platform's bridge to the Java side (JNI over the activity on Android). Methods are named
// without signatures: the public method of that name whose parameters take the arguments is
// called. Every operation may throw when the class, field or method is missing or the Java code
// throws; a method returning null reads as an empty text or no object.
class IJavaBridge {
 public:
  virtual ~IJavaBridge() = default;

  // className in Java's dotted form; a nested class after "$" ("android.os.Build$VERSION").
  virtual JavaObject FindClass(const std::string& className) = 0;
  virtual void CallStaticVoid(JavaObject javaClass, const std::string& method,
                              const JavaArguments& arguments) = 0;
  virtual JavaObject CallStaticObject(JavaObject javaClass, const std::string& method,
                                      const JavaArguments& arguments) = 0;
  virtual JavaObject GetStaticObjectField(JavaObject javaClass, const std::string& field) = 0;
  virtual std::int32_t GetStaticIntField(JavaObject javaClass, const std::string& field) = 0;

  virtual void CallVoid(JavaObject object, const std::string& method,
                        const JavaArguments& arguments) = 0;
  virtual std::string CallString(JavaObject object, const std::string& method,
                                 const JavaArguments& arguments) = 0;
  virtual JavaObject CallObject(JavaObject object, const std::string& method,
                                const JavaArguments& arguments) = 0;
  virtual bool CallBool(JavaObject object, const std::string& method,
                        const JavaArguments& arguments) = 0;

  // An object of the class made with the constructor that takes the arguments.
  virtual JavaObject NewObject(const std::string& className, const JavaArguments& arguments) = 0;
  JavaObject NewObject(const std::string& className) { return NewObject(className, {}); }
  virtual JavaObject NewString(const std::string& text) = 0;
  virtual JavaMethod GetMethodID(JavaObject object, const std::string& name,
                                 const std::string& signature) = 0;
  virtual JavaObject CallObjectMethod(JavaObject object, JavaMethod method,
                                      const JavaArguments& arguments) = 0;
  // Lets go of an object the bridge handed out (classes are kept for the app's life).
  virtual void DeleteLocalRef(JavaObject object) = 0;

  // Runs action on the activity's UI thread (at once where there is no such thread).
  virtual void RunOnUiThread(std::function<void()> action) = 0;
};

}  // namespace engine
