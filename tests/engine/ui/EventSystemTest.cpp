/*
 * Checks how pointer input becomes events on UI objects: which graphic is hit, which object on the
 * way up from it receives the event, and in what order the events come. Input calls only queue or
 * set pointer state; a Step runs the frame in which the canvas is laid out and the events are
 * sent. Small handler components write what they receive to the fixture's journal, and the tests
 * compare its entries in order. Drags, double clicks, scale factors and handlers that throw or
 * destroy their object are covered as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "UiTest.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

using engine::Canvas;
using engine::EventSystem;
using engine::GameObject;
using engine::Image;
using engine::Input;
using engine::PointerEventData;

namespace {

// One received event. The values are copied when it arrives, so later changes to the shared event
// data do not alter the entry.
struct Entry {
  std::string what;
  glm::vec2 position, delta, pressPosition;
  int clickCount;
};

// Joins the receiver's name and the event, as in "A.down". The receiver is the object whose
// handler ran, which may be an ancestor of the one that was hit.
void Note(std::vector<Entry>& journal, const engine::Component& receiver, const char* what,
          const PointerEventData& e) {
  journal.push_back({receiver.gameObject()->name() + "." + what, e.position, e.delta,
                     e.pressPosition, e.clickCount});
}

// Takes drags only, as a scrolling list does.
class Dragger : public engine::Component,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
 public:
  explicit Dragger(std::vector<Entry>* journal) : journal_(journal) {}
  void OnBeginDrag(PointerEventData& e) override { Note(*journal_, *this, "begin", e); }
  void OnDrag(PointerEventData& e) override { Note(*journal_, *this, "drag", e); }
  void OnEndDrag(PointerEventData& e) override { Note(*journal_, *this, "end", e); }

 private:
  // Not owned. It points at the fixture's vector, which has to outlive the component's last event.
  std::vector<Entry>* journal_;
};

// Writes every pointer event it receives to a shared journal, with what the event carried.
class Recorder : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  explicit Recorder(std::vector<Entry>* journal) : journal_(journal) {}

  void OnPointerEnter(PointerEventData& e) override { Write("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Write("exit", e); }
  void OnPointerDown(PointerEventData& e) override { Write("down", e); }
  void OnPointerUp(PointerEventData& e) override { Write("up", e); }
  void OnPointerClick(PointerEventData& e) override { Write("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Write("begin", e); }
  void OnDrag(PointerEventData& e) override { Write("drag", e); }
  void OnEndDrag(PointerEventData& e) override { Write("end", e); }

 private:
  void Write(const char* what, const PointerEventData& e) { Note(*journal_, *this, what, e); }
  std::vector<Entry>* journal_;
};

// Only clicks.
class Clickable : public engine::Component, public engine::IPointerClickHandler {
 public:
  // Has to be set before the first click, since calling an empty std::function throws
  // std::bad_function_call.
  std::function<void()> onClick;
  void OnPointerClick(PointerEventData&) override { onClick(); }
};

class EventSystemTest : public UiTest {
 protected:
  // Makes an object with an Image, which gives the pointer something to hit. Without a parent it
  // goes under the root canvas, and a later box is drawn over an earlier one.
  GameObject* Box(const std::string& name, glm::vec2 corner, glm::vec2 size,
                  engine::Transform* parent = nullptr) {
    GameObject* object = Element(name, parent ? parent : canvas->transform(), corner, size);
    object->AddComponent<Image>();
    return object;
  }
  Recorder* Record(GameObject* object) { return object->AddComponent<Recorder>(&journal); }

  // The object the pointer hits at `point` after a layout.
  std::string HitAt(glm::vec2 point) {
    // The move alone finds nothing new; the Step after it does the layout and then the raycast
    // whose result is read below.
    Input::PointerMove(point);
    Step();
    const auto& hit = EventSystem::current()->pointer().pointerCurrentRaycast;
    return hit.isValid() ? hit.gameObject->name() : "nothing";
  }

  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const auto& entry : journal) names.push_back(entry.what);
    return names;
  }

  std::vector<Entry> journal;
};

TEST_F(EventSystemTest, TopmostHittableGraphicIsHit) {
  // Looks the object up when a case runs, because the scene is built anew for each case and an
  // earlier pointer would be stale.
  auto find = [this](const char* name) { return canvas->transform()->Find(name)->gameObject(); };
  const struct {
    const char* name;
    std::function<void()> build;
    std::string expected;
  } cases[] = {
      {"later sibling draws over", [] {}, "B"},
      {"no raycast target lets the pointer through",
       [&] { find("B")->GetComponent<Image>()->raycastTarget = false; }, "A"},
      {"inactive objects are not hit", [&] { find("B")->SetActive(false); }, "A"},
      {"disabled graphics are not hit",
       [&] { find("B")->GetComponent<Image>()->SetEnabled(false); }, "A"},
      {"a canvas of higher order is over one created later",
       [this] {
         // Top is made before Later, so creation order alone would give D; the sorting order of 1
         // makes C win.
         Canvas* top = MakeCanvas("Top");
         top->sortingOrder = 1;
         Box("C", {0, 0}, {300, 300}, top->transform());
         Box("D", {0, 0}, {300, 300}, MakeCanvas("Later")->transform());
       },
       "C"},
      {"a nested canvas sorting over its parent",
       [this] {
         Canvas* nested = MakeCanvas("Nested", canvas->transform());
         nested->overrideSorting = true;
         nested->sortingOrder = 2;
         engine::RectTransform* area = Rect(nested->gameObject());
         // Stretches the nested canvas over its whole parent, so that E is placed from the same
         // corner as A and B.
         area->anchorMin = glm::vec2(0);
         area->anchorMax = glm::vec2(1);
         area->sizeDelta = glm::vec2(0);
         Box("E", {0, 0}, {300, 300}, nested->transform());
         // Puts the nested canvas behind A and B among its siblings, so that only its sorting
         // order can bring E to the front.
         nested->transform()->SetAsFirstSibling();
       },
       "E"},
      {"a mask hides the part of its content outside it",
       [this] {
         GameObject* window = Box("Window", {0, 0}, {40, 40});
         window->AddComponent<engine::Mask>();
         // Content would cover (100, 100), but the mask cuts it off at 40, so the hit falls
         // through to B.
         Box("Content", {0, 0}, {300, 300}, window->transform());
       },
       "B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends the scene that the test runner or the last case set up and starts a new one, which
    // keeps the changes of one case out of the next.
    TearDown();
    SetUp();
    Box("A", {0, 0}, {200, 200});
    Box("B", {50, 50}, {200, 200});
    c.build();
    EXPECT_EQ(HitAt({100, 100}), c.expected);
  }
}

TEST_F(EventSystemTest, HitsFollowTheScaleFactorAndMissOutside) {
  Input::SetScreen(1440, 2560, 320);
  Box("A", {100, 100}, {100, 100});
  // At a factor of 2 the box covers pixels 200 to 400. So 250 hits and 150 misses, though 150
  // would be inside if pixels were taken for canvas units.
  EXPECT_EQ(HitAt({250, 250}), "A");
  EXPECT_EQ(HitAt({150, 150}), "nothing");
  EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
}

struct ClickCase {
  const char* name;
  float dpi;
  float distance;
  std::vector<std::string> events;
};

TEST_F(EventSystemTest, ClickUnlessThePointerMovedPastTheDragThreshold) {
  // The threshold grows with the pixel density. At 320 dpi it lies between 19 and 21 pixels, at
  // 160 a move of 11 already drags, and at 480 one of 29 is still a click. A drag sends up before
  // end and no click.
  const ClickCase cases[] = {
      {"tap", 320, 0, {"A.down", "A.up", "A.click"}},
      {"small wobble", 320, 19, {"A.down", "A.up", "A.click"}},
      {"drag", 320, 21, {"A.down", "A.begin", "A.drag", "A.up", "A.end"}},
      {"drag on a low density screen", 160, 11, {"A.down", "A.begin", "A.drag", "A.up", "A.end"}},
      {"wobble on a dense screen", 480, 29, {"A.down", "A.up", "A.click"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The journal belongs to the fixture object and is not emptied by rebuilding the scene.
    journal.clear();
    Input::SetScreen(720, 1280, c.dpi);
    Record(Box("A", {0, 0}, {200, 200}));
    Press({100, 100});
    MoveTo({100 + c.distance, 100});
    Release({100 + c.distance, 100});
    std::vector<std::string> events = Events();
    // Enter and exit also depend on where the pointer was before, and are left to a test of their
    // own.
    std::erase_if(events,
                  [](const std::string& e) { return e.ends_with("enter") || e.ends_with("exit"); });
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(EventSystemTest, AReTouchWithinOneFrameReleasesTheOldPressBeforeTheNewOne) {
  Record(Box("A", {0, 0}, {200, 200}));
  Press({100, 100});
  // Both calls go straight to Input with one Step after them, so the release and the new press
  // fall in the same frame. If they were merged, the first click or the second down would be
  // absent from the journal.
  Input::PointerRelease({100, 100});
  Input::PointerPress({150, 150});
  Step();
  Release({150, 150});
  std::vector<std::string> events = Events();
  std::erase_if(events,
                [](const std::string& e) { return e.ends_with("enter") || e.ends_with("exit"); });
  EXPECT_EQ(events,
            (std::vector<std::string>{"A.down", "A.up", "A.click", "A.down", "A.up", "A.click"}));
}

TEST_F(EventSystemTest, DragTakesThePressAwayFromAClickableChild) {
  GameObject* list = Box("List", {0, 0}, {400, 400});
  list->AddComponent<Dragger>(&journal);
  GameObject* item = Box("Item", {0, 0}, {100, 100}, list->transform());
  int clicks = 0;
  item->AddComponent<Clickable>()->onClick = [&] { ++clicks; };
  // The press starts on Item, which handles clicks but not drags, so the drag goes to List and the
  // click is dropped.
  Drag({50, 50}, {50, 150});
  EXPECT_EQ(clicks, 0);
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Events().front(), "List.begin");
  // Clickable does not write to the journal, so the tap adds nothing after the end of the drag.
  EXPECT_EQ(Events().back(), "List.end");
}

TEST_F(EventSystemTest, DragEventsCarryPositionsAndDeltas) {
  Record(Box("A", {0, 0}, {400, 400}));
  Drag({100, 100}, {100, 200}, 4);
  glm::vec2 travelled(0.0f);
  for (const auto& entry : journal) {
    // The sum has to come to the full 100 pixels, so the movement that first crosses the threshold
    // must be part of a drag delta and not be lost.
    if (entry.what == "A.drag") travelled += entry.delta;
    if (entry.what == "A.begin" || entry.what == "A.drag" || entry.what == "A.end") {
      EXPECT_EQ(entry.pressPosition, glm::vec2(100, 100));
    }
  }
  EXPECT_EQ(travelled, glm::vec2(0, 100));
  const auto begin =
      std::find_if(journal.begin(), journal.end(), [](auto& e) { return e.what == "A.begin"; });
  ASSERT_NE(begin, journal.end());
  // Four moves over 100 pixels are 25 each, and the first one already passes the threshold.
  EXPECT_EQ(begin->position, glm::vec2(100, 125));
  EXPECT_EQ(journal.back().what, "A.end");
  EXPECT_EQ(journal.back().position, glm::vec2(100, 200));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorWithAHandler) {
  GameObject* button = Box("Button", {0, 0}, {200, 200});
  Record(button);
  // Label is hit but has no handlers, so the events go up to Button, which also becomes the object
  // remembered as pressed.
  Box("Label", {10, 10}, {50, 50}, button->transform());
  Tap({20, 20});
  EXPECT_EQ(EventSystem::current()->pointer().lastPress.get(), button);
  std::vector<std::string> events = Events();
  EXPECT_EQ(events,
            (std::vector<std::string>{"Button.enter", "Button.down", "Button.up", "Button.click"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerAcrossObjects) {
  GameObject* panel = Box("Panel", {0, 0}, {400, 200});
  Record(panel);
  Record(Box("Left", {0, 0}, {100, 100}, panel->transform()));
  Record(Box("Right", {200, 0}, {100, 100}, panel->transform()));
  MoveTo({50, 50});
  MoveTo({250, 50});
  MoveTo({600, 50});
  // Entering goes from the child up to the panel. Moving from Left to Right sends the panel
  // nothing, because it is an ancestor of both; it gets its exit when the pointer leaves them all
  // at x = 600.
  EXPECT_EQ(Events(), (std::vector<std::string>{"Left.enter", "Panel.enter", "Left.exit",
                                                "Right.enter", "Right.exit", "Panel.exit"}));
}

TEST_F(EventSystemTest, QuickSecondTapCountsAsADoubleClick) {
  Record(Box("A", {0, 0}, {200, 200}));
  Tap({50, 50});
  // Five frames are short enough for the second tap to count as 2; after the 30 frames below the
  // count starts again at 1.
  Step(5);
  Tap({50, 50});
  Step(30);
  Tap({50, 50});
  std::vector<int> counts;
  for (const auto& entry : journal) {
    if (entry.what == "A.click") counts.push_back(entry.clickCount);
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndOthersStillRun) {
  GameObject* box = Box("A", {0, 0}, {200, 200});
  ExpectError("handler failed");
  box->AddComponent<Clickable>()->onClick = [] { throw std::runtime_error("handler failed"); };

  int clicks = 0;
  // Sits on the same object as the throwing handler and is added after it, so its click shows that
  // the exception did not end the dispatch.
  box->AddComponent<Clickable>()->onClick = [&] { ++clicks; };
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Logged("handler failed"));
}

TEST_F(EventSystemTest, DestroyingTheHitObjectInItsHandlerIsSafe) {
  GameObject* box = Box("A", {0, 0}, {200, 200});
  // The object goes away while its own click is being sent. The second tap and the last hit test
  // then check that no stale reference to it is used.
  box->AddComponent<Clickable>()->onClick = [box] { engine::DestroyImmediate(box); };
  Tap({50, 50});
  Tap({50, 50});
  EXPECT_EQ(HitAt({50, 50}), "nothing");
}

}  // namespace
