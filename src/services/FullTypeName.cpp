/*
 * Demangles a run-time type name through the C++ ABI and falls back to the raw name when that
 * fails.
 */
#include "services/FullTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Infrastructure {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so free must release it.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? demangled.get() : type.name();
}

}  // namespace Infrastructure
