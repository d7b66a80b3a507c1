#pragma once

#include <cstdint>
#include <string>

namespace Brevon {

// An integer kept scrambled with a random per-value key next to a plain check copy; it reads
// as 0 when the two disagree (edited in memory or in a stored file).
struct CryptoInt {
  std::int32_t k = 0;
  std::int32_t v = 0;
  std::int32_t c = 0;

  CryptoInt() = default;
  CryptoInt(int number);  // NOLINT: converts implicitly, like the plain int it stands for

  int Value() const;
  operator int() const { return Value(); }  // NOLINT
  std::string ToString() const { return std::to_string(Value()); }
  // One more, staying at the largest int.
  CryptoInt& operator++();
  // Whether the scrambled value agrees with its check copy.
  bool IsIntact() const;

  template <class F>
  void Fields(F& f) {
    f("k", k);
    f("v", v);
    f("c", c);
  }
};

}  // namespace Brevon
