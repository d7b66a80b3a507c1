/*
 * Feeds pointer events to a controller and checks the value it derives from a vertical drag. The
 * value is the movement since the last frame in inches times the configured scale factor, positive
 * towards larger y, and the pivot then moves to the finger. An event takes effect only when a
 * frame runs, so the helpers queue one event, step once and return the value of that frame.
 */
#include <gtest/gtest.h>

#include "config/ConfigFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "world/PlayerController.h"

namespace {

using engine::Input;

// A controller on a 720x1280 screen of 320 dpi with the gameplay scale factor 1.
class PlayerControllerTest : public ConfigFixture {
 protected:
  // At 320 dpi and scale 1, a move of 160 pixels gives 160 / 320 = 0.5.
  void SetUp() override {
    ConfigFixture::SetUp();
    Input::SetScreen(720, 1280, 320);
    Oro::Config::Gameplay().scaleFactor = 1;
    controller = engine::GameObject::Create("Controller")->AddComponent<PlayerController>();
  }

  float Press(glm::vec2 point) {
    Input::PointerPress(point);
    Step();
    return controller->Value();
  }
  float MoveTo(glm::vec2 point) {
    Input::PointerMove(point);
    Step();
    return controller->Value();
  }
  float Release(glm::vec2 point) {
    Input::PointerRelease(point);
    Step();
    return controller->Value();
  }

  PlayerController* controller = nullptr;
};

TEST_F(PlayerControllerTest, PressWithoutMovementKeepsZeroAndReleaseClearsAtOnce) {
  EXPECT_EQ(Press({300, 600}), 0.0f);
  Step(3);
  EXPECT_EQ(controller->Value(), 0.0f);

  EXPECT_GT(MoveTo({300, 700}), 0.0f);
  // The release lies 100 pixels further on, yet that last stretch must not count.
  EXPECT_EQ(Release({300, 800}), 0.0f);
}

TEST_F(PlayerControllerTest, AQuickReTouchWithinOneFrameStartsTheNextDrag) {
  Press({300, 600});
  MoveTo({300, 700});
  // Both events arrive before the one frame. Were the old pivot at 700 kept, the new touch at 400
  // would read as a long drag back.
  Input::PointerRelease({300, 700});
  Input::PointerPress({300, 400});
  Step();
  EXPECT_EQ(controller->Value(), 0.0f) << "the new touch takes its pivot";
  EXPECT_FLOAT_EQ(MoveTo({300, 560}), 0.5f);
}

TEST_F(PlayerControllerTest, HalfAnInchDownShrinksByHalfThenStopsWithTheFinger) {
  Press({300, 600});
  EXPECT_FLOAT_EQ(MoveTo({300, 440}), -0.5f);
  Step();
  EXPECT_EQ(controller->Value(), 0.0f);
}

TEST_F(PlayerControllerTest, ValueScalesWithTheConfigurationAndTheScreenDensity) {
  struct Case {
    float scaleFactor;
    float dpi;
    float dy;
    float value;
  };
  // Each value is dy / dpi * scaleFactor, for instance 80 / 320 * 2 = 0.5. One controller serves
  // all cases, so changes of density and scale must take effect after its creation.
  const Case cases[] = {
      {1, 320, 320, 1.0f},
      {2, 320, 80, 0.5f},
      {1, 160, -80, -0.5f},
      // A screen that reports no density counts as a 160 dpi one.
      {1, 0, 80, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scaleFactor << " dpi " << c.dpi);
    Input::SetScreen(720, 1280, c.dpi);
    Oro::Config::Gameplay().scaleFactor = c.scaleFactor;
    Press({300, 600});
    EXPECT_FLOAT_EQ(MoveTo({300, 600 + c.dy}), c.value);
    Release({300, 600 + c.dy});
  }
  EXPECT_TRUE(Logged("[PlayerController] The screen reports no density"));
}

TEST_F(PlayerControllerTest, HorizontalMovementChangesNothing) {
  Press({100, 600});
  EXPECT_EQ(MoveTo({600, 600}), 0.0f);
}

TEST_F(PlayerControllerTest, ControllerCreatedUnderAHeldFingerStartsFromWhereTheFingerIs) {
  Input::PointerPress({300, 600});
  Step();
  Input::PointerMove({300, 900});
  Step();
  auto* late = engine::GameObject::Create("Late")->AddComponent<PlayerController>();
  // A negative z marks a pivot that has not been taken yet; the first frame under the finger sets
  // it and z becomes 0.
  EXPECT_LT(late->pivot.z, 0.0f);
  Step();
  EXPECT_EQ(late->Value(), 0.0f);
  EXPECT_EQ(late->pivot, glm::vec3(300, 900, 0));

  Input::PointerMove({300, 980});
  Step();
  // Measured from the pivot at 900: 80 / 320 = 0.25.
  EXPECT_FLOAT_EQ(late->Value(), 0.25f);
}

}  // namespace
