#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Brevon {

struct ConsoleAttribute;

// The console's command registry, filled by CONSOLE_COMMAND before the game starts, and the
// command line: a line is split at blanks and its arguments converted by type, nothing in it
// is ever evaluated.
class ConsoleCommands {
 public:
  struct Parameter {
    std::string name;
    std::string type;
  };
  struct MethodObject {
    std::string space;
    std::string name;
    std::string help;
    std::vector<Parameter> parameters;
    // Converts the arguments (as many as parameters) and calls the function.
    std::function<void(const std::vector<std::string>&)> info;
  };

  static const std::vector<MethodObject>& methods() { return Registry(); }
  // The command a space and name (any letter case) stand for, or null.
  static const MethodObject* Find(std::string_view space, std::string_view name);
  // "List of commands:\n" and one "space name help\n" per command.
  static std::string HelpText();
  // Logs "Execute: " and the line, then runs it or logs why not; true when a command ran.
  static bool Run(const std::string& line);

  static std::string Lower(std::string_view text);

  template <class... Args>
  static bool Register(const ConsoleAttribute& attribute, std::string_view function,
                       void (*call)(Args...), std::vector<std::string> parameterNames);

 private:
  static std::vector<MethodObject>& Registry();
  static void Add(const ConsoleAttribute& attribute, std::string_view function,
                  std::vector<Parameter> parameters,
                  std::function<void(const std::vector<std::string>&)> info);

  template <class T>
  static const char* TypeName();
  // The argument as the parameter's type; a piece that is not one gives 0 (or false) and a
  // warning naming the parameter.
  template <class T>
  static T Convert(const std::string& piece, const Parameter& parameter);
  static bool ToBool(const std::string& piece);
  static int ToInt(const std::string& piece, const Parameter& parameter);
  static float ToFloat(const std::string& piece, const Parameter& parameter);
};

template <class T>
const char* ConsoleCommands::TypeName() {
  if constexpr (std::is_same_v<T, bool>) return "bool";
  if constexpr (std::is_same_v<T, int>) return "int";
  if constexpr (std::is_same_v<T, float>) return "float";
  return "string";
}

template <class T>
T ConsoleCommands::Convert(const std::string& piece, const Parameter& parameter) {
  if constexpr (std::is_same_v<T, bool>) return ToBool(piece);
  if constexpr (std::is_same_v<T, int>) return ToInt(piece, parameter);
  if constexpr (std::is_same_v<T, float>) return ToFloat(piece, parameter);
  if constexpr (std::is_same_v<T, std::string>) return piece;
}

template <class... Args>
bool ConsoleCommands::Register(const ConsoleAttribute& attribute, std::string_view function,
                               void (*call)(Args...), std::vector<std::string> parameterNames) {
  using Values = std::tuple<std::decay_t<Args>...>;
  static_assert(
      ((std::is_same_v<std::decay_t<Args>, bool> || std::is_same_v<std::decay_t<Args>, int> ||
        std::is_same_v<std::decay_t<Args>, float> ||
        std::is_same_v<std::decay_t<Args>, std::string>)&&...),
      "console commands take bool, int, float or std::string");
  std::vector<Parameter> parameters{{{}, TypeName<std::decay_t<Args>>()}...};
  for (size_t i = 0; i < parameters.size(); ++i) {
    parameters[i].name =
        i < parameterNames.size() ? parameterNames[i] : fmt::format("arg{}", i + 1);
  }
  auto info = [call, parameters](const std::vector<std::string>& pieces) {
    [&]<size_t... I>(std::index_sequence<I...>) {
      Values values{Convert<std::tuple_element_t<I, Values>>(pieces[I], parameters[I])...};
      std::apply(call, std::move(values));
    }
    (std::index_sequence_for<Args...>());
  };
  Add(attribute, function, std::move(parameters), std::move(info));
  return true;
}

}  // namespace Brevon
