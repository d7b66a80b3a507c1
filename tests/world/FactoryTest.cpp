/*
 * Checks how Oro::Factory finds, builds and refuses game objects and configs, using small assets
 * that each test writes itself. The helpers produce JSON for road pieces and hero sets, and
 * WriteCatalogue lists the files with their ids; what a test writes must be in place before it
 * asks the Factory for it. Expected errors are announced through ExpectError, and built objects
 * hang under one shared parent, so a test can see from its child count whether a failed build left
 * something behind.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/render/PngWriter.h"
#include "flow/Rewards.h"
#include "world/Factory.h"
#include "world/GemBase.h"

namespace {

using Oro::Factory;

// An object tree named `name` with a Road of one waypoint.
std::string Piece(const std::string& name) {
  // The chain entry "#W" refers to the child W, so each piece built from this adds exactly one
  // waypoint to the road.
  return R"({"name": ")" + name + R"(", "components": [{"type": "Road", "chain": ["#W"]}],
    "children": [{"name": "W", "transform": {"position": {"x": 0, "y": 0, "z": 5}}}]})";
}

std::string HeroSet(int unlockType, int heroCount) {
  std::string heros;
  // Each hero is an empty object, enough for tests that only count or address them: HeroSet(1, 2)
  // gives {"unlockType": 1, "heros": [{},{}]}.
  for (int i = 0; i < heroCount; ++i) heros += std::string(i ? "," : "") + "{}";
  return R"({"unlockType": )" + std::to_string(unlockType) + R"(, "heros": [)" + heros + "]}";
}

class FactoryTest : public WorldFixture {
 protected:
  engine::Transform& parent() {
    // Created on first use, so tests that build nothing have no extra object; later calls return
    // the same parent.
    if (!parent_) parent_ = engine::GameObject::Create("Parent")->transform();
    return *parent_;
  }

  void WriteSegments(int count) {
    std::vector<Entry> entries;
    // Ids and names start at 1 while the Factory's indices start at 0, so index 0 is Seg_1.
    for (int id = 1; id <= count; ++id) {
      const std::string path = "Game/Roads/Theme_1/Seg_" + std::to_string(id);
      assets.Write(path, Piece("Seg_" + std::to_string(id)));
      entries.push_back({path, id});
    }
    WriteCatalogue(entries);
  }

  void WriteHeroSets(const std::vector<int>& counts) {
    std::vector<Entry> entries;
    for (size_t s = 0; s < counts.size(); ++s) {
      const std::string path = "Game/Heros/Set_" + std::to_string(s + 1);
      // Only the second set gets unlock type 1, the one that reads back as fromChest; the others
      // get 0.
      assets.Write(path, HeroSet(s == 1 ? 1 : 0, counts[s]));
      entries.push_back({path, static_cast<int>(s + 1)});
    }
    WriteCatalogue(entries);
  }

 private:
  engine::Transform* parent_ = nullptr;
};

TEST_F(FactoryTest, SegmentIndicesWrapAroundTheThemesSegments) {
  WriteSegments(5);
  struct Case {
    int index;
    const char* name;
  };
  // With five segments, index 7 wraps to 7 - 5 = 2, which is Seg_3, and -1 wraps to 4, the last
  // one, Seg_5. A plain % would leave -1 negative.
  for (const Case& test :
       {Case{0, "Seg_1"}, Case{7, "Seg_3"}, Case{4, "Seg_5"}, Case{-1, "Seg_5"}}) {
    engine::Transform* segment = Factory::Roads::Create(parent(), 1, test.index);
    ASSERT_TRUE(segment) << test.index;
    EXPECT_EQ(segment->gameObject()->name(), test.name) << test.index;
    EXPECT_EQ(segment->parent(), &parent());
  }
  // With no segments there is nothing to wrap around, so the result is null.
  EXPECT_FALSE(Factory::Roads::Create(parent(), 2, 0)) << "a theme without segments";
}

TEST_F(FactoryTest, StartAndEndPiecesComeFromTheirThemeOrNotAtAll) {
  // The catalogue is empty on purpose: start and end pieces are found by their path alone.
  WriteCatalogue({});
  assets.Write("Game/Roads/Theme_1/Start", Piece("Start"));
  assets.Write("Game/Roads/Theme_1/End", Piece("End"));
  ASSERT_TRUE(Factory::Roads::CreateStart(parent(), 1));
  EXPECT_EQ(Factory::Roads::CreateEnd(parent(), 1)->gameObject()->name(), "End");
  EXPECT_FALSE(Factory::Roads::CreateStart(parent(), 3));
  EXPECT_FALSE(Factory::Roads::CreateEnd(parent(), 3));
  // One waypoint each from the start and end pieces; the two refused pieces added none.
  EXPECT_EQ(Road::path().size(), 2u);
}

TEST_F(FactoryTest, LevelsGetClampsTheIndexAndAnEmptyListIsLoadedAgain) {
  ExpectError("The resource catalogue Configs/ResourceEx is missing");
  EXPECT_EQ(Factory::Levels::Count(), 0);

  // Nothing is catalogued yet, so there is no level to clamp to. The files are written after this
  // failed read, and Count must then see them, which it could not if the empty list had been kept.
  EXPECT_FALSE(Factory::Levels::Get(0));
  std::vector<Entry> entries;
  for (int id = 0; id < 3; ++id) {
    const std::string path = "Game/Levels/Level_" + std::to_string(id);
    assets.Write(path, R"({"segments": [)" + std::to_string(id) + ", 9]}");
    entries.push_back({path, id});
  }
  WriteCatalogue(entries);
  EXPECT_EQ(Factory::Levels::Count(), 3);
  struct Case {
    int index;
    int id;
  };
  // Out-of-range indices go to the nearest end, unlike segment indices, which wrap: 1000 gives
  // level 2 and -4 gives level 0.
  for (const Case& test : {Case{0, 0}, Case{1, 1}, Case{1000, 2}, Case{-4, 0}}) {
    const auto level = Factory::Levels::Get(test.index);
    ASSERT_TRUE(level) << test.index;
    EXPECT_EQ(level->Id(), test.id) << test.index;
    EXPECT_EQ(level->segments, (std::vector<int>{test.id, 9})) << test.index;
  }
}

TEST_F(FactoryTest, AMalformedLevelHasNoSegmentsAndSaysSo) {
  ExpectError("Level_1.json cannot be read, it has no segments: malformed JSON");
  assets.Write("Game/Levels/Level_1", "[1, 2");
  WriteCatalogue({{"Game/Levels/Level_1", 1}});
  // A file that can't be parsed still yields a level object, only with an empty segment list, so
  // callers can't take a non-null level to be playable.
  ASSERT_TRUE(Factory::Levels::Get(0));
  EXPECT_TRUE(Factory::Levels::Get(0)->segments.empty());
  EXPECT_TRUE(Logged("Level "));
}

TEST_F(FactoryTest, LevelSegmentsThatAreNotIntegersAreNamedAndSkipped) {
  ExpectError("Level_1.json: segments[1] holds string, not an integer; skipped");
  ExpectError("Level_1.json: segments[2] holds 1e+20, out of range; skipped");
  assets.Write("Game/Levels/Level_1", R"({"segments": [3, "x", 1e20, 4]})");
  WriteCatalogue({{"Game/Levels/Level_1", 1}});
  ASSERT_TRUE(Factory::Levels::Get(0));
  // A skipped entry leaves a 0 in its place rather than closing the gap, so 4 stays at index 3.
  EXPECT_EQ(Factory::Levels::Get(0)->segments, (std::vector<int>{3, 0, 0, 4}));
}

// A level that cannot be built as its file says is refused with its file and member, and the
// nearest good level below it plays, or level 1.
TEST_F(FactoryTest, ALevelThatCannotBeBuiltPlaysTheNearestGoodLevelBelowIt) {
  ExpectError("Level_5.json: segments[0] holds 1.5, not an integer; skipped");
  ExpectError("cannot be built (");
  // The position in this table is the level id. A nullptr means that no file is written: id 7 is
  // left out of the catalogue too, while id 9 is catalogued without a file. Only segments 0 to 2
  // exist, so levels 0, 1, 2 and 8 are good.
  const char* files[] = {"[0]",   "[1]", "[2]",   "[99999]", "[-1]",
                         "[1.5]", "[]",  nullptr, "[0, 1]",  nullptr};
  std::vector<Entry> entries;
  for (int id = 1; id <= 3; ++id) {
    const std::string path = "Game/Roads/Theme_1/Seg_" + std::to_string(id);
    assets.Write(path, Piece("Seg_" + std::to_string(id)));
    entries.push_back({path, id});
  }
  for (int id = 0; id < 10; ++id) {
    const std::string path = "Game/Levels/Level_" + std::to_string(id);
    if (files[id]) assets.Write(path, std::string(R"({"segments": )") + files[id] + "}");
    if (files[id] || id == 9) entries.push_back({path, id});
  }
  WriteCatalogue(entries);
  // Nine entries are catalogued, yet the count is 10, so the gap at id 7 counts as a level.
  ASSERT_EQ(Factory::Levels::Count(), 10);
  struct Case {
    int index;
    int plays;
    const char* logged;
  };
  // The search goes down one level at a time past every bad one: 7 passes 6, 5, 4 and 3 and plays
  // 2, while 9 finds 8 at once. Level 5 shows that a range check is not enough, since its skipped
  // 1.5 reads as 0, which is an existing segment.
  for (const Case& c :
       {Case{1, 1, nullptr}, Case{3, 2, "segments[0] is 99999, not one of the 3"},
        Case{4, 2, "segments[0] is -1"}, Case{5, 2, "holds 1.5"},
        Case{6, 2, "Level_6.json: it has no segments"}, Case{7, 2, "no level file has the id 7"},
        Case{8, 8, nullptr}, Case{9, 8, "Game/Levels/Level_9: no such file"}}) {
    const auto level = Factory::Levels::Playable(c.index);
    ASSERT_TRUE(level) << c.index;
    EXPECT_EQ(level->Id(), c.plays) << c.index;
    if (c.logged) {
      EXPECT_TRUE(Logged(fmt::format("Level {} cannot be built (", c.index))) << c.index;
      EXPECT_TRUE(Logged(c.logged)) << c.index;
    }
  }
  // A good level that is asked for directly is played without a complaint in the log.
  EXPECT_FALSE(Logged("Level 1 cannot be built"));
}

TEST_F(FactoryTest, GetVisualAddressesNineHeroesPerSet) {
  struct Case {
    std::vector<int> counts;
    int id;
    bool found;
  };
  // An id is split into set id / 9 and place id % 9, however many heroes a set really has. Id 20
  // is place 2 of set 2, found among 3 heroes but not among 2. Id 9 is place 0 of set 1, so a
  // single set of 12 does not contain it.
  const Case cases[] = {{{9, 9, 3}, 20, true}, {{9, 9, 2}, 20, false}, {{2}, 1, true},
                        {{2}, 2, false},       {{12}, 9, false},       {{2, 2}, 27, false},
                        {{2}, -1, false}};
  for (const Case& test : cases) {
    // Each case writes other sets to the same paths, so the app is restarted and unused assets are
    // unloaded to keep the previous case's sets from being served again.
    RestartApp();
    engine::Resources::UnloadUnusedAssets();
    WriteHeroSets(test.counts);
    const auto* visual = Factory::Heros::GetVisual(test.id);
    EXPECT_EQ(visual != nullptr, test.found) << test.id << " in " << test.counts.size() << " sets";
    if (visual) {
      EXPECT_EQ(visual, &Factory::Heros::All()[test.id / 9]->heros[test.id % 9]);
    }
  }
}

TEST_F(FactoryTest, TheHeroSetsAreTheRewardsHeroCatalogue) {
  WriteHeroSets({3, 9});
  const auto sets = Factory::Heros::Sets();
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_FALSE(sets[0].fromChest);
  EXPECT_EQ(sets[0].heroCount, 3);
  EXPECT_TRUE(sets[1].fromChest);
  EXPECT_EQ(sets[1].heroCount, 9);
}

TEST_F(FactoryTest, GemsAreOnTheGemLayerAndCountThemselves) {
  EXPECT_FALSE(Factory::Gems::Create(parent()));
  assets.Write("Game/Templates/Gem", R"({"name": "Gem", "components": [{"type": "GemBase"}]})");
  GemBase* gem = Factory::Gems::Create(parent());
  ASSERT_TRUE(gem);
  // The template names no layer, so the layer comes from code and not from the asset.
  EXPECT_EQ(gem->gameObject()->layer(), 13);
  EXPECT_EQ(gem->transform()->parent(), &parent());
  // The first Create found no template and returned null, and it must not have counted as a gem.
  EXPECT_EQ(Oro::PlayInfo::stats().availableGems, 1);
}

TEST_F(FactoryTest, KeysComeFromTheirTemplateOrNotAtAll) {
  EXPECT_FALSE(Factory::Keys::Create(parent()));
  assets.Write("Game/Templates/Key",
               R"({"name": "Key", "transform": {"position": {"x": 0, "y": 2, "z": 0}}})");
  engine::Transform* key = Factory::Keys::Create(parent());
  ASSERT_TRUE(key);
  // The key keeps the position its template gives it, relative to the parent.
  EXPECT_EQ(key->localPosition(), glm::vec3(0, 2, 0));
}

TEST_F(FactoryTest, ATemplateWithoutItsComponentLeavesNoCopyBehind) {
  assets.Write("Game/Templates/Followed", R"({"name": "Followed"})");
  ExpectError("Template Game/Templates/Followed cannot be built");
  EXPECT_EQ(Factory::Followeds::Create(parent()), nullptr);
  EXPECT_EQ(parent().childCount(), 0u);
}

TEST_F(FactoryTest, AHeroWhosePartsAreOfTheWrongTypeIsNotBuiltAndNamedOnce) {
  // "body" names an object without a MeshRenderer, "movement" is not a reference at all.
  assets.Write("Game/Templates/Hero", R"({"name": "Hero", "components": [
      {"type": "HeroMovement"},
      {"type": "Hero", "visula": "#Visula", "body": "#Visula", "movement": 5}],
      "children": [{"name": "Visula"}]})");
  // One summary names both unusable parts, and one line per field gives the reason. "visula"
  // resolves, so it isn't listed.
  const std::string lines[] = {
      "Template Game/Templates/Hero: the hero's body, movement is missing or of the wrong type",
      "Prefab Game/Templates/Hero: Hero.body on Hero refers to #Visula, which has no "
      "MeshRenderer; skipped",
      "Prefab Game/Templates/Hero: Hero.movement on Hero holds number, not a reference path; "
      "skipped",
  };
  for (const std::string& line : lines) ExpectError(line);
  // The build is tried twice, as on two levels in a row; it must fail both times, but each line
  // may appear in the log only once.
  for (int level = 0; level < 2; ++level) {
    EXPECT_EQ(Factory::Heros::Create(parent()), nullptr);
    EXPECT_EQ(parent().childCount(), 0u);
  }
  for (const std::string& line : lines) {
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [&](const Line& logged) { return logged.message == line; }),
              1)
        << line;
  }
}

TEST_F(FactoryTest, FoodsWrapAroundAndCarryTheirIcons) {
  std::vector<Entry> entries;
  for (int id = 1; id <= 2; ++id) {
    const std::string path = "Game/Followeds/Food_" + std::to_string(id);
    assets.Write(path, R"({"name": "Food_)" + std::to_string(id) + R"("})");
    // The icon lies beside the model under the same path plus ".png"; one pixel is enough to make
    // a sprite.
    engine::PngWriter::WriteBottomUpRgb(assets.root() / (path + ".png"), 1, 1, {1, 2, 3});
    entries.push_back({path, id});
  }
  WriteCatalogue(entries);
  EXPECT_EQ(Factory::Followeds::Count(), 2);
  // With two foods, index 3 wraps to 1, which is Food_2, and sprite index 2 wraps to 0, which is
  // Food_1. Models and icons must wrap alike, or a food would show another one's icon.
  EXPECT_EQ(Factory::Followeds::CreateVisual(parent(), 3)->gameObject()->name(), "Food_2");
  ASSERT_TRUE(Factory::Followeds::GetSprite(2));
  EXPECT_EQ(Factory::Followeds::GetSprite(2)->path(), "Game/Followeds/Food_1");
}

}  // namespace
