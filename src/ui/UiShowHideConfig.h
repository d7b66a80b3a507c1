#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "config/StaticConfig.h"
#include "engine/core/AnimationCurve.h"

namespace Brevon {

// The transition presets shared by show/hide elements, Configs/UiShowHideConfig, by id.
class UiShowHideConfig : public StaticConfig<UiShowHideConfig> {
 public:
  struct State {
    // A label for editing.
    std::string name;
    float delay = 0;
    engine::AnimationCurve curve;
    glm::vec3 direction{0.0f};
    glm::vec3 scale{1.0f};
    float alpha = 0;
    int id = 0;

    template <class F>
    void Fields(F& f) {
      f("name", name);
      f("delay", delay);
      f("curve", curve);
      f("direction", direction);
      f("scale", scale);
      f("alpha", alpha);
      f("id", id);
    }
  };

  std::vector<State> configs;

  template <class F>
  void Fields(F& f) {
    StaticConfigBase::Fields(f);
    f("configs", configs);
  }

  // The first preset with `id` in the loaded asset; `defaultState` for an id of 0 or less or
  // one that no preset has.
  static std::optional<State> GetStateById(int id, std::optional<State> defaultState = {});
  // The same preset without a copy; null when there is none. Valid while the asset is loaded.
  static const State* FindState(int id);

  // Gives every preset whose id is 0 or less the next free id after the largest, in list order.
  void AssignIds();
};

}  // namespace Brevon
