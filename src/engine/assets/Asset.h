#pragma once

#include "engine/core/Object.h"

namespace engine {

// Something loaded from the asset folder by its catalogue path ("States/State_Main").
class Asset : public Object {
 public:
  const std::string& path() const { return path_; }

 protected:
  void SetPath(std::string path) { path_ = std::move(path); }

 private:
  friend class Resources;
  std::string path_;
};

}  // namespace engine
