#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/BotAnswer.h"
#include "flow/GameState.h"
#include "screens/UiChestItem.h"

// The chest board: nine chests, one key each; with the keys spent early, 3 more keys for a
// rewarded advert. It cannot be left with keys in hand.
class Popup_OpenChest : public Brevon::GameState, public Brevon::BotAnswered {
 public:
  engine::Ref<UiChestItem> chestTemplate;
  engine::Ref<engine::Button> adButton;
  engine::Ref<engine::Button> noButton;
  engine::Ref<engine::Button> backButton;
  // Shows the keys in hand.
  engine::Ref<engine::Text> keysText;
  // The chests' layout from the template's place.
  int columns = 3;
  glm::vec2 cellSpacing{16.0f, 16.0f};
  int openedCount = 0;

  template <class F>
  void Fields(F& f) {
    f("chestTemplate", chestTemplate);
    f("adButton", adButton);
    f("noButton", noButton);
    f("backButton", backButton);
    f("keysText", keysText);
    f("columns", columns);
    f("cellSpacing", cellSpacing);
  }

  void Awake() override;
  void Start() override;
  void Back() override;
  void UpdateButtons();

  Brevon::BotTap BotAnswer(const Brevon::BotWishes& wishes) override;

 private:
  engine::Routine WatchAdvert();
  // The chest count at which a bot last took the three more keys.
  int botAdvertAt_ = -1;
};
