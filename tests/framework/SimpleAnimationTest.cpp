/*
 * Drives two components that choose clips for an Animation player. The fixture puts a player with
 * four two-second clips and a SimpleAnimation on one object; the last test adds a
 * SequentialAnimation to it. Time moves only through Step, at 60 frames a second, so frame counts
 * decide whether a clip is still running.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/core/Random.h"
#include "framework/SequentialAnimation.h"
#include "framework/SimpleAnimation.h"

using Brevon::SequentialAnimation;
using Brevon::SimpleAnimation;
using engine::Animation;
using engine::AnimationClip;

namespace {

// A clip of `length` seconds that holds the object still.
std::shared_ptr<AnimationClip> Still(float length, const char* wrapMode = "Once") {
  // The single key sits at time 0 and says nothing of the duration, so the length is written out.
  // "Once" lets the clip end by itself, which the tests that step past two seconds need.
  return AnimationClip::FromJson(std::string(R"({"wrapMode": ")") + wrapMode + R"(", "length": )" +
                                     std::to_string(length) +
                                     R"(, "curves": [{"path": "", "property": "localScale",
                                     "keys": [{"time": 0, "value": {"x": 1, "y": 1, "z": 1}}]}]})",
                                 "still");
}

class SimpleAnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* object = engine::GameObject::Create("Hero");
    player = object->AddComponent<Animation>();
    player->playAutomatically = false;
    for (const char* name : {"Idle", "Run", "Jump", "Wave"}) player->AddClip(Still(2), name);
    simple = object->AddComponent<SimpleAnimation>();
    simple->target = player;
    // The numbers close each entry: its id, the group PlayRandom draws from, and its weight. Jump
    // has id 5 in group 2 with weight 3.
    simple->animations = {{"idle", "Idle", nullptr, 0, 1, 1},
                          {"run", "Run", nullptr, 3, 1, 1},
                          {"jump", "Jump", nullptr, 5, 2, 3},
                          {"wave", "Wave", nullptr, 6, 2, 1}};
  }

  Animation* player = nullptr;
  SimpleAnimation* simple = nullptr;
};

TEST_F(SimpleAnimationTest, PlayByIdStartsTheEntryAndRemembersIt) {
  EXPECT_EQ(simple->PlayById(42, false), nullptr);
  EXPECT_EQ(simple->CurrentId(), -1);
  engine::AnimationState* state = simple->PlayById(3, false);
  ASSERT_NE(state, nullptr);
  EXPECT_TRUE(player->IsPlaying("Run"));
  EXPECT_EQ(simple->CurrentId(), 3);
  // animLength is the time left, not the full length: 30 frames take 0.5 s off the 2 s.
  EXPECT_FLOAT_EQ(simple->animLength(), 2.0f);
  Step(30);
  EXPECT_NEAR(simple->animLength(), 1.5f, 0.01f);
  // With true a clip that is already running carries on; with false it starts over.
  simple->PlayById(3, true);
  EXPECT_NEAR(simple->animLength(), 1.5f, 0.01f);
  simple->PlayById(3, false);
  EXPECT_FLOAT_EQ(simple->animLength(), 2.0f);
  simple->PlayById(0, false);
  EXPECT_FALSE(player->IsPlaying("Run"));
}

TEST_F(SimpleAnimationTest, RandomPicksInProportionToChance) {
  // The fixed seed makes the draws repeatable. Jump should get 3 / (3 + 1) = 0.75 of them, and
  // 0.04 is about four standard deviations for 2000 draws.
  engine::Random::InitState(21);
  int jumps = 0;
  const int draws = 2000;
  for (int i = 0; i < draws; ++i) {
    simple->Stop();
    simple->PlayRandom(2, SimpleAnimation::Mode::StopPrevious);
    jumps += simple->CurrentId() == 5 ? 1 : 0;
  }
  EXPECT_NEAR(static_cast<double>(jumps) / draws, 0.75, 0.04);
}

TEST_F(SimpleAnimationTest, DiscardNextKeepsTheRunningClip) {
  engine::AnimationState* running = simple->PlayById(0, false);
  simple->PlayRandom(2, SimpleAnimation::Mode::DiscardNext);
  EXPECT_EQ(simple->CurrentState(), running);
  // 130 frames are about 2.17 s, so the clip has ended and the next request is accepted.
  Step(130);
  simple->PlayRandom(2, SimpleAnimation::Mode::DiscardNext);
  EXPECT_TRUE(simple->CurrentId() == 5 || simple->CurrentId() == 6);
  // Group 9 has no entries, so the current state is returned and keeps its place.
  EXPECT_EQ(simple->PlayRandom(9, SimpleAnimation::Mode::StopPrevious), simple->CurrentState());
}

TEST_F(SimpleAnimationTest, StopRewindsAndForgetsTheId) {
  simple->PlayById(3, false);
  simple->Stop();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(simple->CurrentId(), -1);
}

TEST_F(SimpleAnimationTest, SequenceReplaysItsOnlyEntryWheneverThePlayerStops) {
  auto* sequence = player->gameObject()->AddComponent<SequentialAnimation>();
  sequence->target = player;
  sequence->animations = {{"Wave"}};
  Step();
  EXPECT_TRUE(player->IsPlaying("Wave"));
  EXPECT_EQ(sequence->currIndex(), 0);
  // 125 frames pass the two-second end, so Wave can only be playing because the sequence wrapped
  // round to its one entry.
  Step(125);
  EXPECT_TRUE(player->IsPlaying("Wave"));
  EXPECT_EQ(sequence->currState(), player->GetState("Wave"));
}

}  // namespace
