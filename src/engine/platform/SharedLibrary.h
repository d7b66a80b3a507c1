#pragma once

#include <string>

namespace engine {

// A shared library opened when first needed and kept for the rest of the process, so that
// runs which never need it never load it (nor the libraries it needs).
class SharedLibrary {
 public:
  // Opens `file`; `purpose` names what fails without it in the log line when it cannot.
  SharedLibrary(const char* file, const std::string& purpose);

  bool loaded() const { return handle_ != nullptr; }
  // The loader's reason when it is not loaded.
  const std::string& error() const { return error_; }

  // Points `function` at the library's `symbol`; false (and a log line) when it lacks it.
  template <class F>
  bool Bind(F& function, const char* symbol) {
    function = reinterpret_cast<F>(Find(symbol));
    return function != nullptr;
  }

 private:
  void* Find(const char* symbol);

  void* handle_ = nullptr;
  std::string file_;
  std::string error_;
};

}  // namespace engine
