#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/BotAnswer.h"
#include "flow/GameState.h"

namespace Brevon {

// A yes/no question whose panel grows with its text; the answer arrives once, after the popup
// has left the stack.
class Popup_Confirm : public GameState, public BotAnswered {
 public:
  using Callback = std::function<void(bool isok)>;
  // A lone OK button acknowledges a note and reads this.
  static constexpr const char* kNoteOkText = "OK";

  float minHeight = 200;
  float maxHeight = 450;
  // Room kept under the text for the button row.
  float buttonSize = 55;
  engine::Ref<engine::RectTransform> panel;
  engine::Ref<engine::Text> descLabel;
  engine::Ref<engine::Button> okButton;
  engine::Ref<engine::Text> okLabel;
  engine::Ref<engine::Button> cancelButton;
  // Optional full-screen backdrop that answers no.
  engine::Ref<engine::Button> backgroundCancelButton;
  Callback callbackFunc;

  template <class F>
  void Fields(F& f) {
    f("minHeight", minHeight);
    f("maxHeight", maxHeight);
    f("buttonSize", buttonSize);
    f("panel", panel);
    f("descLabel", descLabel);
    f("okButton", okButton);
    f("okLabel", okLabel);
    f("cancelButton", cancelButton);
    f("backgroundCancelButton", backgroundCancelButton);
  }

  Popup_Confirm* Setup(bool displayOkButton, bool displayCancelButton, Callback callback);
  // The text as it stands: it is formatted only when arguments are given.
  Popup_Confirm* Setup(const std::string& desc, bool displayOkButton, bool displayCancelButton,
                       Callback callback);
  // With args, "{0}", "{1}" ... take the arguments and "{{" "}}" stand for braces; a text that
  // does not format is shown as it stands, with a log line.
  Popup_Confirm* SetText(const std::string& desc,
                         const std::optional<std::vector<std::string>>& args);
  void Close(bool isok);

  // Sizes the panel to its text, then shows.
  void Start() override;
  void Back() override;

  BotTap BotAnswer(const BotWishes& wishes) override;

 private:
  // A lone OK button: centred, reading kNoteOkText.
  void ShowAsNote();

  bool answered_ = false;
};

}  // namespace Brevon
