#pragma once

#include "engine/core/AppModule.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/Hero.h"

class Followed;
class HeroIllusion;
class ShapeLesson;

// The scene object under which a level is built; keeps the handles of the level's actors.
class PlayGround : public engine::Component {
 public:
  static engine::Ref<Hero>& hero() { return state().hero; }
  static engine::Ref<HeroIllusion>& heroIllusion() { return state().heroIllusion; }
  // The food; none on bonus levels.
  static engine::Ref<Followed>& followed() { return state().followed; }
  // The lesson of the first levels; none later.
  static engine::Ref<ShapeLesson>& lesson() { return state().lesson; }

  template <class F>
  void Fields(F& /*f*/) {}

  // The playground of the scene, or a new "PlayGround" object carrying one.
  static PlayGround& Instance();

  // Clears the playground and builds the level of PlayInfo: roads, hero and food.
  void Load();
  // Replaces the hero and hangs the main camera under it.
  void ResetHero();
  // Replaces the food; none when PlayInfo::foodId() <= 0.
  void LoadFollowed();
  // On the first levels, the lesson that stops the hero before obstacles it has not met.
  void LoadLesson();
  // Creates the hero illusion in the hero's average colour.
  void LoadIllusion();

 private:
  void Clear();
  void LayRoads();
  static void DetachCamera();

  struct State : engine::AppModule {
    engine::Ref<PlayGround> instance;
    engine::Ref<Hero> hero;
    engine::Ref<HeroIllusion> heroIllusion;
    engine::Ref<Followed> followed;
    engine::Ref<ShapeLesson> lesson;
  };
  static State& state();
};
