#pragma once

namespace Brevon {

// Base of every configuration asset: the version of its persisted dynamic part.
class StaticConfigBase {
 public:
  virtual ~StaticConfigBase() = default;

  int version = 1;

  // Called once, right after the asset has been loaded.
  virtual void OnInitialize() {}

  template <class F>
  void Fields(F& f) {
    f("version", version);
  }
};

}  // namespace Brevon
