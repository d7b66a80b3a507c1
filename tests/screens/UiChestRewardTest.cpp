#include "screens/UiChestReward.h"

#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "engine/assets/PrefabInstantiator.h"
#include "profile/PlayerHeroes.h"
#include "world/Factory.h"

namespace {

class UiChestRewardTest : public ScreenTest {};

// What rises out of a chest says what it paid: gems with their gem, a hero by its face on a
// backdrop, and an empty chest no icon at all.
TEST_F(UiChestRewardTest, ShowsWhatTheChestPaid) {
  Oro::Rewards::Heroes::Install(std::make_shared<Oro::PlayerHeroes>());
  const int hero = 3;
  const auto face = Oro::Factory::Heros::GetVisual(hero)->sprite;
  struct Case {
    int gems;
    int hero;
    const char* amount;
    bool icon;
    bool face;
  };
  for (const Case& c :
       {Case{25, 0, "+25", true, false}, Case{0, hero, UiChestReward::kNewHero, true, true},
        Case{30, hero, "+30", true, true}, Case{0, 0, UiChestReward::kEmpty, false, false}}) {
    auto* chest = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Widgets/Chest"));
    auto* reward = chest->GetComponent<UiChestReward>();
    const auto gem = reward->icon->sprite;
    Oro::Rewards::Result result;
    result.gems = c.gems;
    result.hero = c.hero;
    reward->Show(result);
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(reward->amount->text, c.amount);
    EXPECT_EQ(reward->icon->gameObject()->activeSelf(), c.icon);
    EXPECT_EQ(reward->icon->sprite, c.face ? face : gem);
    EXPECT_EQ(reward->heroBack->activeSelf(), c.face);
    engine::DestroyImmediate(chest);
  }
}

}  // namespace
