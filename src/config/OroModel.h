#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

// The game's configuration models: what remote values and the shipped asset tune.
namespace Oro::Model {

struct Reward {
  // A pack of gems; never filled, read or stored.
  struct Pack {
    glm::ivec3 gems{0};
  };

  std::vector<Pack> packs;
  // Extra gems by food index.
  std::vector<int> foodGems;
  // x: chance in percent; y to z: inclusive range paid.
  glm::ivec3 chanceGems{0};
  glm::ivec3 chanceKeys{0};
  // x: chance in percent of a hero.
  glm::ivec3 chanceHero{0};

  template <class F>
  void Fields(F& f) {
    f("foodGems", foodGems);
    f("chanceGems", chanceGems);
    f("chanceKeys", chanceKeys);
    f("chanceHero", chanceHero);
  }
};

struct DailyReward {
  // A received payload is taken only when this is greater than 0.
  int dailyreward = 0;
  int timerId = 1;
  // Seconds between two daily rewards.
  int interval = 86400;
  std::string notificationText;
  Reward reward;

  template <class F>
  void Fields(F& f) {
    f("dailyreward", dailyreward);
    f("timerId", timerId);
    f("interval", interval);
    f("notificationText", notificationText);
    f("reward", reward);
  }
};

struct Socials {
  int rateUsLevel = 2;
  std::string privacyPolicyUrl = "https://online.brevon.invalid/privacy-policy";
  // The studio's social page, paid for once.
  std::string socialPageUrl = "https://www.instagram.com/brevon.games";

  template <class F>
  void Fields(F& f) {
    f("rateUsLevel", rateUsLevel);
    f("privacyPolicyUrl", privacyPolicyUrl);
    f("socialPageUrl", socialPageUrl);
  }
};

struct Gameplay {
  float moveSpeed = 9;
  float turnSpeed = 6;
  float scaleFactor = 1;
  int comboCount = 5;
  // Speed factor the hero moves toward when a combo starts (x) and ends (y).
  glm::vec2 comboSpeedFactors{2.0f, 0.4f};
  float comboDuration = 15;
  // Smallest and largest hero size.
  glm::vec2 scaleBound{0.2f, 1.8f};
  glm::vec3 cameraPosition{1.0f, 4.0f, -10.0f};
  glm::vec3 cameraRotation{0.0f};
  float illusionDistance = 10;
  glm::vec2 foodSpeed{10.0f, 5.0f};
  int grabFoodSkillFactor = 20;
  int loseFoodSkillFactor = 60;

  // Puts back the value of `current` in every member outside its sane range (a speed that
  // never reaches the end, a size bound upside down), adding its JSON pointer (under `path`)
  // to `misfits`.
  void KeepInRange(const Gameplay& current, std::vector<std::string>& misfits,
                   const std::string& path = "");

  template <class F>
  void Fields(F& f) {
    f("moveSpeed", moveSpeed);
    f("turnSpeed", turnSpeed);
    f("scaleFactor", scaleFactor);
    f("comboCount", comboCount);
    f("comboSpeedFactors", comboSpeedFactors);
    f("comboDuration", comboDuration);
    f("scaleBound", scaleBound);
    f("cameraPosition", cameraPosition);
    f("cameraRotation", cameraRotation);
    f("illusionDistance", illusionDistance);
    f("foodSpeed", foodSpeed);
    f("grabFoodSkillFactor", grabFoodSkillFactor);
    f("loseFoodSkillFactor", loseFoodSkillFactor);
  }
};

struct Shop {
  // Gem prices of heroes.
  std::vector<int> herosPrices{500, 1000};

  template <class F>
  void Fields(F& f) {
    f("herosPrices", herosPrices);
  }
};

// The starting profile, applied at the first session.
struct ProfilePreset {
  int heroId = 0;
  int foodId = 0;
  int themeId = 1;
  int gems = 0;

  template <class F>
  void Fields(F& f) {
    f("heroId", heroId);
    f("foodId", foodId);
    f("themeId", themeId);
    f("gems", gems);
  }
};

struct Rewards {
  Reward levelEnds;
  Reward chests;
  Reward sample;

  template <class F>
  void Fields(F& f) {
    f("levelEnds", levelEnds);
    f("chests", chests);
    f("sample", sample);
  }
};

// The part of the configuration that is persisted and may be replaced at run time.
struct DynamicModel {
  DailyReward dailyReward;
  Socials socials;
  Gameplay gameplay;
  Shop shop;
  ProfilePreset profilePreset;
  Rewards rewards;

  void KeepInRange(const DynamicModel& current, std::vector<std::string>& misfits) {
    gameplay.KeepInRange(current.gameplay, misfits, "/gameplay");
  }

  template <class F>
  void Fields(F& f) {
    f("dailyReward", dailyReward);
    f("socials", socials);
    f("gameplay", gameplay);
    f("shop", shop);
    f("profilePreset", profilePreset);
    f("rewards", rewards);
  }
};

// Server addresses; none are used yet.
struct ServerUrls {
  template <class F>
  void Fields(F&) {}
};

struct Vibration {
  int win = 70;
  int lose = 70;

  template <class F>
  void Fields(F& f) {
    f("win", win);
    f("lose", lose);
  }
};

// Values only from the asset, never persisted.
struct StaticModel {
  struct PositionRotation {
    glm::vec3 position{1.0f};
    glm::vec3 rotation{0.0f};

    template <class F>
    void Fields(F& f) {
      f("position", position);
      f("rotation", rotation);
    }
  };

  struct CinematicCamera {
    float blendSpeed = 3;
    PositionRotation starting;
    PositionRotation finished;

    template <class F>
    void Fields(F& f) {
      f("blendSpeed", blendSpeed);
      f("starting", starting);
      f("finished", finished);
    }
  };

  // Field of view: x normally, y while the hero is invulnerable in a combo.
  glm::ivec2 cameraFov{53, 63};
  CinematicCamera cinematicCamera;
  Vibration vibration;

  template <class F>
  void Fields(F& f) {
    f("cameraFov", cameraFov);
    f("cinematicCamera", cinematicCamera);
    f("vibration", vibration);
  }
};

}  // namespace Oro::Model
