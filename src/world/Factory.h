#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/StaticConfig.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "flow/Rewards.h"
#include "world/HerosConfig.h"
#include "world/LevelConfig.h"

class Hero;
class HeroIllusion;
class Followed;
class GemBase;

namespace Oro {

// The catalogue of what the game builds (road pieces, levels, hero looks, foods, gems, keys)
// and the configuration asset Configs/Factory with the shared sound and material tables.
class Factory : public Brevon::StaticConfig<Factory> {
 public:
  struct SoundEffects {
    std::shared_ptr<engine::AudioClip> buttonClick, start, win, lose, contact;
    // Combo step n plays entry min(n, size - 1).
    std::vector<std::shared_ptr<engine::AudioClip>> combos;
    std::shared_ptr<engine::AudioClip> startCombo, endCombo, unlockHero, unlockChest, getGems;

    template <class F>
    void Fields(F& f) {
      f("buttonClick", buttonClick);
      f("start", start);
      f("win", win);
      f("lose", lose);
      f("contact", contact);
      f("combos", combos);
      f("startCombo", startCombo);
      f("endCombo", endCombo);
      f("unlockHero", unlockHero);
      f("unlockChest", unlockChest);
      f("getGems", getGems);
    }
  };

  struct ObstacleMaterials {
    // What every obstacle shows while the hero is immortal.
    std::shared_ptr<engine::Material> deactivated;

    template <class F>
    void Fields(F& f) {
      f("deactivated", deactivated);
    }
  };

  SoundEffects soundEffects;
  ObstacleMaterials obstacleMaterials;

  template <class F>
  void Fields(F& f) {
    StaticConfigBase::Fields(f);
    f("soundEffects", soundEffects);
    f("obstacleMaterials", obstacleMaterials);
  }

  static SoundEffects& Sounds() { return Instance().soundEffects; }
  static ObstacleMaterials& Materials() { return Instance().obstacleMaterials; }

  // Road pieces of theme n: "Game/Roads/Theme_<n>/Start", ".../End" and the folder's segments.
  struct Roads {
    static engine::Transform* CreateStart(engine::Transform& parent, int themeId);
    static engine::Transform* CreateEnd(engine::Transform& parent, int themeId);
    // Segment number index mod the theme's segment count; null when there is none.
    static engine::Transform* Create(engine::Transform& parent, int themeId, int index);
    static int Count(int themeId);
  };

  // The level descriptions of "Game/Levels/", in id order; a file missing from the catalogue or
  // from the run of ids keeps its place as a level that cannot be built.
  struct Levels {
    // The theme of normal levels, whose segments level files name.
    static constexpr int kTheme = 1;

    // The level at clamp(index, 0, Count() - 1); null when there are none.
    static std::shared_ptr<LevelConfig> Get(int index);
    static int Count();
    // Why the level cannot be built as it stands: a problem of its file, no segments, or a
    // segment that kTheme does not have; none when it can.
    static std::optional<std::string> Problem(const LevelConfig& level);
    // The level to play for `index`: Get(index) when it can be built, else the nearest one below
    // it that can, else level 1 (logged once per game); null when there are none.
    static std::shared_ptr<LevelConfig> Playable(int index);
  };

  // The hero sets of "Game/Heros/"; hero j of set s has id 9 * s + j.
  struct Heros {
    static const std::vector<std::shared_ptr<HerosConfig>>& All();
    static Hero* Create(engine::Transform& parent);
    // The hero illusion, in `hero`'s average colour when there is a hero.
    static engine::Ref<HeroIllusion> CreateIllusion(engine::Transform& parent, const Hero* hero);
    // Entry id mod 9 of set id / 9; null when there is none.
    static const HerosConfig::Hero* GetVisual(int id);
    // The catalogue's sets as the reward rolls count them.
    static std::vector<Rewards::HeroSet> Sets();
  };

  // The foods of "Game/Followeds/": each file's path holds its model and its icon.
  struct Followeds {
    static Followed* Create(engine::Transform& parent);
    // The model of food index mod Count().
    static engine::Transform* CreateVisual(engine::Transform& parent, int index);
    // The icon of food index mod Count().
    static std::shared_ptr<engine::Sprite> GetSprite(int index);
    static int Count();
  };

  struct Gems {
    // A gem on layer PhysicsLayer::Gem; null when the template is missing.
    static GemBase* Create(engine::Transform& parent);
  };

  struct Keys {
    // Null when the template is missing.
    static engine::Transform* Create(engine::Transform& parent);
  };
};

}  // namespace Oro
