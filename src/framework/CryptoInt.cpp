/*
 * Each number is stored scrambled under its own random key together with a plain copy, and every
 * read unscrambles the first and compares it with the second.
 */
#include "framework/CryptoInt.h"

#include <chrono>
#include <limits>
#include <random>

namespace Brevon {

namespace {

// Unsigned arithmetic lets the sum wrap, which would be undefined for signed values. Number 5 with
// key 3 gives 5 ^ 3 = 6, plus 3 is 9; back, 9 - 3 = 6 and 6 ^ 3 = 5.
std::uint32_t Scramble(std::uint32_t number, std::uint32_t key) {
  return (number ^ key) + key;
}
std::uint32_t Unscramble(std::uint32_t value, std::uint32_t key) {
  return (value - key) ^ key;
}

std::int32_t DrawKey() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  std::mt19937 generator(static_cast<std::uint32_t>(ticks));
  std::uniform_int_distribution<std::int32_t> range(std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max() - 1);
  // A zero key is drawn again, as it would leave the number unscrambled.
  std::int32_t key = 0;
  while (key == 0) key = range(generator);
  return key;
}

}  // namespace

CryptoInt::CryptoInt(int number) : k(DrawKey()), c(number) {
  v = static_cast<std::int32_t>(
      Scramble(static_cast<std::uint32_t>(number), static_cast<std::uint32_t>(k)));
}

int CryptoInt::Value() const {
  return IsIntact() ? c : 0;
}

bool CryptoInt::IsIntact() const {
  return static_cast<std::int32_t>(
             Unscramble(static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(k))) == c;
}

// Builds a whole new value, so the key changes with each step; a value that disagrees with its
// copy counts as 0 and becomes 1.
CryptoInt& CryptoInt::operator++() {
  const int number = Value();
  return *this = CryptoInt(number == std::numeric_limits<int>::max() ? number : number + 1);
}

}  // namespace Brevon
