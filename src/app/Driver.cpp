/*
 * Serves a session of one JSON answer per input line: Run reads, Execute parses and runs the
 * command, and Answer turns the result into text. Malformed lines and exceptions from commands
 * become failure answers, so the session goes on until the input ends or the commands report that
 * it is finished.
 */
#include "app/Driver.h"

#include <exception>

#include "app/DriverArguments.h"
#include "app/DriverError.h"
#include "app/LineReader.h"
#include "app/RunRecorder.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace {

nlohmann::ordered_json Failure(const std::string& message) {
  return {{"ok", false}, {"error", message}};
}

}  // namespace

void Driver::Run(std::istream& in, std::ostream& out) {
  LineReader reader(in, kMaxLineBytes);
  while (!finished()) {
    const auto line = reader.Next();
    if (!line) break;
    out << (line->tooLong ? Failure("a line longer than 1 MiB is refused").dump()
                          : Answer(line->text))
        << '\n';
    // The sender may be waiting for this answer before it writes its next command.
    out.flush();
  }
  engine::Application::SendPause(true);
  engine::Application::SendQuit();
}

void Driver::Record(const nlohmann::ordered_json& command) {
  auto* recorder = RunRecorder::active();
  const auto name = command.find("cmd");
  // Recording comes before the arguments are checked, so a missing or non-string "cmd" has to be
  // tolerated here.
  if (!recorder || name == command.end() || !name->is_string()) return;
  if (RunRecorder::Replayable(name->get<std::string>())) recorder->Command(command);
}

std::string Driver::Answer(std::string_view line) {
  // Invalid UTF-8 is replaced, since dump would otherwise throw, outside the handlers in Execute.
  return Execute(line).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json Driver::Execute(std::string_view line) {
  if (finished()) return Failure("the session has ended");
  if (!engine::JsonDepth::Within(line)) return Failure("not JSON: nested too deep");
  nlohmann::ordered_json command;
  try {
    command = nlohmann::ordered_json::parse(line);
  } catch (const nlohmann::ordered_json::exception& error) {
    // Syntax errors, and numbers past a double's range (1e309).
    return Failure(std::string("not JSON: ") + error.what());
  }
  if (!command.is_object()) return Failure("a command is a JSON object");
  Record(command);
  bool withLog = false;
  nlohmann::ordered_json answer;
  try {
    const DriverArguments arguments(command);
    withLog = arguments.OptionalFlag("log");
    // `withLog` is set before the capture starts, and a "log" of the wrong type throws while it is
    // still false, so no capture is stopped that was never started.
    if (withLog) log_.StartCapture();
    answer = {{"ok", true}};
    answer.update(commands_.Run(arguments));
  } catch (const DriverError& error) {
    answer = Failure(error.what());
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    answer = Failure(std::string("internal error: ") + error.what());
  } catch (...) {
    engine::Log::Exception(std::current_exception());
    answer = Failure("internal error: an exception of unknown type");
  }
  // After the handlers, so that a failed command returns its log lines too.
  if (withLog) answer["log"] = log_.StopCapture();
  return answer;
}
