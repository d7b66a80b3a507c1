/*
 * Maps command names to handlers that read their arguments, act on the running game and return the
 * fields of the answer. A handler reports bad input or a goal it did not reach by throwing
 * DriverError, which the caller turns into a failure answer. Game time moves only when a handler
 * steps frames: the plain waiting commands do so through StepUntil, while taps, drags and keys are
 * left to the input object, which shares the same FrameStepper. Both kinds pass their answer
 * through WithClock, so the sender learns which frame the game has reached.
 */
#include "app/DriverCommands.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "app/ConsoleRun.h"
#include "app/DriverArguments.h"
#include "app/DriverCondition.h"
#include "app/DriverError.h"
#include "app/GameReport.h"
#include "app/LogCapture.h"
#include "config/InfrastructureConfig.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceClock.h"
#include "engine/render/RenderSystem.h"
#include "framework/Console.h"
#include "screens/ScreenOpener.h"
#include "services/Ad.h"
#include "services/desktop/DesktopSdk.h"

namespace {

// Game seconds one "seconds" command may wait for, and the frames it may take per second
// of game time before time is taken to stand still (time scale 0).
constexpr double kMaxSeconds = 3600;
// If a frame is 1/60 s, 600 frames cover one game second down to a time scale of 0.1.
constexpr double kFramesPerGameSecondLimit = 600;

// Invalid UTF-8 is replaced, so that quoting a value in an error message does not throw an error
// of its own.
std::string Dump(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Registered component types of an object, for messages.
std::string ComponentNames(const engine::GameObject& object) {
  std::string names;
  for (const auto& component : object.components()) {
    const auto* entry = engine::ComponentRegistry::FindFor(*component);
    // Types without a registry entry have no name to show, and destroyed components no longer
    // count as present.
    if (!entry || component->destroyed()) continue;
    names += (names.empty() ? "" : ", ") + entry->name;
  }
  return names.empty() ? "none" : names;
}

}  // namespace

// The keys of the table are the names a sender uses, and CommandNames lists them from here as
// well, so a new entry also appears in the message for an unknown command.
DriverCommands::DriverCommands(FrameStepper& frames)
    : frames_(frames),
      input_(frames, finder_),
      commands_{
          {"frames", &DriverCommands::Frames},
          {"seconds", &DriverCommands::Seconds},
          {"find", &DriverCommands::Find},
          {"tap", &DriverCommands::Tap},
          {"drag", &DriverCommands::Drag},
          {"key", &DriverCommands::Key},
          {"wait", &DriverCommands::Wait},
          {"get", &DriverCommands::Get},
          {"set", &DriverCommands::Set},
          {"screens", &DriverCommands::Screens},
          {"profile", &DriverCommands::Profile},
          {"play", &DriverCommands::Play},
          {"pause", &DriverCommands::Pause},
          {"resume", &DriverCommands::Resume},
          {"quit", &DriverCommands::Quit},
          {"screenshot", &DriverCommands::Screenshot},
          {"timescale", &DriverCommands::TimeScale},
          {"ad", &DriverCommands::Ad},
          {"advert", &DriverCommands::Advert},
          {"console", &DriverCommands::Console},
          {"open", &DriverCommands::Open},
          {"clock", &DriverCommands::Clock},
      } {}

nlohmann::ordered_json DriverCommands::Run(const DriverArguments& arguments) {
  const auto found = commands_.find(arguments.command());
  if (found == commands_.end()) {
    throw DriverError(
        fmt::format("unknown command \"{}\"; commands: {}", arguments.command(), CommandNames()));
  }
  return (this->*found->second)(arguments);
}

bool DriverCommands::finished() const {
  // The game can ask to quit by itself during a frame, which ends the session just as the "quit"
  // command does.
  return quit_ || frames_.app().quitRequested();
}

std::string DriverCommands::CommandNames() const {
  std::string names;
  for (const auto& [name, command] : commands_) names += (names.empty() ? "" : ", ") + name;
  return names;
}

// Steps frames until `done` holds, the limit is reached or the game asks to quit, and returns how
// many were taken. The condition is asked before each step, so one that already holds costs no
// frame. The count does not tell why the loop ended: a condition met by the very last frame also
// returns maxFrames, so callers that care must test it again.
template <class Done>
int DriverCommands::StepUntil(int maxFrames, const Done& done) {
  int frames = 0;
  while (frames < maxFrames && !done() && !frames_.app().quitRequested()) {
    frames_.Step();
    ++frames;
  }
  return frames;
}

// Adds the frame count and the game time after the command has done its work. A time of 1.23456 is
// given as 1.2346.
nlohmann::ordered_json DriverCommands::WithClock(nlohmann::ordered_json answer) {
  answer["frame"] = engine::Time::frameCount();
  // Tenths of a millisecond: the clock's own sums carry rounding noise below that.
  answer["time"] = std::round(engine::Time::time() * 1e4) / 1e4;
  return answer;
}

nlohmann::ordered_json DriverCommands::Frames(const DriverArguments& arguments) {
  const int count = arguments.Count("n", kMaxFrames);
  // The condition never holds, so exactly n frames pass unless the game quits first; n = 0 only
  // reads the clock.
  StepUntil(count, [] { return false; });
  return WithClock(nlohmann::ordered_json::object());
}

nlohmann::ordered_json DriverCommands::Seconds(const DriverArguments& arguments) {
  const double seconds = arguments.Number("s");
  // Written as a negated range so that a NaN, which fails every comparison, is refused too.
  if (!(seconds >= 0 && seconds <= kMaxSeconds)) {
    throw DriverError(fmt::format("seconds: \"s\" must be from 0 to {}", kMaxSeconds));
  }
  // A small margin: sums of 1/60 fall just short of whole seconds.
  const double end = engine::Time::time() + seconds - 1e-9;
  // For 2 seconds the budget is 1201 frames. Without such a limit, a time scale of 0 would keep
  // the loop running for good.
  const int budget = static_cast<int>(std::ceil(seconds * kFramesPerGameSecondLimit)) + 1;
  StepUntil(budget, [end] { return engine::Time::time() >= end; });
  // Falling short because the game quit is no error; falling short with the budget used up is.
  if (engine::Time::time() < end && !frames_.app().quitRequested()) {
    throw DriverError(
        fmt::format("seconds: game time stands still (time scale {})", engine::Time::timeScale()));
  }
  return WithClock(nlohmann::ordered_json::object());
}

nlohmann::ordered_json DriverCommands::Find(const DriverArguments& arguments) {
  ObjectFinder::Query query;
  query.path = arguments.OptionalString("path").value_or("");
  query.name = arguments.OptionalString("name").value_or("");
  query.component = arguments.OptionalString("component").value_or("");
  query.text = arguments.OptionalString("text").value_or("");
  // An empty string counts the same as a missing field, so at least one field must hold text.
  if (query.path.empty() && query.name.empty() && query.component.empty() && query.text.empty()) {
    throw DriverError(R"(find: give "path", "name", "component" or "text")");
  }
  nlohmann::ordered_json objects = nlohmann::ordered_json::array();
  for (engine::GameObject* object : finder_.Find(query)) {
    objects.push_back(finder_.Describe(*object));
  }
  return {{"objects", std::move(objects)}};
}

nlohmann::ordered_json DriverCommands::Tap(const DriverArguments& arguments) {
  return WithClock(input_.Tap(arguments));
}

nlohmann::ordered_json DriverCommands::Drag(const DriverArguments& arguments) {
  return WithClock(input_.Drag(arguments));
}

nlohmann::ordered_json DriverCommands::Key(const DriverArguments& arguments) {
  return WithClock(input_.Key(arguments));
}

nlohmann::ordered_json DriverCommands::Wait(const DriverArguments& arguments) {
  // The nested object is given the name "wait", so that messages about its fields point to this
  // command.
  const DriverCondition condition(DriverArguments(arguments.Object("until"), "wait"), finder_);
  const int budget = arguments.Count("frames", kMaxFrames);
  const int taken = StepUntil(budget, [&] { return condition.Observe().met; });
  // Looked at again because the last frame allowed may be the one that met the condition. The same
  // observation supplies what was seen for the error message. With "frames": 0 the condition is
  // simply tested at once, without a step.
  const auto last = condition.Observe();
  if (!last.met) {
    throw DriverError(fmt::format("wait: {} not met after {} frames; seen: {}",
                                  Dump(arguments.Any("until")), taken, last.seen));
  }
  return WithClock({{"frames", taken}});
}

// Finds the component that "get" and "set" work on: first the object the arguments name, then the
// component of the given type on it. The error begins with the command's own name, as both
// commands share this path, and lists the registered types that the object does have.
engine::Component& DriverCommands::TargetComponent(const DriverArguments& arguments) const {
  engine::GameObject& object = finder_.Target(arguments);
  const std::string type = arguments.String("component");
  engine::Component* component = ObjectFinder::ComponentOf(object, type);
  if (!component) {
    throw DriverError(fmt::format("{}: no {} on {} (it has: {})", arguments.command(), type,
                                  ObjectFinder::PathOf(object), ComponentNames(object)));
  }
  return *component;
}

nlohmann::ordered_json DriverCommands::Get(const DriverArguments& arguments) {
  engine::Component& component = TargetComponent(arguments);
  const std::string field = arguments.String("field");
  auto value = engine::ComponentFields::Get(component, field);
  // An empty result means that the field is unknown, and the message then lists the names that
  // would work.
  if (!value) {
    throw DriverError(fmt::format("get: {} has no field \"{}\" (fields: {})",
                                  arguments.String("component"), field,
                                  fmt::join(engine::ComponentFields::Names(component), ", ")));
  }
  return {{"value", std::move(*value)}};
}

nlohmann::ordered_json DriverCommands::Set(const DriverArguments& arguments) {
  using Result = engine::ComponentFields::SetResult;
  engine::Component& component = TargetComponent(arguments);
  const std::string type = arguments.String("component");
  const std::string field = arguments.String("field");
  const auto& value = arguments.Any("value");
  switch (engine::ComponentFields::Set(component, field, value)) {
    case Result::Done:
      // The field is read back instead of echoing the request, so the answer shows what the
      // component now holds.
      return {{"value", *engine::ComponentFields::Get(component, field)}};
    // The message quotes both the refused value and the one still in place.
    case Result::DidNotFit:
      throw DriverError(fmt::format("set: {} does not fit {}.{} (it stays {})", Dump(value), type,
                                    field, Dump(*engine::ComponentFields::Get(component, field))));
    // Both cases leave the switch for the shared error below it.
    case Result::UnknownField:
    case Result::NotRegistered:
      break;
  }
  throw DriverError(fmt::format("set: {} has no field \"{}\" (fields: {})", type, field,
                                fmt::join(engine::ComponentFields::Names(component), ", ")));
}

nlohmann::ordered_json DriverCommands::Screens(const DriverArguments&) {
  return GameReport::Screens();
}

nlohmann::ordered_json DriverCommands::Profile(const DriverArguments&) {
  return GameReport::Profile();
}

nlohmann::ordered_json DriverCommands::Play(const DriverArguments&) {
  return GameReport::Play();
}

nlohmann::ordered_json DriverCommands::Pause(const DriverArguments&) {
  // Only the event is sent; no frame is stepped here, nor in Resume, so a sender that wants the
  // game to run on must ask for frames itself.
  engine::Application::SendPause(true);
  return nlohmann::ordered_json::object();
}

nlohmann::ordered_json DriverCommands::Resume(const DriverArguments&) {
  engine::Application::SendPause(false);
  return nlohmann::ordered_json::object();
}

nlohmann::ordered_json DriverCommands::Quit(const DriverArguments&) {
  // Only a flag is set, so this command still gets its answer. The driver's loop then sees
  // finished() and sends the pause and quit events.
  quit_ = true;
  return nlohmann::ordered_json::object();
}

nlohmann::ordered_json DriverCommands::Screenshot(const DriverArguments& arguments) {
  const std::string file = arguments.String("file");
  if (!frames_.window()) {
    throw DriverError("screenshot: nothing is drawn headless; run the driver with --window");
  }
  // A window alone is not enough: the render system is asked for a picture only after a frame has
  // been drawn.
  if (!frames_.drawn()) throw DriverError("screenshot: no frame has been drawn yet");
  if (!frames_.app().GetModule<engine::RenderSystem>()->Screenshot(file)) {
    throw DriverError("screenshot: could not write " + file);
  }
  return {{"file", file}};
}

nlohmann::ordered_json DriverCommands::TimeScale(const DriverArguments&) {
  // Read only; the command takes no value to set.
  return {{"value", engine::Time::timeScale()}};
}

nlohmann::ordered_json DriverCommands::Ad(const DriverArguments& arguments) {
  using OrvelNimbra::Desktop::DesktopAds;
  const std::string next = arguments.String("next");
  const auto answer = DesktopAds::Parse(next);
  // Player parses as an answer but names no fixed outcome, so it is refused like an unknown word.
  if (!answer || *answer == DesktopAds::Answer::Player) {
    throw DriverError(fmt::format(
        "ad: unknown outcome \"{}\"; outcomes: rewarded, skipped, failed, unavailable", next));
  }
  auto* sdk = OrvelNimbra::Desktop::DesktopSdk::Installed();
  if (!sdk) throw DriverError("ad: the desktop services SDK is not installed");
  // This sets the outcome in advance and shows no advert itself.
  sdk->ads().SetNext(*answer);
  return {{"next", next}};
}

nlohmann::ordered_json DriverCommands::Advert(const DriverArguments& arguments) {
  const auto name = arguments.OptionalString("place");
  // Without a place nothing is shown, and the answer is the outcome as it stands. A sender can
  // start an advert, step some frames and then ask this way how it ended.
  if (!name) return {{"outcome", *advertOutcome_}};
  const auto places = Infrastructure::Config::AdPlaces().Places();
  const auto found =
      std::find_if(places.begin(), places.end(),
                   [&](const Infrastructure::AdPlace* place) { return place->name == *name; });
  if (found == places.end()) throw DriverError(fmt::format("advert: no ad place \"{}\"", *name));
  // The outcome becomes "pending" before the advert is shown, so that a callback running inside
  // the Show call is not overwritten afterwards.
  Infrastructure::AdPlace& place = **found;
  *advertOutcome_ = "pending";
  // The callback keeps its own copy of the pointer, not `this`, and writes to the string that
  // later "advert" commands read.
  const auto outcome = [answer = advertOutcome_](bool rewarded) {
    *answer = rewarded ? "rewarded" : "not rewarded";
  };
  switch (place.type) {
    // A banner is shown without a callback, so its outcome is settled here at once.
    case Infrastructure::AdType::Banner:
      Infrastructure::Ad::ShowBanner(place);
      *advertOutcome_ = "shown";
      break;
    case Infrastructure::AdType::Rewarded:
      Infrastructure::Ad::ShowRewarded(place, outcome);
      break;
    case Infrastructure::AdType::Interstitial:
      Infrastructure::Ad::ShowInterstitial(place, outcome);
      break;
  }
  // Still "pending" for the other two types unless their callback has already run.
  return {{"place", place.name}, {"outcome", *advertOutcome_}};
}

nlohmann::ordered_json DriverCommands::Console(const DriverArguments& arguments) {
  const auto line = ConsoleRun::ToConsoleLine(arguments.String("line"));
  if (!line) {
    throw DriverError(R"(console: "line" must be "space name args", "space.name args" or "help")");
  }
  // The capture begins just before the command, so the output leaves out what was logged earlier.
  // A command that did not run is no DriverError: the answer says so in "ran" and still carries
  // the lines, which may tell why.
  LogCapture capture;
  const bool ran = Brevon::Console::RunCommand(*line);
  return {{"ran", ran}, {"output", capture.lines()}};
}

nlohmann::ordered_json DriverCommands::Open(const DriverArguments& arguments) {
  const std::string screen = arguments.String("screen");
  if (!ScreenOpener::OpenPopup(screen)) {
    throw DriverError(fmt::format("open: no popup \"{}\" (popups: {})", screen,
                                  fmt::join(ScreenOpener::Names(), ", ")));
  }
  // The opened popup gets one frame before the screens are reported.
  frames_.Step();
  return GameReport::Screens();
}

nlohmann::ordered_json DriverCommands::Clock(const DriverArguments& arguments) {
  using engine::DeviceClock;
  const auto advance = arguments.OptionalNumber("advance");
  const auto set = arguments.OptionalNumber("set");
  if (advance && set) throw DriverError(R"(clock: give "advance" or "set", not both)");
  // With the clock at 1000, "advance": 60 aims at 1060, while "set" is taken as it is. With
  // neither field the target is the present reading, so the command just reports the time.
  const double target = set ? *set : DeviceClock::Read() + advance.value_or(0);
  // A target outside the clock's range is refused, and the message quotes both the target and the
  // limits.
  if (!DeviceClock::Set(target)) {
    throw DriverError(fmt::format("clock: it would read {} s, not from {} to {} s since 1970",
                                  target, DeviceClock::kMinSeconds, DeviceClock::kMaxSeconds));
  }
  return {{"now", DeviceClock::Now()}};
}
