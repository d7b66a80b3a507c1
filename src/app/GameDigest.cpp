/*
 * Condenses the game's state into a JSON object of four parts and names the first part in which
 * two such objects differ. Take gathers the parts from GameReport and the hero; Difference
 * compares each as text.
 */
#include "app/GameDigest.h"

#include <fmt/format.h>

#include "app/DriverError.h"
#include "app/GameReport.h"
#include "engine/core/App.h"
#include "engine/core/Transform.h"
#include "world/Hero.h"

namespace {

using Json = nlohmann::ordered_json;

std::string DigestText(const Json& value) {
  // The replace handler writes a substitute character for invalid UTF-8, where the default one
  // would throw.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The profile, or null before it exists.
Json ProfileState() {
  try {
    return GameReport::Profile();
  } catch (const DriverError&) {
    return nullptr;
  }
}

std::string HeroText() {
  const Hero* hero = engine::App::Get().FindObjectOfType<Hero>();
  if (!hero) return "none";
  const glm::vec3 position = hero->transform()->position();
  const glm::vec3 shape = hero->visula ? hero->visula->localScale() : glm::vec3(0.0f);
  // Four decimals set the precision of the comparison: 1.00001 and 1.00002 both read 1.0000.
  return fmt::format("at {:.4f} {:.4f} {:.4f} shape {:.4f} {:.4f} state {}", position.x, position.y,
                     position.z, shape.x, shape.y, static_cast<int>(hero->State()));
}

}  // namespace

nlohmann::ordered_json GameDigest::Take() {
  return {{"screens", GameReport::Screens()},
          {"profile", ProfileState()},
          {"hero", HeroText()},
          {"result", GameReport::Play()["result"]}};
}

std::optional<std::string> GameDigest::Difference(const nlohmann::ordered_json& recorded,
                                                  const nlohmann::ordered_json& replayed) {
  for (const auto& [part, value] : replayed.items()) {
    // Parts are visited in insertion order, so a change in both screens and profile is reported as
    // screens.
    const auto found = recorded.find(part);
    const std::string was = found == recorded.end() ? "nothing" : DigestText(*found);
    if (was != DigestText(value)) {
      return fmt::format("{}: recorded {}, replayed {}", part, was, DigestText(value));
    }
  }
  return std::nullopt;
}
