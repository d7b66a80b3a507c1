/*
 * Drives a text field with simulated taps, typed text and key presses, and checks what it holds,
 * shows and reports. The fixture's helpers feed input and then step the engine, so the field has
 * reacted before the next line reads it. A tap inside the field must come first, because text
 * typed without focus is dropped. Finished edits arrive through `onEndEdit` and collect in
 * `ended`.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::Image;
using engine::Input;
using engine::InputField;
using engine::KeyCode;
using engine::Text;

namespace {

// A 300x60 field at (100, 100) with its text and placeholder, and an empty area beside it.
class InputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Element("Elsewhere", {100, 400}, {300, 60})->AddComponent<Image>();
    GameObject* object = Element("Field", {100, 100}, {300, 60});
    object->AddComponent<Image>();
    text = Element("Text", object->transform(), {10, 10}, {280, 40})->AddComponent<Text>();
    hint = Element("Hint", object->transform(), {10, 10}, {280, 40})->AddComponent<Text>();
    hint->text = "Your name";
    field = object->AddComponent<InputField>();
    field->textComponent = text;
    field->placeholder = hint;
    field->onEndEdit.Add(*field, [this](const std::string& value) { ended.push_back(value); });
  }

  void Type(const std::string& typed) {
    Input::TypeText(typed);
    Step();
  }
  // Press and release fall in separate frames, so calling this twice with one key gives two
  // distinct presses.
  void Key(KeyCode key) {
    Input::PressKey(key);
    Step();
    Input::ReleaseKey(key);
    Step();
  }

  InputField* field = nullptr;
  Text* text = nullptr;
  Text* hint = nullptr;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndReturnEndsTheEdit) {
  Type("ignored");
  EXPECT_EQ(field->text(), "");
  Tap({200, 130});
  ASSERT_TRUE(field->isFocused());
  Type("Zoë");
  Type(" 42");
  EXPECT_EQ(field->text(), "Zoë 42");
  EXPECT_EQ(text->text, "Zoë 42");
  EXPECT_FALSE(hint->enabled());
  // The caret counts characters, not UTF-8 bytes. From "Zoë 42" with the caret at 6, Backspace
  // leaves "Zoë 4" at 5, two LeftArrows move to 3, and the next Backspace removes the two-byte "ë"
  // whole, leaving "Zo 4" at 2.
  Key(KeyCode::Backspace);
  Key(KeyCode::LeftArrow);
  Key(KeyCode::LeftArrow);
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "Zo 4");
  EXPECT_EQ(field->caretPosition(), 2u);
  Key(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Zo 4"}));
}

TEST_F(InputFieldTest, CharacterLimitCutsTypedAndSetText) {
  field->characterLimit = 5;
  Tap({200, 130});
  Type("abcdefgh");
  EXPECT_EQ(field->text(), "abcde");
  // Seven two-byte letters: the limit of 5 keeps five whole letters, ten bytes, and applies to
  // text set from code too.
  field->SetText("ééééééé");
  EXPECT_EQ(field->text(), "ééééé");
}

TEST_F(InputFieldTest, ClickingElsewhereEndsTheEditOnce) {
  Tap({200, 130});
  Type("hi");
  Tap({200, 430});
  EXPECT_FALSE(field->isFocused());
  // The field has already lost focus, so this tap must not add a second entry to `ended`.
  Tap({200, 430});
  EXPECT_EQ(ended, (std::vector<std::string>{"hi"}));
  EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), nullptr);
  Tap({200, 130});
  EXPECT_TRUE(field->isFocused()) << "a second click focuses again";
}

TEST_F(InputFieldTest, CaretBlinksAfterTheTextWhileFocused) {
  Step();
  EXPECT_EQ(text->transform()->Find("Caret"), nullptr);
  Tap({200, 130});
  Type("abc");
  engine::Transform* caret = text->transform()->Find("Caret");
  ASSERT_NE(caret, nullptr);
  auto* caretImage = caret->gameObject()->GetComponent<Image>();
  EXPECT_TRUE(caretImage->enabled());
  const float end = Rect(caret->gameObject())->anchoredPosition.x;
  EXPECT_NEAR(end, text->preferredWidth(), 1.0f);
  Key(KeyCode::LeftArrow);
  EXPECT_LT(Rect(caret->gameObject())->anchoredPosition.x, end);
  bool hidden = false;
  // The bound of 60 frames makes a caret that never hides fail the test instead of hanging it.
  for (int frame = 0; frame < 60 && !hidden; ++frame) {
    Step();
    hidden = !caretImage->enabled();
  }
  EXPECT_TRUE(hidden) << "it blinks";
}

}  // namespace
