/*
 * Checks the component that moves, scales and fades an interface element into its layout and out
 * again. On waking it parks the element at an entry pose; Show runs from there to the layout in
 * one real second, and Hide runs from the present pose to an exit pose, each after its delay.
 * Poses come from the element's own configs or from numbered presets in an asset. Active elements
 * enter a shared list, and ShowAll and HideAll reach those of a subtree. Hide returns how long a
 * caller should wait, and a closed screen lives on for that time.
 */
#include "ui/UiShowHide.h"

#include <gtest/gtest.h>

#include <functional>

#include "AssetFolder.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/core/PauseToken.h"
#include "engine/core/Time.h"
#include "engine/ui/UiTest.h"
#include "flow/FlowTest.h"
#include "profile/OroProfile.h"
#include "profile/Profile.h"
#include "ui/UiShowHideConfig.h"

using Brevon::UiShowHide;
using Brevon::UiShowHideConfig;
using engine::GameObject;
using engine::Ref;

namespace {

// Presets: 1 rises 0.25 s late at half size, 2 rises with the default curve.
constexpr const char* kPresets = R"({"configs": [
    {"name": "late rise", "id": 1, "delay": 0.25, "direction": {"x": 0, "y": 1, "z": 0},
     "scale": {"x": 0.5, "y": 0.5, "z": 1}, "alpha": 0},
    {"name": "rise", "id": 2, "direction": {"x": 0, "y": 1, "z": 0}}]})";

class UiShowHideTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The presets are written before an element is made, as parking on waking up already depends
    // on them.
    assets.Write("Configs/UiShowHideConfig", kPresets);
    root = GameObject::CreateUI("Screen");
  }

  // An element laid out at `position` under `parent` (the screen when null), configured
  // before it comes alive as a template would be.
  UiShowHide* Make(const std::function<void(UiShowHide&)>& configure = {},
                   glm::vec2 position = {10, 20}, engine::Transform* parent = nullptr) {
    // The object stays dormant while it is configured, because the entry pose is taken from
    // startConfig when it wakes; a change made after Awaken would come too late for parking.
    auto dormant = GameObject::CreateDormant("Element", true);
    static_cast<engine::RectTransform*>(dormant->transform())->anchoredPosition = position;
    auto* element = dormant->AddComponent<UiShowHide>();
    if (configure) configure(*element);
    GameObject::AttachDormant(std::move(dormant), parent ? parent : root->transform())->Awaken();
    return element;
  }

  static glm::vec2 Position(const UiShowHide& element) {
    return element.rectTransform()->anchoredPosition;
  }
  static float Alpha(const UiShowHide& element) {
    return element.GetComponent<engine::CanvasGroup>()->alpha;
  }
  static glm::vec3 Scale(const UiShowHide& element) { return element.transform()->localScale(); }

  // Frames until the element leaves its present pose, at most `limit`.
  int FramesUntilMoving(const UiShowHide& element, int limit = 200) {
    const glm::vec2 start = Position(element);
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (Position(element) != start) return frame;
    }
    // One past the limit means that the element did not move, so it can't be confused with a move
    // in the last frame.
    return limit + 1;
  }

  // Shows and runs the show to its end.
  void Shown(UiShowHide& element) {
    element.Show();
    // One frame starts the show and 60 run it, so 70 leave a margin for an element without a long
    // delay.
    Step(70);
  }

  AssetFolder assets;
  GameObject* root = nullptr;
};

// One upward direction serves both ways, as the entry lies 600 against it and the exit 600 along
// it. From y 20 the entry is 20 - 600 = -580 and the exit 20 + 600 = 620.
void Rises(UiShowHide& element) {
  element.startConfig.direction = {0, 1, 0};
  element.hideConfig.direction = {0, 1, 0};
}

TEST_F(UiShowHideTest, ParksAtTheEntryPoseUntilShown) {
  UiShowHide* element = Make([](UiShowHide& e) {
    Rises(e);
    e.startConfig.scale = {2, 2, 1};
  });
  EXPECT_EQ(Position(*element), glm::vec2(10, -580)) << "600 below its place";
  EXPECT_EQ(Scale(*element), glm::vec3(2, 2, 1));
  EXPECT_FLOAT_EQ(Alpha(*element), 0);
  EXPECT_FALSE(element->Visible());
  Step(90);
  EXPECT_EQ(Position(*element), glm::vec2(10, -580)) << "no show, no move";

  Shown(*element);
  EXPECT_EQ(Position(*element), glm::vec2(10, 20));
  EXPECT_EQ(Scale(*element), glm::vec3(1));
  EXPECT_FLOAT_EQ(Alpha(*element), 1);
  EXPECT_TRUE(element->Visible());
  EXPECT_TRUE(element->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
}

TEST_F(UiShowHideTest, AnimationsLastOneSecond) {
  UiShowHide* element = Make(Rises);
  element->Show();
  Step(2);
  // With the next step this makes 59 frames, and the first only starts the show, so just under a
  // second has run; three more end it.
  Step(57);
  EXPECT_LT(Position(*element).y, 20) << "still rising after 59 frames";
  Step(3);
  EXPECT_EQ(Position(*element), glm::vec2(10, 20));
  // Hide returns half of its one-second run, so a caller may go on before the element is fully
  // out. The animation itself still needs the frames below.
  EXPECT_NEAR(element->Hide(), 0.5f, 1e-6f);
  Step(62);
  EXPECT_EQ(Position(*element), glm::vec2(10, 620)) << "leaves 600 upwards";
  EXPECT_FLOAT_EQ(Alpha(*element), 0);
}

TEST_F(UiShowHideTest, TimeScaleZeroStillCompletesInOneRealSecond) {
  engine::PauseToken pause;
  // This sets the time scale to 0, so a show that ran on scaled time would not move at all.
  pause.Hold();
  UiShowHide* element = Make(Rises);
  element->Show();
  Step(62);
  EXPECT_EQ(Position(*element), glm::vec2(10, 20));
}

TEST_F(UiShowHideTest, PresetsReplaceThePoseButDelaysAdd) {
  struct Case {
    int id;
    glm::vec2 parked;
    glm::vec3 scale;
    float delay;
  };
  const Case cases[] = {
      {1, {10, -580}, {0.5f, 0.5f, 1}, 0.35f},  // the preset's rise and size, both delays
      {9, {-590, 20}, {1, 1, 1}, 0.1f},         // no such preset: the element's own config
      {0, {-590, 20}, {1, 1, 1}, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    UiShowHide* element = Make([&](UiShowHide& e) {
      e.startConfigId = c.id;
      // A direction to the right enters from the left, at x 10 - 600 = -590, unless the preset's
      // upward direction replaces it.
      e.startConfig.direction = {1, 0, 0};
      e.startConfig.delay = 0.1f;
    });
    EXPECT_EQ(Position(*element), c.parked);
    EXPECT_EQ(Scale(*element), c.scale);
    // Preset 1 adds its 0.25 s to the element's 0.1 s, so movement is due after 0.35 * 60 + 1 = 22
    // frames. Without a preset it is 0.1 * 60 + 1 = 7.
    element->Show();
    // The show starts once the delay has run out and moves on the next frame.
    EXPECT_NEAR(FramesUntilMoving(*element), c.delay * 60 + 1, 1);
    // The sum must not be written back into the config, or each further show would wait longer.
    EXPECT_FLOAT_EQ(element->startConfig.delay, 0.1f);
  }
}

TEST_F(UiShowHideTest, HideReturnsItsDelayPlusHalfASecond) {
  UiShowHide* plain = Make();
  UiShowHide* preset = Make([](UiShowHide& e) {
    e.hideConfigId = 1;
    e.hideConfig.delay = 0.2f;
  });
  EXPECT_NEAR(plain->Hide(), 0.5f, 1e-6f);
  // The preset's 0.25, the element's own 0.2 and the half second make 0.95.
  EXPECT_NEAR(preset->Hide(), 0.95f, 1e-6f);
  EXPECT_EQ(preset->hideConfig.direction, glm::vec3(0, 1, 0)) << "from preset 1";
}

TEST_F(UiShowHideTest, SecondShowWithinTheDelayRestartsIt) {
  UiShowHide* element = Make([](UiShowHide& e) {
    Rises(e);
    e.startConfig.delay = 0.5f;
  });
  element->Show();
  // 20 frames are 0.33 s, inside the 0.5 s delay. Had the first call kept its schedule, the
  // element would move after about 11 more frames and not 31.
  Step(20);
  element->Show();
  EXPECT_NEAR(FramesUntilMoving(*element), 31, 1) << "0.5 s after the second call";
  Step(58);
  EXPECT_LT(Position(*element).y, 20);
  Step(2);
  EXPECT_EQ(Position(*element), glm::vec2(10, 20));
}

TEST_F(UiShowHideTest, ShowDuringAHideJumpsToTheEntryPose) {
  UiShowHide* element = Make(Rises);
  Shown(*element);
  element->Hide();
  Step(31);
  ASSERT_GT(Position(*element).y, 300) << "half-way out";
  // Show does not run back from where the hide got to. It starts over from the entry pose below
  // the layout, although the element was leaving at the top.
  element->Show();
  Step(2);
  EXPECT_NEAR(Position(*element).y, -580, 1);
  EXPECT_TRUE(element->Visible());
  Step(60);
  EXPECT_EQ(Position(*element), glm::vec2(10, 20));
}

TEST_F(UiShowHideTest, HideContinuesFromThePresentPose) {
  UiShowHide* element = Make(Rises);
  element->Show();
  Step(31);
  const float midway = Position(*element).y;
  // The hide takes over from wherever the unfinished show got to, and still ends at the same exit
  // pose.
  element->Hide();
  Step(2);
  EXPECT_NEAR(Position(*element).y, midway, 20) << "no jump back into place";
  Step(60);
  EXPECT_EQ(Position(*element), glm::vec2(10, 620));
}

TEST_F(UiShowHideTest, OvershootMovesAndScalesButAlphaStops) {
  UiShowHide* element = Make([](UiShowHide& e) {
    Rises(e);
    e.startConfig.scale = {0.5f, 0.5f, 0.5f};
    // The curve peaks at 1.5 halfway through. At that moment y is -580 + 600 * 1.5 = 320 and the
    // scale is 0.5 + 0.5 * 1.5 = 1.25, while alpha is held at 1.
    e.startConfig.curve = engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
  });
  element->Show();
  Step(31);  // starts, then half a second
  EXPECT_NEAR(Position(*element).y, 20 + 300, 0.5f);
  EXPECT_NEAR(Scale(*element).x, 1.25f, 1e-3f);
  EXPECT_FLOAT_EQ(Alpha(*element), 1);
}

TEST_F(UiShowHideTest, VisibleIsFalseFromHideOn) {
  UiShowHide* element = Make([](UiShowHide& e) {
    Rises(e);
    e.hideConfig.delay = 0.5f;
  });
  Shown(*element);
  ASSERT_TRUE(element->Visible());
  // The visible state and the raycasts switch at once, without a frame in between, while the
  // movement waits for its delay.
  element->SetVisible(false);
  EXPECT_FALSE(element->Visible());
  EXPECT_FALSE(element->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
  Step(20);
  EXPECT_EQ(Position(*element), glm::vec2(10, 20)) << "waiting for its delay";
  // This show comes before the hide's 0.5 s have run out and has to cancel it; otherwise the
  // element would have left its place within the 70 frames.
  element->SetVisible(true);
  Step(70);
  EXPECT_TRUE(element->Visible());
  EXPECT_EQ(Position(*element), glm::vec2(10, 20));
}

TEST_F(UiShowHideTest, AnimatorRunsOnlyWhileShown) {
  UiShowHide* element =
      Make([](UiShowHide& e) { e.gameObject()->AddComponent<engine::Animation>(); });
  auto* animator = element->GetComponent<engine::Animation>();
  Shown(*element);
  element->Hide();
  // The hide turns the animator off in the call itself, before a frame has passed.
  EXPECT_FALSE(animator->enabled());
  element->Show();
  Step(30);
  EXPECT_FALSE(animator->enabled()) << "enabled when the show ends";
  Step(32);
  EXPECT_TRUE(animator->enabled());

  // The show ends about 61 frames after its call, which is 31 frames into the hide's delay of 60.
  // Its end must not turn the animator on, as a hide is already pending.
  element->hideConfig.delay = 1;
  element->Show();
  Step(30);
  element->Hide();
  Step(45);
  EXPECT_FALSE(animator->enabled())
      << "the show ends within the hide's delay; the animator stays off";
}

TEST_F(UiShowHideTest, RegistryHoldsActiveElementsInActivationOrder) {
  UiShowHide* first = Make();
  UiShowHide* second = Make();
  EXPECT_EQ(UiShowHide::all(), (std::vector<UiShowHide*>{first, second}));
  // Leaving and coming back puts an element at the end of the list, so the order is that of the
  // latest activation and not of creation.
  first->gameObject()->SetActive(false);
  EXPECT_EQ(UiShowHide::all(), (std::vector<UiShowHide*>{second}));
  first->gameObject()->SetActive(true);
  EXPECT_EQ(UiShowHide::all(), (std::vector<UiShowHide*>{second, first}));
  // The list holds plain pointers, so an element has to leave it when it is destroyed as well as
  // when it is disabled.
  second->SetEnabled(false);
  engine::DestroyImmediate(first->gameObject());
  EXPECT_TRUE(UiShowHide::all().empty());
}

TEST_F(UiShowHideTest, ShowAllAndHideAllReachOnlyActiveElementsOfTheSubtree) {
  GameObject* panel = GameObject::CreateUI("Panel", root->transform());
  // Other is created without the screen as its parent, so ShowAll on the screen must not reach
  // this element.
  UiShowHide* outside = Make(Rises, {0, 0}, GameObject::CreateUI("Other")->transform());
  UiShowHide* inside = Make(Rises, {0, 0}, panel->transform());
  UiShowHide* late =
      Make([](UiShowHide& e) { e.hideConfig.delay = 0.7f; }, {0, 0}, panel->transform());
  UiShowHide* inactive = Make(Rises, {0, 0}, panel->transform());
  inactive->gameObject()->SetActive(false);

  UiShowHide::ShowAll(*root->transform());
  Step(70);
  EXPECT_TRUE(inside->Visible());
  EXPECT_TRUE(late->Visible());
  EXPECT_FALSE(outside->Visible());
  EXPECT_FALSE(inactive->Visible());

  // The longest wait in the subtree wins: 0.5 s for one element against 0.7 + 0.5 = 1.2 s for the
  // late one.
  EXPECT_NEAR(UiShowHide::HideAll(*panel->transform()), 1.2f, 1e-6f);
  EXPECT_FALSE(inside->Visible());
  EXPECT_FLOAT_EQ(UiShowHide::HideAll(*outside->transform()), 0.5f) << "the element itself";
  EXPECT_FLOAT_EQ(UiShowHide::HideAll(*GameObject::CreateUI("Empty")->transform()), 0);
}

TEST_F(UiShowHideTest, AddsACanvasGroupWhenTheElementHasNone) {
  UiShowHide* element = Make();
  ASSERT_NE(element->GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_EQ(element->gameObject()->GetComponents<engine::CanvasGroup>().size(), 1u);
}

// The home screen's template parks its elements and animates them in once it starts.
using MainScreenShowTest = UiTest;

TEST_F(MainScreenShowTest, HomeScreenElementsAnimateIntoTheirLayout) {
  // The profile has to exist before the screen is instantiated below.
  Oro::Profile::Initialize();  // the home screen prepares the player's next level
  GameObject* screen = engine::Instantiate(
      engine::Resources::Load<engine::Prefab>("States/State_Main"), canvas->transform());
  ASSERT_NE(screen, nullptr);
  auto* play = screen->transform()->Find("TapToPlay")->GetComponent<UiShowHide>();
  auto* title = screen->transform()->Find("Title")->GetComponent<UiShowHide>();
  ASSERT_NE(play, nullptr);
  ASSERT_NE(title, nullptr);
  EXPECT_LT(play->transform()->localScale().x, 1) << "parked before its show";
  // The title's place is at y -270, so a greater value means that it is parked higher and comes
  // down into it.
  EXPECT_GT(Rect(title->gameObject())->anchoredPosition.y, -270);
  Step(90);
  EXPECT_EQ(play->transform()->localScale(), glm::vec3(1));
  EXPECT_EQ(Rect(title->gameObject())->anchoredPosition, glm::vec2(0, -270));
  EXPECT_TRUE(play->Visible());
  EXPECT_EQ(UiShowHide::all().size(), 8u) << "counters, settings, title, level, two buttons, play";
  EXPECT_EQ(LoggedAt(engine::LogLevel::Error), 0u);
}

// Screens whose root shows and hides, opened and closed by the screen manager.
template <int N>
class ClosingScreen : public Brevon::GameState {};
// The registered name has to match the one written into the screen file, so each instance of the
// class template is registered separately.
REGISTER_COMPONENT_AS(ClosingScreen<1>, "ClosingScreen<1>");
REGISTER_COMPONENT_AS(ClosingScreen<2>, "ClosingScreen<2>");

using ClosingScreenTest = FlowTest;

TEST_F(ClosingScreenTest, ClosingScreenGoesHalfWayThroughItsHide) {
  WriteScreen("ClosingScreen<1>", R"(, {"type": "UiShowHide"})");
  WriteScreen("ClosingScreen<2>");
  // A Ref reads as false once its object has been destroyed, which a raw pointer could not tell.
  Ref<GameObject> animated = Brevon::GameManager::OpenState<ClosingScreen<1>>(false)->gameObject();
  Step();
  // Opening the second screen closes the first, whose root then hides. The 0.5 s its hide returns
  // are 30 frames, so the screen still exists after 28 and is gone after 32.
  Ref<GameObject> plain = Brevon::GameManager::OpenState<ClosingScreen<2>>(false)->gameObject();
  Step(28);
  EXPECT_TRUE(animated) << "hiding";
  Step(4);
  EXPECT_FALSE(animated) << "destroyed after 0.5 s";

  // The second screen was written without a UiShowHide, so closing it involves no wait and one
  // frame later it is gone.
  Brevon::GameManager::OpenState<ClosingScreen<1>>(false);
  Step();
  EXPECT_FALSE(plain) << "nothing to hide: destroyed at once";
}

}  // namespace
