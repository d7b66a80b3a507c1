#pragma once

#include <vector>

namespace engine {

// The enabled components of one type, in order of enabling, kept by their OnEnable and
// OnDisable (and destructor, for safety).
template <class T>
class EnabledSet {
 public:
  static const std::vector<T*>& items() { return List(); }
  static T* first() { return List().empty() ? nullptr : List().front(); }
  static void Add(T* item) { List().push_back(item); }
  static void Remove(T* item) { std::erase(List(), item); }

 private:
  static std::vector<T*>& List() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace engine
