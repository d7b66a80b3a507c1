/*
 * Checks how the playground builds a level from road pieces, a hero, food and a lesson, and how
 * the next load replaces it. The fixture writes small JSON templates and road pieces as assets,
 * lists the segments in a catalogue and sets the theme and food in PlayInfo. A test then picks
 * segments or a level number, calls Load, and reads the result from the playground's children, the
 * shared road path and PlayGround's static references. PlayInfo must be filled in before Load, and
 * Load must come before LoadIllusion, which takes its colour from the hero.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "WorldFixture.h"
#include "engine/render/Camera.h"
#include "world/Followed.h"
#include "world/HeroIllusion.h"
#include "world/PlayGround.h"
#include "world/ShapeLesson.h"

namespace {

using Oro::PlayInfo;

// References start at the object that holds them: "#" is the hero object itself, which carries
// HeroMovement, and "#Visula/Body" is a grandchild. Renaming a child means changing its references
// too.
constexpr const char* kHero = R"({"name": "Hero", "layer": 9, "components": [
  {"type": "Rigidbody", "freezeRotation": true}, {"type": "HeroMovement"},
  {"type": "Hero", "visula": "#Visula", "body": "#Visula/Body", "movement": "#"}],
  "children": [{"name": "Visula", "layer": 9, "components": [{"type": "BoxCollider"}],
    "children": [{"name": "Body", "components": [{"type": "MeshRenderer"}]}]}]})";

constexpr const char* kFollowed = R"({"name": "Followed", "components": [
  {"type": "Followed", "visula": "#Visual"}], "children": [{"name": "Visual"}]})";

constexpr const char* kIllusion =
    R"({"name": "Illusion", "components": [{"type": "HeroIllusion"}]})";

// A piece named `name` whose chain holds `waypoints` waypoints one unit apart.
std::string Piece(const std::string& name, int waypoints) {
  // Waypoint i stands at z = i + 1, so none lies on the piece's own origin and the last one is as
  // far out as the piece has waypoints. Piece("Seg_2", 2) holds W0 at 1 and W1 at 2, with the
  // chain "#W0", "#W1".
  std::string chain;
  std::string children;
  for (int i = 0; i < waypoints; ++i) {
    const std::string waypoint = "W" + std::to_string(i);
    chain += std::string(i ? ", " : "") + "\"#" + waypoint + "\"";
    children += std::string(i ? ", " : "") + R"({"name": ")" + waypoint +
                R"(", "transform": {"position": {"x": 0, "y": 0, "z": )" + std::to_string(i + 1) +
                "}}}";
  }
  return R"({"name": ")" + name + R"(", "components": [{"type": "Road", "chain": [)" + chain +
         R"(]}], "children": [)" + children + "]}";
}

// Theme 1 with a start piece of 2 waypoints, segments Seg_1 to Seg_3 of 1 to 3 waypoints and an
// end piece of 1; a camera in the scene.
class PlayGroundTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    assets.Write("Game/Templates/Hero", kHero);
    assets.Write("Game/Templates/Followed", kFollowed);
    assets.Write("Game/Templates/Illusion", kIllusion);
    assets.Write("Game/Roads/Theme_1/Start", Piece("Start", 2));
    assets.Write("Game/Roads/Theme_1/End", Piece("End", 1));
    std::vector<Entry> entries;
    // The id doubles as the number of waypoints, so the length of the path tells which segments
    // were laid.
    for (int id = 1; id <= 3; ++id) {
      const std::string path = "Game/Roads/Theme_1/Seg_" + std::to_string(id);
      assets.Write(path, Piece("Seg_" + std::to_string(id), id));
      entries.push_back({path, id});
    }
    WriteCatalogue(entries);
    camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    // No playground is in the scene yet, so this call makes one.
    playground = &PlayGround::Instance();
    PlayInfo::level().theme = 1;
    // A non-zero id puts food in the level; one test sets it to 0 to get none.
    PlayInfo::foodId() = 2;
  }

  std::vector<std::string> PieceNames() const {
    std::vector<std::string> names;
    for (size_t i = 0; i < playground->transform()->childCount(); ++i) {
      engine::GameObject* child = playground->transform()->GetChild(i)->gameObject();
      // The hero, the food and the lesson are children as well; only road pieces carry a Road.
      if (child->GetComponent<Road>()) names.push_back(child->name());
    }
    return names;
  }

  engine::Camera* camera = nullptr;
  PlayGround* playground = nullptr;
};

TEST_F(PlayGroundTest, InstanceIsTheScenesPlaygroundOrANewOne) {
  EXPECT_EQ(playground->gameObject()->name(), "PlayGround");
  EXPECT_EQ(&PlayGround::Instance(), playground);

  // After the restart `playground` belongs to the old world and must not be used; Instance has to
  // search afresh instead of handing out what it found before.
  RestartApp();
  engine::GameObject* level = engine::GameObject::Create("Level");
  auto* inScene = level->AddComponent<PlayGround>();
  level->SetActive(false);
  EXPECT_EQ(&PlayGround::Instance(), inScene) << "an inactive playground in the scene counts";
  EXPECT_EQ(&PlayGround::Instance(), inScene);
}

TEST_F(PlayGroundTest, PiecesJoinEndToEndUnderAPlaygroundAwayFromTheOrigin) {
  // Moved and turned, so that a mix-up of local and world space shows. In an unturned playground
  // at the origin both give the same positions.
  playground->transform()->SetPosition({10, 2, -5});
  playground->transform()->SetLocalEulerAngles({0, 90, 0});
  PlayInfo::level().segments = {1, 2};
  playground->Load();
  std::vector<Road*> pieces;
  for (size_t i = 0; i < playground->transform()->childCount(); ++i) {
    if (auto* road = playground->transform()->GetChild(i)->GetComponent<Road>()) {
      pieces.push_back(road);
    }
  }
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_LT(glm::distance(pieces[0]->transform()->position(), glm::vec3(10, 2, -5)), 1e-4f);
  for (size_t i = 1; i < pieces.size(); ++i) {
    // End is the last waypoint of the piece before. Start is 2 units long, so the second piece
    // begins 2 units from the playground along its turned z axis.
    EXPECT_LT(glm::distance(pieces[i]->transform()->position(), pieces[i - 1]->End()->position()),
              1e-4f)
        << pieces[i]->gameObject()->name() << " starts where the piece before it ends";
  }
}

TEST_F(PlayGroundTest, LoadLaysStartSegmentsAndEndThenTheHeroAndTheFood) {
  // The numbers are not catalogue ids: 1 gives Seg_2 and 5 gives Seg_3. That fits a zero-based
  // index wrapping at the three segments, as 5 mod 3 is 2.
  PlayInfo::level().segments = {1, 5};
  playground->Load();
  EXPECT_EQ(PieceNames(), (std::vector<std::string>{"Start", "Seg_2", "Seg_3", "End"}));
  EXPECT_EQ(Road::path().size(), 2u + 2u + 3u + 1u);
  ASSERT_TRUE(PlayGround::hero());
  EXPECT_EQ(PlayGround::hero()->transform()->parent(), playground->transform());
  EXPECT_EQ(camera->transform()->parent(), PlayGround::hero()->transform());
  ASSERT_TRUE(PlayGround::followed());
  EXPECT_EQ(PlayGround::followed()->transform()->parent(), playground->transform());
}

TEST_F(PlayGroundTest, AnEmptyLevelIsTheStartAndTheEndPiece) {
  // No segments are set, so the path is the 2 waypoints of the start and the 1 of the end.
  playground->Load();
  EXPECT_EQ(PieceNames(), (std::vector<std::string>{"Start", "End"}));
  EXPECT_EQ(Road::path().size(), 3u);
}

TEST_F(PlayGroundTest, TheNextLoadReplacesTheWholeLevel) {
  PlayInfo::level().segments = {3, 3};
  playground->Load();
  playground->LoadIllusion();
  ASSERT_TRUE(PlayGround::heroIllusion());
  // Kept for comparing addresses only; the object behind it is replaced by the next Load.
  const Hero* oldHero = PlayGround::hero().get();
  Step();

  PlayInfo::level().segments = {1};
  PlayInfo::foodId() = 0;
  playground->Load();
  // Collected straight after Load, with no frame in between: the old pieces must already be out of
  // both the children and the path, and the path must follow the order of the children.
  std::vector<engine::Transform*> expected;
  for (size_t i = 0; i < playground->transform()->childCount(); ++i) {
    if (auto* road = playground->transform()->GetChild(i)->GetComponent<Road>()) {
      for (const auto& waypoint : road->chain) expected.push_back(waypoint.get());
    }
  }
  EXPECT_EQ(Targets(Road::path()), expected);
  EXPECT_EQ(Road::path().size(), 2u + 2u + 1u) << "start, Seg_2 and end";
  EXPECT_NE(PlayGround::hero().get(), oldHero);
  EXPECT_FALSE(PlayGround::followed());
  // The old illusion and food are looked for only after a frame has passed.
  Step();
  EXPECT_FALSE(PlayGround::heroIllusion());
  EXPECT_EQ(engine::App::Get().FindObjectOfType<Followed>(true), nullptr);
  EXPECT_EQ(playground->transform()->childCount(), 5u)
      << "three pieces, the hero and the first levels' lesson";
  // The camera rides as a child of the hero, so removing the old hero could have taken it along.
  EXPECT_TRUE(camera->isActiveAndEnabled());
}

TEST_F(PlayGroundTest, OnlyTheFirstLevelsHaveALesson) {
  // Levels 3 and 4 are the two sides of the limit. The loads follow each other directly, so the
  // one for level 4 must also clear the lesson left by level 3.
  for (const auto& [level, taught] : {std::pair{1, true}, {3, true}, {4, false}, {12, false}}) {
    PlayInfo::level().number = level;
    playground->Load();
    EXPECT_EQ(static_cast<bool>(PlayGround::lesson()), taught) << "level " << level;
  }
}

TEST_F(PlayGroundTest, TheIllusionTakesTheHerosAverageColour) {
  playground->Load();
  // The colour is set before LoadIllusion, which reads it at that moment. This hero has no face,
  // and its average is the body colour.
  PlayGround::hero()->body->material()->color = {0.2f, 0.4f, 0.6f, 1};
  playground->LoadIllusion();
  ASSERT_TRUE(PlayGround::heroIllusion());
  EXPECT_EQ(PlayGround::heroIllusion()->transform()->parent(), playground->transform());
  EXPECT_EQ(HeroIllusion::Color(), glm::vec4(0.2f, 0.4f, 0.6f, 1));
}

}  // namespace
