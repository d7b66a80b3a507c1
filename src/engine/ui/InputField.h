#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

// An editable line of text. A click focuses it; while focused it takes the text typed each
// frame (Input::inputString), Backspace, and the arrow keys for its caret. Return, a click
// elsewhere or disabling it ends the edit, which raises onEndEdit. Line breaks typed are dropped.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  // Shows the text; the caret is drawn over it.
  Ref<Text> textComponent;
  // Shown instead while the text is empty.
  Ref<Graphic> placeholder;
  // Most characters the text may hold; 0 for no limit.
  int characterLimit = 0;
  // Seconds of one blink of the caret.
  float caretBlinkRate = 0.85f;
  float caretWidth = 2;
  glm::vec4 caretColor{0.2f, 0.2f, 0.2f, 1.0f};

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  template <class F>
  void Fields(F& f) {
    Selectable::Fields(f);
    f("text", text_);
    f("textComponent", textComponent);
    f("placeholder", placeholder);
    f("characterLimit", characterLimit);
    f("caretBlinkRate", caretBlinkRate);
    f("caretWidth", caretWidth);
    f("caretColor", caretColor);
  }

  const std::string& text() const { return text_; }
  // Cut to characterLimit; raises onValueChanged when it changes.
  void SetText(const std::string& text);
  bool isFocused() const { return focused_; }
  // Code points before the caret.
  size_t caretPosition() const { return caret_; }
  void SetCaretPosition(size_t position);

  void ActivateInputField();
  void DeactivateInputField();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;

 private:
  void TakeTypedText();
  void TakeKeys();
  // False when the text is full.
  bool Insert(char32_t codepoint);
  void EraseBeforeCaret();
  void ShowText();
  // The caret's image, made under the text component the first time it shows.
  Image* Caret();
  void PlaceCaret();

  std::string text_;
  size_t caret_ = 0;
  bool focused_ = false;
  double focusTime_ = 0;
  Ref<Image> caretImage_;
};

}  // namespace engine
