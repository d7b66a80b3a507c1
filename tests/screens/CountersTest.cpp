/*
 * Checks what the gem and key counters and the run view show while their sources change. The
 * helpers build an element on the test's canvas, fill in its fields while it is inactive and then
 * activate it; tests change the profile or the play state and let game time pass.
 * UiGemsPresenter::Add moves only the shown number, by flying particles, while the balance itself
 * changes through the profile. The fever bar tests also need a prepared level, and one of them
 * loads the play ground for its hero.
 */
#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "config/OroConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/PlayInfo.h"
#include "profile/NextLevel.h"
#include "screens/UiGemsPresenter.h"
#include "screens/UiKeysPresenter.h"
#include "screens/UiPlayModelView.h"
#include "world/PlayGround.h"

namespace {

// A UI element of the test's canvas: `T` with a label child, its fields set as a template
// sets them before the element comes alive.
class CountersTest : public ScreenTest {
 protected:
  // Laid out under the game's canvas with a fixed size, so no test depends on a screen's layout.
  engine::GameObject* Element(const std::string& name) {
    engine::GameObject* object =
        engine::GameObject::CreateUI(name, Brevon::GameManager::Canvas()->transform());
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->sizeDelta = {200, 80};
    return object;
  }

  engine::Text* Label(engine::GameObject* parent) {
    return engine::GameObject::CreateUI("Label", parent->transform())->AddComponent<engine::Text>();
  }

  // The particle cap is the parameter because it decides how an added amount is split.
  UiGemsPresenter* Gems(int maxParticles) {
    engine::GameObject* object = Element("Gems");
    object->SetActive(false);
    auto* counter = object->AddComponent<UiGemsPresenter>();
    counter->text = Label(object);
    counter->resourceParticle = engine::GameObject::CreateUI("Flight", object->transform())
                                    ->AddComponent<Brevon::UiSimpleParticle>();
    counter->maxParticles = maxParticles;
    counter->rateOverTime = 60;
    object->SetActive(true);
    return counter;
  }
};

TEST_F(CountersTest, ACounterShowsItsSourceWhenItBecomesVisible) {
  Infrastructure::Profile::EarnGems(70, "test", "start");
  UiGemsPresenter* gems = Gems(20);
  EXPECT_EQ(gems->text->text, "70");
  engine::GameObject* object = Element("Keys");
  object->SetActive(false);
  auto* keys = object->AddComponent<UiKeysPresenter>();
  keys->source = UiKeysPresenter::SourceType::PlayInfo;
  keys->text = Label(object);
  // With the play state as source the counter shows 1 key at the start plus 1 grabbed, not the
  // profile's keys.
  Oro::PlayInfo::stats().startKeys = 1;
  Oro::PlayInfo::stats().grabbedKeys = 1;
  object->SetActive(true);
  EXPECT_EQ(keys->text->text, "2");
}

TEST_F(CountersTest, EachArrivingParticleAddsItsShareOfTheAmount) {
  UiGemsPresenter* gems = Gems(20);
  engine::GameObject* source = Element("Source");
  // An amount of zero must not launch any particles.
  UiGemsPresenter::Add(*source->transform(), 0);
  Step();
  EXPECT_TRUE(gems->resourceParticle->quads().empty());
  int arrivals = 0;
  gems->resourceParticle->OnQuadStop.Add(*gems->resourceParticle, [&] { ++arrivals; });
  UiGemsPresenter::Add(*source->transform(), 100);
  // 100 gems over 20 particles make 5 for each arrival, so the label reaches 100 with the last
  // one.
  EXPECT_FLOAT_EQ(gems->currentStepValue, 5);
  Seconds(2.5);
  EXPECT_EQ(arrivals, 20);
  EXPECT_TRUE(gems->resourceParticle->quads().empty());
  EXPECT_EQ(gems->text->text, "100");
  // Split over 20 particles, 5 gems would be a quarter each; the share is held at a whole 1, and
  // the label still ends at exactly 105.
  UiGemsPresenter::Add(*source->transform(), 5);
  Seconds(2);
  EXPECT_FLOAT_EQ(gems->currentStepValue, 1);
  EXPECT_EQ(gems->text->text, "105");
}

TEST_F(CountersTest, NoParticlesToFlyAddsTheAmountAtOnce) {
  // With a cap of 0 there is no arrival to carry the amount and nothing to divide it by, so it
  // goes straight to the label.
  UiGemsPresenter* gems = Gems(0);
  UiGemsPresenter::Add(*Element("Source")->transform(), 30);
  Step();
  EXPECT_EQ(gems->text->text, "30");
}

TEST_F(CountersTest, AnInactiveCounterShowsTheTrueValueWhenItReturns) {
  UiGemsPresenter* gems = Gems(20);
  UiGemsPresenter::Add(*Element("Source")->transform(), 40);
  // Long enough to begin the flight but not to finish it, so the counter is switched off halfway.
  Seconds(0.2);
  gems->gameObject()->SetActive(false);
  Seconds(2);
  // The real payment, made while the counter is away. On its return it reads this 40 afresh;
  // adding the interrupted flight on top would show too much.
  Infrastructure::Profile::EarnGems(40, "test", "paid");
  gems->gameObject()->SetActive(true);
  EXPECT_EQ(gems->text->text, "40");
}

// The run views over a built level.
class PlayModelViewTest : public CountersTest {
 protected:
  UiPlayModelView* View(UiPlayModelView::Type type) {
    engine::GameObject* object = Element("View");
    object->SetActive(false);
    auto* view = object->AddComponent<UiPlayModelView>();
    view->type = type;
    view->label = Label(object);
    engine::GameObject* bar = engine::GameObject::CreateUI("Bar", object->transform());
    bar->AddComponent<engine::Image>();
    // The bar and the image sit on one object, so hiding the bar hides the fill too.
    view->progressBar = bar->AddComponent<Brevon::UIProgressBar>();
    view->progressImage = bar->GetComponent<engine::Image>();
    object->SetActive(true);
    return view;
  }
};

TEST_F(PlayModelViewTest, TheGemCounterCountsUpToTheNewValue) {
  UiPlayModelView* view = View(UiPlayModelView::Type::ProfileGems);
  Step();
  EXPECT_EQ(view->label->text, "0");
  Infrastructure::Profile::EarnGems(60, "test", "win");
  // Roughly half of the count; the check asks just for a value strictly between 0 and 60, so it
  // does not hang on the exact easing.
  Seconds(0.5);
  const int midway = std::stoi(view->label->text);
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 60);
  Seconds(0.6);
  EXPECT_EQ(view->label->text, "60");
  EXPECT_EQ(view->label->transform()->localScale(), glm::vec3(1));
}

TEST_F(PlayModelViewTest, TheFeverBarCountsDownAndReturnsAfterImmortality) {
  Oro::Config::Gameplay().comboDuration = 2;
  Oro::NextLevel::Prepare(2);
  // Builds the level that was just prepared; the hero used below comes from it.
  PlayGround::Instance().Load();
  UiPlayModelView* view = View(UiPlayModelView::Type::Combo);
  Seconds(0.2);
  EXPECT_FALSE(view->progressBar->gameObject()->activeSelf()) << "no combo yet";
  Oro::PlayInfo::result().combo = 2;
  Seconds(0.2);
  EXPECT_TRUE(view->progressBar->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(view->progressImage->fillAmount, 2.0f / Oro::PlayInfo::level().comboCount);
  // Adds combos until immortality sets in, so the test does not depend on how many the level asks
  // for.
  PlayGround::hero()->Go();
  while (!PlayGround::hero()->IsImortal()) PlayGround::hero()->AddCombo();
  // With a duration of 2 seconds the bar is due to vanish at about 1.5. The steps look at 0.2 and
  // 1.4, where it still shows, at 1.9, where it is gone, and at 2.9, when immortality is over too.
  Seconds(0.2);
  EXPECT_TRUE(view->decreasing);
  Seconds(1.2);
  EXPECT_TRUE(view->progressBar->gameObject()->activeSelf());
  Seconds(0.5);
  EXPECT_FALSE(view->progressBar->gameObject()->activeSelf()) << "gone half a second early";
  Seconds(1);
  EXPECT_FALSE(PlayGround::hero()->IsImortal());
  EXPECT_FALSE(view->decreasing);
}

TEST_F(PlayModelViewTest, OnAGemRushLevelTheFeverBarStaysEmptyAndHidden) {
  Oro::Profile::SetFoods(4);
  Oro::NextLevel::Prepare(4);
  // The precondition of the test: the fill is combo over comboCount, and 3 over 0 has no usable
  // value, so the bar must stay at 0.
  ASSERT_EQ(Oro::PlayInfo::level().comboCount, 0);
  UiPlayModelView* view = View(UiPlayModelView::Type::Combo);
  Oro::PlayInfo::result().combo = 3;
  Seconds(0.3);
  EXPECT_FALSE(view->progressBar->gameObject()->activeSelf());
  EXPECT_EQ(view->progressImage->fillAmount, 0);
}

}  // namespace
