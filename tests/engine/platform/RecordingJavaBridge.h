/*
 * Stands in for the Java side, turning each call into a line of text so that a test can compare
 * the exact sequence. Most methods go through one recorder, which may throw instead of recording;
 * releases and the switch to the UI thread append directly and so cannot be made to fail. Objects
 * get ids from a shared counter, and those ids appear in later lines, which ties a call or a
 * release to the object it concerns.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/IJavaBridge.h"

// A Java bridge that records every call as "object.method(arguments)" and answers strings
// from `strings`; `failAt` names a call that throws, as a Java exception would.
class RecordingJavaBridge : public engine::IJavaBridge {
 public:
  std::vector<std::string> calls;
  std::map<std::string, std::string> strings;
  std::string failAt;

  engine::JavaObject FindClass(const std::string& className) override {
    // Every class shares the id 1. The counter also starts at 1 and is raised before use, so the
    // first other object is 2.
    return Record("FindClass(" + className + ")", engine::JavaObject{1});
  }
  void CallStaticVoid(engine::JavaObject, const std::string& method,
                      const engine::JavaArguments& arguments) override {
    Record("static." + method + Arguments(arguments));
  }
  engine::JavaObject GetStaticObjectField(engine::JavaObject, const std::string& field) override {
    return Record("field." + field, engine::JavaObject{++next});
  }
  void CallVoid(engine::JavaObject object, const std::string& method,
                const engine::JavaArguments& arguments) override {
    Record(std::to_string(object.id) + "." + method + Arguments(arguments));
  }
  std::string CallString(engine::JavaObject object, const std::string& method,
                         const engine::JavaArguments& arguments) override {
    Record(std::to_string(object.id) + "." + method + Arguments(arguments));
    // The first argument is the key and the second the fallback, and both must be strings: a
    // missing one or another type throws.
    const auto& key = std::get<std::string>(arguments.at(0));
    return strings.contains(key) ? strings[key] : std::get<std::string>(arguments.at(1));
  }
  engine::JavaObject NewObject(const std::string& className) override {
    return Record("new " + className, engine::JavaObject{++next});
  }
  engine::JavaObject NewString(const std::string& text) override {
    return Record("string " + text, engine::JavaObject{++next});
  }
  engine::JavaMethod GetMethodID(engine::JavaObject, const std::string& name,
                                 const std::string& signature) override {
    Record("method " + name + signature);
    // All methods share one id, so CallObjectMethod cannot tell them apart and records each call
    // as "put".
    return {1};
  }
  engine::JavaObject CallObjectMethod(engine::JavaObject object, engine::JavaMethod,
                                      const engine::JavaArguments& arguments) override {
    return Record(std::to_string(object.id) + ".put" + Arguments(arguments));
  }
  void DeleteLocalRef(engine::JavaObject object) override {
    if (object) calls.push_back("release " + std::to_string(object.id));
  }
  void RunOnUiThread(std::function<void()> action) override {
    calls.push_back("ui thread");
    // The action runs at once on the calling thread, so the calls it makes follow "ui thread" in
    // the list.
    action();
  }

 private:
  engine::JavaObject Record(const std::string& call, engine::JavaObject answer = {}) {
    // The match is by prefix, so "static.show" stops that method whatever its arguments. Every
    // string starts with an empty one, hence the second test. A call that throws is not recorded.
    if (call.starts_with(failAt) && !failAt.empty())
      throw std::runtime_error("Java threw at " + call);
    calls.push_back(call);
    return answer;
  }
  static std::string Arguments(const engine::JavaArguments& arguments) {
    std::string text = "(";
    for (const auto& argument : arguments) {
      if (text.size() > 1) text += ", ";
      if (const auto* s = std::get_if<std::string>(&argument)) text += *s;
      // The suffix and the "#" keep types apart: the text "key", the number 5 and object 2 give
      // "(key, 5L, #2)".
      if (const auto* n = std::get_if<std::int64_t>(&argument)) text += std::to_string(*n) + "L";
      if (const auto* o = std::get_if<engine::JavaObject>(&argument))
        text += "#" + std::to_string(o->id);
    }
    return text + ")";
  }

  std::uint64_t next = 1;
};
