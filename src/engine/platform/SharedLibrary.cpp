/*
 * Wraps dlopen and dlsym: the constructor opens the library or logs and stores the loader's
 * reason, and Find looks symbols up through the resulting handle.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace engine {

SharedLibrary::SharedLibrary(const char* file, const std::string& purpose) : file_(file) {
  // RTLD_NOW makes unresolved symbols fail here rather than at a later call.
  handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (handle_) return;
  const char* reason = dlerror();
  error_ = reason ? reason : file_ + " cannot be opened";
  Log::Error(purpose + ": " + error_);
}

void* SharedLibrary::Find(const char* symbol) {
  if (!handle_) return nullptr;
  void* found = dlsym(handle_, symbol);
  if (!found) Log::Error(file_ + " lacks " + symbol);
  return found;
}

}  // namespace engine
