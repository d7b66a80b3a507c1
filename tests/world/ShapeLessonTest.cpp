/*
 * Checks the lesson that stops a running hero before a kind of obstacle not met yet and names the
 * drag that helps. The fixture sets up a gate, the lesson and the playground's hero and starts the
 * hero, so a test begins with the run under way. Tests let time pass, change the shape as a
 * finished drag would, and read `holding`, `hint` and the positions. Passing the gate marks its
 * kind as met, which is kept in PlayerPrefs.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "TrackFixture.h"
#include "engine/platform/PlayerPrefs.h"
#include "world/Followed.h"
#include "world/ShapeGate.h"
#include "world/ShapeLesson.h"

namespace {

constexpr float kGateZ = 20;

// A running hero on a floor and a straight road, a tall-slot gate 20 units ahead and the
// lesson; no canvas, so the hand is only named by the lesson's `hint`.
class ShapeLessonTest : public TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    MakeFloor();
    LayRoad();
    engine::GameObject* gate = engine::GameObject::Create("Gate");
    gate->transform()->SetPosition({0, 0, kGateZ});
    slot = gate->AddComponent<ShapeGate>();
    slot->kind = "TallSlot";
    // The hero starts at height 1 and so is too low for this slot; it has to grow by at least
    // 0.14.
    slot->minShape = 1.14f;
    slot->depth = 0.6f;
    lesson = engine::GameObject::Create("ShapeLesson")->AddComponent<ShapeLesson>();
    hero = MakeHero();
    PlayGround::hero() = hero;
    Step();
    hero->Go();
  }

  void RunFor(float seconds) { Step(static_cast<int>(seconds * 60)); }
  float HeroZ() const { return hero->transform()->position().z; }
  // A drag that ended: the shape changed with no finger down.
  void Shape(float change) { hero->AddSize(change); }

  Hero* hero = nullptr;
  ShapeGate* slot = nullptr;
  ShapeLesson* lesson = nullptr;
};

TEST_F(ShapeLessonTest, TheHeroStopsBeforeAnUnmetObstacleUntilItsShapeFits) {
  // Far more than the 20 units need, so the hero has reached the gate and is being held.
  RunFor(5);
  EXPECT_TRUE(lesson->holding);
  EXPECT_EQ(lesson->hint, "up");
  EXPECT_NEAR(lesson->gap, ShapeLesson::kStopGap, 0.1f);
  const float stoppedAt = HeroZ();
  RunFor(3);
  EXPECT_NEAR(HeroZ(), stoppedAt, 0.01f) << "it waits";

  // Height 1.5 is above the 1.14 the slot asks for.
  Shape(0.5f);
  Step();
  EXPECT_FALSE(lesson->holding);
  EXPECT_EQ(lesson->hint, "up") << "the hand stays until the obstacle is passed";
  RunFor(2);
  EXPECT_GT(HeroZ(), kGateZ + 1);
  EXPECT_EQ(lesson->hint, "");
  EXPECT_TRUE(ShapeLesson::Met("TallSlot"));
}

TEST_F(ShapeLessonTest, AKindMetBeforeIsNotTaughtAgain) {
  ShapeLesson::RememberMet("TallSlot");
  RunFor(4);
  EXPECT_FALSE(lesson->holding);
  EXPECT_EQ(lesson->hint, "");
  // The hero gets by at its starting shape, so it was the lesson's hold that stopped it in the
  // test before.
  EXPECT_GT(HeroZ(), kGateZ + 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Lessons.TallSlot"), 1);
}

TEST_F(ShapeLessonTest, AnyFinishedDragLetsTheHeroOnAndAKnockBackStopsItAgain) {
  RunFor(5);
  ASSERT_TRUE(lesson->holding);
  // Height 1.05 is still below 1.14: the hold ends because of the drag, not because the shape
  // fits.
  Shape(0.05f);
  Step();
  EXPECT_FALSE(lesson->holding) << "the player dragged, even if not far enough";
  RunFor(0.5f);
  EXPECT_GT(HeroZ(), kGateZ - ShapeLesson::kStopGap);

  hero->Impulsed();
  RunFor(5);
  EXPECT_TRUE(lesson->holding) << "knocked back, it stops again before the wall";
  EXPECT_EQ(lesson->hint, "up");
}

TEST_F(ShapeLessonTest, FoodOnTheWayRunsPastTheObstacleAndWaitsBeyondItWithTheHero) {
  auto* food = engine::GameObject::Create("Food")->AddComponent<Followed>();
  PlayGround::followed() = food;
  Oro::PlayInfo::level().foodSpeed = {6, 6};
  Step();
  // Ahead of the hero but still before the gate, so the food has to pass the gate while the hero
  // is held.
  food->transform()->SetPosition({0, 0, 10});
  food->Go();
  RunFor(5);
  ASSERT_TRUE(lesson->holding);
  const float waitsAt = food->transform()->position().z;
  EXPECT_GT(waitsAt, kGateZ + slot->depth) << "out of the held hero's reach";
  RunFor(2);
  // Compared exactly: waiting food does not creep at all.
  EXPECT_EQ(food->transform()->position().z, waitsAt);

  Shape(0.5f);
  Step(2);
  EXPECT_GT(food->transform()->position().z, waitsAt) << "it flees again as the hero goes on";
}

struct HandCase {
  float minShape, maxShape;
  // The hero's shape change before it runs.
  float shaped;
  const char* hint;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HandCase; without it a failing case would be printed as raw bytes.
void PrintTo(const HandCase& c, std::ostream* os) {
  *os << c.hint << " for " << c.minShape << ".." << c.maxShape << " shaped by " << c.shaped;
}

class ShapeLessonHandTest : public ShapeLessonTest, public testing::WithParamInterface<HandCase> {};

TEST_P(ShapeLessonHandTest, TheHandShowsTheWayToTheShapesThatFit) {
  const HandCase& c = GetParam();
  // The hero is already running, but no frame has passed since Go, so the new bounds are in place
  // long before it nears the gate. Shaped by 0.6 it is 1.6 high, above 1.48, and must go down;
  // shaped by -0.65 it is 0.35, below 0.44, and must go up.
  slot->minShape = c.minShape;
  slot->maxShape = c.maxShape;
  Shape(c.shaped);
  RunFor(5);
  EXPECT_TRUE(lesson->holding);
  EXPECT_EQ(lesson->hint, c.hint);
}

// A tall slot, a low bar, and a door met too tall and too wide.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeLessonHandTest,
                         testing::Values(HandCase{1.14f, 1.7f, 0, "up"},
                                         HandCase{0.3f, 0.78f, 0, "down"},
                                         HandCase{0.44f, 1.48f, 0.6f, "down"},
                                         HandCase{0.44f, 1.48f, -0.65f, "up"}));

}  // namespace
