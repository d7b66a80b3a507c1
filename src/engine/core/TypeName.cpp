/*
 * Turns type_info names into readable C++ names with the Itanium ABI demangler.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler returns malloc memory, so free must release it.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  // Falls back to the raw name on failure.
  return status == 0 && demangled ? demangled.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  const size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
