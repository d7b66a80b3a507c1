/*
 * Shows a message with OK and cancel buttons and hands one answer to a callback. Setup picks the
 * buttons and adds their handlers, Start sizes the panel, and the buttons, the background and Back
 * all end in Close. The text has to be set before Start to count in the panel's height.
 */
#include "screens/Popup_Confirm.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "ui/UiShowHide.h"

REGISTER_COMPONENT_AS(Brevon::Popup_Confirm, "Popup_Confirm");

namespace Brevon {

Popup_Confirm* Popup_Confirm::Setup(bool displayOkButton, bool displayCancelButton,
                                    Callback callback) {
  callbackFunc = std::move(callback);
  if (okButton) {
    okButton->gameObject()->SetActive(displayOkButton);
    okButton->onClick.Add(*this, [this] { Close(true); });
  }
  if (cancelButton) {
    cancelButton->gameObject()->SetActive(displayCancelButton);
    cancelButton->onClick.Add(*this, [this] { Close(false); });
  }
  // The background answers no only when cancel is offered; a note ignores it, though Back still
  // closes a note with false.
  if (displayCancelButton && backgroundCancelButton) {
    backgroundCancelButton->onClick.Add(*this, [this] { Close(false); });
  }
  if (displayOkButton && descLabel) {
    auto* rect = descLabel->rectTransform();
    // Lifts the label's lower edge to leave room for the button row. The shift adds to the current
    // offset, so a second Setup would lift it again.
    rect->SetOffsetMin(rect->offsetMin() + glm::vec2(0, buttonSize));
  }
  if (displayOkButton && !displayCancelButton) ShowAsNote();
  return this;
}

void Popup_Confirm::ShowAsNote() {
  if (okLabel) okLabel->text = kNoteOkText;
  // A lone button sits in the middle of its row.
  if (auto* showHide = okButton ? okButton->GetComponent<UiShowHide>() : nullptr) {
    showHide->SetRestingPosition({0.0f, showHide->RestingPosition().y});
  }
}

Popup_Confirm* Popup_Confirm::Setup(const std::string& desc, bool displayOkButton,
                                    bool displayCancelButton, Callback callback) {
  Setup(displayOkButton, displayCancelButton, std::move(callback));
  return SetText(desc, std::nullopt);
}

Popup_Confirm* Popup_Confirm::SetText(const std::string& desc,
                                      const std::optional<std::vector<std::string>>& args) {
  if (!descLabel) return this;
  // Without args the text is literal and its braces are shown. With args, even an empty list, it
  // is a format string: "{} of {}" with "3" and "5" gives "3 of 5".
  if (!args) {
    descLabel->text = desc;
    return this;
  }
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const std::string& arg : *args) store.push_back(arg);
  try {
    descLabel->text = fmt::vformat(desc, store);
  } catch (const fmt::format_error& error) {
    engine::Log::Warning("[Popup_Confirm] The text \"" + desc + "\" does not format (" +
                         error.what() + "); shown as it stands");
    descLabel->text = desc;
  }
  return this;
}

void Popup_Confirm::Close(bool isok) {
  // exchange returns the old value, so the first call goes on and later ones stop here; the
  // callback runs at most once.
  if (std::exchange(answered_, true)) return;
  GameManager::Back(this);
  if (const Callback callback = std::exchange(callbackFunc, nullptr)) callback(isok);
}

void Popup_Confirm::Start() {
  if (panel && descLabel) {
    auto* label = descLabel->rectTransform();
    // Text height plus the margins below and above: 200 with offsetMin.y 120 and offsetMax.y -40
    // gives 360, which is then clamped.
    const float height = descLabel->preferredHeight() + label->offsetMin().y - label->offsetMax().y;
    panel->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                     std::clamp(height, minHeight, maxHeight));
  }
  UiShowHide::ShowAll(*transform());
}

void Popup_Confirm::Back() {
  Close(false);
}

// No to a question, OK to a note.
BotTap Popup_Confirm::BotAnswer(const BotWishes&) {
  return {BotCanTap(cancelButton.get()) ? cancelButton.get() : okButton.get()};
}

}  // namespace Brevon
