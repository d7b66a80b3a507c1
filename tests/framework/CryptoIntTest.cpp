/*
 * Checks that a CryptoInt counts up to INT_MAX and stays there instead of overflowing, and that
 * changing a field from outside is noticed and makes the value read as 0.
 */
#include "framework/CryptoInt.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Brevon::CryptoInt;

TEST(CryptoIntTest, IncrementCountsAndStopsAtTheLargestInt) {
  for (const int start : {-1, 0, 41, INT_MAX - 1, INT_MAX}) {
    CryptoInt number(start);
    ++number;
    EXPECT_EQ(number.Value(), start == INT_MAX ? INT_MAX : start + 1) << start;
    EXPECT_TRUE(number.IsIntact());
  }
}

TEST(CryptoIntTest, AnEditedCopyFailsItsCheckAndReadsZero) {
  CryptoInt number(12);
  EXPECT_TRUE(number.IsIntact());
  number.c = 13;
  EXPECT_FALSE(number.IsIntact());
  EXPECT_EQ(number.Value(), 0);
}

}  // namespace
