/*
 * Finds game content by folder and number and builds copies of it under a parent transform.
 * Levels, hero sets and the food list are loaded on first use into a module held by the App, while
 * road segments are listed again on each call. Building goes through Copy; the hero, its illusion
 * and the food go through CopyTemplate, which also checks for the wanted component and removes a
 * failed copy. Level lookups all rest on Levels::Count, which fills the level list before Get
 * indexes it.
 */
#include "world/Factory.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/assets/PrefabProblems.h"
#include "engine/core/App.h"
#include "flow/Rewards.h"
#include "framework/ObjectEx.h"
#include "framework/ResourceEx.h"
#include "world/Followed.h"
#include "world/GemBase.h"
#include "world/Hero.h"
#include "world/HeroIllusion.h"
#include "world/PhysicsLayer.h"

namespace Oro {

namespace {

constexpr int kHerosPerSet = Rewards::kHeroIdStep;
constexpr const char* kLevelsFolder = "Game/Levels/";
constexpr const char* kHerosFolder = "Game/Heros/";
constexpr const char* kFollowedsFolder = "Game/Followeds/";

// The catalogues as this App has loaded them.
struct Catalogues : engine::AppModule {
  std::vector<std::shared_ptr<LevelConfig>> levels;
  std::vector<std::shared_ptr<HerosConfig>> heroSets;
  std::vector<Brevon::ResourceEx::File> followeds;
};

// Each list starts empty, and empty means not loaded yet, so a folder without files is searched
// again on the next call.
Catalogues& LoadedCatalogues() {
  return engine::App::Get().Module<Catalogues>();
}

std::string ThemeFolder(int themeId) {
  return "Game/Roads/Theme_" + std::to_string(themeId);
}

// Adding size before the second remainder brings negative indices into range: with 5 entries, -1
// gives 4 and 7 gives 2. The count must not be zero, so callers test for an empty list first.
int Wrap(int index, size_t count) {
  const int size = static_cast<int>(count);
  return (index % size + size) % size;
}

// A copy of `prefab` built under `parent` with its local placement, so that it comes alive
// (a road piece joins the path) where it stays.
engine::Transform* Copy(const engine::Prefab& prefab, engine::Transform& parent) {
  engine::GameObject* copy = engine::PrefabInstantiator::Instantiate(prefab, &parent);
  return copy ? copy->transform() : nullptr;
}

engine::Transform* Copy(std::string_view path, engine::Transform& parent) {
  const auto prefab = engine::Resources::Load<engine::Prefab>(path);
  return prefab ? Copy(*prefab, parent) : nullptr;
}

// The component T on the root of a copy of the template at `path`; null, with an error
// logged and no copy left behind, when the template is missing or its root has no T.
template <class T>
T* CopyTemplate(std::string_view path, engine::Transform& parent) {
  engine::Transform* copy = Copy(path, parent);
  T* component = copy ? copy->GetComponent<T>() : nullptr;
  // Covers both failures: no copy was built, or the copy's root lacks T. Only the second leaves an
  // object to destroy.
  if (!component) {
    engine::PrefabProblems::Report("Template " + std::string(path) + " cannot be built");
    if (copy) Brevon::ObjectEx::DestroyNow(copy->gameObject());
  }
  return component;
}

const std::vector<Brevon::ResourceEx::File>& FoodFiles() {
  auto& followeds = LoadedCatalogues().followeds;
  if (followeds.empty()) followeds = Brevon::ResourceEx::LoadAll(kFollowedsFolder, false);
  return followeds;
}

}  // namespace

engine::Transform* Factory::Roads::CreateStart(engine::Transform& parent, int themeId) {
  return Copy(ThemeFolder(themeId) + "/Start", parent);
}

engine::Transform* Factory::Roads::CreateEnd(engine::Transform& parent, int themeId) {
  return Copy(ThemeFolder(themeId) + "/End", parent);
}

engine::Transform* Factory::Roads::Create(engine::Transform& parent, int themeId, int index) {
  const auto segments = Brevon::ResourceEx::LoadAll(ThemeFolder(themeId), false);
  // Besides reporting an empty theme, this keeps Wrap from dividing by zero.
  if (segments.empty()) return nullptr;
  return Copy(segments[Wrap(index, segments.size())].path, parent);
}

int Factory::Roads::Count(int themeId) {
  return static_cast<int>(Brevon::ResourceEx::LoadAll(ThemeFolder(themeId), false).size());
}

std::shared_ptr<LevelConfig> Factory::Levels::Get(int index) {
  const int count = Count();
  // The count is taken first because Count is what loads the list; clamp also needs an upper bound
  // that is not below 0.
  return count > 0 ? LoadedCatalogues().levels[std::clamp(index, 0, count - 1)] : nullptr;
}

int Factory::Levels::Count() {
  auto& levels = LoadedCatalogues().levels;
  if (levels.empty()) {
    for (const auto& file : Brevon::ResourceEx::LoadAll(kLevelsFolder, false)) {
      // Fills gaps between file ids with placeholders so that later levels keep their positions:
      // files 0, 1 and 4 give entries 0, 1, 2, 3, 4, with 2 and 3 marked missing. The run starts
      // at the first file's id, so nothing is added before it.
      for (int id = levels.empty() ? file.Id() : levels.back()->Id() + 1; id < file.Id(); ++id) {
        levels.push_back(LevelConfig::Missing(kLevelsFolder, id,
                                              "no level file has the id " + std::to_string(id)));
      }
      auto level = engine::Resources::Load<LevelConfig>(file.path);
      // A file that is listed but does not load still takes its place in the run, as a level
      // carrying a problem.
      if (!level) level = LevelConfig::Missing(file.path, file.Id(), file.path + ": no such file");
      level->SetId(file.Id());
      levels.push_back(std::move(level));
    }
  }
  return static_cast<int>(levels.size());
}

std::optional<std::string> Factory::Levels::Problem(const LevelConfig& level) {
  // Only the first fault found is returned, and faults of the file itself come before the checks
  // on its contents.
  if (!level.problems().empty()) return level.problems().front();
  if (level.segments.empty()) return level.file() + ": it has no segments";
  const int count = Roads::Count(kTheme);
  for (size_t i = 0; i < level.segments.size(); ++i) {
    const int segment = level.segments[i];
    // Segment numbers are not wrapped here, unlike in Roads::Create: with 12 segments, 0 to 11
    // pass and 12 is reported.
    if (segment >= 0 && segment < count) continue;
    return fmt::format("{}: segments[{}] is {}, not one of the {} segments of theme {}",
                       level.file(), i, segment, count, kTheme);
  }
  return std::nullopt;
}

std::shared_ptr<LevelConfig> Factory::Levels::Playable(int index) {
  const auto level = Get(index);
  const auto problem = level ? Problem(*level) : std::nullopt;
  // An empty catalogue also leaves here: level is null, so there is no problem and null is
  // returned.
  if (!problem) return level;
  // Get clamps in the same way, so the search and the report start from the level that was really
  // looked up.
  const int own = std::clamp(index, 0, Count() - 1);
  int instead = own - 1;
  while (instead > 1 && Problem(*Get(instead))) --instead;
  // The search stops at 1 without testing that level, and this lifts lower starts to 1. If 7 and 6
  // have problems and 5 has none, 5 plays; if 1 itself has a problem, it is still the one
  // returned.
  instead = std::max(instead, 1);
  const std::string outcome =
      instead == own ? "it plays as it stands" : fmt::format("level {} plays instead", instead);
  engine::PrefabProblems::Report(
      fmt::format("Level {} cannot be built ({}); {}", own, *problem, outcome));
  return Get(instead);
}

const std::vector<std::shared_ptr<HerosConfig>>& Factory::Heros::All() {
  auto& heroSets = LoadedCatalogues().heroSets;
  if (heroSets.empty()) heroSets = Brevon::ResourceEx::LoadAll<HerosConfig>(kHerosFolder, false);
  return heroSets;
}

Hero* Factory::Heros::Create(engine::Transform& parent) {
  constexpr const char* kTemplate = "Game/Templates/Hero";
  Hero* hero = CopyTemplate<Hero>(kTemplate, parent);
  if (!hero) return nullptr;
  // A hero lacking a required part is destroyed at once, so callers get either a complete hero or
  // null.
  if (const std::string missing = hero->MissingParts(); !missing.empty()) {
    engine::PrefabProblems::Report(std::string("Template ") + kTemplate + ": the hero's " +
                                   missing + " is missing or of the wrong type");
    Brevon::ObjectEx::DestroyNow(hero->gameObject());
    return nullptr;
  }
  return hero;
}

engine::Ref<HeroIllusion> Factory::Heros::CreateIllusion(engine::Transform& parent,
                                                         const Hero* hero) {
  HeroIllusion* illusion = CopyTemplate<HeroIllusion>("Game/Templates/Illusion", parent);
  if (illusion && hero) illusion->SetColor(hero->GetAverageColor());
  return illusion;
}

const HerosConfig::Hero* Factory::Heros::GetVisual(int id) {
  if (id < 0) return nullptr;
  const auto& sets = All();
  // With 9 ids per set, id 20 means set 2, entry 2. A set may hold fewer heroes than its id range,
  // so the entry is checked against that set's own size. The returned pointer refers into the
  // cached set, not to a copy.
  const size_t set = static_cast<size_t>(id / kHerosPerSet);
  const size_t entry = static_cast<size_t>(id % kHerosPerSet);
  if (set >= sets.size() || entry >= sets[set]->heros.size()) return nullptr;
  return &sets[set]->heros[entry];
}

std::vector<Rewards::HeroSet> Factory::Heros::Sets() {
  std::vector<Rewards::HeroSet> sets;
  // Keeps the order of All(), so a position here names the same set as in a hero id.
  for (const auto& set : All()) {
    sets.push_back({set->unlockType == HerosConfig::UnlockType::FromChest,
                    static_cast<int>(set->heros.size())});
  }
  return sets;
}

Followed* Factory::Followeds::Create(engine::Transform& parent) {
  return CopyTemplate<Followed>("Game/Templates/Followed", parent);
}

engine::Transform* Factory::Followeds::CreateVisual(engine::Transform& parent, int index) {
  const auto& files = FoodFiles();
  return files.empty() ? nullptr : Copy(files[Wrap(index, files.size())].path, parent);
}

std::shared_ptr<engine::Sprite> Factory::Followeds::GetSprite(int index) {
  const auto& files = FoodFiles();
  if (files.empty()) return nullptr;
  // Loads the same path that CreateVisual copies as a prefab, so one index gives a matching model
  // and icon.
  return engine::Resources::Load<engine::Sprite>(files[Wrap(index, files.size())].path);
}

int Factory::Followeds::Count() {
  return static_cast<int>(FoodFiles().size());
}

GemBase* Factory::Gems::Create(engine::Transform& parent) {
  const auto gem = engine::Resources::Load<engine::Prefab>("Game/Templates/Gem");
  if (!gem) return nullptr;
  // The layer is changed in a copy of the template's JSON, which leaves the loaded prefab as it
  // was. Setting it before the build means the gem already has its layer when its components wake.
  nlohmann::ordered_json root = gem->root();
  root["layer"] = PhysicsLayer::Gem;
  engine::Transform* copy = Copy(*engine::Prefab::FromJson(std::move(root), gem->path()), parent);
  return copy ? copy->GetComponent<GemBase>() : nullptr;
}

engine::Transform* Factory::Keys::Create(engine::Transform& parent) {
  return Copy("Game/Templates/Key", parent);
}

}  // namespace Oro
