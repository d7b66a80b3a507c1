#pragma once

#include <string>
#include <typeinfo>

namespace Infrastructure {

// The qualified name of a type ("Infrastructure::Loader"), as the service facades log it.
std::string FullTypeName(const std::type_info& type);

template <class T>
std::string FullTypeNameOf(const T& object) {
  return FullTypeName(typeid(object));
}

}  // namespace Infrastructure
