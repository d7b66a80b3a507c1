/*
 * Checks the confirm popup's text formatting, panel height, button layout and the delivery of its
 * answer. The fixture's helper opens a yes-or-no question, makes it the current screen for path
 * lookups and lets 1.5 seconds pass, so the tests can tap at once. Answers collect in a vector,
 * which shows both their values and how many arrived.
 */
#include "screens/Popup_Confirm.h"

#include <gtest/gtest.h>

#include <optional>

#include "ScreenTest.h"

namespace {

class Popup_ConfirmTest : public ScreenTest {
 protected:
  Brevon::Popup_Confirm* Ask(const std::string& text) {
    auto* confirm = Brevon::GameManager::OpenPopup<Brevon::Popup_Confirm>();
    confirm->Setup(text, true, true, [this](bool yes) { answers.push_back(yes); });
    screen = confirm;
    Seconds(1.5);
    return confirm;
  }

  std::vector<bool> answers;
};

TEST_F(Popup_ConfirmTest, TextsAreFormattedOnlyWithArguments) {
  using Args = std::optional<std::vector<std::string>>;
  struct Case {
    std::string text;
    Args args;
    std::string shown;
  };
  // Given arguments, {0} and {1} are replaced and doubled braces shrink to single ones. Without
  // arguments braces stay untouched, and an index beyond the arguments, such as {3} with one
  // given, leaves the text as written and logs a message.
  const Case cases[] = {
      {"Spend {0} gems on {1}?", Args{{"25", "Koko"}}, "Spend 25 gems on Koko?"},
      {"Keep {{this}} {0}", Args{{"x"}}, "Keep {this} x"},
      {"A {brace} as it stands", std::nullopt, "A {brace} as it stands"},
      {"{3} is missing", Args{{"a"}}, "{3} is missing"},
  };
  auto* confirm = Ask("");
  for (const Case& c : cases) {
    confirm->SetText(c.text, c.args);
    EXPECT_EQ(confirm->descLabel->text, c.shown) << c.text;
  }
  EXPECT_TRUE(Logged("does not format"));
}

TEST_F(Popup_ConfirmTest, ThePanelGrowsWithItsTextWithinItsBounds) {
  const float oneLine = Ask("Quit?")->panel->rect().height;
  EXPECT_FLOAT_EQ(oneLine, 200);
  // These 604 characters would need more than the panel's upper bound, so its height stops at 450,
  // while a single short line rests on the lower bound of 200.
  const float tall = Ask(std::string(600, 'w') + " end")->panel->rect().height;
  EXPECT_FLOAT_EQ(tall, 450);
}

TEST_F(Popup_ConfirmTest, TheAnswerArrivesOnceAfterThePopupHasLeft) {
  auto* confirm = Ask("Quit the game?");
  // Replaces the recording callback to look at the stack at the moment of the answer: the popup
  // must already be gone by then.
  confirm->callbackFunc = [&](bool yes) {
    EXPECT_EQ(Brevon::GameManager::CurrentPopup(), nullptr);
    answers.push_back(yes);
  };
  EXPECT_TRUE(Tap("#Panel/Ok"));
  Back();
  EXPECT_EQ(answers, std::vector<bool>{true});
  // Back answers false, and the second press finds no popup left to answer.
  Ask("Again?");
  Back();
  Back();
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

float OkX(const Brevon::Popup_Confirm& confirm) {
  return static_cast<engine::RectTransform*>(confirm.okButton->transform())->anchoredPosition.x;
}

TEST_F(Popup_ConfirmTest, AQuestionAsksYesOrNoAndANoteIsAcknowledgedWithOk) {
  auto* question = Ask("Quit the game?");
  EXPECT_EQ(question->okLabel->text, "YES");
  EXPECT_LT(OkX(*question), 0);
  Back();
  auto* note = Brevon::GameManager::OpenPopup<Brevon::Popup_Confirm>();
  // The false marks a note rather than a question, which hides the cancel button and centres OK.
  // With no callback given, OK must still close the popup.
  note->Setup("not ready yet!", true, false, nullptr);
  screen = note;
  Seconds(1.5);
  EXPECT_EQ(note->okLabel->text, Brevon::Popup_Confirm::kNoteOkText);
  EXPECT_FALSE(note->cancelButton->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(OkX(*note), 0);
  EXPECT_TRUE(Tap("#Panel/Ok"));
  EXPECT_EQ(Brevon::GameManager::CurrentPopup(), nullptr);
}

}  // namespace
