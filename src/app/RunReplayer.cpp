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

RunReplayer::RunReplayer(Recording recording) : endFrame_(recording.endFrame) {
  for (auto& event : recording.events) {
    switch (event.kind) {
      case Recording::Event::Kind::Input:
        inputs_.push_back(std::move(event));
        break;
      case Recording::Event::Kind::Command:
        commands_.push_back(std::move(event));
        break;
      case Recording::Event::Kind::Digest:
        digests_.push_back(std::move(event));
        break;
    }
  }
  engine::Input::SetHeld(true);
  active_ = this;
}

RunReplayer::~RunReplayer() {
  engine::Input::SetHeld(false);
  active_ = nullptr;
}

void RunReplayer::BeforeFrame() {
  const std::uint64_t frame = engine::Time::frameCount();
  for (; nextInput_ < inputs_.size() && inputs_[nextInput_].frame <= frame; ++nextInput_) {
    engine::Input::Replay(inputs_[nextInput_].input);
  }
}

void RunReplayer::AfterFrame() {
  lastFrame_ = engine::Time::frameCount();
  if (diverged_) return;
  if (lastFrame_ > endFrame_) {
    return Diverge(lastFrame_,
                   fmt::format("the run goes on past the recording's end at frame {}", endFrame_));
  }
  for (; nextDigest_ < digests_.size() && digests_[nextDigest_].frame < lastFrame_; ++nextDigest_) {
  }
  if (nextDigest_ == digests_.size() || digests_[nextDigest_].frame != lastFrame_) return;
  const auto difference = GameDigest::Difference(digests_[nextDigest_].value, GameDigest::Take());
  ++nextDigest_;
  if (difference) Diverge(lastFrame_, *difference);
}

void RunReplayer::RunDriverCommands(FrameStepper& frames) {
  DriverCommands commands(frames);
  for (const auto& command : commands_) {
    while (!diverged_ && engine::Time::frameCount() < command.frame) frames.Step();
    if (diverged_ || commands.finished()) break;
    try {
      commands.Run(DriverArguments(command.value));
    } catch (const std::exception& error) {
      // It failed as it did when recorded; the digests tell whether the run went elsewhere.
      engine::Log::Info(fmt::format("[Replay] {} failed: {}", command.value.dump(), error.what()));
    }
  }
  while (!diverged_ && !commands.finished() && engine::Time::frameCount() < endFrame_)
    frames.Step();
  engine::Application::SendPause(true);
  engine::Application::SendQuit();
}

int RunReplayer::Finish(int modeExitCode) {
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
  if (engine::App::Exists()) engine::App::Get().Quit();
}
