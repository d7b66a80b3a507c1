/*
 * Edits a line of UTF-8 text from the input of each frame. While the field is focused, Update
 * takes typed characters first and keys second, then places the caret. The caret is counted in
 * code points and turned into a byte offset only where the string is cut, so text_ must not change
 * without caret_ staying within it. Changes are pushed to the text component and placeholder by
 * ShowText before onValueChanged is raised.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

REGISTER_COMPONENT_AS(engine::InputField, "InputField");

namespace engine {

void InputField::SetText(const std::string& text) {
  std::string kept = text;
  if (characterLimit > 0 && utf8::CodepointCount(kept) > static_cast<size_t>(characterLimit)) {
    // Cuts at the byte where a code point starts, so no character is split.
    kept.resize(utf8::ByteOffset(kept, static_cast<size_t>(characterLimit)));
  }
  // Also ends the recursion when an onValueChanged handler sets the same text again.
  if (kept == text_) return;
  text_ = std::move(kept);
  caret_ = std::min(caret_, utf8::CodepointCount(text_));
  ShowText();
  onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(size_t position) {
  caret_ = std::min(position, utf8::CodepointCount(text_));
}

void InputField::ActivateInputField() {
  // A click and OnSelect can both arrive here; the second call must not move the caret or restart
  // the blink.
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  focusTime_ = Time::unscaledTime();
  caret_ = utf8::CodepointCount(text_);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared first, so PlaceCaret hides the caret and a handler of onEndEdit that deactivates the
  // field again returns at once.
  focused_ = false;
  PlaceCaret();
  onEndEdit.Invoke(text_);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
}

void InputField::OnDisable() {
  DeactivateInputField();
}

void InputField::Update() {
  Selectable::Update();
  if (focused_ && !IsInteractable()) DeactivateInputField();
  if (focused_) {
    // Text before keys, so characters typed in the same frame as Return still count.
    TakeTypedText();
    TakeKeys();
  }
  PlaceCaret();
}

void InputField::TakeTypedText() {
  if (Input::inputString().empty()) return;
  std::u32string typed;
  utf8::Decode(Input::inputString(), typed);
  bool changed = false;
  for (char32_t codepoint : typed) {
    // Whatever follows a line break in the same frame is dropped too.
    if (codepoint == U'\n' || codepoint == U'\r') break;
    // Control characters and delete are skipped. Insert stands before the "or" so that it runs for
    // each character, even after an earlier one has changed the text.
    if (codepoint >= 0x20 && codepoint != 0x7F) changed = Insert(codepoint) || changed;
  }
  if (changed) {
    ShowText();
    onValueChanged.Invoke(text_);
  }
}

void InputField::TakeKeys() {
  if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
    EraseBeforeCaret();
    ShowText();
    onValueChanged.Invoke(text_);
  }
  if (Input::GetKeyDown(KeyCode::LeftArrow) && caret_ > 0) --caret_;
  if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(caret_ + 1);
  if (Input::GetKeyDown(KeyCode::Return)) {
    EventSystem* events = EventSystem::current();
    // Clears the selection only if it is still this field, not one chosen meanwhile. If that
    // already ends the edit through OnDeselect, the call below does nothing.
    if (events && events->currentSelectedGameObject() == gameObject()) {
      events->SetSelectedGameObject(nullptr);
    }
    DeactivateInputField();
  }
}

bool InputField::Insert(char32_t codepoint) {
  if (characterLimit > 0 && utf8::CodepointCount(text_) >= static_cast<size_t>(characterLimit)) {
    return false;
  }
  std::string encoded;
  utf8::Append(codepoint, encoded);
  // After a two-byte character, caret 1 means byte 2.
  text_.insert(utf8::ByteOffset(text_, caret_), encoded);
  ++caret_;
  return true;
}

void InputField::EraseBeforeCaret() {
  // Needs a caret above 0, which TakeKeys checks; the unsigned subtraction would wrap otherwise.
  const size_t begin = utf8::ByteOffset(text_, caret_ - 1);
  const size_t end = utf8::ByteOffset(text_, caret_);
  text_.erase(begin, end - begin);
  --caret_;
}

void InputField::ShowText() {
  if (Text* shown = textComponent.get()) shown->text = text_;
  if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}

Image* InputField::Caret() {
  if (Image* image = caretImage_.get()) return image;
  Text* shown = textComponent.get();
  if (!shown) return nullptr;
  GameObject* caret = GameObject::CreateUI("Caret", shown->transform());
  caret->hideFlags = HideFlags::DontSave;
  auto* rect = static_cast<RectTransform*>(caret->transform());
  // Anchored at the lower left, to match PlaceCaret, which measures from the text area's lower
  // left corner.
  rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
  Image* image = caret->AddComponent<Image>();
  image->raycastTarget = false;
  caretImage_ = image;
  return image;
}

void InputField::PlaceCaret() {
  // The minimum keeps fmod from a zero divisor. The caret shows in the first half of each period
  // since focus: at 0.85, for 0.425 seconds on and as long off.
  const double blink = std::max(0.01f, caretBlinkRate);
  const bool visible = focused_ && std::fmod(Time::unscaledTime() - focusTime_, blink) < blink / 2;
  // Only a visible caret may create the image; hiding uses the one that exists, if there is one.
  Image* image = visible ? Caret() : caretImage_.get();
  Text* shown = textComponent.get();
  if (!image || !shown) return;
  image->SetEnabled(visible);
  if (!visible) return;
  auto* rect = static_cast<RectTransform*>(image->transform());
  const Rect area = shown->rectTransform() ? shown->rectTransform()->rect() : Rect();
  rect->anchoredPosition = shown->CaretPosition(caret_) - area.min();
  rect->sizeDelta = {caretWidth, shown->lineHeight()};
  image->color = caretColor;
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
  ActivateInputField();
}

void InputField::OnSelect() {
  ActivateInputField();
}
void InputField::OnDeselect() {
  DeactivateInputField();
}

}  // namespace engine
