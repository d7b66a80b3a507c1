#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/BotAnswer.h"
#include "flow/GameState.h"
#include "screens/UiHerosItem.h"

// The heroes collection: one set of up to nine slots at a time, paging between sets, a random
// locked hero bought for gems, and gems for a rewarded advert.
class Popup_Heros : public Brevon::GameState, public Brevon::BotAnswered {
 public:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> prevButton;
  engine::Ref<engine::Button> unlockButton;
  engine::Ref<engine::Button> adButton;
  engine::Ref<engine::Text> adLabel;
  engine::Ref<engine::Text> priceText;
  engine::Ref<UiHerosItem> itemTemplate;
  engine::Ref<engine::GameObject> unlockByGems;
  engine::Ref<engine::GameObject> unlockInChests;
  engine::Ref<engine::Button> closeButton;
  // The slots' layout from the template's place.
  int columns = 3;
  glm::vec2 cellSpacing{16.0f, 16.0f};

  template <class F>
  void Fields(F& f) {
    f("title", title);
    f("nextButton", nextButton);
    f("prevButton", prevButton);
    f("unlockButton", unlockButton);
    f("adButton", adButton);
    f("adLabel", adLabel);
    f("priceText", priceText);
    f("itemTemplate", itemTemplate);
    f("unlockByGems", unlockByGems);
    f("unlockInChests", unlockInChests);
    f("closeButton", closeButton);
    f("columns", columns);
    f("cellSpacing", cellSpacing);
  }

  void Awake() override;
  void Start() override;
  void DisplayHeros();
  void UpdateUnlockButton();

  Brevon::BotTap BotAnswer(const Brevon::BotWishes& wishes) override;

 private:
  void Page(int step);
  void Unlock();
  engine::Routine WatchAdvert();
  int setIndex_ = 0;
};
