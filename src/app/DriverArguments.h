#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// The fields of one driver command, read by type; a field that is missing where required, or
// holds the wrong type, throws DriverError naming the command and the field.
class DriverArguments {
 public:
  explicit DriverArguments(const nlohmann::ordered_json& command);
  // The fields of an object nested in a command, named as `name` in messages.
  DriverArguments(const nlohmann::ordered_json& fields, std::string name);

  const std::string& command() const { return name_; }
  bool Has(std::string_view field) const { return json_.contains(field); }

  const nlohmann::ordered_json& Any(std::string_view field) const;
  std::string String(std::string_view field) const;
  std::optional<std::string> OptionalString(std::string_view field) const;
  // An integer from 0 to max.
  int Count(std::string_view field, int max) const;
  std::optional<int> OptionalCount(std::string_view field, int max) const;
  double Number(std::string_view field) const;
  std::optional<double> OptionalNumber(std::string_view field) const;
  bool OptionalFlag(std::string_view field) const;
  const nlohmann::ordered_json& Object(std::string_view field) const;

 private:
  [[noreturn]] void Fail(std::string_view field, std::string_view expected) const;

  const nlohmann::ordered_json& json_;
  std::string name_;
};
