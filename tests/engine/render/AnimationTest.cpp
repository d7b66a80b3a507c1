/*
 * Tests clip playback on a small tree, Hero with Body below it and Face below that, by reading
 * transforms after the clips have acted on them. Clips are parsed from JSON, added to the
 * Animation as named states, and then either sampled at a time set by hand or advanced with Step.
 * The expected values imply frames of 1/60 s, and a newly played state spends its first frame on
 * its starting pose. So N steps move a clip by N - 1 frames, whereas a cross-fade already counts
 * the first one.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "AssetFolder.h"
#include "EngineTest.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/core/PauseToken.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"

using engine::Animation;
using engine::AnimationClip;
using engine::GameObject;
using engine::Transform;
using engine::WrapMode;

namespace {

// Body moves right then up, turns a quarter about y; the face hides at 1 s; the root widens.
constexpr const char* kMove = R"({
  "curves": [
    {"path": "Body", "property": "localPosition", "keys": [
      {"time": 0, "value": {"x": 0, "y": 0, "z": 0}},
      {"time": 1, "value": {"x": 2, "y": 0, "z": 0}},
      {"time": 2, "value": {"x": 2, "y": 4, "z": 0}}]},
    {"path": "Body", "property": "localEulerAngles", "keys": [
      {"time": 0, "value": {"x": 0, "y": 0, "z": 0}},
      {"time": 2, "value": {"x": 0, "y": 90, "z": 0}}]},
    {"path": "Body/Face", "property": "active", "keys": [
      {"time": 0, "value": true}, {"time": 1, "value": false}]},
    {"path": "", "property": "localScale", "keys": [
      {"time": 0, "value": {"x": 1, "y": 1, "z": 1}},
      {"time": 2, "value": {"x": 3, "y": 1, "z": 1}}]}
  ]
})";

// The body held still at a height.
std::string Pose(float height, const char* wrapMode = "Loop") {
  // With a single key the pose is the same at any time, so a test can tell from the height alone
  // which clip is acting. Looping by default keeps the clip playing past its length of 1 s.
  return std::string(R"({"wrapMode": ")") + wrapMode +
         R"(", "length": 1, "curves": [{"path": "Body", "property": "localPosition",
             "keys": [{"time": 0, "value": {"x": 0, "y": )" +
         std::to_string(height) + R"(, "z": 0}}]}]})";
}

std::shared_ptr<AnimationClip> Clip(const std::string& json) {
  auto clip = AnimationClip::FromJson(json, "test clip");
  // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value. A
  // null clip is therefore still passed on.
  EXPECT_NE(clip, nullptr);
  return clip;
}

class AnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Curve paths are relative to the object holding the Animation: "Body/Face" leads to the face,
    // and the empty path is the root itself.
    root = GameObject::Create("Hero");
    body = GameObject::Create("Body", root->transform())->transform();
    face = GameObject::Create("Face", body)->transform();
    animation = root->AddComponent<Animation>();
  }

  float BodyYaw() const { return body->localEulerAngles().y; }

  GameObject* root = nullptr;
  Transform* body = nullptr;
  Transform* face = nullptr;
  Animation* animation = nullptr;
};

TEST_F(AnimationTest, ClipAssetGivesItsStateLengthAndWrapMode) {
  AssetFolder assets;
  assets.Write("Animations/Move", kMove);
  assets.Write("Animations/Wave", Pose(1, "PingPong"));
  auto move = engine::Resources::Load<AnimationClip>("Animations/Move");
  auto wave = engine::Resources::Load<AnimationClip>("Animations/Wave");
  ASSERT_NE(move, nullptr);
  ASSERT_NE(wave, nullptr);
  // Added without a name, so the state takes the last part of the asset path: "Animations/Move"
  // becomes "Move".
  animation->AddClip(move);
  animation->AddClip(wave);

  engine::AnimationState* state = animation->GetState("Move");
  ASSERT_NE(state, nullptr);
  // Without an explicit length the clip ends at its last key.
  EXPECT_FLOAT_EQ(state->length(), 2.0f);
  // The clip names no wrap mode, so this is the default.
  EXPECT_EQ(state->wrapMode, WrapMode::Once);
  ASSERT_NE((*animation)["Wave"], nullptr);
  EXPECT_FLOAT_EQ((*animation)["Wave"]->length(), 1.0f);
  EXPECT_EQ((*animation)["Wave"]->wrapMode, WrapMode::PingPong);
  EXPECT_EQ(animation->GetState("Missing"), nullptr);

  state->time = 0.5f;
  // Half a second into a clip of 2 s is 0.25.
  EXPECT_FLOAT_EQ(state->normalizedTime(), 0.25f);
}

// A wrap mode and a raw time, followed by the whole pose expected from them.
struct SampleCase {
  WrapMode wrapMode;
  float time;
  glm::vec3 bodyPosition;
  float bodyYaw;
  bool faceActive;
  float rootWidth;
};

TEST_F(AnimationTest, SamplesKeysLinearlyUnderEachWrapMode) {
  // The clip lasts 2 s. At 0.5 the body is half way to x = 2, has turned 90 * 0.25 = 22.5 degrees,
  // and the root is 1 + 2 * 0.25 = 1.5 wide. Loop takes 2.5 to 0.5 and -0.5 to 1.5. PingPong runs
  // back after 2 s, so 2.5 becomes 1.5, and 4.5 is 0.5 into its second round trip. Once and
  // ClampForever both hold the end at 5. The face's flag isn't blended: it switches exactly at its
  // key.
  const SampleCase cases[] = {
      {WrapMode::Once, 0.0f, {0, 0, 0}, 0.0f, true, 1.0f},
      {WrapMode::Once, 0.5f, {1, 0, 0}, 22.5f, true, 1.5f},
      {WrapMode::Once, 1.0f, {2, 0, 0}, 45.0f, false, 2.0f},
      {WrapMode::Once, 1.5f, {2, 2, 0}, 67.5f, false, 2.5f},
      {WrapMode::Once, 5.0f, {2, 4, 0}, 90.0f, false, 3.0f},
      {WrapMode::ClampForever, 5.0f, {2, 4, 0}, 90.0f, false, 3.0f},
      {WrapMode::Loop, 2.5f, {1, 0, 0}, 22.5f, true, 1.5f},
      {WrapMode::Loop, -0.5f, {2, 2, 0}, 67.5f, false, 2.5f},
      {WrapMode::PingPong, 2.5f, {2, 2, 0}, 67.5f, false, 2.5f},
      {WrapMode::PingPong, 4.5f, {1, 0, 0}, 22.5f, true, 1.5f},
  };
  animation->AddClip(Clip(kMove), "Move");
  ASSERT_TRUE(animation->Play("Move"));
  engine::AnimationState* state = animation->GetState("Move");
  for (const SampleCase& sample : cases) {
    SCOPED_TRACE(testing::Message()
                 << "wrap " << static_cast<int>(sample.wrapMode) << " at " << sample.time);
    state->wrapMode = sample.wrapMode;
    state->time = sample.time;
    // Applies the pose for the time just set; no frame passes, so the time doesn't move on.
    animation->Sample();
    EXPECT_NEAR(glm::distance(body->localPosition(), sample.bodyPosition), 0.0f, 1e-4f);
    EXPECT_NEAR(BodyYaw(), sample.bodyYaw, 1e-2f);
    EXPECT_EQ(face->gameObject()->activeSelf(), sample.faceActive);
    EXPECT_NEAR(root->transform()->localScale().x, sample.rootWidth, 1e-4f);
  }
}

// The second key is a quarter turn about y, as sin 45 and cos 45 degrees are both 0.7071068. Half
// way there is 45 degrees.
TEST_F(AnimationTest, QuaternionKeysTurnAlongTheShortestArc) {
  animation->AddClip(Clip(R"({"curves": [{"path": "Body", "property": "localRotation", "keys": [
      {"time": 0, "value": {"x": 0, "y": 0, "z": 0, "w": 1}},
      {"time": 1, "value": {"x": 0, "y": 0.7071068, "z": 0, "w": 0.7071068}}]}]})"),
                     "Turn");
  animation->Play("Turn");
  animation->GetState("Turn")->time = 0.5f;
  animation->Sample();
  EXPECT_NEAR(BodyYaw(), 45.0f, 1e-2f);
}

TEST_F(AnimationTest, PlayingStatesAdvanceWithGameTimeAndSpeed) {
  animation->AddClip(Clip(kMove), "Move");
  animation->Play("Move");
  animation->GetState("Move")->speed = 2;
  // The first pass shows the start; each later one advances a frame at twice the speed.
  Step(16);
  // 15 advancing frames at double speed make 15 * 2 / 60 = 0.5 s, half way to x = 2.
  EXPECT_NEAR(body->localPosition().x, 1.0f, 1e-3f);

  engine::PauseToken pause;
  // While the token is held game time stands still, so 30 frames must leave the pose as it was.
  pause.Hold();
  Step(30);
  EXPECT_NEAR(body->localPosition().x, 1.0f, 1e-3f);
  pause.Release();

  // A Once clip shows its last pose, then stops and rewinds.
  Step(60);
  // From 0.5 s, 60 frames at double speed add 2 s and pass the end at 2 s.
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_NEAR(body->localPosition().y, 4.0f, 1e-4f);
  // Only the state's time goes back to zero; the body stays at the height of the last key.
  EXPECT_FLOAT_EQ(animation->GetState("Move")->time, 0.0f);
}

TEST_F(AnimationTest, PlayByNameStopsTheOtherClip) {
  animation->AddClip(Clip(Pose(1)), "Idle");
  animation->AddClip(Clip(Pose(3)), "Jump");
  ASSERT_TRUE(animation->Play("Idle"));
  Step(10);
  EXPECT_TRUE(animation->IsPlaying("Idle"));
  EXPECT_FLOAT_EQ(body->localPosition().y, 1.0f);

  ASSERT_TRUE(animation->Play("Jump"));
  // Checked before another Step: Play stops and rewinds the other clip at once, while the new pose
  // only shows with the next frame.
  EXPECT_FALSE(animation->IsPlaying("Idle"));
  EXPECT_FLOAT_EQ(animation->GetState("Idle")->time, 0.0f);
  EXPECT_TRUE(animation->IsPlaying("Jump"));
  Step();
  EXPECT_FLOAT_EQ(body->localPosition().y, 3.0f);

  // An unknown name returns false, is named in the log and leaves the running clip alone.
  EXPECT_FALSE(animation->Play("Missing"));
  EXPECT_TRUE(Logged("Missing"));
  EXPECT_TRUE(animation->IsPlaying("Jump"));
}

TEST_F(AnimationTest, PlayKeepsTheTimeOfARunningClipAndStopRewinds) {
  animation->AddClip(Clip(Pose(1)), "Idle");
  animation->Play("Idle");
  Step(30);
  engine::AnimationState* idle = animation->GetState("Idle");
  const float time = idle->time;
  // 29 advancing frames come to about 0.48 s.
  EXPECT_GT(time, 0.4f);
  // Playing a clip that already runs must not restart it.
  animation->Play("Idle");
  EXPECT_FLOAT_EQ(idle->time, time);

  // Unlike Stop, Rewind resets the time and lets the clip play on.
  animation->Rewind("Idle");
  EXPECT_FLOAT_EQ(idle->time, 0.0f);
  EXPECT_TRUE(animation->isPlaying());

  // Moves the time off zero again, so that the rewinding done by Stop can be seen.
  Step(10);
  animation->Stop();
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_FLOAT_EQ(idle->time, 0.0f);
  // A stopped state must not advance, however many frames pass.
  Step(10);
  EXPECT_FLOAT_EQ(idle->time, 0.0f);
}

TEST_F(AnimationTest, CrossFadeBlendsThenStopsTheOldClip) {
  animation->AddClip(Clip(Pose(0)), "Idle");
  animation->AddClip(Clip(Pose(2)), "Jump");
  animation->Play("Idle");
  ASSERT_TRUE(animation->CrossFade("Jump", 0.5f));
  Step(15);
  EXPECT_TRUE(animation->IsPlaying("Idle"));
  EXPECT_TRUE(animation->IsPlaying("Jump"));
  // The fade of 0.5 s takes 30 frames, so 15 of them give a weight of 0.5. The body then stands at
  // 0 * 0.5 + 2 * 0.5 = 1.
  EXPECT_NEAR(animation->GetState("Jump")->weight, 0.5f, 1e-3f);
  EXPECT_NEAR(body->localPosition().y, 1.0f, 1e-3f);

  // Brings the total to 31 frames, one past the end of the fade, so rounding can't leave it
  // unfinished.
  Step(16);
  EXPECT_FALSE(animation->IsPlaying("Idle"));
  EXPECT_FLOAT_EQ(animation->GetState("Jump")->weight, 1.0f);
  EXPECT_FLOAT_EQ(body->localPosition().y, 2.0f);
}

TEST_F(AnimationTest, CrossFadeTurnsTheShortWayWhateverTheQuaternionSign) {
  // The quarter turn is stored with a negative w; blended half way with no turn it is 45 degrees.
  animation->AddClip(Clip(R"({"wrapMode": "Loop", "length": 1, "curves": [{"path": "Body",
      "property": "localRotation", "keys": [{"time": 0, "value": {"x": 0, "y": 0, "z": 0, "w": 1}}]}]})"),
                     "Still");
  // A quaternion and its negative are the same rotation, yet blending this one with the identity
  // as it stands goes the long way round and ends at -135 degrees. The sign has to be flipped
  // first to arrive at 45.
  animation->AddClip(Clip(R"({"wrapMode": "Loop", "length": 1, "curves": [{"path": "Body",
      "property": "localRotation", "keys": [
        {"time": 0, "value": {"x": 0, "y": -0.7071068, "z": 0, "w": -0.7071068}}]}]})"),
                     "Turned");
  animation->Play("Still");
  animation->CrossFade("Turned", 0.5f);
  Step(15);
  EXPECT_NEAR(BodyYaw(), 45.0f, 0.1f);
}

TEST_F(AnimationTest, MissingAndDestroyedTargetsAreSkipped) {
  // No object is called "Tail", so that curve has no target; the curve for the face must still
  // work.
  animation->AddClip(Clip(R"({"wrapMode": "Loop", "curves": [
      {"path": "Tail", "property": "localScale", "keys": [{"time": 0, "value": {"x": 2, "y": 2, "z": 2}}]},
      {"path": "Body/Face", "property": "localPosition", "keys": [
        {"time": 0, "value": {"x": 0, "y": 0, "z": 0}}, {"time": 1, "value": {"x": 1, "y": 0, "z": 0}}]}]})"),
                     "Wag");
  animation->Play("Wag");
  Step(6);
  EXPECT_GT(face->localPosition().x, 0.0f);
  // From here on `face` points to a destroyed object and must not be used. The clip still has a
  // curve for it, which the next frames have to pass over.
  engine::DestroyImmediate(face->gameObject());
  Step(6);
  EXPECT_TRUE(animation->isPlaying());
}

TEST_F(AnimationTest, PrefabPlaysItsDefaultClipAutomatically) {
  AssetFolder assets;
  assets.Write("Animations/Idle", Pose(1));
  assets.Write("Animations/Jump", Pose(3));
  assets.Write("Game/Dancer", R"({
    "name": "Dancer",
    "components": [{"type": "Animation", "clip": "Animations/Idle", "clips": ["Animations/Jump"]}],
    "children": [{"name": "Body"}]
  })");
  GameObject* dancer = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Game/Dancer"));
  ASSERT_NE(dancer, nullptr);
  auto* dance = dancer->GetComponent<Animation>();
  ASSERT_NE(dance, nullptr);
  // The default clip counts as a state beside the one listed under "clips".
  EXPECT_EQ(dance->states().size(), 2u);
  // True straight after instantiation, with neither a Play call nor a frame in between.
  EXPECT_TRUE(dance->IsPlaying("Idle"));
  Step();
  EXPECT_FLOAT_EQ(dancer->transform()->Find("Body")->localPosition().y, 1.0f);
  ASSERT_TRUE(dance->Play("Jump"));
  Step();
  EXPECT_FLOAT_EQ(dancer->transform()->Find("Body")->localPosition().y, 3.0f);
}

// `reason` is a fragment the logged error must contain, not the full message.
struct BadClip {
  const char* json;
  const char* reason;
};

TEST_F(AnimationTest, MalformedClipsLoadNothingAndSayWhy) {
  // The clips are otherwise well formed where it matters: the unknown property has valid keys, and
  // the rotation has all four numbers but no length, so it stands for no rotation.
  const BadClip cases[] = {
      {"[1, 2]", "not a JSON object"},
      {"{", "not a JSON object"},
      {R"({"wrapMode": "Sometimes"})", "wrapMode"},
      {R"({"length": -1})", "length"},
      {R"({"curves": {}})", "curves"},
      {R"({"curves": [{"property": "colour", "keys": [{"time": 0, "value": 1}]}]})",
       "unknown property \"colour\""},
      {R"({"curves": [{"property": "localScale", "keys": []}]})", "keys"},
      {R"({"curves": [{"property": "localScale", "keys": [{"time": 0, "value": {"x": 1}}]}]})",
       "\"y\" must be a number"},
      {R"({"curves": [{"property": "active", "keys": [{"time": -1, "value": true}]}]})",
       "negative"},
      {R"({"curves": [{"property": "active", "keys": [{"time": 0, "value": 1}]}]})",
       "true or false"},
      {R"({"curves": [{"property": "localRotation", "keys": [
          {"time": 0, "value": {"x": 0, "y": 0, "z": 0, "w": 0}}]}]})",
       "zero"},
  };
  for (const BadClip& bad : cases) {
    SCOPED_TRACE(bad.json);
    // Cleared for each clip, so that the count below covers this one alone.
    logs.clear();
    ExpectError(bad.reason);
    EXPECT_EQ(AnimationClip::FromJson(bad.json, "Animations/Bad"), nullptr);

    // Exactly one error per clip: loading must not go on to report further ones.
    ASSERT_EQ(LoggedAt(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(Logged(bad.reason)) << logs.front().message;
    // The message must also carry the name given to FromJson, so the asset at fault can be found.
    EXPECT_TRUE(Logged("Animations/Bad"));
  }
}

}  // namespace
