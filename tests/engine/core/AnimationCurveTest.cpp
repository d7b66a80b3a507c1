/*
 * Compares curve values with results worked out by hand and checks the JSON form of the keys. Keys
 * are written as time, value, in-tangent and out-tangent; a segment is a cubic shaped by the
 * out-tangent of its left key and the in-tangent of its right one. ExpectSamples evaluates a curve
 * at several times. A default curve, the smooth step from (0, 0) to (1, 1), also serves as the
 * reference in later tests.
 */
#include "engine/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include "engine/core/JsonUtility.h"

namespace {

using engine::AnimationCurve;
using Key = AnimationCurve::Keyframe;

struct Sample {
  float time;
  float expected;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
  for (const Sample& sample : samples) {
    EXPECT_NEAR(curve.Evaluate(sample.time), sample.expected, 1e-5f) << "at " << sample.time;
  }
}

TEST(AnimationCurveTest, DefaultIsTheSmoothStep) {
  const AnimationCurve curve;
  // Steps of 0.125 are exact in binary, so the loop really reaches 1.0 and tests the last key.
  for (float t = 0; t <= 1.0f; t += 0.125f) {
    EXPECT_NEAR(curve.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-5f) << "at " << t;
  }
}

TEST(AnimationCurveTest, TangentsAreSlopesPerUnitOfTime) {
  // Slope 1 at both ends of (0, 0)..(1, 1) is the straight line.
  ExpectSamples(AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}), {{0.25f, 0.25f}, {0.7f, 0.7f}});
  // Leaving at slope 2, arriving flat: 2t − t².
  ExpectSamples(AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}}), {{0.5f, 0.75f}, {0.25f, 0.4375f}});
  // Over a span of 2 a slope of 2 is still the line v = 2t.
  ExpectSamples(AnimationCurve({{0, 0, 2, 2}, {2, 4, 2, 2}}), {{0.5f, 1}, {1.5f, 3}});
}

TEST(AnimationCurveTest, EachSegmentUsesItsOwnKeys) {
  // Up to a peak of 2 at t = 1 and down to 0 at t = 3, flat at every key.
  const AnimationCurve curve({{0, 0, 0, 0}, {1, 2, 0, 0}, {3, 0, 0, 0}});
  // At 2.5 the second segment is three quarters through: the smooth step of 0.75 is 0.84375, and 2
  // * (1 - 0.84375) = 0.3125.
  ExpectSamples(curve, {{0.5f, 1}, {1, 2}, {2, 1}, {2.5f, 0.3125f}});
}

TEST(AnimationCurveTest, HoldsTheEndValuesOutsideTheKeys) {
  // The steep tangents of 5 would show at once if the curve were extended past its keys instead of
  // held.
  const AnimationCurve curve({{0.5f, 2, 5, 5}, {1.5f, -1, 5, 5}});
  ExpectSamples(curve, {{-10, 2}, {0.5f, 2}, {1.5f, -1}, {99, -1}});
  ExpectSamples(AnimationCurve({{1, 7, 3, 3}}), {{0, 7}, {1, 7}, {2, 7}});
  // An explicit empty vector means no keys and evaluates to 0 everywhere, unlike the default
  // constructor, which supplies two keys.
  ExpectSamples(AnimationCurve(std::vector<Key>{}), {{0, 0}, {1, 0}});
}

TEST(AnimationCurveTest, SortsKeysByTime) {
  const AnimationCurve curve({{1, 1, 0, 0}, {0, 0, 0, 0}});
  EXPECT_EQ(curve, AnimationCurve());
}

// JsonUtility reads a top-level object through Fields, so the curve needs a struct around it.
struct Holder {
  AnimationCurve curve;
  template <class F>
  void Fields(F& f) {
    f("curve", curve);
  }
};

TEST(AnimationCurveTest, ReadsAndWritesItsKeysAsJson) {
  // The keys come in reverse order and one has no tangents, so reading must both sort them and
  // fill in zeros.
  const auto holder = engine::JsonUtility::FromJson<Holder>(
      R"({"curve": {"keys": [{"time": 1, "value": 3, "inTangent": -1, "outTangent": 4},
                             {"time": 0, "value": 2}]}})");
  ASSERT_EQ(holder.curve.keys().size(), 2u);
  EXPECT_EQ(holder.curve.keys()[0], (Key{0, 2, 0, 0}));
  EXPECT_EQ(holder.curve.keys()[1], (Key{1, 3, -1, 4}));
  EXPECT_EQ(engine::JsonUtility::ToJson(holder),
            R"({"curve":{"keys":[{"time":0.0,"value":2.0,"inTangent":0.0,"outTangent":0.0},)"
            R"({"time":1.0,"value":3.0,"inTangent":-1.0,"outTangent":4.0}]}})");
  EXPECT_EQ(engine::JsonUtility::FromJson<Holder>(engine::JsonUtility::ToJson(holder)).curve,
            holder.curve);
}

TEST(AnimationCurveTest, KeepsItsValueWithoutAKeysArray) {
  // A curve of the wrong shape is passed over without an exception and leaves the default keys in
  // place.
  for (const char* text : {R"({"curve": 3})", R"({"curve": {}})", R"({"curve": {"keys": 1}})"}) {
    EXPECT_EQ(engine::JsonUtility::FromJson<Holder>(text).curve, AnimationCurve()) << text;
  }
}

}  // namespace
