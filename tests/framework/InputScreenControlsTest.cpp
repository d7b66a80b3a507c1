/*
 * Drives the on-screen button, joystick, steering wheel and pointer area with a simulated pointer,
 * then checks what they report and how their rectangles move. The shared fixture places targets on
 * the canvas, and a derived fixture for each control builds it in SetUp. Tests press, move and
 * release in screen pixels and read InputManager's static entries or the control's own fields.
 * Those entries outlive a control, so several tests check that switching one off mid-press leaves
 * its entry at rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "AssetFolder.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"
#include "framework/InputManager.h"
#include "framework/InputScreenButton.h"
#include "framework/InputScreenJoystick.h"
#include "framework/InputScreenSteering.h"
#include "framework/UiPlayerControllerBase.h"

namespace {

using Brevon::InputManager;
using engine::GameObject;

// What the hub's Jump entry looked like to every Update.
class JumpProbe : public engine::Component {
 public:
  // Gets one entry per Update, so back() is what the newest frame saw. The tests call back()
  // straight after Press, which is valid only because Press runs a frame.
  std::vector<InputManager::Button> seen;
  void Update() override { seen.push_back(InputManager::Jump()); }
};

// On-screen controls on a 720x1280 canvas of scale 1, with the hub released, as a fresh App has it.
class InputScreenControlsTest : public UiTest {
 protected:
  // A rectangle centred on `centre` of its parent's lower-left corner that the pointer hits.
  static GameObject* Target(const std::string& name, engine::Transform* parent, glm::vec2 centre,
                            glm::vec2 size) {
    GameObject* object = Centred(name, parent, centre, size);
    object->AddComponent<engine::Image>();
    return object;
  }
  static GameObject* Centred(const std::string& name, engine::Transform* parent, glm::vec2 centre,
                             glm::vec2 size) {
    GameObject* object = Element(name, parent, centre, size);
    Rect(object)->pivot = glm::vec2(0.5f);
    return object;
  }
  static glm::vec2 ScreenPosition(engine::RectTransform* rect) {
    rect->ForceUpdateRectTransforms();
    return glm::vec2(rect->position());
  }
};

TEST_F(InputScreenControlsTest, ScreenTemplatesPlaceTheControlsByName) {
  AssetFolder assets;
  // Numbers in the template stand for enum values: hand 1 is Right, shape 1 is Square,
  // JoystickMoveAxis 2 is Vertical and buttonType 3 is Boost. Renumbering one of them would fail
  // here. A path such as #Pad/Base starts at the template's root, even when Pad itself carries the
  // component.
  assets.Write("States/Controls", R"({
    "name": "Controls", "rect": {},
    "children": [
      {"name": "Pad", "rect": {},
       "components": [{"type": "Image"},
                      {"type": "InputScreenJoystick", "hand": 1, "MovementRange": 40, "shape": 1,
                       "JoystickMoveAxis": 2, "JoystickBase": "#Pad/Base", "Stick": "#Pad/Base/Stick"}],
       "children": [{"name": "Base", "rect": {}, "children": [{"name": "Stick", "rect": {}}]}]},
      {"name": "Wheel", "rect": {},
       "components": [{"type": "Image"},
                      {"type": "InputScreenSteering", "steeringTransform": "#Wheel/Graphic",
                       "maxSteeringAngle": 45}],
       "children": [{"name": "Graphic", "rect": {}}]},
      {"name": "Boost", "rect": {},
       "components": [{"type": "Image"},
                      {"type": "InputScreenButton", "buttonType": 3, "intractable": false,
                       "pressImage": "#Boost/Pressed"}],
       "children": [{"name": "Pressed", "rect": {}}]},
      {"name": "Touch", "rect": {}, "components": [{"type": "UiPlayerControllerBase"}]}
    ]
  })");
  GameObject* screen = engine::Instantiate(
      engine::Resources::Load<engine::Prefab>("States/Controls"), canvas->transform());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(LoggedAt(engine::LogLevel::Error), 0u);
  engine::Transform* root = screen->transform();

  auto* joystick = root->Find("Pad")->GetComponent<Brevon::InputScreenJoystick>();
  ASSERT_NE(joystick, nullptr);
  EXPECT_EQ(joystick->hand, InputManager::Hand::Right);
  EXPECT_EQ(joystick->MovementRange, 40.0f);
  EXPECT_EQ(joystick->shape, Brevon::InputScreenJoystick::Shape::Square);
  EXPECT_EQ(joystick->JoystickMoveAxis, Brevon::InputScreenJoystick::MoveAxis::Vertical);
  EXPECT_EQ(joystick->JoystickBase.get(), root->Find("Pad/Base"));
  EXPECT_EQ(joystick->Stick.get(), root->Find("Pad/Base/Stick"));

  auto* steering = root->Find("Wheel")->GetComponent<Brevon::InputScreenSteering>();
  ASSERT_NE(steering, nullptr);
  EXPECT_EQ(steering->steeringTransform.get(), root->Find("Wheel/Graphic"));
  EXPECT_EQ(steering->maxSteeringAngle, 45.0f);

  auto* button = root->Find("Boost")->GetComponent<Brevon::InputScreenButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->type, InputManager::ButtonType::Boost);
  EXPECT_FALSE(button->intractable);
  EXPECT_EQ(button->pressImage.get(), root->Find("Boost/Pressed")->gameObject());

  EXPECT_NE(root->Find("Touch")->GetComponent<Brevon::UiPlayerControllerBase>(), nullptr);
}

// A Jump button with its three images over the centre of the screen.
class InputScreenButtonTest : public InputScreenControlsTest {
 protected:
  void SetUp() override {
    InputScreenControlsTest::SetUp();
    GameObject* object = Target("Jump", canvas->transform(), kCentre, {200, 200});
    button = object->AddComponent<Brevon::InputScreenButton>();
    button->normalImage = engine::GameObject::CreateUI("Normal", object->transform());
    button->disabledImage = engine::GameObject::CreateUI("Disabled", object->transform());
    button->pressImage = engine::GameObject::CreateUI("Pressed", object->transform());
    button->pressImage->SetActive(false);
    // The probe sits on an object of its own, so it goes on recording frames after a test switches
    // the button off.
    probe = engine::GameObject::Create("Probe")->AddComponent<JumpProbe>();
  }

  static constexpr glm::vec2 kCentre{360, 640};
  Brevon::InputScreenButton* button = nullptr;
  JumpProbe* probe = nullptr;
};

// The press frame reports Down without Hold, and the three frames after it add up to 3 * kFrame;
// the tolerance allows for rounding in that sum. The release frame reports Up with pressTime
// already back at 0.
TEST_F(InputScreenButtonTest, HubCountsTheHoldAndReportsTheReleaseForExactlyOneFrame) {
  Press(kCentre);
  EXPECT_TRUE(probe->seen.back().isPointerDown);
  EXPECT_FALSE(probe->seen.back().isPointerHold);
  EXPECT_TRUE(button->pressImage->activeSelf());

  Step(3);
  EXPECT_TRUE(probe->seen.back().isPointerHold);
  EXPECT_NEAR(probe->seen.back().pressTime, 3 * kFrame, 1e-5);

  Release(kCentre);
  EXPECT_TRUE(probe->seen.back().isPointerUp);
  EXPECT_FALSE(probe->seen.back().isPointerDown);
  EXPECT_EQ(probe->seen.back().pressTime, 0.0f);
  EXPECT_FALSE(button->pressImage->activeSelf());

  Step();
  EXPECT_FALSE(probe->seen.back().isPointerUp);
}

TEST_F(InputScreenButtonTest, NotInteractableShowsItsDisabledImageAndIgnoresPresses) {
  Step();
  EXPECT_TRUE(button->normalImage->activeSelf());
  EXPECT_FALSE(button->disabledImage->activeSelf());

  // The flag is just assigned, with no call to refresh, so the button has to notice it by the
  // frame of the press.
  button->intractable = false;
  Press(kCentre);
  EXPECT_FALSE(button->normalImage->activeSelf());
  EXPECT_TRUE(button->disabledImage->activeSelf());
  EXPECT_FALSE(button->pressImage->activeSelf());
  EXPECT_FALSE(probe->seen.back().isPointerDown);

  Release(kCentre);
  EXPECT_FALSE(probe->seen.back().isPointerUp);
}

TEST_F(InputScreenButtonTest, ButtonSwitchedOffWhilePressedPutsTheHubBackToRest) {
  Press(kCentre);
  Step();
  // Switching off while held is a cancel, not a release: Up must stay false, or the game would act
  // on a tap the player never finished. The Step lets the probe record the hub again.
  button->gameObject()->SetActive(false);
  Step();
  EXPECT_FALSE(probe->seen.back().isPointerDown);
  EXPECT_FALSE(probe->seen.back().isPointerHold);
  EXPECT_FALSE(probe->seen.back().isPointerUp);
  EXPECT_EQ(probe->seen.back().pressTime, 0.0f);
}

// A wheel of radius 150 over the centre of the screen.
class InputScreenSteeringTest : public InputScreenControlsTest {
 protected:
  void SetUp() override {
    InputScreenControlsTest::SetUp();
    GameObject* object = Target("Steering", canvas->transform(), kCentre, {300, 300});
    wheel = Centred("Wheel", object->transform(), {150, 150}, {300, 300})->transform();
    steering = object->AddComponent<Brevon::InputScreenSteering>();
    steering->steeringTransform = wheel;
  }

  // The finger `degrees` clockwise from the top of the wheel.
  static glm::vec2 OnRim(float degrees) {
    // Sine goes to x and cosine to y, so 0 is the top and angles grow clockwise: 90 degrees gives
    // (460, 640). The radius of 100 keeps the finger inside the 300-wide target.
    const float radians = glm::radians(degrees);
    return kCentre + 100.0f * glm::vec2(std::sin(radians), std::cos(radians));
  }
  // Presses at the top and turns by `degrees` (clockwise positive) in 30-degree moves.
  void Turn(float degrees) {
    Press(OnRim(0));
    // Small moves keep the direction clear; one jump to 360 degrees would end where it began. -90
    // gives moves to -30, -60 and -90, and a remainder below 30 is dropped. The pointer stays
    // pressed for the caller to release.
    const int moves = static_cast<int>(std::abs(degrees) / 30);
    for (int i = 1; i <= moves; ++i) MoveTo(OnRim(std::copysign(30.0f * i, degrees)));
  }

  static constexpr glm::vec2 kCentre{360, 640};
  engine::Transform* wheel = nullptr;
  Brevon::InputScreenSteering* steering = nullptr;
};

TEST_F(InputScreenSteeringTest, TargetStopsAtTheLimitWhileTheHubCountsTheWholeTurn) {
  struct Case {
    float turn;
    float target;
  };
  // The hub counts clockwise as positive while targetAngle has the opposite sign. The limit is 70,
  // which the fixture leaves at its default, so 360 gives -70, 30 gives -30 and -90 gives 70.
  const Case cases[] = {{360, -70}, {30, -30}, {-90, 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    Turn(c.turn);
    EXPECT_NEAR(steering->targetAngle(), c.target, 1e-3);
    EXPECT_NEAR(InputManager::Steering().totalAngle, c.turn, 1e-3);
    EXPECT_NEAR(InputManager::Steering().relativeAngle, std::copysign(30.0f, c.turn), 1e-3);
    EXPECT_TRUE(InputManager::Steering().isPointerHold);

    Release(OnRim(c.turn));
    EXPECT_EQ(steering->targetAngle(), 0.0f);
    EXPECT_EQ(InputManager::Steering().totalAngle, 0.0f);
    EXPECT_EQ(InputManager::Steering().relativeAngle, 0.0f);
    EXPECT_FALSE(InputManager::Steering().isPointerDown);
  }
}

TEST_F(InputScreenSteeringTest, WheelTurnsTowardsTheTargetAtItsSpeed) {
  Turn(90);
  // Turn's own frames may already have moved the wheel, so the speed is measured from here. Sixty
  // frames cover 10 degrees towards the limited target of -70, and the 420 frames that follow are
  // more than enough to reach it, so the exact comparison also shows that the wheel does not
  // overshoot.
  const float before = steering->angle();
  Step(60);
  EXPECT_NEAR(steering->angle() - before, -10.0f, 1e-3);

  Step(60 * 7);
  EXPECT_EQ(steering->angle(), -70.0f);
  const glm::quat expected = glm::angleAxis(glm::radians(-70.0f), glm::vec3(0, 0, 1));
  // A quaternion and its negation describe the same rotation, so the dot product of two matching
  // ones may be 1 or -1.
  EXPECT_NEAR(std::abs(glm::dot(wheel->localRotation(), expected)), 1.0f, 1e-4);
}

TEST_F(InputScreenSteeringTest, WheelSwitchedOffWhileHeldPutsTheHubBackToRest) {
  Turn(60);
  // No frame runs before the checks: the hub has to be reset by the deactivation itself.
  steering->gameObject()->SetActive(false);
  EXPECT_FALSE(InputManager::Steering().isPointerDown);
  EXPECT_FALSE(InputManager::Steering().isPointerUp);
  EXPECT_EQ(InputManager::Steering().totalAngle, 0.0f);
}

// A joystick whose touch area is the lower half of the screen, with a base of 100 at (200, 200)
// and the stick at the base's centre.
class InputScreenJoystickTest : public InputScreenControlsTest {
 protected:
  void SetUp() override {
    InputScreenControlsTest::SetUp();
    // The area's lower-left corner is at (0, 0), so the base's position in it is also its screen
    // position, and the stick at (50, 50) of the 100-wide base shares its centre.
    GameObject* area = Target("Area", canvas->transform(), {360, 320}, {720, 640});
    base = Rect(Centred("Base", area->transform(), {200, 200}, {100, 100}));
    stick = Rect(Centred("Stick", base, {50, 50}, {40, 40}));
    joystick = area->AddComponent<Brevon::InputScreenJoystick>();
    joystick->JoystickBase = base;
    joystick->Stick = stick;
    Step();
  }

  glm::vec2 values() const {
    // The fixture does not set hand, so the joystick reports to the left entry.
    const auto& entry = InputManager::JoystickLeft();
    return {entry.horizontalValue, entry.verticalValue};
  }

  static constexpr glm::vec2 kRest{200, 200};
  engine::RectTransform* base = nullptr;
  engine::RectTransform* stick = nullptr;
  Brevon::InputScreenJoystick* joystick = nullptr;
};

TEST_F(InputScreenJoystickTest, DragKeepsTheStickInRangeOrPullsTheBase) {
  using Shape = Brevon::InputScreenJoystick::Shape;
  using Axis = Brevon::InputScreenJoystick::MoveAxis;
  struct Case {
    const char* name;
    Shape shape;
    bool moveBase;
    Axis axis;
    glm::vec2 drag;
    glm::vec2 stickOffset;
    glm::vec2 baseOffset;
    glm::vec2 values;
  };
  // The range is 50, and the values are the stick's offset from the base divided by it. The circle
  // scales the whole drag: {80, 60} is 100 long and halves to {40, 30}, giving 0.8 and 0.6. The
  // square clamps x and y separately, so the corner {-50, 50} stays although it is about 70.7
  // long. When the base follows, it takes the 30 beyond the range and the stick stays under the
  // finger at 80.
  const Case cases[] = {
      {"circle clamps", Shape::Circle, false, Axis::Both, {80, 0}, {50, 0}, {0, 0}, {1, 0}},
      {"circle keeps direction",
       Shape::Circle,
       false,
       Axis::Both,
       {80, 60},
       {40, 30},
       {0, 0},
       {0.8f, 0.6f}},
      {"square clamps each axis",
       Shape::Square,
       false,
       Axis::Both,
       {80, 30},
       {50, 30},
       {0, 0},
       {1, 0.6f}},
      {"square corner is in range",
       Shape::Square,
       false,
       Axis::Both,
       {-50, 50},
       {-50, 50},
       {0, 0},
       {-1, 1}},
      {"base follows", Shape::Circle, true, Axis::Both, {80, 0}, {80, 0}, {30, 0}, {1, 0}},
      {"horizontal only",
       Shape::Circle,
       false,
       Axis::Horizontal,
       {30, 40},
       {30, 0},
       {0, 0},
       {0.6f, 0}},
      {"vertical only",
       Shape::Square,
       true,
       Axis::Vertical,
       {30, -40},
       {0, -40},
       {0, 0},
       {0, -0.8f}},
  };
  // Away from the rest position of (200, 200), so offsets measured from this point also show that
  // the base jumped to the finger.
  const glm::vec2 press{300, 300};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    joystick->shape = c.shape;
    joystick->MoveBase = c.moveBase;
    joystick->JoystickMoveAxis = c.axis;
    Press(press);
    MoveTo(press + c.drag);
    EXPECT_NEAR(glm::distance(ScreenPosition(stick), press + c.stickOffset), 0.0f, 1e-3);
    EXPECT_NEAR(glm::distance(ScreenPosition(base), press + c.baseOffset), 0.0f, 1e-3);
    EXPECT_NEAR(glm::distance(values(), c.values), 0.0f, 1e-5);
    Release(press + c.drag);
  }
}

TEST_F(InputScreenJoystickTest, ReleasePutsItBackAndClearsTheValuesAFrameLaterUnlessPersistent) {
  for (const bool persistent : {false, true}) {
    SCOPED_TRACE(persistent);
    joystick->persistent = persistent;
    joystick->MoveBase = true;
    Press({300, 300});
    MoveTo({300, 400});
    Release({300, 400});
    EXPECT_EQ(ScreenPosition(base), kRest);
    EXPECT_EQ(ScreenPosition(stick), kRest);
    // The rectangles return at once, but the values outlive the release by a frame, so code
    // reading the hub just after it still gets the last direction. The drag of 100 is twice the
    // range, hence 1.
    EXPECT_EQ(values(), glm::vec2(0, 1));
    EXPECT_FALSE(InputManager::JoystickLeft().isPointerDown);

    Step();
    EXPECT_EQ(values(), persistent ? glm::vec2(0, 1) : glm::vec2(0));
  }
}

TEST_F(InputScreenJoystickTest, FingerLiftedInTheFrameOfItsLastMoveStillPutsItBack) {
  Press({300, 300});
  MoveTo({380, 300});
  // PointerMove runs no frame of its own, so this move and the lift reach the joystick together.
  // Applying the move after the return to rest would leave the stick displaced.
  engine::Input::PointerMove({400, 350});
  Release({400, 350});
  Step();
  EXPECT_EQ(ScreenPosition(base), kRest);
  EXPECT_EQ(ScreenPosition(stick), kRest);
}

TEST_F(InputScreenJoystickTest, RangeIsInCanvasUnitsOnADenserScreen) {
  // Twice the usual pixels give a scale of 2. The finger moves 160 pixels, or 80 canvas units; the
  // range of 50 units is 100 pixels, so the stick stops at 600 + 100 = 700.
  engine::Input::SetScreen(1440, 2560, 640);
  Step();
  ASSERT_EQ(canvas->scaleFactor, 2.0f);
  joystick->MoveBase = false;
  Press({600, 600});
  MoveTo({760, 600});
  EXPECT_EQ(ScreenPosition(stick), glm::vec2(700, 600));
  EXPECT_EQ(values(), glm::vec2(1, 0));
}

TEST_F(InputScreenJoystickTest, WithoutSnappingAPressMovesOnlyTheStickFromItsRest) {
  // The press itself now counts as a drag from the resting base: 30 of the range of 50 gives 0.6.
  joystick->SnapsToFinger = false;
  Press(kRest + glm::vec2(30, 0));
  EXPECT_EQ(ScreenPosition(base), kRest);
  EXPECT_EQ(ScreenPosition(stick), kRest + glm::vec2(30, 0));
  EXPECT_FLOAT_EQ(values().x, 0.6f);
  EXPECT_TRUE(InputManager::JoystickLeft().isPointerDown);

  // Without snapping the base never follows, whatever MoveBase says.
  MoveTo(kRest + glm::vec2(130, 0));
  EXPECT_EQ(ScreenPosition(base), kRest);
  EXPECT_EQ(ScreenPosition(stick), kRest + glm::vec2(50, 0));
}

TEST_F(InputScreenJoystickTest, HiddenUntilPressedWhenHidingOnRelease) {
  // This second joystick covers the upper half of the screen, clear of the fixture's area below,
  // so a press at y = 900 reaches it alone and must show under Right only.
  auto* hiding = Target("Hiding", canvas->transform(), {360, 960}, {720, 640})
                     ->AddComponent<Brevon::InputScreenJoystick>();
  hiding->hand = InputManager::Hand::Right;
  hiding->HideOnRelease = true;
  hiding->JoystickBase = Rect(Centred("Base", hiding->transform(), {200, 200}, {100, 100}));
  hiding->Stick = Rect(Centred("Stick", hiding->JoystickBase.get(), {50, 50}, {40, 40}));
  Step();
  EXPECT_FALSE(hiding->JoystickBase->gameObject()->activeSelf());

  Press({300, 900});
  EXPECT_TRUE(hiding->JoystickBase->gameObject()->activeSelf());
  EXPECT_TRUE(InputManager::JoystickRight().isPointerDown);
  EXPECT_FALSE(InputManager::JoystickLeft().isPointerDown);

  Release({300, 900});
  EXPECT_FALSE(hiding->JoystickBase->gameObject()->activeSelf());
}

TEST_F(InputScreenJoystickTest, JoystickSwitchedOffWhileHeldPutsItAndTheHubBackToRest) {
  joystick->HideOnRelease = true;
  // Persistence keeps the values after a release, but switching off has to clear them even so.
  joystick->persistent = true;
  Press({300, 300});
  MoveTo({380, 300});
  joystick->gameObject()->SetActive(false);
  Step();
  EXPECT_FALSE(InputManager::JoystickLeft().isPointerDown);
  EXPECT_FALSE(InputManager::JoystickLeft().isPointerUp);
  EXPECT_EQ(values(), glm::vec2(0));
  EXPECT_FALSE(base->gameObject()->activeSelf());

  // The press had moved the base to (300, 300); coming back on must not leave it there.
  joystick->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(ScreenPosition(base), kRest);
}

class UiPlayerControllerBaseTest : public InputScreenControlsTest {
 protected:
  void SetUp() override {
    InputScreenControlsTest::SetUp();
    // Local coordinates are screen coordinates minus the centre (360, 640), so a press at (380,
    // 650) gives (20, 10).
    control = Target("Pad", canvas->transform(), {360, 640}, {200, 200})
                  ->AddComponent<Brevon::UiPlayerControllerBase>();
    control->onStateChanged.Add(*control, [this](State state) { changes.push_back(state); });
  }

  using State = Brevon::UiPlayerControllerBase::State;
  Brevon::UiPlayerControllerBase* control = nullptr;
  std::vector<State> changes;
};

TEST_F(UiPlayerControllerBaseTest, FollowsAPointerHeldOverItInLocalCoordinates) {
  Press({380, 650});
  EXPECT_EQ(control->state, State::Down);
  EXPECT_EQ(control->position, glm::vec2(20, 10));

  MoveTo({390, 650});
  EXPECT_EQ(control->state, State::Hold);
  MoveTo({400, 645});
  EXPECT_EQ(control->delta, glm::vec2(10, -5));
  EXPECT_EQ(control->position, glm::vec2(40, 5));

  Release({400, 645});
  EXPECT_EQ(control->state, State::Up);
  // The pointer moved twice while held but Hold is listed once: the event fires on a change of
  // state, not on each move.
  EXPECT_EQ(changes, (std::vector<State>{State::Down, State::Hold, State::Up}));
}

TEST_F(UiPlayerControllerBaseTest, PointerElsewhereOrLeavingLetsItGoUp) {
  // The pad covers x from 260 to 460 and y from 540 to 740, so this press misses it and must raise
  // no event.
  Press({100, 100});
  Step();
  EXPECT_EQ(control->state, State::Up);
  EXPECT_TRUE(changes.empty());
  Release({100, 100});

  Press({360, 640});
  // Leaving the pad counts as letting go although the pointer is still pressed. The single move
  // already ends outside, so no Hold comes in between.
  MoveTo({100, 640});
  EXPECT_EQ(control->state, State::Up);
  EXPECT_EQ(changes, (std::vector<State>{State::Down, State::Up}));
}

}  // namespace
