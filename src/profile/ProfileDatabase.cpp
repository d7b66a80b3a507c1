/*
 * Converts the base record to and from JSON through the field codec, and lists damaged counters by
 * walking the record's Fields.
 */
#include "profile/ProfileDatabase.h"

#include <type_traits>

namespace Infrastructure {

namespace {

// Collects the names of scrambled counters that fail their check.
struct BrokenCounterFinder {
  std::vector<std::string> names;
  template <class T>
  void operator()(const char* name, T& value) {
    // Decided at compile time, so members without IsIntact, such as the bool and the vectors,
    // still compile and are passed over.
    if constexpr (std::is_same_v<T, Brevon::CryptoInt>) {
      if (!value.IsIntact()) names.emplace_back(name);
    }
  }
};

}  // namespace

std::vector<std::string> ProfileDatabase::BrokenCounters() {
  BrokenCounterFinder finder;
  // Fields is not virtual, so members added by a derived record are not visited.
  Fields(finder);
  return finder.names;
}

nlohmann::ordered_json ProfileDatabase::ToJsonObject() const {
  nlohmann::ordered_json object;
  engine::FieldCodec<ProfileDatabase>::Write(object, *this);
  return object;
}

std::optional<std::string> ProfileDatabase::FromJsonObject(const nlohmann::ordered_json& object) {
  return ReadFields(object, *this);
}

}  // namespace Infrastructure
