/*
 * Checks when the engine calls component callbacks and how activation, destruction, exceptions and
 * messages change that. Recorder components append "label.Callback" to the shared journal; a test
 * advances frames with Step and then compares the journal or counts entries in it. The journal is
 * global and emptied in SetUp, and tests clear it again to drop entries made while building the
 * scene. Destruction is followed through Ref handles, which turn false once their target is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineTest.h"
#include "engine/core/Ref.h"

using engine::Component;
using engine::GameObject;
using engine::Ref;

namespace {

// Kept outside the recorders so that entries can still be read after the recorder that wrote them
// is destroyed.
std::vector<std::string> journal;

// Writes every callback it receives to the journal, tagged with its label.
class Recorder : public Component {
 public:
  explicit Recorder(std::string label, int order = 0) : label_(std::move(label)), order_(order) {}
  // Lower values run earlier; equal ones run in order of creation.
  int ExecutionOrder() const override { return order_; }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* callback) { journal.push_back(label_ + "." + callback); }
  std::string label_;
  int order_;
};

class ComponentLifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    journal.clear();
  }
};

TEST_F(ComponentLifecycleTest, CallbacksRunInEngineOrder) {
  GameObject::Create("a")->AddComponent<Recorder>("a");
  // Both run inside AddComponent, before any frame has passed.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  journal.clear();
  // A frame of 0.02 s is long enough for one fixed step. Start waits for this first frame and
  // comes before FixedUpdate.
  Step(1, 0.02);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(ComponentLifecycleTest, ExecutionOrderThenCreationOrder) {
  GameObject::Create("late")->AddComponent<Recorder>("late", 0);
  GameObject::Create("early")->AddComponent<Recorder>("early", -1000);
  GameObject::Create("second")->AddComponent<Recorder>("second", 0);
  Step();
  // Drops the first frame, which would otherwise put each update in the list twice.
  journal.clear();
  Step();
  std::vector<std::string> updates;
  // The dot in ".Update" matters: without it FixedUpdate and LateUpdate would match as well.
  std::copy_if(journal.begin(), journal.end(), std::back_inserter(updates),
               [](const std::string& line) { return line.ends_with(".Update"); });
  EXPECT_EQ(updates, (std::vector<std::string>{"early.Update", "late.Update", "second.Update"}));
}

TEST_F(ComponentLifecycleTest, InactiveObjectWakesOnFirstActivation) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent->transform());
  child->AddComponent<Recorder>("child");
  Step();
  // An inactive parent holds back even Awake, although the child itself was never switched off and
  // a frame has passed.
  EXPECT_TRUE(journal.empty());
  parent->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  journal.clear();
  parent->SetActive(false);
  parent->SetActive(true);
  // Awake happens once in a component's life, so a second activation brings only OnEnable.
  EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnEnable"}));
}

TEST_F(ComponentLifecycleTest, DisabledComponentSkipsUpdatesButStaysAwake) {
  auto* recorder = GameObject::Create("a")->AddComponent<Recorder>("a");
  // AddComponent has already called Awake and OnEnable, but Start is still due. It has to wait
  // until the first frame in which the component is enabled again.
  recorder->SetEnabled(false);
  journal.clear();
  Step(3);
  EXPECT_TRUE(journal.empty());
  recorder->SetEnabled(true);
  Step();
  EXPECT_EQ(journal.front(), "a.OnEnable");
  EXPECT_EQ(journal[1], "a.Start");
}

TEST_F(ComponentLifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* object = GameObject::Create("doomed");
  Ref<Recorder> recorder = object->AddComponent<Recorder>("d");
  Ref<GameObject> handle = object;
  Step();
  engine::Destroy(object);
  // Destroy only schedules the removal, so the handle still reaches the object until the frame
  // ends.
  EXPECT_TRUE(handle);
  journal.clear();
  Step();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(recorder);
  // Only the last four entries are compared, since a FixedUpdate may or may not come before them
  // depending on the frame time. The doomed object still gets its full frame before OnDisable and
  // OnDestroy.
  const std::vector<std::string> tail(journal.end() - 4, journal.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"d.Update", "d.LateUpdate", "d.OnDisable", "d.OnDestroy"}));
  Step();
  EXPECT_TRUE(app->roots().empty());
}

TEST_F(ComponentLifecycleTest, DelayedDestroyWaitsForGameTime) {
  Ref<GameObject> handle = GameObject::Create("doomed");
  engine::Destroy(handle.get(), 0.5f);
  // The two counts bracket the delay: 29 frames must stay below half a second and 31 must pass it,
  // as they do at 1/60 s a frame (0.483 and 0.517).
  Step(29);
  EXPECT_TRUE(handle);
  Step(2);
  EXPECT_FALSE(handle);
}

TEST_F(ComponentLifecycleTest, DestroyImmediateNullsTheWholeSubtree) {
  GameObject* parent = GameObject::Create("parent");
  Ref<Recorder> child =
      GameObject::Create("child", parent->transform())->AddComponent<Recorder>("c");
  engine::DestroyImmediate(parent);
  // No Step in between: the child's handle is empty as soon as the call on its parent returns.
  EXPECT_FALSE(child);
  EXPECT_EQ(journal.back(), "c.OnDestroy");
  // A further frame must run without touching the destroyed components.
  Step();
}

// In its first Update, makes an object with a Recorder and destroys it at once, as a factory
// does with a copy it refuses.
class RefusingBuilder : public Component {
 public:
  void Update() override {
    // Update runs every frame, so the flag limits this to one copy.
    if (built_) return;
    built_ = true;
    GameObject* copy = GameObject::Create("copy");
    copy->AddComponent<Recorder>("copy");
    engine::DestroyImmediate(copy);
  }

 private:
  bool built_ = false;
};

TEST_F(ComponentLifecycleTest, AComponentMadeAndDestroyedAtOnceNeverStarts) {
  GameObject::Create("builder")->AddComponent<RefusingBuilder>();
  GameObject::Create("a")->AddComponent<Recorder>("a");
  journal.clear();
  // The copy is destroyed while its Start is still pending. The second frame gives a stale entry
  // the chance to run, and the two updates of "a" show that the loop was not disturbed.
  Step(2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "copy.Start"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Update"), 2);
}

TEST_F(ComponentLifecycleTest, ComponentDestroyedDuringUpdateLeavesOthersRunning) {
  class Killer : public Component {
   public:
    Ref<Component> victim;
    // Runs again in the second frame, when the victim is already gone, and that must do no harm.
    void Update() override { engine::DestroyImmediate(victim.get()); }
  };
  GameObject* object = GameObject::Create("a");
  auto* killer = object->AddComponent<Killer>();
  // Made after the killer and with the same order, so it is destroyed before its own turn in the
  // first frame and never updates. "c" comes later still and must not be skipped when the list
  // changes.
  killer->victim = GameObject::Create("b")->AddComponent<Recorder>("b");
  GameObject::Create("c")->AddComponent<Recorder>("c");
  Step(2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Update"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "c.Update"), 2);
}

TEST_F(ComponentLifecycleTest, ExceptionInUpdateIsLoggedAndTheLoopGoesOn) {
  class Thrower : public Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  ExpectError("boom");
  // Created before the recorder, so the throw happens first and r.Update proves that the loop went
  // on.
  GameObject::Create("t")->AddComponent<Thrower>();
  GameObject::Create("r")->AddComponent<Recorder>("r");

  Step();
  EXPECT_TRUE(Logged("boom"));
  EXPECT_NE(std::find(journal.begin(), journal.end(), "r.Update"), journal.end());
}

TEST_F(ComponentLifecycleTest, ClearSceneKeepsObjectsMarkedToSurvive) {
  Ref<GameObject> kept = GameObject::Create("kept");
  Ref<GameObject> dropped = GameObject::Create("dropped");
  app->DontDestroyOnLoad(kept.get());
  app->ClearScene();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
}

TEST_F(ComponentLifecycleTest, MessagesReachActiveReceiversDownTheTree) {
  class Listener : public Component {
   public:
    // A sum of the arguments rather than a count, so the totals show which calls arrived.
    int heard = 0;
    bool ReceiveMessage(std::string_view message, const std::any& argument) override {
      if (message != "Ping") return false;
      // any_cast needs the exact type: an argument that isn't an int would throw.
      heard += std::any_cast<int>(argument);
      return true;
    }
  };
  GameObject* root = GameObject::Create("root");
  auto* top = root->AddComponent<Listener>();
  GameObject* child = GameObject::Create("child", root->transform());
  auto* below = child->AddComponent<Listener>();
  GameObject* hidden = GameObject::Create("hidden", root->transform());
  auto* hiddenListener = hidden->AddComponent<Listener>();
  hidden->SetActive(false);
  root->BroadcastMessage("Ping", 2);
  root->SendMessage("Ping", 1);
  root->BroadcastMessage("Unknown", 5);
  // The broadcast adds 2 to the root and to its active child, and SendMessage adds 1 to the root
  // alone, giving 3 and 2. The inactive child gets nothing, and the 5 sent with an unknown message
  // counts nowhere.
  EXPECT_EQ(top->heard, 3);
  EXPECT_EQ(below->heard, 2);
  EXPECT_EQ(hiddenListener->heard, 0);
}

}  // namespace
