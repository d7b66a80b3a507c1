#pragma once

#include <glm/glm.hpp>
#include <string>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"

// A UI on a 720x1280 screen (scale factor 1) with one root canvas, and a finger to touch it.
class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = MakeCanvas("Canvas");
  }

  static engine::Canvas* MakeCanvas(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::GameObject::CreateUI(name, parent)->AddComponent<engine::Canvas>();
  }

  // A rectangle anchored at its parent's lower-left corner: `corner` and `size` in units.
  static engine::GameObject* Element(const std::string& name, engine::Transform* parent,
                                     glm::vec2 corner, glm::vec2 size) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    auto* rect = Rect(object);
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
    rect->anchoredPosition = corner;
    rect->sizeDelta = size;
    return object;
  }
  engine::GameObject* Element(const std::string& name, glm::vec2 corner, glm::vec2 size) {
    return Element(name, canvas->transform(), corner, size);
  }

  static engine::RectTransform* Rect(engine::GameObject* object) {
    return static_cast<engine::RectTransform*>(object->transform());
  }

  void Tap(glm::vec2 point) {
    engine::Input::PointerPress(point);
    engine::Input::PointerRelease(point);
    Step();
  }
  void Press(glm::vec2 point) {
    engine::Input::PointerPress(point);
    Step();
  }
  void MoveTo(glm::vec2 point) {
    engine::Input::PointerMove(point);
    Step();
  }
  void Release(glm::vec2 point) {
    engine::Input::PointerRelease(point);
    Step();
  }
  // Presses at `from`, moves to `to` in `moves` even frames and releases there.
  void Drag(glm::vec2 from, glm::vec2 to, int moves = 5) {
    Press(from);
    for (int i = 1; i <= moves; ++i) MoveTo(glm::mix(from, to, static_cast<float>(i) / moves));
    Release(to);
  }

  // Lower-left and upper-right corners of everything a canvas drew.
  static glm::vec4 DrawnBounds(const engine::UiDrawList& list) {
    glm::vec2 low(1e9f), high(-1e9f);
    for (const engine::UiVertex& vertex : list.vertices) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
    return {low, high};
  }

  engine::Canvas* canvas = nullptr;
};
