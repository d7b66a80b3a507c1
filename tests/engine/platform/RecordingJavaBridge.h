/*
 * Stands in for the Java side in tests by turning calls into lines of text and answering from
 * tables the test fills in beforehand. Most calls pass through Record, which either throws or
 * appends the line and notes the returned object as live. Releases and UI thread hops are appended
 * directly, so `failAt` doesn't reach them. Objects and classes draw their ids from separate
 * ranges, which lets `live` track objects alone.
 */
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/IJavaBridge.h"

// A Java bridge that records every call as "object.method(arguments)" (static ones as
// "Class.method(arguments)", by the class's simple name) and answers: strings from `strings`
// (else the second argument), ints of static fields from `ints` (else 0), booleans from `bools`
// (else true), a fresh object from every object call unless its method is in `nulls`.
// `failAt` names the start of a call that throws, as a Java exception would. `live` holds the
// objects handed out and not let go of.
class RecordingJavaBridge : public engine::IJavaBridge {
 public:
  std::vector<std::string> calls;
  // Looked up by the call's first argument, whatever the method or object.
  std::map<std::string, std::string> strings;
  std::map<std::string, std::int32_t> ints;
  // Looked up by method name alone, so one entry answers for every object.
  std::map<std::string, bool> bools;
  std::set<std::string> nulls;
  // Compared as a prefix: "FindClass(" makes every class lookup throw. Empty means that nothing
  // fails.
  std::string failAt;
  std::set<std::uint64_t> live;

  // Keeps what follows the last dot, so "android.os.Build" becomes "Build". Asking again returns
  // the same id, and classes of one simple name in different packages share it. The handle isn't
  // handed to Record, so it never counts as live.
  engine::JavaObject FindClass(const std::string& className) override {
    Record("FindClass(" + className + ")");
    const auto dot = className.rfind('.');
    const std::string simple = dot == std::string::npos ? className : className.substr(dot + 1);
    for (const auto& [id, name] : classes) {
      if (name == simple) return {id};
    }
    // Entries are never removed, so the ids run 1000, 1001 and on without repeating.
    const std::uint64_t id = kFirstClass + classes.size();
    classes[id] = simple;
    return {id};
  }
  void CallStaticVoid(engine::JavaObject javaClass, const std::string& method,
                      const engine::JavaArguments& arguments) override {
    Record(Class(javaClass) + "." + method + Arguments(arguments));
  }
  engine::JavaObject CallStaticObject(engine::JavaObject javaClass, const std::string& method,
                                      const engine::JavaArguments& arguments) override {
    // Fresh runs before Record, so a call that throws has still used up an id.
    return Record(Class(javaClass) + "." + method + Arguments(arguments), Fresh(method));
  }
  // The class is ignored: the line reads "field." and the field's name, and `nulls` has no say.
  engine::JavaObject GetStaticObjectField(engine::JavaObject, const std::string& field) override {
    return Record("field." + field, engine::JavaObject{++next});
  }
  std::int32_t GetStaticIntField(engine::JavaObject, const std::string& field) override {
    Record("field." + field);
    return ints.contains(field) ? ints[field] : 0;
  }
  void CallVoid(engine::JavaObject object, const std::string& method,
                const engine::JavaArguments& arguments) override {
    Record(std::to_string(object.id) + "." + method + Arguments(arguments));
  }
  // Needs a string key as first argument; the second must be a string too when `strings` lacks the
  // key. Otherwise the variant or vector access throws, after the call was recorded.
  std::string CallString(engine::JavaObject object, const std::string& method,
                         const engine::JavaArguments& arguments) override {
    Record(std::to_string(object.id) + "." + method + Arguments(arguments));
    const auto& key = std::get<std::string>(arguments.at(0));
    return strings.contains(key) ? strings[key] : std::get<std::string>(arguments.at(1));
  }
  engine::JavaObject CallObject(engine::JavaObject object, const std::string& method,
                                const engine::JavaArguments& arguments) override {
    return Record(std::to_string(object.id) + "." + method + Arguments(arguments), Fresh(method));
  }
  bool CallBool(engine::JavaObject object, const std::string& method,
                const engine::JavaArguments& arguments) override {
    Record(std::to_string(object.id) + "." + method + Arguments(arguments));
    return bools.contains(method) ? bools[method] : true;
  }
  using engine::IJavaBridge::NewObject;
  // The using line above keeps base overloads of this name visible, which the override would hide.
  // The class is recorded by its full name, and without arguments the parentheses are dropped.
  engine::JavaObject NewObject(const std::string& className,
                               const engine::JavaArguments& arguments) override {
    return Record("new " + className + (arguments.empty() ? "" : Arguments(arguments)),
                  engine::JavaObject{++next});
  }
  engine::JavaObject NewString(const std::string& text) override {
    return Record("string " + text, engine::JavaObject{++next});
  }
  engine::JavaMethod GetMethodID(engine::JavaObject, const std::string& name,
                                 const std::string& signature) override {
    Record("method " + name + signature);
    // One id serves every method, so later calls can't be told apart by it.
    return {1};
  }
  // Recorded as "put" whatever method was looked up, and answered with an empty object, so nothing
  // becomes live.
  engine::JavaObject CallObjectMethod(engine::JavaObject object, engine::JavaMethod,
                                      const engine::JavaArguments& arguments) override {
    return Record(std::to_string(object.id) + ".put" + Arguments(arguments));
  }
  // Releasing an empty handle leaves no line. A class handle does leave one, but `live` never held
  // it.
  void DeleteLocalRef(engine::JavaObject object) override {
    if (object) calls.push_back("release " + std::to_string(object.id));
    live.erase(object.id);
  }
  // The calls without the releases.
  std::vector<std::string> Made() const {
    std::vector<std::string> made;
    for (const auto& call : calls) {
      if (!call.starts_with("release ")) made.push_back(call);
    }
    return made;
  }
  // Runs the action at once on the calling thread, so its calls follow the "ui thread" line.
  void RunOnUiThread(std::function<void()> action) override {
    calls.push_back("ui thread");
    action();
  }

 private:
  // Objects start at 2, so ids 2 to 999 are tracked in `live`; a test creating more than 998
  // objects would outgrow that.
  static constexpr std::uint64_t kFirstClass = 1000;

  engine::JavaObject Record(const std::string& call, engine::JavaObject answer = {}) {
    // Throwing before the append means that a failed call shows up neither in `calls` nor in
    // `live`. The check for empty is needed because every string starts with the empty one.
    if (call.starts_with(failAt) && !failAt.empty())
      throw std::runtime_error("Java threw at " + call);
    calls.push_back(call);
    if (answer && answer.id < kFirstClass) live.insert(answer.id);
    return answer;
  }
  engine::JavaObject Fresh(const std::string& method) {
    // A null answer uses up no id, so the numbers of later objects don't shift.
    return nulls.contains(method) ? engine::JavaObject{} : engine::JavaObject{++next};
  }
  std::string Class(engine::JavaObject javaClass) const {
    const auto found = classes.find(javaClass.id);
    return found == classes.end() ? std::to_string(javaClass.id) : found->second;
  }
  // The text, 64-bit 5, true and object 3 give "(a, 5L, true, #3)" for the text "a"; the L tells a
  // Java long from an int.
  static std::string Arguments(const engine::JavaArguments& arguments) {
    std::string text = "(";
    for (const auto& argument : arguments) {
      if (text.size() > 1) text += ", ";
      if (const auto* s = std::get_if<std::string>(&argument)) text += *s;
      if (const auto* n = std::get_if<std::int64_t>(&argument)) text += std::to_string(*n) + "L";
      if (const auto* i = std::get_if<std::int32_t>(&argument)) text += std::to_string(*i);
      if (const auto* b = std::get_if<bool>(&argument)) text += *b ? "true" : "false";
      if (const auto* o = std::get_if<engine::JavaObject>(&argument))
        text += "#" + std::to_string(o->id);
    }
    return text + ")";
  }

  std::map<std::uint64_t, std::string> classes;
  // Incremented before use, so the first object is 2.
  std::uint64_t next = 1;
};
