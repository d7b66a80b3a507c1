#pragma once

#include <functional>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/PauseToken.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/BotAnswer.h"
#include "flow/GameState.h"

// The pause popup over a running level, holding game time still while it is up: home abandons
// the run, resume continues it.
class Popup_Pause : public Brevon::GameState, public Brevon::BotAnswered {
 public:
  using Handler = std::function<void(bool goHome)>;

  engine::Ref<engine::Button> homeButton;
  engine::Ref<engine::Button> resumeButton;

  template <class F>
  void Fields(F& f) {
    f("homeButton", homeButton);
    f("resumeButton", resumeButton);
  }

  // Wires the buttons: each closes the popup, then calls the handler once.
  Popup_Pause* Setup(Handler handler);

  void Awake() override;
  void Start() override;
  // The back key resumes.
  void Back() override;

  Brevon::BotTap BotAnswer(const Brevon::BotWishes& wishes) override;

 private:
  void Answer(bool goHome);

  Handler handler_;
  // Game time stands still while the popup is up.
  engine::PauseToken pause_;
};
