/*
 * Drives whole physics steps through the engine and checks what reaches the game objects: contact
 * and trigger callbacks, layer filtering, and the motion that results. A typical test places
 * boxes, attaches journals that record the callbacks, runs a number of steps, then compares the
 * journals with the positions reached. Helper components act from inside the simulation: one
 * restores a velocity before every step, the other runs a test's action once, in the middle of
 * contact delivery. Journals and helpers have to be attached before the steps that raise the
 * callbacks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "PhysicsFixture.h"
#include "engine/core/App.h"
#include "engine/core/PauseToken.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

using engine::GameObject;
using engine::Rigidbody;

namespace {

// Layer numbers whose pairs the project's layer matrix decides on. The parameterised test below
// pins the pairs that the later tests build on.
constexpr int kHero = 9;
constexpr int kObstacle = 11;
constexpr int kIllusionTarget = 12;
constexpr int kGem = 13;
constexpr int kKnockedAway = 15;

// Keeps its body's velocity at `velocity` before every step.
class Pusher : public engine::Component {
 public:
  explicit Pusher(glm::vec3 velocity) : velocity(velocity) {}
  // Looks its body up on its own object at every step, so it has to sit beside a Rigidbody.
  // Restoring the velocity keeps a hit from stopping the body for good.
  void FixedUpdate() override { GetComponent<Rigidbody>()->SetVelocity(velocity); }
  glm::vec3 velocity;
};

// Runs `action` on the first contact callback it receives.
class OnFirstContact : public engine::Component {
 public:
  explicit OnFirstContact(std::function<void(OnFirstContact&, const engine::Collision*)> action)
      : action_(std::move(action)) {}
  void OnCollisionEnter(const engine::Collision& collision) override { Run(&collision); }
  void OnTriggerEnter(engine::Collider&) override { Run(nullptr); }

 private:
  // The flag is set before the action runs, so a callback raised while the action is at work
  // cannot start it again. The call comes last because the action may destroy this component or
  // its object.
  void Run(const engine::Collision* collision) {
    if (done_) return;
    done_ = true;
    action_(*this, collision);
  }
  // The collision pointer is null when the first contact was with a trigger, so an action may read
  // it only where a solid hit is certain.
  std::function<void(OnFirstContact&, const engine::Collision*)> action_;
  bool done_ = false;
};

using PhysicsWorldTest = PhysicsTest;

TEST_F(PhysicsWorldTest, BoxHittingWallEntersStaysAndExitsOnceWithTheImpactVelocity) {
  auto* wall = StaticBox("wall", {0, 0, 5}, {4, 4, 1});
  Rigidbody* box = MovingBox("box", {0, 0, 0}, {0, 0, 5});
  ContactJournal* wallJournal = JournalOn(wall);
  ContactJournal* boxJournal = JournalOn(box);

  StepPhysics(60);
  // The wall is 1 deep around z 5, so its near face is at 4.5; a box reaching 0.5 ahead of its
  // centre rests at 4.0.
  EXPECT_NEAR(box->position().z, 4.0f, 0.05f);  // stopped at the wall's face
  ASSERT_NE(wallJournal->First("enter"), nullptr);
  EXPECT_EQ(wallJournal->First("enter")->other, "box");
  // The velocity is the other side's minus one's own, taken before the hit is resolved: the wall
  // sees 5 - 0 = 5 and the box sees 0 - 5 = -5 along z.
  EXPECT_EQ(wallJournal->First("enter")->relativeVelocity, glm::vec3(0, 0, 5));
  ASSERT_NE(boxJournal->First("enter"), nullptr);
  EXPECT_EQ(boxJournal->First("enter")->other, "wall");
  EXPECT_EQ(boxJournal->First("enter")->relativeVelocity, glm::vec3(0, 0, -5));
  EXPECT_GT(boxJournal->Count("stay"), 5u);

  // Backing away is what ends the contact; until then the resting box goes on receiving stay
  // callbacks.
  box->SetVelocity({0, 0, -5});
  StepPhysics(20);
  for (ContactJournal* journal : {wallJournal, boxJournal}) {
    // Story folds repeats into one word: more than five stays were counted above, yet a single one
    // is listed.
    EXPECT_EQ(journal->Story(), (std::vector<std::string>{"enter", "stay", "exit"}));
  }
  EXPECT_LT(box->position().z, 3.0f);
}

TEST_F(PhysicsWorldTest, TriggerReportsOneEnterAndExitPerPassWithoutStopping) {
  auto* gate = StaticBox("gate", {0, 0, 5}, {4, 4, 1}, 0, true);
  Rigidbody* box = MovingBox("box", {0, 0, 0}, {0, 0, 10});
  ContactJournal* gateJournal = JournalOn(gate);
  ContactJournal* boxJournal = JournalOn(box);

  StepPhysics(50);
  EXPECT_GT(box->position().z, 9.0f);
  // The second pass runs back through the same gate, which shows that an exit leaves the pair
  // ready to enter again.
  box->SetVelocity({0, 0, -10});
  StepPhysics(50);

  const std::vector<std::string> twoPasses{"triggerEnter", "triggerExit", "triggerEnter",
                                           "triggerExit"};
  EXPECT_EQ(gateJournal->Story(), twoPasses);
  EXPECT_EQ(boxJournal->Story(), twoPasses);
  EXPECT_EQ(gateJournal->First("triggerEnter")->other, "box");
}

struct LayerCase {
  int moving;
  int still;
  bool meet;
};

class LayerMatrixContactTest : public PhysicsTest,
                               public ::testing::WithParamInterface<LayerCase> {};

// Tries the pair of layers against a solid and then a trigger, in lanes 6 apart so that the boxes
// of one round stay clear of the other. Contacts must be journalled exactly when the layers meet,
// but the box is held back only by a solid: it then stops near z 4, and otherwise passes 5.
TEST_P(LayerMatrixContactTest, OnlyLayersTheMatrixLetsMeetTouch) {
  const LayerCase& layers = GetParam();
  for (const bool trigger : {false, true}) {
    auto* still = StaticBox(trigger ? "trigger" : "solid", {trigger ? 3.0f : -3.0f, 0, 5},
                            {2, 2, 1}, layers.still, trigger);
    Rigidbody* box =
        MovingBox("box", {still->transform()->position().x, 0, 0}, {0, 0, 10}, layers.moving);
    ContactJournal* journal = JournalOn(box);
    StepPhysics(50);
    EXPECT_EQ(journal->entries.empty(), !layers.meet) << "trigger " << trigger;
    EXPECT_EQ(box->position().z < 5.0f, layers.meet && !trigger) << "trigger " << trigger;
  }
}

// The pair of hero and knocked-away layers must not meet, since the callback tests below switch an
// obstacle to that layer to let the hero through. The pairs give the moving layer first.
INSTANTIATE_TEST_SUITE_P(
    ShippedMatrix, LayerMatrixContactTest,
    ::testing::Values(LayerCase{kHero, kObstacle, true}, LayerCase{kHero, kGem, true},
                      LayerCase{kHero, 0, true}, LayerCase{kObstacle, kGem, false},
                      LayerCase{0, kGem, false}, LayerCase{kHero, kKnockedAway, false},
                      LayerCase{kKnockedAway, 0, true}, LayerCase{kHero, kIllusionTarget, false},
                      LayerCase{kIllusionTarget, 0, false}));

TEST_F(PhysicsWorldTest, EachColliderOfABodyMeetsByItsOwnLayer) {
  GameObject* body = GameObject::Create("body");
  auto* rigidbody = body->AddComponent<Rigidbody>();
  rigidbody->SetUseGravity(false);
  rigidbody->SetVelocity({0, 0, 10});
  // The solid part sits at x -3, away from the body's middle, so its hit would otherwise swing the
  // body round and spoil the z positions checked below.
  rigidbody->SetFreezeRotation(true);
  for (const auto& [name, x, layer] : {std::tuple{"solid", -3.0f, kHero}, {"ghost", 3.0f, kGem}}) {
    GameObject* part = GameObject::Create(name, body->transform());
    part->SetLayer(layer);
    part->transform()->SetLocalPosition({x, 0, 0});
    part->AddComponent<engine::BoxCollider>();
  }
  // The journal is on the body's object while the colliders are on its children, so it gathers the
  // contacts of both parts.
  ContactJournal* journal = body->AddComponent<ContactJournal>();
  // This obstacle is nearer than the other. If the ghost part took the body's or its sibling's
  // layer, the body would stop near z 4 and never reach the solid's obstacle, whose face at 9.5
  // holds it near 9.
  StaticBox("inTheGhostsWay", {3, 0, 5}, {2, 2, 1}, kObstacle);
  StaticBox("inTheSolidsWay", {-3, 0, 10}, {2, 2, 1}, kObstacle);

  StepPhysics(50);
  ASSERT_NE(journal->First("enter"), nullptr);
  EXPECT_EQ(journal->First("enter")->other, "inTheSolidsWay");
  EXPECT_EQ(journal->Count("enter"), 1u);
  EXPECT_GT(rigidbody->position().z, 8.0f);  // passed the ghost's obstacle
  EXPECT_LT(rigidbody->position().z, 9.5f);  // stopped at the solid's
}

TEST_F(PhysicsWorldTest, LayerChangedInsideTheCallbackEndsTheContactAtOnce) {
  auto* obstacle = StaticBox("obstacle", {0, 0, 3}, {2, 2, 1}, kObstacle);
  Rigidbody* hero = MovingBox("hero", {0, 0, 0}, {0, 0, 5}, kHero);
  // Without the pusher the hero could lose its speed in the hit and stay in front of the obstacle
  // even after the layers stop meeting.
  hero->gameObject()->AddComponent<Pusher>(glm::vec3(0, 0, 5));
  ContactJournal* journal = JournalOn(hero);
  obstacle->gameObject()->AddComponent<OnFirstContact>(
      [](OnFirstContact& self, const engine::Collision*) {
        self.gameObject()->SetLayer(kKnockedAway);
      });

  StepPhysics(60);
  // No stay may come between the two: the layer change has to end the pair before another step
  // reports it as lasting.
  EXPECT_EQ(journal->Story(), (std::vector<std::string>{"enter", "exit"}));
  EXPECT_GT(hero->position().z, 5.0f);  // went through once the layers no longer met
}

TEST_F(PhysicsWorldTest, StaticColliderGivenABodyInItsCallbackFliesOffWithTheHit) {
  auto* obstacle = StaticBox("obstacle", {0, 0, 3}, {2, 2, 1}, kObstacle);
  Rigidbody* hero = MovingBox("hero", {0, 0, 1}, {0, 0, 9}, kHero);
  hero->gameObject()->AddComponent<Pusher>(glm::vec3(0, 0, 9));
  obstacle->gameObject()->AddComponent<OnFirstContact>(
      [](OnFirstContact& self, const engine::Collision* collision) {
        // The layer changes before the body is added, so the hero, still pushed forward at 9, does
        // not go on striking the obstacle it has just set moving.
        self.gameObject()->SetLayer(kKnockedAway);
        auto* body = self.gameObject()->AddComponent<Rigidbody>();
        body->SetMass(10);
        body->SetDrag(2);
        body->SetUseGravity(false);
        // Seen from the obstacle the relative velocity is the hero's own, 9 along z. Drag of 2
        // then slows the body, hence the lower bound of 6 after the remaining steps.
        body->SetVelocity(collision->relativeVelocity);
      });

  StepPhysics(12);
  auto* body = obstacle->gameObject()->GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  // The collider existed before the body did, so it has to be handed over from static to the new
  // body within the callback.
  EXPECT_EQ(obstacle->attachedRigidbody(), body);
  EXPECT_GT(body->velocity().z, 6.0f);
  EXPECT_GT(obstacle->transform()->position().z, 3.5f);
  EXPECT_GT(hero->position().z, 2.0f);
}

TEST_F(PhysicsWorldTest, ChildColliderReportsToItsObjectAndToTheBodyObject) {
  GameObject* hero = GameObject::Create("hero");
  auto* body = hero->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetVelocity({0, 0, 5});
  GameObject* visual = GameObject::Create("visual", hero->transform());
  // The collider is on the child and the Rigidbody on the parent. A contact goes to both objects,
  // while the wall is told of the parent.
  visual->AddComponent<engine::BoxCollider>();
  ContactJournal* heroJournal = hero->AddComponent<ContactJournal>();
  ContactJournal* visualJournal = visual->AddComponent<ContactJournal>();
  ContactJournal* wallJournal = JournalOn(StaticBox("wall", {0, 0, 3}, {4, 4, 1}));

  StepPhysics(30);
  EXPECT_EQ(heroJournal->Count("enter"), 1u);
  EXPECT_EQ(visualJournal->Count("enter"), 1u);
  ASSERT_EQ(wallJournal->Count("enter"), 1u);
  EXPECT_EQ(wallJournal->First("enter")->other, "hero");  // the body's object
}

TEST_F(PhysicsWorldTest, TimeScaleZeroFreezesBodies) {
  Rigidbody* box = MovingBox("box", {0, 0, 0}, {0, 0, 5});
  box->SetUseGravity(true);
  StepPhysics();
  const glm::vec3 position = box->position();
  const glm::vec3 velocity = box->velocity();

  engine::PauseToken pause;
  pause.Hold();
  Step(60);
  // The comparisons are exact because a paused body must not move at all, not even by rounding.
  // Gravity is on, so a single step slipping through would change the velocity.
  EXPECT_EQ(box->position(), position);
  EXPECT_EQ(box->transform()->position(), position);
  EXPECT_EQ(box->velocity(), velocity);

  pause.Release();
  StepPhysics();
  EXPECT_GT(box->position().z, position.z);
  EXPECT_LT(box->position().y, position.y);
}

// What a callback does to its own side.
enum class Removal { DestroyObjectNow, DestroyObjectLater, RemoveColliderNow, RemoveSelfLater };

class RemovalInCallbackTest : public PhysicsTest, public ::testing::WithParamInterface<Removal> {};

// The doomed box meets the wall and removes something in its callback, while a second box 4 to the
// side passes a gate and meets the same wall. The second box's events must arrive once each
// whatever the first one did, and no exception may be logged.
TEST_P(RemovalInCallbackTest, RemovingItselfInsideItsCallbackIsSafe) {
  const Removal removal = GetParam();
  StaticBox("wall", {0, 0, 3}, {20, 4, 1});
  ContactJournal* gateJournal = JournalOn(StaticBox("gate", {4, 0, 2}, {2, 4, 1}, 0, true));
  Rigidbody* doomed = MovingBox("doomed", {0, 0, 0}, {0, 0, 5});
  Rigidbody* other = MovingBox("other", {4, 0, 0}, {0, 0, 5});
  // The remover runs first, then a journal on the same object.
  doomed->gameObject()->AddComponent<OnFirstContact>(
      [removal](OnFirstContact& self, const engine::Collision*) {
        GameObject* object = self.gameObject();
        switch (removal) {
          case Removal::DestroyObjectNow:
            engine::DestroyImmediate(object);
            break;
          case Removal::DestroyObjectLater:
            engine::Destroy(object);
            break;
          case Removal::RemoveColliderNow:
            engine::DestroyImmediate(object->GetComponent<engine::BoxCollider>());
            break;
          case Removal::RemoveSelfLater:
            engine::Destroy(&self);
            break;
        }
      });
  ContactJournal* doomedJournal = JournalOn(doomed);
  // A Ref tests false once its object is destroyed, so the journal is read below only if it is
  // still there.
  engine::Ref<ContactJournal> doomedRef(doomedJournal);
  ContactJournal* otherJournal = JournalOn(other);

  StepPhysics(40);
  // Deferred removal leaves the object whole for the rest of the delivery, so the journal after
  // the remover still gets its enter. Immediate removal cuts the delivery short, and a surviving
  // journal counts none.
  const bool sameStepDelivery =
      removal == Removal::DestroyObjectLater || removal == Removal::RemoveSelfLater;
  if (doomedRef) {
    EXPECT_EQ(doomedJournal->Count("enter"), sameStepDelivery ? 1u : 0u);
  }
  EXPECT_EQ(otherJournal->Count("triggerEnter"), 1u);
  EXPECT_EQ(otherJournal->Count("enter"), 1u);
  EXPECT_EQ(gateJournal->Count("triggerEnter"), 1u);
  EXPECT_EQ(LoggedAt(engine::LogLevel::Exception), 0u);
}

INSTANTIATE_TEST_SUITE_P(Removals, RemovalInCallbackTest,
                         ::testing::Values(Removal::DestroyObjectNow, Removal::DestroyObjectLater,
                                           Removal::RemoveColliderNow, Removal::RemoveSelfLater));

}  // namespace
