/*
 * Keeps the table of console commands and runs typed lines against it. Registration stores each
 * function behind a callable that takes text pieces; Run splits a line, finds the entry by its
 * first two words, checks the argument count and hands over the rest. The callable then uses the
 * converters at the end, which replace a bad argument with 0 or false, so the command still runs.
 */
#include "framework/ConsoleCommands.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "framework/ConsoleAttribute.h"

namespace Brevon {

namespace {

// The pieces between blanks; adjacent blanks give empty pieces.
std::vector<std::string> SplitAtBlanks(const std::string& line) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t blank = line.find(' ', start);
    // For the last piece blank is npos, and the huge length makes substr take the rest. An empty
    // line gives one empty piece.
    pieces.push_back(line.substr(start, blank - start));
    if (blank == std::string::npos) return pieces;
    start = blank + 1;
  }
}

// Succeeds only when the whole piece is used. For "12a" it fails but has already written 12 to
// value, which is why the callers return a literal 0 then.
template <class T>
bool Parse(const std::string& piece, T& value) {
  const char* end = piece.data() + piece.size();
  const auto result = std::from_chars(piece.data(), end, value);
  return result.ec == std::errc() && result.ptr == end;
}

std::string Usage(const ConsoleCommands::MethodObject& method) {
  return method.space + " " + method.name + " " + method.help;
}

}  // namespace

std::vector<ConsoleCommands::MethodObject>& ConsoleCommands::Registry() {
  // A local static is built on first use, so registrations from other files' static initialisers
  // work in any order.
  static std::vector<MethodObject> registry;
  return registry;
}

std::string ConsoleCommands::Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

void ConsoleCommands::Add(const ConsoleAttribute& attribute, std::string_view function,
                          std::vector<Parameter> parameters,
                          std::function<void(const std::vector<std::string>&)> info) {
  std::string name = attribute.cmdName;
  if (name.empty()) {
    const size_t scope = function.rfind("::");
    // Without a given name, "Brevon::Console::SaveLog" registers as "savelog".
    name = Lower(scope == std::string_view::npos ? function : function.substr(scope + 2));
  }
  std::string help = attribute.cmdhelp;
  if (help.empty()) {
    for (const Parameter& parameter : parameters) {
      help += (help.empty() ? "" : " ") + parameter.name + ":" + parameter.type;
    }
  }
  Registry().push_back({attribute.cmdSpace, std::move(name), std::move(help), std::move(parameters),
                        std::move(info)});
}

const ConsoleCommands::MethodObject* ConsoleCommands::Find(std::string_view space,
                                                           std::string_view name) {
  const std::string lowerSpace = Lower(space);
  const std::string lowerName = Lower(name);
  for (const MethodObject& method : Registry()) {
    // The first registered of two equal commands wins. The pointer goes into the vector and holds
    // only until another command is added.
    if (method.space == lowerSpace && method.name == lowerName) return &method;
  }
  return nullptr;
}

std::string ConsoleCommands::HelpText() {
  if (Registry().empty()) return "No command founded!";
  std::string text = "List of commands:\n";
  for (const MethodObject& method : Registry()) text += Usage(method) + "\n";
  return text;
}

bool ConsoleCommands::Run(const std::string& line) {
  if (Lower(line) == "help") {
    engine::Log::Info(HelpText());
    return true;
  }
  engine::Log::Info("Execute: " + line);
  std::vector<std::string> pieces = SplitAtBlanks(line);
  if (pieces.size() < 2) {
    engine::Log::Info("Nothing to execute!");
    return false;
  }
  const MethodObject* method = Find(pieces[0], pieces[1]);
  if (!method) {
    engine::Log::Info("Command not found!");
    return false;
  }
  pieces.erase(pieces.begin(), pieces.begin() + 2);
  // A command without parameters tolerates extra words, which the resize below drops. Otherwise
  // the count must match, because the callable indexes one piece per parameter.
  if (!method->parameters.empty() && pieces.size() != method->parameters.size()) {
    engine::Log::Info("Mismatched parameters!\n" + Usage(*method));
    return false;
  }
  pieces.resize(method->parameters.size());
  engine::Guarded([&] { method->info(pieces); });
  // True means that the command was called; its function returns nothing that could report
  // success.
  return true;
}

bool ConsoleCommands::ToBool(const std::string& piece) {
  return Lower(piece) == "true";
}

int ConsoleCommands::ToInt(const std::string& piece, const Parameter& parameter) {
  int value = 0;
  // An empty piece counts as 0 without a warning: "Add Gems " with its trailing blank passes one
  // empty argument.
  if (!piece.empty() && !Parse(piece, value)) {
    engine::Log::Warning("Console: " + parameter.name + " must be an int, not \"" + piece +
                         "\"; 0 is used");
    return 0;
  }
  return value;
}

float ConsoleCommands::ToFloat(const std::string& piece, const Parameter& parameter) {
  float value = 0;
  if (!piece.empty() && !Parse(piece, value)) {
    engine::Log::Warning("Console: " + parameter.name + " must be a float, not \"" + piece +
                         "\"; 0 is used");
    return 0;
  }
  return value;
}

}  // namespace Brevon
