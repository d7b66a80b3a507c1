/*
 * Streams a run to a file as it happens: the constructor writes the magic line and the header, and
 * later events become lines through WriteLine, which counts the bytes against the bound. Frame
 * times gather in pendingFrames_ and go out as one line with each digest or at the end. In a
 * window, BeforeWindowFrame comes before a frame and AfterFrame after it, since the first numbers
 * the frame to come and the second the one that ran. End closes the recording once; after it
 * WriteLine drops whatever comes.
 */
#include "app/RunRecorder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "app/GameDigest.h"
#include "app/RecordingError.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DeviceClock.h"
#include "framework/Console.h"

namespace {

// Room kept under the bound for the last frame times and the end line.
constexpr std::size_t kEndRoom = 4096;

const char* LifecycleName(engine::WindowEvents::Lifecycle event) {
  using Lifecycle = engine::WindowEvents::Lifecycle;
  return event == Lifecycle::Pause ? "pause" : event == Lifecycle::Resume ? "resume" : "quit";
}

}  // namespace

RunRecorder::RunRecorder(const std::filesystem::path& file, const RecordingHeader& header,
                         std::size_t maxBytes)
    : file_(file), out_(file, std::ios::binary | std::ios::trunc), maxBytes_(maxBytes) {
  // dump without an indent escapes line breaks inside strings, so the header stays on one line
  // whatever its texts hold.
  const std::string head = std::string(Recording::kMagic) + '\n' + header.ToJson().dump() + '\n';
  out_ << head;
  // A buffered write may fail only when flushed, so the flush has to precede the check.
  out_.flush();
  if (!out_) throw RecordingError(fmt::format("cannot write the recording {}", file.string()));
  written_ = head.size();
  injected_ = engine::Input::OnInjected().Subscribe([this](const engine::InputEvent& event) {
    // A move to where the pointer is already changes nothing; the fit policy makes one a frame.
    if (event.kind == engine::InputEvent::Kind::PointerMove &&
        event.point == engine::Input::pendingPointerPosition()) {
      return;
    }
    Write(Recording::Event::Of(engine::Time::frameCount(), event));
  });
  active_ = this;
}

RunRecorder::~RunRecorder() {
  // Input is cut off first, so no event arrives while the recording is being closed. The stream
  // keeps its failed state, so the check after End also catches earlier write errors.
  injected_.Reset();
  active_ = nullptr;
  End();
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

std::int64_t RunRecorder::FrameMicros(double seconds) {
  // A NaN, infinite, zero or negative time becomes 0. Otherwise 0.0166667 seconds gives 16667, and
  // two hours are cut to 3600000000.
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  return std::min<std::int64_t>(std::llround(seconds * 1e6), Recording::kMaxFrameMicros);
}

void RunRecorder::Command(const nlohmann::ordered_json& command) {
  // The copy leaves the caller's command whole; erasing "log" does nothing when it is absent.
  nlohmann::ordered_json kept = command;
  kept.erase("log");
  Write(Recording::Event::Of(engine::Time::frameCount(), Recording::Event::Kind::Command, kept));
}

void RunRecorder::Screen() {
  const glm::ivec2 screen(engine::Input::screenWidth(), engine::Input::screenHeight());
  if (screen == screen_ && engine::Input::screenDpi() == dpi_) return;
  screen_ = screen;
  dpi_ = engine::Input::screenDpi();
  Write(Recording::Event::Of(engine::Time::frameCount(), Recording::Event::Kind::Screen,
                             nlohmann::ordered_json::array({screen.x, screen.y, dpi_})));
}

double RunRecorder::BeforeWindowFrame(double realSeconds) {
  using Kind = Recording::Event::Kind;
  const std::uint64_t frame = engine::Time::frameCount();
  Screen();
  const double real = engine::DeviceClock::RealSeconds();
  // The clock event is written only if the clock was really set, so a replay does not set one that
  // the run did not.
  if (std::abs(engine::DeviceClock::Read() - real) > kMaxClockDrift &&
      engine::DeviceClock::Set(real)) {
    Write(Recording::Event::Of(frame, Kind::Clock, real));
  }
  const std::int64_t micros = FrameMicros(realSeconds);
  // The count is of frames already run, so the first time gathered belongs to the next one: after
  // the digest of frame 60 the list starts at 61.
  if (pendingFrames_.empty()) pendingFrom_ = frame + 1;
  pendingFrames_.push_back(micros);
  // The game must run on the rounded time, because that is what the recording holds; the raw value
  // would let a replay drift from the run.
  return static_cast<double>(micros) / 1e6;
}

bool RunRecorder::Lifecycle(engine::WindowEvents::Lifecycle event) {
  Write(Recording::Event::Of(engine::Time::frameCount(), Recording::Event::Kind::Lifecycle,
                             LifecycleName(event)));
  return true;
}

void RunRecorder::AfterFrame() {
  lastFrame_ = engine::Time::frameCount();
  // The console lives per App, the recording for the whole run: join each App's console.
  if (!logSaved_.active()) {
    logSaved_ =
        Brevon::Console::OnLogSaved().Subscribe([this](const auto& log) { SaveBeside(log); });
  }
  if (lastFrame_ % kDigestFrames != 0) return;
  // The times are cleared only after this call: if the line hits the bound, End still needs them
  // to write them itself.
  WriteLine(PendingFramesLine(lastFrame_));
  pendingFrames_.clear();
  Write(Recording::Event::Of(lastFrame_, Recording::Event::Kind::Digest, GameDigest::Take()));
  out_.flush();
}

void RunRecorder::Write(const Recording::Event& event) {
  WriteLine(Recording::EventLine(event));
}

void RunRecorder::WriteLine(const std::string& line) {
  if (ended_ || line.empty()) return;
  // Counts the line, its line break and the reserved room. With a bound of 10000 and 5900 bytes
  // written, a line of 10 makes 10007, so it is dropped and the recording ends.
  if (maxBytes_ != kUnbounded && written_ + line.size() + 1 + kEndRoom > maxBytes_) {
    engine::Log::Warning(
        fmt::format("[Recording] {} reached its bound of {} bytes: it ends at frame {}",
                    file_.string(), maxBytes_, lastFrame_));
    return End();
  }
  out_ << line << '\n';
  written_ += line.size() + 1;
}

std::string RunRecorder::PendingFramesLine(std::uint64_t last) const {
  // The second test also keeps the unsigned subtraction below from wrapping.
  if (pendingFrames_.empty() || last < pendingFrom_) return {};
  // A time may be waiting for a frame that has not finished. With times for 61 to 65 and `last`
  // 64, four are taken and the line is tagged 64.
  const auto count = std::min<std::size_t>(pendingFrames_.size(), last - pendingFrom_ + 1);
  const std::vector<std::int64_t> times(pendingFrames_.begin(),
                                        pendingFrames_.begin() + static_cast<long>(count));
  return Recording::EventLine(Recording::Event::Of(
      pendingFrom_ + count - 1, Recording::Event::Kind::FrameTimes, nlohmann::ordered_json(times)));
}

void RunRecorder::End() {
  if (ended_) return;
  // Set first, so that the destructor adds no second end line after the bound was reached. The
  // lines below go straight to the stream, into the room WriteLine kept free.
  ended_ = true;
  // Events of this frame may be written already.
  lastFrame_ = std::max(lastFrame_, engine::Time::frameCount());
  const std::string frames = PendingFramesLine(lastFrame_);
  if (!frames.empty()) out_ << frames << '\n';
  out_ << Recording::EndLine(lastFrame_) << '\n';
  out_.flush();
}

void RunRecorder::SaveBeside(const std::filesystem::path& log) {
  // The file is read back through a second stream, which sees only what has been flushed.
  out_.flush();
  std::ifstream in(file_, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The closing lines go into the copy alone; the pending times stay and the recording goes on.
  if (!ended_) {
    const std::string frames = PendingFramesLine(lastFrame_);
    if (!frames.empty()) bytes += frames + '\n';
    bytes += Recording::EndLine(lastFrame_) + '\n';
  }
  const std::filesystem::path copy = std::filesystem::path(log).replace_extension(".oro");
  if (!in || !engine::AtomicFile::Write(copy, bytes)) {
    engine::Log::Error(
        fmt::format("[Recording] Could not save the recording to {}", copy.string()));
    return;
  }
  engine::Log::Info(fmt::format("[Recording] Saved the recording to {}", copy.string()));
}
