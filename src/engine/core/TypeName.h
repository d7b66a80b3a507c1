#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The unqualified class name of a type ("State_Main" for State_Main, "Loader" for
// Infrastructure::Loader), as screens and prefabs name it.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

// The qualified class name of a type ("Infrastructure::Loader"), as the service facades log it.
std::string FullTypeName(const std::type_info& type);

template <class T>
std::string FullTypeNameOf(const T& object) {
  return FullTypeName(typeid(object));
}

// The name of an object's dynamic type.
template <class T>
std::string TypeNameOf(const T& object) {
  return TypeName(typeid(object));
}

}  // namespace engine
