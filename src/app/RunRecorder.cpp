#include "app/RunRecorder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "app/GameDigest.h"
#include "app/RecordingError.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "framework/Console.h"

RunRecorder::RunRecorder(const std::filesystem::path& file, const RecordingHeader& header)
    : file_(file), out_(file, std::ios::binary | std::ios::trunc) {
  out_ << Recording::kMagic << '\n' << header.ToJson().dump() << '\n';
  out_.flush();
  if (!out_) throw RecordingError(fmt::format("cannot write the recording {}", file.string()));
  engine::Input::SetObserver([this](const engine::InputEvent& event) {
    Write(Recording::Event::Of(engine::Time::frameCount(), event));
  });
  active_ = this;
}

RunRecorder::~RunRecorder() {
  engine::Input::SetObserver({});
  active_ = nullptr;
  out_ << Recording::EndLine(lastFrame_) << '\n';
  out_.flush();
  if (!out_) {
    engine::Log::Error(fmt::format("[Recording] Could not write the recording {}", file_.string()));
  }
}

bool RunRecorder::Replayable(const std::string& command) {
  static constexpr std::array<const char*, 15> kReplayable{
      "find", "get",       "set", "screens", "profile", "play", "pause", "resume",
      "quit", "timescale", "ad",  "advert",  "console", "open", "clock"};
  return std::find(kReplayable.begin(), kReplayable.end(), command) != kReplayable.end();
}

void RunRecorder::Command(const nlohmann::ordered_json& command) {
  nlohmann::ordered_json kept = command;
  kept.erase("log");
  Write(Recording::Event::Of(engine::Time::frameCount(), Recording::Event::Kind::Command, kept));
}

void RunRecorder::AfterFrame() {
  lastFrame_ = engine::Time::frameCount();
  // The console lives per App, the recording for the whole run: join each App's console.
  if (!logSaved_.active()) {
    logSaved_ =
        Brevon::Console::OnLogSaved().Subscribe([this](const auto& log) { SaveBeside(log); });
  }
  if (lastFrame_ % kDigestFrames != 0) return;
  Write(Recording::Event::Of(lastFrame_, Recording::Event::Kind::Digest, GameDigest::Take()));
  out_.flush();
}

void RunRecorder::Write(const Recording::Event& event) {
  out_ << Recording::EventLine(event) << '\n';
}

void RunRecorder::SaveBeside(const std::filesystem::path& log) {
  out_.flush();
  std::ifstream in(file_, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  bytes += Recording::EndLine(lastFrame_) + '\n';
  const std::filesystem::path copy = std::filesystem::path(log).replace_extension(".oro");
  if (!in || !engine::AtomicFile::Write(copy, bytes)) {
    engine::Log::Error(
        fmt::format("[Recording] Could not save the recording to {}", copy.string()));
    return;
  }
  engine::Log::Info(fmt::format("[Recording] Saved the recording to {}", copy.string()));
}
