/*
 * Gives the driver's commands typed access to their JSON fields. Each typed getter looks its field
 * up through Any, checks the JSON type and reports a mismatch through Fail, so the messages share
 * one form. The optional getters test for presence first and then use the strict rule, so a field
 * that is present but wrong is still an error.
 */
#include "app/DriverArguments.h"

#include <fmt/format.h>

#include "app/DriverError.h"

namespace {

constexpr size_t kMaxQuotedLength = 60;

std::string Quoted(const nlohmann::ordered_json& value) {
  std::string text = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  // Keeps a huge value from flooding the message: 100 bytes of JSON become the first 60 and three
  // dots.
  if (text.size() > kMaxQuotedLength) text = text.substr(0, kMaxQuotedLength) + "...";
  return text;
}

}  // namespace

// Only a reference to the JSON is kept, so the command has to outlive this object.
DriverArguments::DriverArguments(const nlohmann::ordered_json& command) : json_(command) {
  const auto found = command.find("cmd");
  if (found == command.end() || !found->is_string()) {
    throw DriverError(R"(a command needs "cmd", a string)");
  }
  name_ = found->get<std::string>();
}

DriverArguments::DriverArguments(const nlohmann::ordered_json& fields, std::string name)
    : json_(fields), name_(std::move(name)) {}

// The result refers into the command's JSON and is valid only as long as that is.
const nlohmann::ordered_json& DriverArguments::Any(std::string_view field) const {
  const auto found = json_.find(field);
  if (found == json_.end()) throw DriverError(fmt::format("{}: \"{}\" is missing", name_, field));
  return *found;
}

std::string DriverArguments::String(std::string_view field) const {
  const auto& value = Any(field);
  if (!value.is_string()) Fail(field, "a string");
  return value.get<std::string>();
}

std::optional<std::string> DriverArguments::OptionalString(std::string_view field) const {
  if (!Has(field)) return std::nullopt;
  return String(field);
}

int DriverArguments::Count(std::string_view field, int max) const {
  const auto& value = Any(field);
  // A value written 5.0 is refused, being a float in JSON. The range is checked in 64 bits before
  // narrowing, so 5000000000 is rejected and does not wrap into a small int.
  if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
      value.get<std::int64_t>() > max) {
    Fail(field, fmt::format("an integer from 0 to {}", max));
  }
  return value.get<int>();
}

std::optional<int> DriverArguments::OptionalCount(std::string_view field, int max) const {
  // A field given as null counts as present and fails in Count; only a missing one yields none.
  if (!Has(field)) return std::nullopt;
  return Count(field, max);
}

double DriverArguments::Number(std::string_view field) const {
  const auto& value = Any(field);
  // Integers pass too, so 2 and 2.0 read the same.
  if (!value.is_number()) Fail(field, "a number");
  return value.get<double>();
}

std::optional<double> DriverArguments::OptionalNumber(std::string_view field) const {
  if (!Has(field)) return std::nullopt;
  return Number(field);
}

bool DriverArguments::OptionalFlag(std::string_view field) const {
  if (!Has(field)) return false;
  const auto& value = Any(field);
  if (!value.is_boolean()) Fail(field, "true or false");
  return value.get<bool>();
}

const nlohmann::ordered_json& DriverArguments::Object(std::string_view field) const {
  const auto& value = Any(field);
  if (!value.is_object()) Fail(field, "an object");
  return value;
}

// Called only after Any has found the field, so at() has a value to quote. A text in place of a
// count gives: wait: "frames" must be an integer from 0 to 100, not "x" (with a maximum of 100).
void DriverArguments::Fail(std::string_view field, std::string_view expected) const {
  throw DriverError(fmt::format("{}: \"{}\" must be {}, not {}", name_, field, expected,
                                Quoted(json_.at(std::string(field)))));
}
