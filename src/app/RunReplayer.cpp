/*
 * Splits a recording by kind of event, then plays it against the engine's frame count. BeforeFrame
 * feeds the events that are due, FrameSeconds gives the length of the coming frame, and AfterFrame
 * compares the game's digest with the recorded one. The cursors into the lists only move forward,
 * so each list has to be in frame order. Diverge and Stop set the flags that end both run loops,
 * and Finish turns those flags into the exit code.
 */
#include "app/RunReplayer.h"

#include <fmt/format.h>

#include <cstdio>
#include <exception>

#include "app/DriverArguments.h"
#include "app/DriverCommands.h"
#include "app/FrameStepper.h"
#include "app/GameDigest.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"

RunReplayer::RunReplayer(Recording recording) : endFrame_(recording.endFrame) {
  for (auto& event : recording.events) {
    switch (event.kind) {
      case Recording::Event::Kind::Command:
        commands_.push_back(std::move(event));
        break;
      case Recording::Event::Kind::Digest:
        digests_.push_back(std::move(event));
        break;
      case Recording::Event::Kind::FrameTimes:
        KeepFrameTimes(event);
        break;
      default:
        applied_.push_back(std::move(event));
    }
  }
  // Held from here until the destructor. The destructor clears `active_` whichever replayer set
  // it, so only one may live at a time.
  engine::Input::SetHeld(true);
  active_ = this;
}

RunReplayer::~RunReplayer() {
  engine::Input::SetHeld(false);
  active_ = nullptr;
}

void RunReplayer::KeepFrameTimes(const Recording::Event& event) {
  // The values end with the frame the event is stamped with: 60 values at frame 120 fill slots 60
  // to 119, the times of frames 61 to 120.
  const std::size_t first = event.frame - event.value.size();
  // Slots no event fills keep -1, which FrameSeconds takes as not recorded.
  if (frameSeconds_.size() < event.frame) frameSeconds_.resize(event.frame, -1);
  for (std::size_t index = 0; index < event.value.size(); ++index) {
    // Recorded as whole microseconds: 16667 becomes 0.016667 seconds.
    frameSeconds_[first + index] =
        static_cast<double>(event.value[index].get<std::int64_t>()) / 1e6;
  }
}

void RunReplayer::ApplyStartScreen() {
  for (const auto& event : applied_) {
    // Relies on frame order: past frame 0 no start screen can follow.
    if (event.frame > 0) return;
    // Applied again in its turn, which changes nothing.
    if (event.kind == Recording::Event::Kind::Screen) return Apply(event);
  }
}

void RunReplayer::BeforeFrame() {
  const std::uint64_t frame = engine::Time::frameCount();
  // An event stamped N is applied once N frames have run, before frame N + 1; several with the
  // same stamp go in recorded order.
  for (; nextApplied_ < applied_.size() && applied_[nextApplied_].frame <= frame; ++nextApplied_) {
    Apply(applied_[nextApplied_]);
  }
  // A window showing the replay publishes its own size; the recorded one holds.
  if (screen_) Apply(*screen_);
}

void RunReplayer::Apply(const Recording::Event& event) {
  using Kind = Recording::Event::Kind;
  switch (event.kind) {
    case Kind::Screen:
      // Kept so that BeforeFrame can set it again ahead of each later frame.
      screen_ = event;
      engine::Input::SetScreen(event.value[0].get<int>(), event.value[1].get<int>(),
                               event.value[2].get<float>());
      break;
    case Kind::Lifecycle:
      if (event.value == "quit") {
        engine::Application::Quit();
      } else {
        engine::Application::SendPause(event.value == "pause");
      }
      break;
    case Kind::Clock:
      engine::DeviceClock::Set(event.value.get<double>());
      break;
    default:
      engine::Input::Replay(event.input);
  }
}

double RunReplayer::FrameSeconds() const {
  const std::uint64_t frame = engine::Time::frameCount();
  // The frame count before a frame is the index of that frame's time, so slot 0 belongs to frame
  // 1.
  if (frame < frameSeconds_.size() && frameSeconds_[frame] >= 0) return frameSeconds_[frame];
  return FrameStepper::kFrameSeconds;
}

void RunReplayer::AfterFrame() {
  lastFrame_ = engine::Time::frameCount();
  if (diverged_) return;
  // Checked before the digests, so an overrun is reported as such even when no digest is left.
  if (lastFrame_ > endFrame_) {
    return Diverge(lastFrame_,
                   fmt::format("the run goes on past the recording's end at frame {}", endFrame_));
  }
  for (; nextDigest_ < digests_.size() && digests_[nextDigest_].frame < lastFrame_; ++nextDigest_) {
  }
  // Frames without a digest pass unchecked, so a difference shows at the next frame that has one.
  if (nextDigest_ == digests_.size() || digests_[nextDigest_].frame != lastFrame_) return;
  const auto difference = GameDigest::Difference(digests_[nextDigest_].value, GameDigest::Take());
  ++nextDigest_;
  if (difference) Diverge(lastFrame_, *difference);
}

void RunReplayer::RunDriverCommands(FrameStepper& frames) {
  DriverCommands commands(frames);
  // Frames are stepped up to the command's own frame first. A command may step frames itself, in
  // which case the next one can find its frame already reached and run at once.
  for (const auto& command : commands_) {
    while (!ended() && engine::Time::frameCount() < command.frame) frames.Step();
    if (ended() || commands.finished()) break;
    try {
      commands.Run(DriverArguments(command.value));
    } catch (const std::exception& error) {
      // It failed as it did when recorded; the digests tell whether the run went elsewhere.
      engine::Log::Info(fmt::format("[Replay] {} failed: {}", command.value.dump(), error.what()));
    }
  }
  while (!ended() && !commands.finished() && engine::Time::frameCount() < endFrame_) frames.Step();
  // Reached after a divergence or a stop too, as both loops just fall through to here.
  engine::Application::SendPause(true);
  engine::Application::SendQuit();
}

void RunReplayer::RunLaunchFrames(FrameStepper& frames) {
  while (!ended() && !frames.app().quitRequested() && engine::Time::frameCount() < endFrame_) {
    frames.Step();
  }
}

void RunReplayer::Stop() {
  stopped_ = true;
  if (engine::App::Exists()) engine::App::Get().Quit();
}

int RunReplayer::Finish(int modeExitCode) {
  // A replay stopped early has not reached the end frame, so it must return before the check below
  // would call that a divergence.
  if (stopped_ && !diverged_) {
    std::fprintf(stderr, "replay: stopped at frame %llu of %llu, %zu digests matched\n",
                 static_cast<unsigned long long>(lastFrame_),
                 static_cast<unsigned long long>(endFrame_), nextDigest_);
    return modeExitCode;
  }
  // With a recording of 120 frames, a run that ended at 90 diverges here and returns 3.
  if (!diverged_ && lastFrame_ != endFrame_) {
    Diverge(lastFrame_, fmt::format("the run ended, the recording goes on to frame {}", endFrame_));
  }
  if (diverged_) return 3;
  std::fprintf(stderr, "replay: %llu frames, %zu digests matched\n",
               static_cast<unsigned long long>(lastFrame_), digests_.size());
  return modeExitCode;
}

void RunReplayer::Diverge(std::uint64_t frame, const std::string& what) {
  diverged_ = true;
  std::printf("replay diverged at frame %llu: %s\n", static_cast<unsigned long long>(frame),
              what.c_str());
  std::fflush(stdout);
  // Finish can get here after the run's App is gone, hence the test.
  if (engine::App::Exists()) engine::App::Get().Quit();
}
