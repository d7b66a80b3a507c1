#pragma once

#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppModule.h"

namespace engine {

// The enabled components of one type, in order of enabling, kept by the App. Members join in
// their OnEnable and leave in their OnDisable (and destructor, for safety), so a member is
// always alive.
template <class T>
class EnabledSet {
 public:
  static const std::vector<T*>& items() { return App::Get().Module<List>().items; }
  static T* first() {
    const auto& list = items();
    return list.empty() ? nullptr : list.front();
  }
  static void Add(T* item) { App::Get().Module<List>().items.push_back(item); }
  static void Remove(T* item) {
    if (auto* list = App::Exists() ? App::Get().GetModule<List>() : nullptr) {
      std::erase(list->items, item);
    }
  }

 private:
  struct List : AppModule {
    std::vector<T*> items;
  };
};

}  // namespace engine
