/*
 * Screens JSON command lines from the page before they reach the driver. Each line is parsed here
 * only to learn its name, then refused, answered from the hero, or handed on as the original text.
 */
#include "app/web/PageInspector.h"

#include <set>

#include <nlohmann/json.hpp>

#include "world/PlayGround.h"

namespace {

const std::set<std::string, std::less<>> kReadCommands{"find", "get", "screens", "profile", "play"};

std::string Refusal(const std::string& error) {
  return nlohmann::ordered_json{{"ok", false}, {"error", error}}.dump();
}

}  // namespace

// Members are built in the header's declaration order, so nowhere_, log_ and frames_ exist before
// whatever takes them.
PageInspector::PageInspector(engine::App& app)
    : log_(nowhere_), frames_(app, nullptr), driver_(frames_, log_) {}

std::string PageInspector::Answer(std::string_view line) {
  // With exceptions off, malformed text gives a discarded value, which is_object() rejects below.
  const auto command = nlohmann::json::parse(line, nullptr, false);
  if (!command.is_object() || !command.contains("cmd") || !command["cmd"].is_string()) {
    return Refusal("a command is a JSON object with a \"cmd\" string");
  }
  const std::string name = command["cmd"];
  // Tested before the set, which lacks "hero" and would refuse it.
  if (name == "hero") return HeroAnswer();
  if (!kReadCommands.contains(name))
    return Refusal("the page answers only find, get, screens, profile, play and hero, not " + name);
  return driver_.Answer(line);
}

std::string PageInspector::HeroAnswer() {
  const engine::Ref<Hero>& hero = PlayGround::hero();
  if (!hero || !hero->visula) return Refusal("there is no hero");
  const glm::vec3 scale = hero->visula->localScale();
  return nlohmann::ordered_json{{"ok", true},
                                {"state", static_cast<int>(hero->State())},
                                {"scale", {scale.x, scale.y, scale.z}}}
      .dump();
}
