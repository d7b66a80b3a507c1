#include "app/ReplayPacer.h"

#include <SDL.h>

#include <cstdio>
#include <thread>

#include "app/RunReplayer.h"
#include "engine/platform/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

// How often a paused replay looks at its keys.
constexpr std::chrono::milliseconds kPausedPoll{15};

// Presses of `key` among the key events waiting, left for the window to take.
int PressesWaiting(SDL_Keycode key) {
  constexpr int kMaxEvents = 64;
  SDL_Event events[kMaxEvents];
  SDL_PumpEvents();
  const int count = SDL_PeepEvents(events, kMaxEvents, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
  int presses = 0;
  for (int index = 0; index < count; ++index) {
    if (events[index].key.keysym.sym == key && !events[index].key.repeat) ++presses;
  }
  return presses;
}

}  // namespace

ReplayPacer::ReplayPacer(engine::Window& window, RunReplayer& replayer)
    : window_(window), replayer_(replayer), due_(Clock::now()) {
  // The game gets none of the replay window's lifecycle: it has its recorded one.
  window_.SetLifecycleFilter([this](engine::WindowEvents::Lifecycle event) {
    if (event == engine::WindowEvents::Lifecycle::Quit) closed_ = true;
    return false;
  });
  std::fprintf(stderr, "replay: Space pauses and resumes, Right steps one frame while paused\n");
}

ReplayPacer::~ReplayPacer() {
  window_.SetLifecycleFilter({});
}

void ReplayPacer::Wait(double seconds) {
  for (;;) {
    const bool step = ReadKeys();
    window_.PollEvents();
    if (closed_) return replayer_.Stop();
    if (!paused_) break;
    if (step) {
      due_ = Clock::now();
      return;
    }
    std::this_thread::sleep_for(kPausedPoll);
  }
  due_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  const auto now = Clock::now();
  if (due_ < now) {
    // Behind: go on from now rather than rush.
    due_ = now;
  } else {
    std::this_thread::sleep_until(due_);
  }
}

bool ReplayPacer::ReadKeys() {
  if (PressesWaiting(SDLK_SPACE) % 2 == 1) {
    paused_ = !paused_;
    std::fprintf(stderr, "replay: %s\n", paused_ ? "paused" : "resumed");
    if (!paused_) due_ = Clock::now();
  }
  return PressesWaiting(SDLK_RIGHT) > 0;
}
