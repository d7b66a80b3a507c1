/*
 * Lays out a board of chests cloned from a template and decides from two numbers, the chests
 * opened and the keys in the profile, which buttons are on offer. Each chest reports its opening
 * through a callback that raises openedCount and calls UpdateButtons; a finished advert ends in
 * UpdateButtons too. Back is the one way out for both leave buttons.
 */
#include "screens/Popup_OpenChest.h"

#include <string>

#include "config/InfrastructureConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/ObjectEx.h"
#include "profile/Chests.h"
#include "profile/OroProfile.h"
#include "services/AdvertAnswer.h"
#include "ui/UiGrid.h"
#include "ui/UiShowHide.h"

REGISTER_COMPONENT(Popup_OpenChest);

namespace {

// Leaving a board after this many chests or fewer shows the lose-it interstitial.
constexpr int kEarlyLeaveChests = 3;

}  // namespace

void Popup_OpenChest::Awake() {
  if (backButton) {
    backButton->gameObject()->SetActive(false);
    backButton->onClick.Add(*this, [this] { Back(); });
  }
  if (adButton) {
    adButton->gameObject()->SetActive(false);
    adButton->onClick.Add(*this, [this] { StartRoutine(WatchAdvert()); });
  }
  if (noButton) noButton->onClick.Add(*this, [this] { Back(); });
}

void Popup_OpenChest::Start() {
  if (chestTemplate) {
    const int perRow = Brevon::UiGrid::Columns(columns, "States/Popup_OpenChest");
    const glm::vec2 first = chestTemplate->rectTransform()->anchoredPosition;
    for (int i = 0; i < Oro::Chests::kBoardSize; ++i) {
      auto* chest = Brevon::ObjectEx::Clone<UiChestItem>(*chestTemplate);
      Brevon::UiGrid::Place(*chest->rectTransform(), first, i, perRow, cellSpacing);
      chest->gameObject()->SetName("Chest" + std::to_string(i));
      // The callback holds a Ref and checks it, so a chest that reports after the board is gone
      // changes nothing.
      chest->Setup([board = engine::Ref<Popup_OpenChest>(this)] {
        if (!board) return;
        ++board->openedCount;
        board->UpdateButtons();
      });
    }
    // Nothing here activates the copies, so the template is hidden only after they are made.
    chestTemplate->gameObject()->SetActive(false);
  }
  UpdateButtons();
  Brevon::UiShowHide::ShowAll(*transform());
}

void Popup_OpenChest::UpdateButtons() {
  const bool allOpened = openedCount >= Oro::Chests::kBoardSize;
  if (adButton) {
    // The advert is offered only with chests left and no keys: 3 opened and 0 keys shows it, 3
    // opened and 1 key hides it, and so does a fully opened board.
    const bool offer = !allOpened && Oro::Profile::Keys() <= 0;
    adButton->gameObject()->SetActive(offer);
    if (offer) Brevon::UiShowHide::ShowAll(*adButton->transform());
  }
  // Acts only when the visibility has to flip, so that a refresh does not replay the show effect.
  if (backButton && allOpened != backButton->gameObject()->activeSelf()) {
    backButton->gameObject()->SetActive(allOpened);
    if (allOpened) Brevon::UiShowHide::ShowAll(*backButton->transform());
  }
  if (keysText) keysText->text = std::to_string(Oro::Profile::Keys());
}

void Popup_OpenChest::Back() {
  if (Oro::Profile::Keys() > 0) return;
  // Leaving after 3 chests asks for the interstitial, after 4 it does not. The empty callback
  // ignores the outcome, so the board closes either way.
  if (openedCount <= kEarlyLeaveChests) {
    if (noButton) noButton->interactable = false;
    Infrastructure::Ad::ShowInterstitial(Infrastructure::Config::AdPlaces().rewardLoseIt,
                                         [](bool) {});
  }
  GameState::Back();
}

engine::Routine Popup_OpenChest::WatchAdvert() {
  adButton->interactable = false;
  const Oro::AdvertAnswer answer =
      Oro::AdvertAnswer::ShowRewarded(Infrastructure::Config::AdPlaces().rewardClaim);
  co_await answer.Done();
  if (answer.rewarded()) Oro::Chests::GrantAdvertKeys();
  // Restored whether or not the advert paid, so a failed one can be tried again.
  adButton->interactable = true;
  UpdateButtons();
}

// Opens a chest with each key, takes the three more keys when claiming (once per chest
// count: offered again at the same count, it gave no keys), then leaves the board.
Brevon::BotTap Popup_OpenChest::BotAnswer(const Brevon::BotWishes& wishes) {
  if (Oro::Profile::Keys() > 0) {
    for (UiChestItem* chest : gameObject()->GetComponentsInChildren<UiChestItem>()) {
      if (Brevon::BotCanTap(chest->button.get())) return {chest->button.get()};
    }
  }
  engine::Button* advert = adButton.get();
  if (wishes.claim && advert && advert->gameObject()->activeInHierarchy()) {
    // A visible but disabled button means an advert is still running: the bot waits instead of
    // leaving.
    if (!advert->IsInteractable()) return {};
    // The mark starts at -1, which no chest count equals, so the first offer is always taken.
    if (botAdvertAt_ != openedCount) {
      return {advert, 0, [this] { botAdvertAt_ = openedCount; }};
    }
  }
  if (Brevon::BotCanTap(backButton.get())) return {backButton.get()};
  if (Brevon::BotCanTap(noButton.get())) return {noButton.get()};
  return {};
}
