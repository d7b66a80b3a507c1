/*
 * Checks the builder that turns an asset folder into a JSON catalogue, first its reading of ids
 * from names, then a whole scan. The fixture writes a small tree, builds one catalogue per flag
 * value and stores both in the same folder. The tests then query them through ResourceEx and
 * ResourceFiles, so a format that writer and reader do not share fails here.
 */
#include <gtest/gtest.h>

#include "ResourceExTest.h"
#include "catalogue/CatalogueBuilder.h"
#include "engine/assets/TextAsset.h"

using Brevon::ResourceEx;
using Brevon::ResourceFiles;
using catalogue::CatalogueBuilder;
using Paths = std::vector<std::string>;

namespace {

// A run of digits is an id and other characters separate, so the minus in "Level_-4" is dropped. A
// number too large for an int is skipped without losing the next one, while 2147483647 still fits.
TEST(CatalogueBuilderTest, IdsAreTheNumbersOfTheFileName) {
  struct Case {
    const char* name;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"Level_12", {12}}, {"Track 3-2", {3, 2}},        {"Start", {}},
      {"007", {7}},       {"Theme10b5", {10, 5}},       {"Big_99999999999_1", {1}},
      {"Level_-4", {4}},  {"2147483647", {2147483647}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(CatalogueBuilder::IdsOf(test.name), test.ids) << test.name;
  }
}

// The generated catalogues, read back by the game through an asset folder.
class CatalogueBuilderScanTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    assets.Write("Game/Levels/Level_10", "ten");
    assets.Write("Game/Levels/Level_2", "two");
    assets.Write("Game/Levels/Hard/Level_1", "hard");
    assets.Write("Game/Levels/.Level_1", "hidden file");
    assets.Write(".cache/Game/Levels/Level_3", "hidden folder");
    assets.Write("Game/Followeds/Apple_3", "{}");
    assets.Write("Game/Followeds/Apple_3", "icon", ".png");
    assets.Write("Musics/Intro", "no id", ".wav");
    assets.Write("Readme_1", "in the root", "");
    // Both builds finish before their own result is written, so neither catalogue lists itself.
    all = CatalogueBuilder::Build(assets.root(), false);
    assets.Write("Configs/ResourceEx", CatalogueBuilder::Build(assets.root(), true).dump());
    assets.Write("Configs/ResourceFiles", all.dump());
  }
  nlohmann::ordered_json all;
};

TEST_F(CatalogueBuilderScanTest, TheFullCatalogueListsEveryVisibleLoadPathOnceInPathOrder) {
  Paths paths;
  for (const auto& file : all["files"]) paths.push_back(file["path"]);
  // Paths sort as text, which puts Level_10 before Level_2. The two Apple_3 files share a load
  // path and give one entry.
  EXPECT_EQ(paths,
            (Paths{"Game/Followeds/Apple_3", "Game/Levels/Hard/Level_1", "Game/Levels/Level_10",
                   "Game/Levels/Level_2", "Musics/Intro", "Readme_1"}));
  EXPECT_EQ(all["justFilesWithId"], false);
  const auto& root = all["files"].back();
  EXPECT_EQ(root["dire"], "");
  EXPECT_TRUE(root["tags"].empty());
}

TEST_F(CatalogueBuilderScanTest, EntriesCarryFolderNameIdsAndLoadablePaths) {
  // Here the order is by id, so 2 comes before 10, the reverse of the catalogue.
  EXPECT_EQ(PathsOf(ResourceEx::LoadAll("Game/Levels", false)),
            (Paths{"Game/Levels/Level_2", "Game/Levels/Level_10"}));
  EXPECT_EQ(PathsOf(ResourceEx::LoadAll("Game/Levels", true)),
            (Paths{"Game/Levels/Hard/Level_1", "Game/Levels/Level_2", "Game/Levels/Level_10"}));
  const auto level = ResourceEx::Load<engine::TextAsset>("Game/Levels", 10);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->text(), "ten");

  const auto foods = ResourceEx::LoadAll("Game/Followeds", false);
  ASSERT_EQ(foods.size(), 1u);
  EXPECT_EQ(foods[0].path, "Game/Followeds/Apple_3");
  EXPECT_EQ(foods[0].dire, "Game/Followeds/");
  EXPECT_EQ(foods[0].name, "Apple_3");
  // The tags are the extensions of the files merged into this entry.
  EXPECT_EQ(foods[0].tags, (Paths{"json", "png"}));
  EXPECT_EQ(foods[0].ids, std::vector<int>{3});
}

TEST_F(CatalogueBuilderScanTest, OnlyTheFullCatalogueListsFilesWithoutIds) {
  // "Intro" has no digits, so the catalogue built with true leaves it out.
  EXPECT_TRUE(ResourceEx::LoadAll("Musics", true).empty());
  const auto intro = ResourceFiles::FindAll("Musics", true);
  ASSERT_EQ(intro.size(), 1u);
  EXPECT_EQ(intro[0].path, "Musics/Intro");
  EXPECT_EQ(intro[0].Id(), -1);
  EXPECT_EQ(intro[0].tags, Paths{"wav"});
}

}  // namespace
