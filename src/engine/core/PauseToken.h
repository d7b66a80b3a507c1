#pragma once

#include <cstdint>

namespace engine {

// A hold on game time. While any token is held the time scale is 0; when the last one is
// released, or dies with its owner, game time runs again. Tokens are the time scale's only
// writers, so holds taken in any order (a pause over an advert over a revive offer) never
// leave the game frozen or running by mistake.
class PauseToken {
 public:
  PauseToken() = default;
  PauseToken(const PauseToken&) = delete;
  PauseToken& operator=(const PauseToken&) = delete;
  ~PauseToken() { Release(); }

  // Holding twice is one hold; releasing an unheld token does nothing; with no App running,
  // holding does nothing.
  void Hold();
  void Release();
  bool held() const;

 private:
  // The App generation the hold was taken in; 0 while nothing is held.
  std::uint64_t generation_ = 0;
};

}  // namespace engine
