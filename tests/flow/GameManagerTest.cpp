/*
 * Opens, closes and goes back through screens with `GameManager`, and checks its two stacks.
 * States are remembered by type in `typeStack`, with one live object for the current one, while
 * popups are kept as live objects in `stateStack`, newest first. A screen is built from the
 * template "States/<type name>", so each test type needs a registered name and a template, which
 * the fixture writes afresh before each test. Tests that expect a refusal overwrite one of these
 * templates first. Closed objects are counted with `Live` after stepping the engine.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "flow/FlowTest.h"
#include "flow/GameCanvas.h"
#include "flow/PopupQueue.h"

using Brevon::GameManager;
using Brevon::GameState;
using engine::GameObject;
using engine::Ref;

namespace {

// Type names of the screens whose `Back` was called, in order. It is shared by the whole process,
// so `SetUp` clears it.
std::vector<std::string> backs;

// The number only makes the types distinct, so that each gets its own name, registration and
// template.
template <int N>
class Screen : public GameState {
 public:
  // The name is noted before the base class acts on the call and may close this screen.
  void Back() override {
    backs.push_back(engine::TypeNameOf(*this));
    GameState::Back();
  }
};
using StateA = Screen<1>;
using StateB = Screen<2>;
using PopupA = Screen<3>;
using PopupB = Screen<4>;
using PopupC = Screen<5>;
// Has neither a registration nor a template, so opening it must fail.
class Unlisted : public GameState {};
// Stands in a template for `StateA`, to show that a derived screen will do.
class SpecialA : public StateA {};

// The string has to match both the "type" inside the template and the template's file name, which
// `WriteScreen` builds from the same text.
REGISTER_COMPONENT_AS(StateA, "Screen<1>");
REGISTER_COMPONENT_AS(StateB, "Screen<2>");
REGISTER_COMPONENT_AS(PopupA, "Screen<3>");
REGISTER_COMPONENT_AS(PopupB, "Screen<4>");
REGISTER_COMPONENT_AS(PopupC, "Screen<5>");
REGISTER_COMPONENT_AS(SpecialA, "SpecialA");

class GameManagerTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    backs.clear();
    for (const char* type : {"Screen<1>", "Screen<2>", "Screen<3>", "Screen<4>", "Screen<5>"}) {
      WriteScreen(type);
    }
  }

  // Counts screens under all root objects whose own type has this name. The name is compared
  // exactly, so a `SpecialA` does not count as "Screen<1>".
  static size_t Live(const std::string& type) {
    size_t count = 0;
    for (const auto& root : engine::App::Get().roots()) {
      for (auto* screen : root->GetComponentsInChildren<GameState>(true)) {
        count += engine::TypeNameOf(*screen) == type ? 1 : 0;
      }
    }
    return count;
  }
};

TEST_F(GameManagerTest, OpeningTheSameStateTwiceKeepsOneTypeAndOneObject) {
  StateA* first = GameManager::OpenState<StateA>(false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "Screen<1>");
  StateA* second = GameManager::OpenState<StateA>(false);
  Step();
  // The repeated type is not pushed again, and the second object replaces the first.
  EXPECT_EQ(GameManager::typeStack().size(), 1u);
  EXPECT_EQ(GameManager::CurrentState(), second);
  EXPECT_EQ(Live("Screen<1>"), 1u);
}

TEST_F(GameManagerTest, ResetStackLeavesOnlyTheNewType) {
  GameManager::OpenState<StateA>(false);
  GameManager::OpenState<StateB>(false);
  GameManager::OpenState<StateA>(true);
  ASSERT_EQ(GameManager::typeStack().size(), 1u);
  EXPECT_EQ(GameManager::typeStack().front().name, "Screen<1>");
}

TEST_F(GameManagerTest, BackRecreatesThePreviousStateButNeverClosesTheLast) {
  std::vector<GameState*> raised;
  const auto heard =
      GameManager::OnBackButton().Subscribe([&](GameState* top) { raised.push_back(top); });
  // The `Ref` turns false when its object is destroyed, where a plain pointer would dangle. That
  // lets the test prove that going back builds a new object.
  Ref<StateA> firstA = GameManager::OpenState<StateA>(false);
  StateB* b = GameManager::OpenState<StateB>(false);
  GameManager::Back(b);
  Step();
  auto* recreated = dynamic_cast<StateA*>(GameManager::CurrentState());
  ASSERT_NE(recreated, nullptr);
  EXPECT_FALSE(firstA);
  EXPECT_EQ(Live("Screen<2>"), 0u);
  GameManager::Back(recreated);
  EXPECT_EQ(GameManager::CurrentState(), recreated);
  // The event carries the state that is current after the call. It is raised the second time too,
  // although the last state stays open.
  EXPECT_EQ(raised, (std::vector<GameState*>{recreated, recreated}));
}

TEST_F(GameManagerTest, BackOfAScreenThatIsNotOpenRaisesNothing) {
  int raised = 0;
  const auto heard = GameManager::OnBackButton().Subscribe([&](GameState*) { ++raised; });
  GameManager::OpenState<StateA>(false);
  // Built directly and not through `GameManager`, so it is on neither stack.
  auto* stray = GameObject::CreateUI("stray")->AddComponent<PopupA>();
  GameManager::Back(stray);
  GameManager::Back(nullptr);
  EXPECT_EQ(raised, 0);
}

TEST_F(GameManagerTest, PopupsStackAndCloseFromAnyDepth) {
  GameManager::OpenState<StateA>(false);
  auto* a = GameManager::OpenPopup<PopupA>();
  auto* b = GameManager::OpenPopup<PopupB>();
  auto* c = GameManager::OpenPopup<PopupC>();
  EXPECT_EQ(GameManager::CurrentPopup(), c);
  EXPECT_TRUE(GameManager::ClosePopup(b));
  // The popup left the stack with the first call, so the second finds nothing and says so.
  EXPECT_FALSE(GameManager::ClosePopup(b));
  EXPECT_EQ(GameManager::stateStack(), (std::vector<GameState*>{c, a}));
  GameManager::OpenPopup<PopupB>();
  // The stack holds three popups again. With false only the top one closes and the result is the
  // number left, 2; with true all of them close and 0 are left.
  EXPECT_EQ(GameManager::ClosePopup(false), 2);
  EXPECT_EQ(GameManager::ClosePopup(true), 0);
  EXPECT_EQ(GameManager::CurrentPopup(), nullptr);
  Step();
  EXPECT_EQ(Live("Screen<3>") + Live("Screen<4>") + Live("Screen<5>"), 0u);
}

TEST_F(GameManagerTest, PopupsOutliveAStateChange) {
  GameManager::OpenState<StateA>(false);
  auto* popup = GameManager::OpenPopup<PopupA>();
  GameManager::OpenState<StateB>(false);
  Step();
  EXPECT_EQ(GameManager::CurrentPopup(), popup);
}

TEST_F(GameManagerTest, MissingTemplatesAreLoggedAndChangeNothing) {
  // States and popups log different messages for a missing template, so both are announced before
  // either call.
  ExpectError("GameManager could not find Unlisted");
  ExpectError("game could not find Unlisted");
  GameManager::OpenState<StateA>(false);
  EXPECT_EQ(GameManager::OpenState<Unlisted>(false), nullptr);
  EXPECT_TRUE(Logged("GameManager could not find Unlisted"));
  EXPECT_EQ(GameManager::OpenPopup<Unlisted>(), nullptr);
  EXPECT_TRUE(Logged("game could not find Unlisted"));
  // An empty name is refused as well, and the checks below show that none of the three refusals
  // touched the stacks.
  EXPECT_EQ(GameManager::OpenPopup<PopupA>(nullptr), nullptr);
  EXPECT_EQ(GameManager::typeStack().size(), 1u);
  EXPECT_NE(GameManager::CurrentState(), nullptr);
  EXPECT_TRUE(GameManager::stateStack().empty());
}

TEST_F(GameManagerTest, TemplateWithoutItsScreenIsRefused) {
  // Replaces the fixture's template with one that loads but has no components, so the failure
  // comes after loading, when the screen is looked for.
  assets.Write("States/Screen<3>", R"({"name": "Screen<3>", "rect": {}})");
  ExpectError("carries no Screen<3>");
  EXPECT_EQ(GameManager::OpenPopup<PopupA>(), nullptr);

  EXPECT_TRUE(Logged("carries no Screen<3>"));
  EXPECT_TRUE(GameManager::stateStack().empty());
}

TEST_F(GameManagerTest, ARefusedStateLeavesBothStacksAsTheyWere) {
  ExpectError("carries no Screen<2>");
  GameState* a = GameManager::OpenState<StateA>(false);
  assets.Write("States/Screen<2>", R"({"name": "Screen<2>", "rect": {}})");
  EXPECT_EQ(GameManager::OpenState<StateB>(false), nullptr);
  EXPECT_EQ(GameManager::CurrentState(), a);
  ASSERT_EQ(GameManager::typeStack().size(), 1u);
  EXPECT_EQ(GameManager::typeStack()[0].name, "Screen<1>");
  // Two seconds' worth of frames give a delayed destruction time to show, so the old state is
  // proved to have been kept and not just to be on its way out.
  Step(120);
  EXPECT_EQ(Live("Screen<1>"), 1u);
}

TEST_F(GameManagerTest, GoingBackToARefusedStateKeepsTheCurrentOne) {
  ExpectError("carries no Screen<1>");
  GameManager::OpenState<StateA>(false);
  GameState* b = GameManager::OpenState<StateB>(false);
  assets.Write("States/Screen<1>", R"({"name": "Screen<1>", "rect": {}})");
  // The first `OpenState` already loaded this template. It has to be unloaded, or going back would
  // use the loaded copy and succeed instead of reading the overwritten file.
  engine::Resources::UnloadUnusedAssets();
  // The result is the state that is current afterwards, which is still `b` because its predecessor
  // could not be built.
  EXPECT_EQ(GameManager::CloseCurrentState(), b);
  EXPECT_EQ(GameManager::CurrentState(), b);
  EXPECT_EQ(GameManager::typeStack().size(), 2u);
  Step(120);
  EXPECT_EQ(Live("Screen<2>"), 1u);
}

TEST_F(GameManagerTest, ATemplateCarryingASubclassOfTheScreenIsAccepted) {
  assets.Write("States/Screen<1>",
               R"({"name": "Screen<1>", "rect": {}, "components": [{"type": "SpecialA"}]})");
  EXPECT_NE(dynamic_cast<SpecialA*>(GameManager::OpenState<StateA>(false)), nullptr);
  EXPECT_NE(dynamic_cast<SpecialA*>(GameManager::OpenPopup<StateA>()), nullptr);
}

TEST_F(GameManagerTest, BackKeyGoesToTheTopPopupOnly) {
  // The static calls work without an object, but the back key is only handled while a
  // `GameManager` component is being updated.
  GameObject::Create("Manager")->AddComponent<GameManager>();
  GameManager::OpenState<StateA>(false);
  GameManager::OpenPopup<PopupA>();
  engine::Input::PressKey(engine::KeyCode::Escape);
  Step();
  EXPECT_EQ(backs, std::vector<std::string>{"Screen<3>"});
  EXPECT_EQ(GameManager::CurrentPopup(), nullptr);
  // The key has to be up for a frame, or the second `PressKey` would not count as a new press.
  engine::Input::ReleaseKey(engine::KeyCode::Escape);
  Step();
  engine::Input::PressKey(engine::KeyCode::Escape);
  Step();
  EXPECT_EQ(backs, (std::vector<std::string>{"Screen<3>", "Screen<1>"}));
}

TEST_F(GameManagerTest, ScreensAttachToTheRegisteredCanvas) {
  GameManager::OpenState<StateA>(false);
  // With no canvas registered, a screen stays at the root of the scene.
  EXPECT_EQ(GameManager::CurrentState()->transform()->parent(), nullptr);
  GameObject* canvasObject = GameObject::CreateUI("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  canvasObject->AddComponent<Brevon::GameCanvas>();
  ASSERT_EQ(GameManager::Canvas(), canvasObject->GetComponent<engine::Canvas>());
  auto* popup = GameManager::OpenPopup<PopupA>();
  EXPECT_EQ(popup->transform()->parent(), canvasObject->transform());
  // The extra text starts with a comma because it is pasted into the component list after the
  // screen. A screen with a canvas of its own stays at the root and is given the main camera, so
  // that camera is created before the popup opens.
  WriteScreen("Screen<4>", R"(, {"type": "Canvas", "renderMode": 1})");
  GameObject::Create("Camera")->AddComponent<engine::Camera>();
  auto* own = GameManager::OpenPopup<PopupB>();
  EXPECT_EQ(own->transform()->parent(), nullptr);
  EXPECT_EQ(own->GetComponent<engine::Canvas>()->worldCamera.get(), engine::Camera::main());
}

TEST_F(GameManagerTest, OpenEventAndIsEmpty) {
  std::vector<GameState*> opened;
  const auto heard =
      GameManager::OnOpenState().Subscribe([&](GameState* screen) { opened.push_back(screen); });
  EXPECT_TRUE(GameManager::IsEmpty());
  auto* state = GameManager::OpenState<StateA>(false);
  auto* popup = GameManager::OpenPopup<PopupA>();
  EXPECT_EQ(opened, (std::vector<GameState*>{state, popup}));
  EXPECT_FALSE(GameManager::IsEmpty());
}

TEST_F(GameManagerTest, PopupQueueWaitsWhilePopupsAreOpen) {
  int runs = 0;
  auto* popup = GameManager::OpenPopup<PopupA>();
  // The first entry waits 0.1 seconds, the second none, but neither may start while a popup is
  // open.
  Brevon::PopupQueue::Add(0.1f, [&] { ++runs; });
  Brevon::PopupQueue::Add(0, [&] { ++runs; });
  Step(20);
  EXPECT_EQ(runs, 0);
  GameManager::ClosePopup(popup);
  Step(3);
  EXPECT_EQ(runs, 0);
  // The three frames stepped since the popup closed count too. At 60 frames a second, 0.1 seconds
  // are 6 frames, with one frame of tolerance, so the wait starts at the closing and not when the
  // entry was added.
  int frames = 3;
  while (runs == 0 && frames < 20) {
    Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 6, 1);
  EXPECT_EQ(runs, 1);
  // Entries run one per frame, so the second comes a frame later even without a delay of its own.
  Step();
  EXPECT_EQ(runs, 2);
  // The queue is static and its actions refer to the local `runs`, so nothing may stay queued
  // after this test.
  Brevon::PopupQueue::Clear();
}

}  // namespace
