#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameManager.h"
#include "profile/OroProfile.h"
#include "profile/ProfileFixture.h"

// One screen opened from its template on a 720x1280 canvas, with the game profile ready: tap
// its controls by path through the real input path, advance game time, press back.
class ScreenTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    StartGame();
  }

  // The game profile and the screens' canvas of a fresh game (after RestartApp or Relaunch).
  void StartGame() {
    Oro::Profile::Initialize();
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<Brevon::GameManager>();
    Brevon::GameManager::SetCanvas(canvas->AddComponent<engine::Canvas>());
  }

  // Opens T as the current state, or as a popup when its name says so, and runs a frame.
  template <class T>
  T* Open() {
    T* opened = engine::TypeName<T>().starts_with("Popup_")
                    ? Brevon::GameManager::OpenPopup<T>()
                    : Brevon::GameManager::OpenState<T>(true);
    screen = opened;
    Step();
    return opened;
  }

  // The element at `path` below the open screen ("#Panel/Play"; "#" is the screen itself).
  engine::GameObject* Find(std::string_view path) const {
    if (!screen) return nullptr;
    const std::string_view below = path.starts_with('#') ? path.substr(1) : path;
    if (below.empty()) return screen->gameObject();
    engine::Transform* found = screen->transform()->Find(std::string(below));
    return found ? found->gameObject() : nullptr;
  }

  // Presses and releases at the centre of the element at `path`; true when the press reached
  // it (a covered, hidden or missing element is not reached).
  bool Tap(std::string_view path) {
    engine::GameObject* target = Find(path);
    if (!target) return false;
    const glm::vec2 centre =
        static_cast<engine::RectTransform*>(target->transform())->GetWorldCenter();
    engine::Input::PointerPress(centre);
    Step();
    const auto& pointer = app->GetModule<engine::EventSystem>()->pointer();
    engine::GameObject* pressed =
        pointer.pointerPress ? pointer.pointerPress.get() : pointer.rawPointerPress.get();
    engine::Input::PointerRelease(centre);
    Step();
    return pressed && pressed->transform()->IsChildOf(target->transform());
  }

  engine::RectTransform* RectOf(std::string_view path) const {
    return static_cast<engine::RectTransform*>(Find(path)->transform());
  }

  // The cells `cellPrefix`0 to 8, copies of `templatePath`, lie apart as three rows of three
  // inside the screen's panel, and a tap on each reaches that cell. The hidden template keeps
  // the first place (read as the driver's find reads it, which lays it out).
  void ExpectGrid(std::string_view templatePath, std::string_view cellPrefix) {
    const auto panel = RectOf("#Panel")->GetWorldCorners();
    const std::string first = std::string(cellPrefix) + "0";
    EXPECT_EQ(RectOf(templatePath)->GetWorldCorners(), RectOf(first)->GetWorldCorners());
    std::set<std::pair<int, int>> corners;
    std::set<int> columns, rows;
    for (int cell = 0; cell < 9; ++cell) {
      const std::string path = std::string(cellPrefix) + std::to_string(cell);
      SCOPED_TRACE(path);
      const auto rect = RectOf(path)->GetWorldCorners();
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(rect[0], panel[0])) &&
                  glm::all(glm::lessThanEqual(rect[2], panel[2])));
      const int x = static_cast<int>(rect[0].x), y = static_cast<int>(rect[0].y);
      corners.emplace(x, y);
      columns.insert(x);
      rows.insert(y);
      EXPECT_TRUE(Tap(path));
    }
    EXPECT_EQ(corners.size(), 9u);
    EXPECT_EQ(columns.size(), 3u);
    EXPECT_EQ(rows.size(), 3u);
  }

  void Seconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

  // The back key, as a phone's back button sends it.
  void Back() {
    engine::Input::PressKey(engine::KeyCode::Escape);
    Step();
    engine::Input::ReleaseKey(engine::KeyCode::Escape);
    Step();
  }

  Brevon::GameState* screen = nullptr;
};
