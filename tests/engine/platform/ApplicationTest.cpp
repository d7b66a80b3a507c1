/*
 * Checks that pause and quit reach active components, that pausing saves the preferences, that a
 * quit request is recorded, and that random ranges keep to their ends. The application tests write
 * into a temporary folder, set after the engine fixture is up, so each starts with its own data
 * path. The random test needs no engine and fixes the seed to be repeatable.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "EngineTest.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

using engine::Application;
using engine::GameObject;

namespace {

class LifecycleListener : public engine::Component {
 public:
  std::vector<std::string> events;
  void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { events.push_back("quit"); }
};

class ApplicationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Application::SetFolders(folder.root() / "data", folder.root() / "cache");
  }
  void TearDown() override {
    // Ends any pause a test left on, so it cannot carry over into the next test. The preferences
    // are closed here because the folder member outlives this method.
    Application::SendPause(false);
    engine::PlayerPrefs::Close();
    EngineTest::TearDown();
  }
  TempFolder folder;
};

TEST_F(ApplicationTest, LifecycleEventsReachActiveComponentsAndSaveThePreferences) {
  auto* listener = GameObject::Create("listener")->AddComponent<LifecycleListener>();
  GameObject* hidden = GameObject::Create("hidden");
  auto* hiddenListener = hidden->AddComponent<LifecycleListener>();
  hidden->SetActive(false);

  engine::PlayerPrefs::SetInt("level", 3);
  Application::SendPause(true);
  // The repeated pause changes nothing, so the listener must hear of it only once.
  Application::SendPause(true);
  // Checked before the quit, so it is the pause that wrote the file.
  EXPECT_TRUE(std::filesystem::exists(Application::persistentDataPath() / "PlayerPrefs.json"));
  Application::SendPause(false);
  Application::SendQuit();
  EXPECT_EQ(listener->events, (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_TRUE(hiddenListener->events.empty());
}

TEST_F(ApplicationTest, QuitEndsTheLoopAndFoldersExist) {
  EXPECT_FALSE(app->quitRequested());
  Application::Quit();
  // Quitting only raises a request; the test carries on after the call.
  EXPECT_TRUE(app->quitRequested());
  EXPECT_TRUE(std::filesystem::is_directory(Application::persistentDataPath()));
  EXPECT_TRUE(std::filesystem::is_directory(Application::temporaryCachePath()));
  EXPECT_STREQ(Application::identifier, "com.brevon.oro");
}

TEST(RandomTest, RangesHonourTheirEnds) {
  engine::Random::InitState(7);
  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    const int value = engine::Random::Range(0, 3);
    ASSERT_GE(value, 0);
    // The integer range leaves out its upper end, giving 0, 1 or 2, while the float range may
    // return it.
    ASSERT_LT(value, 3);
    sawMin |= value == 0;
    const float real = engine::Random::Range(1.0f, 2.0f);
    ASSERT_GE(real, 1.0f);
    ASSERT_LE(real, 2.0f);
  }
  EXPECT_TRUE(sawMin);
  // An empty integer range returns its lower end.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  // The same seed must start the same sequence again.
  engine::Random::InitState(7);
  const int first = engine::Random::Range(0, 1000);
  engine::Random::InitState(7);
  EXPECT_EQ(engine::Random::Range(0, 1000), first);
}

}  // namespace
