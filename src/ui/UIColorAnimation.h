#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "framework/Base.h"

namespace Brevon {

// Plays a colour gradient on a UI graphic: once, looping or back and forth.
class UIColorAnimation : public Base {
 public:
  // Colours at times 0 ... 1, sorted by time; between keys the colour is mixed linearly.
  struct Gradient {
    struct Key {
      float time = 0;
      glm::vec4 color{1.0f};
      template <class F>
      void Fields(F& f) {
        f("time", time);
        f("color", color);
      }
    };
    std::vector<Key> keys;
    template <class F>
    void Fields(F& f) {
      f("keys", keys);
    }
    glm::vec4 Evaluate(float time) const;
  };
  enum class CopyMode { All = 0, RGB = 1, A = 2 };
  enum class WrapMode { PingPong = 0, Loop = 1, Once = 2 };

  engine::Ref<engine::Graphic> graphic;
  Gradient gradient;
  CopyMode copyMode = CopyMode::All;
  WrapMode wrapMode = WrapMode::PingPong;
  float speed = 1;
  float length = 1;
  bool randomTime = true;
  float time = 0;
  float timeAdvance = 1;

  template <class F>
  void Fields(F& f) {
    f("graphic", graphic);
    f("gradient", gradient);
    f("copyMode", copyMode);
    f("wrapMode", wrapMode);
    f("speed", speed);
    f("length", length);
    f("randomTime", randomTime);
    f("time", time);
    f("timeAdvance", timeAdvance);
  }

  void Awake() override;
  void Start() override;
  void Update() override;
  // Advances by dt seconds and paints the graphic.
  void Step(float dt);
};

}  // namespace Brevon
