/*
 * Checks the static helpers of CommonEx: conversions from text with a fallback, path and
 * byte-order-mark handling, rounding, and picks from collections that may be empty or null.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "framework/CommonEx.h"

using Brevon::CommonEx;

namespace {

TEST(CommonExTest, TextConversions) {
  EXPECT_EQ(CommonEx::ToInt("42"), 42);
  EXPECT_EQ(CommonEx::ToInt(" -7 "), -7);
  // Trailing letters spoil the whole number, so the fallback 5 comes back and not the leading 12.
  EXPECT_EQ(CommonEx::ToInt("12abc", 5), 5);
  EXPECT_EQ(CommonEx::ToInt("", 3), 3);
  EXPECT_FLOAT_EQ(CommonEx::ToFloat("2.5"), 2.5f);
  EXPECT_FLOAT_EQ(CommonEx::ToFloat("x", 1.5f), 1.5f);
  EXPECT_TRUE(CommonEx::ToBoolean("True"));
  EXPECT_FALSE(CommonEx::ToBoolean("yes"));
  EXPECT_EQ(CommonEx::PreparePath("a\\b\\c", true), "a/b/c/");
  EXPECT_EQ(CommonEx::PreparePath("a/b/", true), "a/b/");
  EXPECT_EQ(CommonEx::GetWithoutBOM("\xEF\xBB\xBF{}"), "{}");
  // The literal is split because a hex escape takes in every hex digit that follows, and a and b
  // are such digits.
  EXPECT_EQ(CommonEx::GetBytes("\xEF\xBB\xBF"
                               "ab")
                .size(),
            2u);
  EXPECT_TRUE(CommonEx::HasContent("abc", 3));
  EXPECT_FALSE(CommonEx::HasContent("ab", 3));
}

TEST(CommonExTest, RoundingHalvesToEven) {
  // A half goes to its even neighbour, so 1.5 and 2.5 both give 2; 2.6 is no half and gives 3.
  const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-1.5f, -2}, {2.6f, 3}};
  for (const auto& [number, rounded] : cases) EXPECT_EQ(CommonEx::ToInt(number), rounded) << number;
}

TEST(CommonExTest, Collections) {
  const std::vector<int> one{9};
  engine::Random::InitState(5);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(CommonEx::RandomOne(one), 9);
  EXPECT_EQ(CommonEx::RandomOne(std::vector<int>{}, -1), -1);
  EXPECT_EQ(CommonEx::LastOne(std::vector<int>{1, 2}), 2);
  EXPECT_EQ(CommonEx::LastOne(std::vector<int>{}), 0);
  EXPECT_EQ(CommonEx::LastIndex(one), 0);
  EXPECT_FALSE(CommonEx::HasItem<std::vector<int>>(nullptr));
  EXPECT_TRUE(CommonEx::IsNullOrEmpty<std::vector<int>>(nullptr));
}

}  // namespace
