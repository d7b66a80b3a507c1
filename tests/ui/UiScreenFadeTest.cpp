/*
 * Checks a full-screen image that fades in to cover the screen and out to reveal it. The static
 * calls steer the component made in SetUp, whose amount becomes the image's alpha. At amount 0 the
 * image is disabled.
 */
#include "ui/UiScreenFade.h"

#include <gtest/gtest.h>

#include "engine/ui/UiTest.h"

namespace {

class UiScreenFadeTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::GameObject* object = Element("ScreenFade", {0, 0}, {720, 1280});
    veil = object->AddComponent<engine::Image>();
    fade = object->AddComponent<Brevon::UiScreenFade>();
    Step();
  }
  // Adding 0.5 before the cast rounds to the nearest frame, so a float just below a whole count
  // does not drop one.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

  engine::Image* veil = nullptr;
  Brevon::UiScreenFade* fade = nullptr;
};

TEST_F(UiScreenFadeTest, CoverFadesTheVeilInAndRevealOutWithoutEverTakingAPress) {
  EXPECT_FALSE(veil->enabled()) << "nothing drawn at rest";
  EXPECT_FALSE(veil->raycastTarget);
  Brevon::UiScreenFade::Cover();
  Seconds(Brevon::UiScreenFade::kSeconds / 2);
  EXPECT_NEAR(veil->color.a, 0.5f, 0.06f);
  Seconds(Brevon::UiScreenFade::kSeconds / 2);
  EXPECT_FLOAT_EQ(veil->color.a, 1);
  Brevon::UiScreenFade::Reveal();
  // The extra 0.02 s is a little over one frame, so the fade has passed its end.
  Seconds(Brevon::UiScreenFade::kSeconds + 0.02f);
  EXPECT_FLOAT_EQ(veil->color.a, 0);
  EXPECT_FALSE(veil->enabled());
}

TEST_F(UiScreenFadeTest, CoverAtOnceCoversInTheSameFrame) {
  Brevon::UiScreenFade::CoverAtOnce();
  EXPECT_FLOAT_EQ(veil->color.a, 1);
  EXPECT_TRUE(veil->enabled());
  Brevon::UiScreenFade::Reveal();
  Seconds(Brevon::UiScreenFade::kSeconds + 0.02f);
  EXPECT_FLOAT_EQ(fade->amount(), 0);
}

TEST_F(UiScreenFadeTest, ACoverNobodyRevealsLiftsByItself) {
  struct Case {
    void (*cover)();
    // Until the veil is full.
    float seconds;
  };
  // The limit counts from the moment the veil is full, so a fading cover gets kSeconds more than
  // an immediate one. Both cases share one fade, so the first has to leave it at 0 for the second.
  for (const Case& c : {Case{&Brevon::UiScreenFade::Cover, Brevon::UiScreenFade::kSeconds},
                        Case{&Brevon::UiScreenFade::CoverAtOnce, 0}}) {
    c.cover();
    // Stops 0.1 s short of the limit; the next wait passes it and leaves time for the whole
    // fade-out.
    Seconds(c.seconds + Brevon::UiScreenFade::kLongestCover - 0.1f);
    EXPECT_FLOAT_EQ(fade->amount(), 1);
    Seconds(0.1f + Brevon::UiScreenFade::kSeconds + 0.05f);
    EXPECT_FLOAT_EQ(fade->amount(), 0);
  }
}

TEST_F(UiScreenFadeTest, RevealWithNothingCoveredChangesNothing) {
  Brevon::UiScreenFade::Reveal();
  Seconds(1);
  EXPECT_FLOAT_EQ(fade->amount(), 0);
  EXPECT_FALSE(veil->enabled());
}

}  // namespace
