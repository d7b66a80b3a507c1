/*
 * Checks the hero's illusion, a stretched shape that appears on a target ahead of the running
 * hero. While hidden it is a child of the hero with its faces inactive; when a target comes into
 * range it moves under that target and is scaled to reach back to the hero. The tests place
 * targets, step a few frames and read the parent, scale and active children. The colour is static
 * state shared between tests, so the fixture resets it.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "world/HeroIllusion.h"

namespace {

using State = Hero::StateMode;

// A hero at the origin facing +z on a floor, and an illusion with a front, a back and two
// coloured sides, as the template builds it.
class HeroIllusionTest : public TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    MakeFloor();
    LayRoad();
    hero = MakeHero();
    PlayGround::hero() = hero;
    engine::GameObject* root = engine::GameObject::Create("Illusion");
    illusion = root->AddComponent<HeroIllusion>();
    illusion->front = MakeFace("Front", *root, 0.3f)->transform();
    illusion->back = engine::GameObject::Create("Back", root->transform())->transform();
    illusion->sides = {MakeFace("Left", *root, 0.5f), MakeFace("Right", *root, 0.6f)};
    PlayGround::heroIllusion() = illusion;
  }
  void TearDown() override {
    // The colour outlives the illusion, so a painted one would otherwise carry over into the next
    // test.
    HeroIllusion::Color() = glm::vec4(1);
    TrackFixture::TearDown();
  }

  // A target on layer 12 at `z` ahead, facing back along the road towards the hero.
  engine::Transform* MakeTarget(float z) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->SetLayer(HeroIllusion::kTargetLayer);
    target->transform()->SetPosition({0, 0, z});
    target->transform()->SetLocalEulerAngles({0, 180, 0});
    auto* box = target->AddComponent<engine::BoxCollider>();
    box->size = {4, 4, 0.2f};
    box->isTrigger = true;
    return target->transform();
  }

  // Disabling has to follow Go, which enables the movement. The hero stays at the origin, so
  // distances to targets remain those set up by the test.
  void Run() {
    hero->Go();
    hero->movement->SetDisabled(true);
  }

  // True when every direct child is active. One inactive child is enough for false, so a false
  // result does not prove that all are hidden.
  bool ChildrenActive() const {
    for (size_t i = 0; i < illusion->transform()->childCount(); ++i) {
      if (!illusion->transform()->GetChild(i)->gameObject()->activeSelf()) return false;
    }
    return true;
  }

  // Each face gets a material of its own with a distinct alpha, so that a mixed-up or overwritten
  // alpha shows in the colour test.
  static engine::MeshRenderer* MakeFace(const char* name, engine::GameObject& root, float alpha) {
    auto* face =
        engine::GameObject::Create(name, root.transform())->AddComponent<engine::MeshRenderer>();
    face->SetSharedMaterial(
        engine::Material::Create(engine::Material::Shader::Transparent, glm::vec4(1, 1, 1, alpha)));
    return face;
  }

  Hero* hero = nullptr;
  HeroIllusion* illusion = nullptr;
};

TEST_F(HeroIllusionTest, StartsHiddenUnderTheHero) {
  Step();
  EXPECT_FALSE(illusion->visibled);
  EXPECT_EQ(illusion->transform()->parent(), hero->transform());
  EXPECT_EQ(illusion->transform()->localPosition(), glm::vec3(0));
  EXPECT_EQ(illusion->transform()->localScale(), glm::vec3(1));
  EXPECT_FALSE(illusion->front->gameObject()->activeSelf());
}

TEST_F(HeroIllusionTest, ShowsOnlyForATargetInRangeWhileTheHeroRuns) {
  // The target's box starts at 12.9, past the reach of 11 units, so running alone does not show
  // the illusion.
  engine::Transform* farTarget = MakeTarget(13);
  Step(3);
  EXPECT_FALSE(illusion->CanDisplay()) << "Ready";
  Run();
  Step(3);
  EXPECT_FALSE(illusion->visibled) << "beyond 1 + 10 units";
  EXPECT_EQ(illusion->transform()->parent(), hero->transform());

  engine::Transform* target = MakeTarget(8);
  Step(3);
  EXPECT_TRUE(illusion->visibled);
  EXPECT_EQ(illusion->transform()->parent(), target);
  // The far target still exists; the illusion must go to the one in range.
  EXPECT_NE(illusion->transform()->parent(), farTarget);
  EXPECT_EQ(illusion->transform()->localPosition(), glm::vec3(0));
  EXPECT_TRUE(ChildrenActive());
}

TEST_F(HeroIllusionTest, TakesTheHerosShapeAndStretchesBackToItFrameByFrame) {
  MakeTarget(8);
  Run();
  Step(3);
  ASSERT_TRUE(illusion->visibled);
  const glm::vec3 scale = illusion->transform()->localScale();
  EXPECT_FLOAT_EQ(scale.x, 1);
  EXPECT_FLOAT_EQ(scale.y, 1);
  // The box is 0.2 deep, so its near side is at 7.9. A length of about 7.4 leaves about 0.5 for
  // the front half of the hero.
  EXPECT_NEAR(scale.z, 7.4f, 0.15f) << "from the target to the hero's front face";

  // Adding 0.5 makes the hero 1.5 high and 0.5 wide. The illusion has to take over both within one
  // frame, while it is already showing.
  hero->AddSize(0.5f);
  Step();
  EXPECT_FLOAT_EQ(illusion->transform()->localScale().y, 1.5f);
  EXPECT_FLOAT_EQ(illusion->transform()->localScale().x, 0.5f);
}

TEST_F(HeroIllusionTest, HideReturnsItToTheHeroUntilTheNextTargetIsFound) {
  MakeTarget(8);
  Run();
  Step(3);
  ASSERT_TRUE(illusion->visibled);
  // The hero stops running before the illusion is hidden. The target is still in range, so a
  // running hero would make it appear again.
  hero->Losing();
  illusion->Hide();
  EXPECT_EQ(illusion->transform()->parent(), hero->transform());
  EXPECT_EQ(illusion->transform()->localScale(), glm::vec3(1));
  EXPECT_FALSE(ChildrenActive());
  Step(3);
  EXPECT_FALSE(illusion->visibled) << "a losing hero shows no illusion";
  // Hiding is not final: once the hero runs again, the same target brings the illusion back.
  hero->Go();
  Step(3);
  EXPECT_TRUE(illusion->visibled);
}

TEST_F(HeroIllusionTest, SetColorPaintsFrontAndSidesKeepingTheirAlpha) {
  illusion->SetColor({1, 0, 0, 1});
  EXPECT_EQ(HeroIllusion::Color(), glm::vec4(1, 0, 0, 1));
  auto colorOf = [](engine::Renderer& renderer) { return renderer.sharedMaterial()->color; };
  // Red, green and blue come from the new colour while the alpha stays that of the face: 0.3, 0.5
  // and 0.6, not the 1 that was passed in.
  EXPECT_EQ(colorOf(*illusion->front->GetComponent<engine::Renderer>()), glm::vec4(1, 0, 0, 0.3f));
  EXPECT_EQ(colorOf(*illusion->sides[0]), glm::vec4(1, 0, 0, 0.5f));
  EXPECT_EQ(colorOf(*illusion->sides[1]), glm::vec4(1, 0, 0, 0.6f));
}

}  // namespace
