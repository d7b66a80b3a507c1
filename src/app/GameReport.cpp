/*
 * Turns the game's live state into ordered JSON answers, whose keys keep the order in which they
 * are assigned. Its static methods are independent of each other: each reads the game's shared
 * state at the moment of the call and keeps nothing between calls.
 */
#include "app/GameReport.h"

#include "app/DriverError.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeName.h"
#include "flow/GameManager.h"
#include "flow/PlayInfo.h"
#include "profile/OroProfile.h"

nlohmann::ordered_json GameReport::Screens() {
  using Brevon::GameManager;
  nlohmann::ordered_json answer;
  const Brevon::GameState* state = GameManager::CurrentState();
  answer["state"] = state ? nlohmann::ordered_json(engine::TypeNameOf(*state)) : nullptr;
  // Set as an array up front, so an empty stack answers [] and not null.
  answer["popups"] = nlohmann::ordered_json::array();
  for (const Brevon::GameState* popup : GameManager::stateStack()) {
    answer["popups"].push_back(engine::TypeNameOf(*popup));
  }
  return answer;
}

nlohmann::ordered_json GameReport::Profile() {
  const auto* record = Infrastructure::Profile::GetData<Oro::ProfileModel>();
  // The record serves as the test that a profile exists, before the accessors below are asked.
  if (!record) throw DriverError("profile: the player profile is not set up yet");
  nlohmann::ordered_json answer;
  answer["level"] = Oro::Profile::Level();
  answer["gems"] = Oro::Profile::Gems();
  answer["keys"] = Oro::Profile::Keys();
  answer["food"] = Oro::Profile::Foods();
  answer["skill"] = Oro::Profile::Skill();
  answer["hero"] = Oro::Profile::Hero();
  answer["heroes"] = record->heros;
  answer["session"] = Oro::Profile::Sessions();
  return answer;
}

nlohmann::ordered_json GameReport::Play() {
  using Oro::PlayInfo;
  const auto& level = PlayInfo::level();
  nlohmann::ordered_json answer;
  auto& levelAnswer = answer["level"];
  levelAnswer["number"] = level.number;
  levelAnswer["name"] = level.name;
  levelAnswer["theme"] = level.theme;
  levelAnswer["mode"] = static_cast<int>(level.mode);
  levelAnswer["keys"] = level.keys;
  levelAnswer["comboCount"] = level.comboCount;
  levelAnswer["segments"] = level.segments;
  engine::FieldCodec<glm::vec2>::Write(levelAnswer["foodSpeed"], level.foodSpeed);
  levelAnswer["hero"] = PlayInfo::heroId();
  levelAnswer["food"] = PlayInfo::foodId();
  const auto& result = PlayInfo::result();
  // Adding this key can move the members already stored in an ordered object, so levelAnswer must
  // not be used from here on.
  auto& resultAnswer = answer["result"];
  resultAnswer["totalGems"] = result.totalGems;
  resultAnswer["grabGems"] = result.grabGems;
  resultAnswer["grabFoods"] = result.grabFoods;
  resultAnswer["combo"] = result.combo;
  // A list of string-keyed pairs becomes a JSON object, not an array.
  resultAnswer["reward"] = {
      {"gems", result.reward.gems}, {"keys", result.reward.keys}, {"hero", result.reward.hero}};
  return answer;
}
