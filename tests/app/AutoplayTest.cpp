/*
 * Runs the autoplay bot against one popup that it can answer and one that it cannot. The fixture
 * adds the bot before a popup is opened, and simulated seconds then drive both.
 */
#include "app/Autoplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "flow/GameManager.h"
#include "screens/Popup_Pause.h"
#include "screens/Popup_Settings.h"
#include "screens/ScreenTest.h"

namespace {

// The bot over a popup opened on its own.
class AutoplayTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    engine::GameObject::Create("Autoplay")->AddComponent<Autoplay>();
  }

  size_t LoggedCount(const std::string& text) const {
    return std::count_if(logs.begin(), logs.end(), [&](const auto& line) {
      return line.message.find(text) != std::string::npos;
    });
  }
};

TEST_F(AutoplayTest, TapsWhatAPopupAnswersOnceItHasSettled) {
  std::vector<bool> answers;
  Open<Popup_Pause>()->Setup([&](bool goHome) { answers.push_back(goHome); });
  // Stops 0.2 s short of the settle time, so answers would already be filled if the bot did not
  // wait.
  Seconds(Autoplay::kSettleSeconds - 0.2);
  EXPECT_TRUE(answers.empty());
  Seconds(3);
  EXPECT_EQ(answers, std::vector<bool>{true}) << "home tapped";
}

TEST_F(AutoplayTest, APopupWithNoAnswerIsNamedOnceInsteadOfAwaited) {
  ExpectError("gives no bot answer");
  Open<Popup_Settings>();
  Seconds(3);
  // A message logged again on later frames would raise this count.
  EXPECT_EQ(LoggedCount("gives no bot answer"), 1u);
  EXPECT_TRUE(Logged("Popup_Settings"));
}

}  // namespace
