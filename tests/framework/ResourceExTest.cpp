/*
 * Runs ResourceEx queries against a hand-written catalogue in a temporary asset folder, where some
 * entries have a text asset behind them and others do not. Listing needs just the JSON, while a
 * typed load also needs the file, and the tests keep these two apart. A second fixture starts
 * without a catalogue to show what unreadable ones do. The last test stores the same JSON under
 * the name that ResourceFiles reads.
 */
#include "ResourceExTest.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/TextAsset.h"

using Brevon::ResourceEx;
using Brevon::ResourceFiles;
using engine::TextAsset;
using Paths = std::vector<std::string>;

namespace {

// Catalogue order differs from id order on purpose; Level_5 and Intro have no file.
constexpr const char* kCatalogue = R"({"justFilesWithId": true, "files": [
  {"path": "Musics/Track_3", "dire": "Musics/", "name": "Track_3", "ids": [3]},
  {"path": "Musics/Extra/Track_2", "dire": "Musics/Extra/", "name": "Track_2", "ids": [2]},
  {"path": "Musics/Intro", "dire": "Musics/", "name": "Intro"},
  {"path": "Musics/Track_1", "dire": "Musics/", "name": "Track_1", "tags": ["loop"], "ids": [1]},
  {"path": "Game/Levels/Level_10", "dire": "Game/Levels/", "name": "Level_10", "ids": [10]},
  {"path": "Game/Levels/Level_2", "dire": "Game/Levels/", "name": "Level_2", "ids": [2]},
  {"path": "Game/Levels/Level_5", "dire": "Game/Levels/", "name": "Level_5", "ids": [5]},
  {"path": "Game/Roads/Theme_1/Curve_4", "dire": "Game/Roads/Theme_1/", "ids": [4, 9]},
  {"path": "Game/Roads/Theme_1/Straight_4", "dire": "Game/Roads/Theme_1/", "ids": [4]}
]})";

class ResourceExTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    assets.Write("Configs/ResourceEx", kCatalogue);
    assets.Write("Game/Levels/Level_10", "ten", ".txt");
    assets.Write("Game/Levels/Level_2", "two", ".txt");
    assets.Write("Game/Roads/Theme_1/Curve_4", "curve", ".txt");
    assets.Write("Game/Roads/Theme_1/Straight_4", "straight", ".txt");
    // Intro has an asset, so when a load with id -1 fails below, the id is the reason and not the
    // file.
    assets.Write("Musics/Intro", "intro", ".txt");
  }
};

TEST_F(ResourceExTest, LoadAllKeepsTheFolderAndSortsById) {
  struct Case {
    const char* dire;
    bool subfolders;
    Paths paths;
  };
  // Intro has no ids and sorts behind the numbered entries, although its Id() reads as -1.
  const Paths music = {"Musics/Track_1", "Musics/Track_3", "Musics/Intro"};
  // A closing slash on the folder is optional. Without subfolders the case must match, so
  // "musics/" finds nothing; with subfolders case is ignored and "game/levels/" works. "Music"
  // does not match "Musics/", because whole folder names are compared and not bare prefixes.
  const Case cases[] = {
      {"Musics", false, music},
      {"Musics/", false, music},
      {"Musics",
       true,
       {"Musics/Track_1", "Musics/Extra/Track_2", "Musics/Track_3", "Musics/Intro"}},
      {"musics/", false, {}},
      {"game/levels/",
       true,
       {"Game/Levels/Level_2", "Game/Levels/Level_5", "Game/Levels/Level_10"}},
      {"game/levels/", false, {}},
      {"Music", true, {}},
      {"Game/Levels/Hard", true, {}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(PathsOf(ResourceEx::LoadAll(test.dire, test.subfolders)), test.paths)
        << test.dire << " subfolders " << test.subfolders;
  }
}

TEST_F(ResourceExTest, LoadAllKeepsOnlyMatchingEntries) {
  // The predicate narrows what the folder filter let through. Entries without "tags" in the JSON
  // have an empty list here, so the search simply fails for them.
  const auto looped = ResourceEx::LoadAll("Musics", true, [](const ResourceEx::File& file) {
    return std::find(file.tags.begin(), file.tags.end(), "loop") != file.tags.end();
  });
  EXPECT_EQ(PathsOf(looped), Paths{"Musics/Track_1"});
}

TEST_F(ResourceExTest, LoadAllOfATypeLoadsInIdOrderAndLeavesOutWhatDoesNotLoad) {
  std::vector<std::string> texts;
  // Level_5 is listed but has no file. It is left out instead of appearing as null, which is why
  // the loop can dereference each asset unchecked.
  for (const auto& asset : ResourceEx::LoadAll<TextAsset>("Game/Levels", false)) {
    texts.push_back(asset->text());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"two", "ten"}));
  EXPECT_TRUE(ResourceEx::LoadAll<TextAsset>("Nothing", true).empty());
}

TEST_F(ResourceExTest, LoadByIdTakesTheFirstEntryDirectlyInTheFolder) {
  struct Case {
    const char* dire;
    int id;
    std::optional<std::string> text;
  };
  // Loading by id looks in the named folder itself with exact case, so "Game" does not reach
  // Level_10 and "game/levels" finds nothing. An id of -1 does not select entries that lack one.
  const Case cases[] = {
      {"Game/Levels", 10, "ten"},
      {"Game/Levels/", 2, "two"},
      {"Game/Levels", 7, std::nullopt},
      {"game/levels", 10, std::nullopt},
      {"Game", 10, std::nullopt},
      {"Game/Roads/Theme_1", 4, "curve"},       // first in catalogue order
      {"Game/Roads/Theme_1", 9, std::nullopt},  // only the first id counts
      {"Musics", -1, std::nullopt},             // Intro has no id
  };
  for (const Case& test : cases) {
    const auto asset = ResourceEx::Load<TextAsset>(test.dire, test.id);
    EXPECT_EQ(asset ? std::optional(asset->text()) : std::nullopt, test.text)
        << test.dire << " id " << test.id;
  }
  // With one argument the text is a load path without extension, not a folder. Being listed is not
  // enough: Level_5 has no file and gives null.
  ASSERT_TRUE(ResourceEx::Load<TextAsset>("Game/Levels/Level_2"));
  EXPECT_FALSE(ResourceEx::Load<TextAsset>("Game/Levels/Level_5"));
}

// The first path is the entry's folder, the second the one asked for. With subfolders the entry
// may lie deeper and case is ignored; "Game/" is above "Game/Levels/", not inside it, and does not
// match. Two empty paths do not match either.
TEST(ResourceExPath, IsSimilarPathComparesFoldersWithOrWithoutSubfolders) {
  struct Case {
    const char* path;
    const char* str;
    bool subfolders;
    bool similar;
  };
  const Case cases[] = {
      {"Game/Levels/", "Game/Levels/", false, true},
      {"Game/Levels/", "game/Levels/", false, false},
      {"Game/Levels/Hard/", "GAME/levels/", true, true},
      {"Game/", "Game/Levels/", true, false},
      {"", "", true, false},
      {"", "", false, false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(ResourceEx::IsSimilarPath(test.path, test.str, test.subfolders), test.similar)
        << '"' << test.path << "\" \"" << test.str << "\" " << test.subfolders;
  }
}

// Separate from ResourceExTest, whose SetUp would already have written a valid catalogue.
class ResourceExBadCatalogueTest : public CatalogueTest {};

TEST_F(ResourceExBadCatalogueTest, AMissingOrMalformedCatalogueListsNothingAndSaysSo) {
  // No file at all, JSON that breaks off, and valid JSON that is an array where an object is
  // needed.
  const std::optional<std::string> texts[] = {std::nullopt, "{\"files\": [", "[1, 2]"};
  ExpectError("Configs/ResourceEx is missing, it lists nothing");
  ExpectError("ResourceEx.json cannot be read, it lists nothing");

  for (const auto& text : texts) {
    // Each round has to read its own text, so the catalogue and the assets behind it are dropped
    // first. Clearing the log makes the error count below belong to this round alone.
    ResourceEx::Unload();
    engine::Resources::UnloadUnusedAssets();
    logs.clear();
    if (text) assets.Write("Configs/ResourceEx", *text);
    EXPECT_TRUE(ResourceEx::LoadAll("Musics", true).empty()) << text.value_or("missing");
    EXPECT_FALSE(ResourceEx::Load<TextAsset>("Musics", 1));
    // Two queries ran but one error was logged: a failed read is remembered and not reported again
    // by the next query.
    EXPECT_EQ(LoggedAt(engine::LogLevel::Error), 1u) << text.value_or("missing");
    EXPECT_TRUE(Logged("resource catalogue")) << text.value_or("missing");
  }
}

TEST_F(ResourceExTest, ResourceFilesFindsInCatalogueOrderAndFindAllSortsById) {
  assets.Write("Configs/ResourceFiles", kCatalogue);
  EXPECT_EQ(PathsOf(ResourceFiles::FindAll("Game/Levels", false)),
            (Paths{"Game/Levels/Level_2", "Game/Levels/Level_5", "Game/Levels/Level_10"}));
  const auto any = [](const ResourceFiles::File&) { return true; };
  const auto first = ResourceFiles::Find("game/levels", true, any);
  ASSERT_TRUE(first);
  // Find stops at the first match in catalogue order, and Level_10 is listed before Level_2.
  // FindAll above sorts by id and starts with Level_2.
  EXPECT_EQ(first->path, "Game/Levels/Level_10");
  // The ids in this folder are 10, 2 and 5, so nothing exceeds 10 and the result is empty.
  EXPECT_FALSE(ResourceFiles::Find("Game/Levels", false,
                                   [](const ResourceFiles::File& file) { return file.Id() > 10; }));
}

}  // namespace
