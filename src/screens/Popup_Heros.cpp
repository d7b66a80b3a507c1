/*
 * Shows one set of heroes as slots cloned from a template, and lets the player page between sets,
 * buy a random hero or earn gems from an advert. Oro::HeroShop holds the shown set: Page writes it
 * there, and DisplayHeros reads it back into setIndex_, which the price, the buttons and the
 * purchase then use. A purchase or a paid advert updates the existing slots or the unlock button
 * instead of rebuilding the grid.
 */
#include "screens/Popup_Heros.h"

#include <string>

#include "config/InfrastructureConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "framework/ObjectEx.h"
#include "framework/TransformEx.h"
#include "profile/HeroShop.h"
#include "profile/OroProfile.h"
#include "screens/Popup_Rewards.h"
#include "services/AdvertAnswer.h"
#include "ui/UiCelebration.h"
#include "ui/UiGrid.h"
#include "ui/UiShowHide.h"
#include "world/Factory.h"

REGISTER_COMPONENT(Popup_Heros);

void Popup_Heros::Awake() {
  if (nextButton) nextButton->onClick.Add(*this, [this] { Page(1); });
  if (prevButton) prevButton->onClick.Add(*this, [this] { Page(-1); });
  if (unlockButton) unlockButton->onClick.Add(*this, [this] { Unlock(); });
  if (adButton) adButton->onClick.Add(*this, [this] { StartRoutine(WatchAdvert()); });
  if (closeButton) closeButton->onClick.Add(*this, [this] { Back(); });
}

void Popup_Heros::Start() {
  DisplayHeros();
  const int reward = Infrastructure::Config::AdPlaces().rewardClaim.reward;
  // A configured reward of 0 takes the advert button off the popup.
  if (adButton) adButton->gameObject()->SetActive(reward > 0);
  if (adLabel) adLabel->text = "+" + std::to_string(reward);
  Brevon::UiShowHide::ShowAll(*transform());
}

void Popup_Heros::DisplayHeros() {
  if (!itemTemplate) return;
  engine::Transform* grid = itemTemplate->transform()->parent();
  itemTemplate->gameObject()->SetActive(false);
  // Paging runs this again, so the slots of the previous set go first; the template has to
  // survive, as the clones below are made from it.
  Brevon::TransformEx::RemoveChildren(*grid, 1);
  setIndex_ = Oro::HeroShop::ShownSet();
  const int perRow = Brevon::UiGrid::Columns(columns, "States/Popup_Heros");
  const glm::vec2 first = itemTemplate->rectTransform()->anchoredPosition;
  const std::vector<int> heroes = Oro::HeroShop::Heroes(setIndex_);
  for (size_t i = 0; i < heroes.size(); ++i) {
    auto* slot = Brevon::ObjectEx::Clone<UiHerosItem>(*itemTemplate);
    Brevon::UiGrid::Place(*slot->rectTransform(), first, static_cast<int>(i), perRow, cellSpacing);
    slot->gameObject()->SetName("Slot" + std::to_string(i));
    slot->Setup(heroes[i]);
    slot->gameObject()->SetActive(true);
  }
  const auto& set = *Oro::Factory::Heros::All()[setIndex_];
  const bool byGems = set.unlockType == Oro::HerosConfig::UnlockType::ByGem;
  if (unlockInChests) unlockInChests->SetActive(!byGems);
  if (unlockByGems) unlockByGems->SetActive(byGems);
  if (title) title->text = set.title;
  if (priceText) priceText->text = std::to_string(Oro::HeroShop::Price(setIndex_));
  // With 4 sets, next works on sets 0 to 2 and prev on sets 1 to 3.
  if (nextButton) nextButton->interactable = setIndex_ < Oro::HeroShop::SetCount() - 1;
  if (prevButton) prevButton->interactable = setIndex_ > 0;
  UpdateUnlockButton();
}

void Popup_Heros::UpdateUnlockButton() {
  if (unlockButton) unlockButton->interactable = Oro::HeroShop::CanBuy(setIndex_);
}

void Popup_Heros::Page(int step) {
  const int target = setIndex_ + step;
  if (target < 0 || target >= Oro::HeroShop::SetCount()) return;
  // DisplayHeros takes setIndex_ from the stored set, so the store must come first.
  Oro::HeroShop::SetShownSet(target);
  DisplayHeros();
}

void Popup_Heros::Unlock() {
  const int heroId = Oro::HeroShop::BuyRandom(setIndex_);
  // 0 means that no hero was bought: slots and button stay as they are and no popup opens.
  if (heroId == 0) return;
  engine::GameObject* grid = itemTemplate->transform()->parent()->gameObject();
  for (auto* slot : grid->GetComponentsInChildren<UiHerosItem>()) {
    // Each slot found is redrawn, but only the one holding the bought hero celebrates.
    slot->UpdateVisual();
    auto* celebration = slot->GetComponent<Brevon::UiCelebration>();
    if (slot->HeroId() == heroId && celebration) celebration->Play();
  }
  UpdateUnlockButton();
  if (auto* rewards = Brevon::GameManager::OpenPopup<Popup_Rewards>()) rewards->Setup(0, heroId, 0);
}

engine::Routine Popup_Heros::WatchAdvert() {
  // Off until the advert has answered, so that a second tap can't start another routine beside
  // this one.
  adButton->interactable = false;
  auto& place = Infrastructure::Config::AdPlaces().rewardClaim;
  const Oro::AdvertAnswer answer = Oro::AdvertAnswer::ShowRewarded(place);
  co_await answer.Done();
  adButton->interactable = true;
  if (!answer.rewarded()) co_return;
  Oro::Profile::EarnGems(place);
  Oro::Profile::Save();
  UpdateUnlockButton();
}

// Buys random heroes while the gems allow, paging to a set that sells them, then closes.
Brevon::BotTap Popup_Heros::BotAnswer(const Brevon::BotWishes&) {
  if (Brevon::BotCanTap(unlockButton.get())) return {unlockButton.get()};
  const int target = Oro::HeroShop::FirstSetBuyableWithGems();
  const int shown = Oro::HeroShop::ShownSet();
  // With set 1 shown and target 3, the bot taps next until 3 is shown; with target 0 it taps prev.
  // A negative target, or the shown set when its unlock button can't be tapped, ends in close.
  if (target > shown) return {nextButton.get()};
  if (target >= 0 && target < shown) return {prevButton.get()};
  return {closeButton.get()};
}
