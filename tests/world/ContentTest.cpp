/*
 * Loads the game's templates, road pieces, levels, hero sets, foods and factory tables and checks
 * that they fit together. Catalogued and RoadPieces gather asset paths, and ContentTest::Build
 * turns a path into a live object, failing the test for references in its JSON that lead nowhere.
 * The tests then walk the object or read the config, and Errors reduces the fixture's log to a
 * list that should be empty. The log lasts for a whole test, so a loop that checks it per path has
 * to clear it each time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigFixture.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "framework/ResourceEx.h"
#include "world/Factory.h"
#include "world/HerosConfig.h"
#include "world/LevelConfig.h"
#include "world/Road.h"
#include "world/ShapeGate.h"

namespace {

using engine::LayerMatrix;
using engine::Resources;
using Json = nlohmann::ordered_json;

// These numbers must agree with the layers used in the prefabs and in the table that
// LayerMatrix::Load reads; a layer renumbered there has to change here too.
constexpr int kHeroLayer = 9;
constexpr int kObstacleLayer = 11;
constexpr int kIllusionTargetLayer = 12;
constexpr int kLevelCount = 61;

const std::vector<std::string> kTemplates{"Game/Templates/Hero", "Game/Templates/Illusion",
                                          "Game/Templates/Followed", "Game/Templates/Gem",
                                          "Game/Templates/Key"};

std::vector<std::string> Catalogued(std::string_view folder) {
  std::vector<std::string> paths;
  for (const auto& file : Brevon::ResourceEx::LoadAll(folder, false)) paths.push_back(file.path);
  return paths;
}

std::vector<std::string> RoadPieces() {
  std::vector<std::string> pieces;
  for (int theme : {0, 1}) {
    const std::string folder = "Game/Roads/Theme_" + std::to_string(theme);
    // Start and End are named outright and the catalogue supplies the segments, so a newly
    // catalogued segment is tested without a change here.
    pieces.push_back(folder + "/Start");
    pieces.push_back(folder + "/End");
    for (const std::string& segment : Catalogued(folder)) pieces.push_back(segment);
  }
  return pieces;
}

void ForEachObject(engine::Transform& root, const std::function<void(engine::GameObject&)>& visit) {
  // The parent is visited before its children, and the children in index order. The gate test
  // relies on this fixed order to pair two lists.
  visit(*root.gameObject());
  for (size_t i = 0; i < root.childCount(); ++i) ForEachObject(*root.GetChild(i), visit);
}

// Asset references and "#" object references anywhere in a prefab's JSON, as "what: path".
void CollectUnresolved(const Json& value, const std::string& key, engine::Transform& root,
                       std::vector<std::string>& unresolved) {
  if (value.is_array() || value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      // Elements of an array keep the array's key, so both entries of "clips": ["a", "b"] are
      // checked as clips. Members of an object bring their own key.
      CollectUnresolved(*it, value.is_object() ? it.key() : key, root, unresolved);
    }
    return;
  }
  if (!value.is_string()) return;
  const std::string text = value.get<std::string>();
  bool found = true;
  // The '#' test comes before the key is looked at, so an object reference is recognised under any
  // key. A lone "#" is the root itself, and "#A/B" is looked up from the root as A/B. Strings
  // under keys not handled below count as found, as they may be plain text such as a name.
  if (text.starts_with('#')) {
    found = text == "#" || root.Find(std::string_view(text).substr(1)) != nullptr;
  } else if (key == "material") {
    found = Resources::Load<engine::Material>(text) != nullptr;
  } else if (key == "sprite") {
    found = Resources::Load<engine::Sprite>(text) != nullptr;
  } else if (key == "clip" || key == "clips") {
    found = Resources::Load<engine::AnimationClip>(text) != nullptr;
  } else if (key == "sound") {
    found = Resources::Load<engine::AudioClip>(text) != nullptr;
  }
  if (!found) unresolved.push_back(key + ": " + text);
}

class ContentTest : public ConfigFixture {
 protected:
  // The prefab at `path`, alive under a fresh parent, after a few frames.
  engine::Transform* Build(const std::string& path) {
    auto prefab = Resources::Load<engine::Prefab>(path);
    if (!prefab) return nullptr;
    engine::GameObject* object = engine::Instantiate(prefab);
    // The new object lives through three frames first, so errors logged in them are in the log
    // when the caller reads it. Build leaves the object in the scene; a caller that wants it gone
    // must destroy it.
    Step(3);
    if (object) {
      std::vector<std::string> unresolved;
      CollectUnresolved(prefab->root(), "", *object->transform(), unresolved);
      for (const std::string& reference : unresolved) ADD_FAILURE() << "unresolved " << reference;
    }
    return object ? object->transform() : nullptr;
  }

  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const auto& line : logs) {
      if (line.level >= engine::LogLevel::Error) errors.push_back(line.message);
    }
    return errors;
  }
};

TEST_F(ContentTest, EveryTemplatePieceAndFoodBuildsWithoutErrors) {
  std::vector<std::string> paths = kTemplates;
  for (const std::string& piece : RoadPieces()) paths.push_back(piece);
  for (const std::string& food : Catalogued("Game/Followeds/")) paths.push_back(food);
  paths.push_back("Widgets/ShapeHint");
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    EXPECT_NE(Build(path), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>());
    // Without this, the errors of one path would be reported again under every later path.
    logs.clear();
  }
}

TEST_F(ContentTest, RoadPiecesChainTheirWaypointsAlongTheRoad) {
  const std::vector<std::string> pieces = RoadPieces();
  EXPECT_GE(Catalogued("Game/Roads/Theme_1").size(), 10u);
  EXPECT_GE(Catalogued("Game/Roads/Theme_0").size(), 4u);
  for (const std::string& path : pieces) {
    SCOPED_TRACE(path);
    engine::Transform* piece = Build(path);
    ASSERT_NE(piece, nullptr);
    Road* road = piece->gameObject()->GetComponent<Road>();
    ASSERT_NE(road, nullptr);
    ASSERT_NE(road->End(), nullptr);
    // Each waypoint is projected on the piece's forward axis and must lie strictly further along
    // than the one before, so two at the same distance fail. The very low start lets the first
    // waypoint lie behind the piece's origin.
    float along = -1e9f;
    for (const auto& waypoint : road->chain) {
      ASSERT_TRUE(waypoint);
      const float distance = glm::dot(waypoint->position() - piece->position(), piece->forward());
      EXPECT_GT(distance, along);
      along = distance;
    }
    // For unit vectors, a dot product above 0.999 allows about 2.5 degrees between them. The end
    // must point the way the piece does, or the next piece joined there would turn off the road.
    EXPECT_GT(glm::dot(road->End()->forward(), piece->forward()), 0.999f);
    // The piece is switched off, destroyed and given a frame before the next is built, so no
    // earlier piece is still active while a later one is checked.
    piece->gameObject()->SetActive(false);
    engine::Destroy(piece->gameObject());
    Step();
  }
}

TEST_F(ContentTest, OnlyTheHeroReachesTriggersAndIllusionTargetsFaceTheHero) {
  const LayerMatrix layers = LayerMatrix::Load();
  for (const std::string& path : RoadPieces()) {
    SCOPED_TRACE(path);
    engine::Transform* piece = Build(path);
    ASSERT_NE(piece, nullptr);
    ForEachObject(*piece, [&](engine::GameObject& object) {
      const int layer = object.layer();
      if (layer == kIllusionTargetLayer) {
        // A mask of 0 means the layer collides with nothing, so an illusion target can't stop or
        // trigger anything. That is also why the collider checks below leave this layer out.
        EXPECT_EQ(layers.MaskOf(layer), 0u) << object.name();
        EXPECT_LT(glm::dot(object.transform()->forward(), piece->forward()), -0.999f)
            << object.name();
      }
      auto* collider = object.GetComponent<engine::Collider>();
      if (!collider || layer == kIllusionTargetLayer) return;
      if (collider->isTrigger) {
        // The mask must equal the hero's bit, not merely contain it: a trigger that reacts to a
        // second layer as well fails here.
        EXPECT_EQ(layers.MaskOf(layer), LayerMatrix::Bit(kHeroLayer)) << object.name();
      } else {
        EXPECT_TRUE(layer == 0 || layer == kObstacleLayer) << object.name() << " " << layer;
      }
    });
    piece->gameObject()->SetActive(false);
    engine::Destroy(piece->gameObject());
    Step();
  }
}

// The lessons see every obstacle: one gate stands at each illusion target, naming its kind
// and the shapes that pass, which the default shape passes only at the door.
TEST_F(ContentTest, EveryObstacleHasAShapeGateAtItsNearFace) {
  for (const std::string& path : Catalogued("Game/Roads/Theme_1")) {
    SCOPED_TRACE(path);
    engine::Transform* piece = Build(path);
    ASSERT_NE(piece, nullptr);
    std::vector<float> targets;
    std::vector<const ShapeGate*> gates;
    ForEachObject(*piece, [&](engine::GameObject& object) {
      if (object.layer() == kIllusionTargetLayer)
        targets.push_back(object.transform()->position().z);
      if (const auto* gate = object.GetComponent<ShapeGate>()) gates.push_back(gate);
    });
    // The sizes must match before targets[i] is read below. Gates and targets are paired by
    // visiting order, not by distance, so a piece whose gates come in another order than its
    // targets fails even if each target has a gate. A piece with neither passes.
    ASSERT_EQ(gates.size(), targets.size());
    for (size_t i = 0; i < gates.size(); ++i) {
      const ShapeGate& gate = *gates[i];
      SCOPED_TRACE(gate.kind);
      EXPECT_NEAR(gate.transform()->position().z, targets[i], 1e-4f);
      EXPECT_GT(gate.depth, 0);
      EXPECT_GE(gate.minShape, 0.3f);
      EXPECT_LE(gate.maxShape, 1.7f);
      EXPECT_LT(gate.minShape, gate.maxShape);
      // The comparison works both ways: a door must let shape 1 through, and a gate of any other
      // kind must not.
      EXPECT_EQ(gate.Fits(1), gate.kind == "Door");
    }
    piece->gameObject()->SetActive(false);
    engine::Destroy(piece->gameObject());
    Step();
  }
}

TEST_F(ContentTest, LevelsNameExistingSegmentsAndGrowLonger) {
  const auto levels = Brevon::ResourceEx::LoadAll<Oro::LevelConfig>("Game/Levels/", false);
  // This must be an ASSERT, because levels[1], levels[20] and levels[60] are read below; with 61
  // levels, 60 is the last index.
  ASSERT_EQ(levels.size(), static_cast<size_t>(kLevelCount));
  const size_t segmentCount = Catalogued("Game/Roads/Theme_1").size();
  for (const auto& level : levels) {
    for (int segment : level->segments) {
      // Segments are counted from 0, so ten catalogued pieces allow 0 to 9.
      EXPECT_GE(segment, 0);
      EXPECT_LT(segment, static_cast<int>(segmentCount));
    }
  }
  EXPECT_LE(levels[1]->segments.size(), 3u);
  // With 3 segments in levels[1], levels[20] needs at least 7.
  EXPECT_GT(levels[20]->segments.size(), 2 * levels[1]->segments.size());
  EXPECT_GT(levels[60]->segments.size(), levels[20]->segments.size());
}

TEST_F(ContentTest, TwoSetsOfNineHeroesWithFacesAndDistinctColours) {
  const auto sets = Brevon::ResourceEx::LoadAll<Oro::HerosConfig>("Game/Heros/", false);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0]->unlockType, Oro::HerosConfig::UnlockType::ByGem);
  EXPECT_EQ(sets[1]->unlockType, Oro::HerosConfig::UnlockType::FromChest);
  // Sets drop duplicates, so two sets of nine give 18 only if no two heroes share a value. Faces
  // are compared by sprite pointer, and colours by red, green and blue, so heroes that differ only
  // in alpha count as the same.
  std::set<std::vector<float>> colours;
  std::set<const engine::Sprite*> faces;
  for (const auto& set : sets) {
    ASSERT_EQ(set->heros.size(), 9u) << set->title;
    for (const auto& hero : set->heros) {
      ASSERT_NE(hero.sprite, nullptr) << set->title;
      faces.insert(hero.sprite.get());
      colours.insert({hero.color.r, hero.color.g, hero.color.b});
    }
  }
  EXPECT_EQ(faces.size(), 18u);
  EXPECT_EQ(colours.size(), 18u);
}

TEST_F(ContentTest, EveryFoodHasAModelAndAnIconOfItsPath) {
  const std::vector<std::string> foods = Catalogued("Game/Followeds/");
  EXPECT_GE(foods.size(), 6u);
  for (const std::string& food : foods) {
    // One path serves for both loads; the requested type decides whether the model or the icon
    // comes back.
    EXPECT_NE(Resources::Load<engine::Prefab>(food), nullptr) << food;
    EXPECT_NE(Resources::Load<engine::Sprite>(food), nullptr) << food;
  }
}

TEST_F(ContentTest, FactoryTablesLoad) {
  const Oro::Factory::SoundEffects& sounds = Oro::Factory::Sounds();
  // The list holds the addresses of the fields, so a clip added to SoundEffects must be added here
  // as well to be checked.
  for (const auto* clip : {&sounds.buttonClick, &sounds.start, &sounds.win, &sounds.lose,
                           &sounds.contact, &sounds.startCombo, &sounds.endCombo,
                           &sounds.unlockHero, &sounds.unlockChest, &sounds.getGems}) {
    EXPECT_NE(*clip, nullptr);
  }
  ASSERT_GE(sounds.combos.size(), 2u);
  for (const auto& clip : sounds.combos) EXPECT_NE(clip, nullptr);
  // Checked with ASSERT because the next line dereferences it.
  ASSERT_NE(Oro::Factory::Materials().deactivated, nullptr);
  EXPECT_TRUE(Oro::Factory::Materials().deactivated->transparent());
  EXPECT_EQ(Errors(), std::vector<std::string>());
}

}  // namespace
