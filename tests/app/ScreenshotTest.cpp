#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>

#include "engine/render/Texture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The test's environment for the game. The system's X11, GL and D-Bus libraries, which SDL
// loads and unloads, keep allocations past exit that the leak checker cannot attribute, so a
// sanitizer build of the window process runs without leak checking.
std::vector<std::string> GameEnvironment() {
  std::vector<std::string> environment;
  std::string sanitizer;
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable(*entry);
    if (variable.starts_with("ASAN_OPTIONS=")) {
      sanitizer = variable.substr(variable.find('=') + 1) + ":";
    } else {
      environment.push_back(variable);
    }
  }
  environment.push_back("ASAN_OPTIONS=" + sanitizer + "detect_leaks=0");
  return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs the game with `arguments`, standard input read from `input` when given; its exit
// status, or -1 when it cannot start.
int RunGame(std::vector<std::string> arguments, const fs::path& input = {}) {
  arguments.insert(arguments.begin(), ORO_EXECUTABLE);
  std::vector<std::string> environment = GameEnvironment();
  const std::vector<char*> argv = Pointers(arguments);
  const std::vector<char*> envp = Pointers(environment);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (!input.empty()) posix_spawn_file_actions_addopen(&files, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, ORO_EXECUTABLE, &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Pixel x, y of `shot`, counted from the top left as image viewers show it.
glm::ivec3 At(const engine::Texture& shot, int x, int y) {
  const size_t offset = (static_cast<size_t>(y) * shot.width() + x) * 4;
  return {shot.pixels()[offset], shot.pixels()[offset + 1], shot.pixels()[offset + 2]};
}

struct Probe {
  const char* what;
  glm::ivec2 pixel;
  // The channel that stands out: 0 red, 1 green, 2 blue.
  int dominant;
};

// The screenshot `oro` saves with `arguments` in a window (under Xvfb in CI), or null. The
// seed is fixed, so that sparkles and confetti fall in the same places on every run.
// `playerPrefs`, when given, is the data folder's PlayerPrefs.json before the start.
std::shared_ptr<engine::Texture> Shoot(std::vector<std::string> arguments,
                                       const std::string& playerPrefs = "") {
  const fs::path folder =
      fs::temp_directory_path() / ("oro-screenshot-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  if (!playerPrefs.empty()) {
    fs::create_directories(folder / "data");
    std::ofstream(folder / "data" / "PlayerPrefs.json") << playerPrefs;
  }
  arguments.insert(arguments.end(), {"--screenshot", (folder / "shot.png").string(), "--data-dir",
                                     (folder / "data").string(), "--seed", "7"});
  std::shared_ptr<engine::Texture> shot;
  if (RunGame(arguments) == 0) shot = engine::Texture::LoadFromFile(folder / "shot.png");
  fs::remove_all(folder);
  return shot;
}

// One driver session in the window on a fresh data folder: lets the loading cover start to go
// (it has faded out 1.5 s later), then runs `commands`, in which "SHOT:name" takes a screenshot
// called name. The shots by name; none when the session failed.
std::map<std::string, std::shared_ptr<engine::Texture>> DriveWindow(
    const std::vector<std::string>& commands) {
  const fs::path folder = fs::temp_directory_path() / ("oro-popups-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::vector<std::string> names;
  {
    std::ofstream script(folder / "script.jsonl");
    script << R"({"cmd":"frames","n":300})"
           << "\n";
    for (const std::string& command : commands) {
      if (!command.starts_with("SHOT:")) {
        script << command << "\n";
        continue;
      }
      names.push_back(command.substr(5));
      script << R"({"cmd":"screenshot","file":")" << (folder / (names.back() + ".png")).string()
             << "\"}\n";
    }
  }
  std::map<std::string, std::shared_ptr<engine::Texture>> shots;
  if (RunGame({"--driver", "--window", "--seed", "7", "--data-dir", (folder / "data").string()},
              folder / "script.jsonl") == 0) {
    for (const std::string& name : names) {
      shots[name] = engine::Texture::LoadFromFile(folder / (name + ".png"));
    }
  }
  fs::remove_all(folder);
  return shots;
}

// Opens the popup, gives its elements 1.5 s to animate in and shoots it.
std::vector<std::string> OpenAndShoot(const std::string& screen) {
  return {R"({"cmd":"open","screen":")" + screen + "\"}", R"({"cmd":"frames","n":90})",
          "SHOT:" + screen};
}

// Not blank: most of a coarse grid differs from the top-left corner.
void ExpectNotBlank(const engine::Texture& shot) {
  const glm::ivec3 corner = At(shot, 0, 0);
  const int step = shot.width() / 45;
  int differing = 0;
  for (int y = 0; y < shot.height(); y += step) {
    for (int x = 0; x < shot.width(); x += step) differing += At(shot, x, y) != corner;
  }
  EXPECT_GT(differing, (shot.width() / step) * (shot.height() / step) / 2);
}

void ExpectDominant(const engine::Texture& shot, const Probe& probe) {
  const glm::ivec3 color = At(shot, probe.pixel.x, probe.pixel.y);
  SCOPED_TRACE(testing::Message() << probe.what << ": " << color.r << ", " << color.g << ", "
                                  << color.b);
  for (int channel = 0; channel < 3; ++channel) {
    if (channel == probe.dominant) continue;
    EXPECT_GT(color[probe.dominant], color[channel] + 20) << "channel " << channel;
  }
}

// How many pixels are `color` within a few steps per channel.
int CountNear(const engine::Texture& shot, glm::ivec3 color) {
  int count = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const glm::ivec3 difference = glm::abs(At(shot, x, y) - color);
      count += difference.r <= 12 && difference.g <= 12 && difference.b <= 12;
    }
  }
  return count;
}

// The pixel is `expected` within a few steps per channel.
void ExpectColor(const engine::Texture& shot, const char* what, glm::ivec2 pixel,
                 glm::ivec3 expected) {
  const glm::ivec3 color = At(shot, pixel.x, pixel.y);
  for (int channel = 0; channel < 3; ++channel) {
    EXPECT_NEAR(color[channel], expected[channel], 12) << what << ", channel " << channel;
  }
}

class ScreenshotTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display: run the tests under xvfb-run";
  }
};

// The main screen over the first level, whose hero waits in the starting view; after 5 s,
// once the loading cover (up for the first 3 s) has faded out.
TEST_F(ScreenshotTest, ShowsTheMainScreenOverTheWaitingHero) {
  const auto shot = Shoot({"--frames", "300"});
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->width(), 720);
  ASSERT_EQ(shot->height(), 1280);
  ExpectNotBlank(*shot);
  // The hero stands right of the centre, turned to the camera, as bright as in a run.
  ExpectDominant(*shot, {"sky", {20, 60}, 2});
  ExpectDominant(*shot, {"hero", {500, 672}, 0});

  // The opaque orange play button, 250 pixels above the bottom edge, left of its label.
  const glm::ivec3 button = At(*shot, 150, 1010);
  const glm::ivec3 orange(255, 140, 31);
  for (int channel = 0; channel < 3; ++channel) {
    EXPECT_NEAR(button[channel], orange[channel], 10) << "play button, channel " << channel;
  }
}

// The debug mode stored: the developer console over the home screen, its header, log and
// command bar drawn on top.
TEST_F(ScreenshotTest, ShowsTheConsoleOverTheMainScreen) {
  const auto shot = Shoot({"--frames", "90"}, R"({"FoundationConfigs.DebugMode": 1})");
  ASSERT_NE(shot, nullptr);
  ExpectNotBlank(*shot);
  ExpectDominant(*shot, {"run button", {400, 1210}, 1});
  ExpectDominant(*shot, {"save log button", {620, 1210}, 2});
  // The play button is dimmed under the console's background.
  const glm::ivec3 dimmed = At(*shot, 150, 1000);
  EXPECT_LT(dimmed.r, 100) << "the console covers the home screen";
}

// Four and a half seconds into level 3, played by the box-casting policy: the camera follows the
// hero down the white road between the grass, under the sky.
TEST_F(ScreenshotTest, ShowsARunningLevel) {
  const auto shot = Shoot({"--run-level", "3", "--policy", "fit", "--frames", "270"});
  ASSERT_NE(shot, nullptr);
  ExpectNotBlank(*shot);
  const Probe probes[] = {
      {"sky", {360, 60}, 2},
      {"hero", {295, 770}, 0},
      {"grass", {40, 500}, 1},
  };
  for (const Probe& probe : probes) ExpectDominant(*shot, probe);
  const glm::ivec3 road = At(*shot, 150, 700);
  EXPECT_GT(glm::min(road.r, glm::min(road.g, road.b)), 200) << "the road is white";
}

// The screens of the loop, reached by tapping through them with the driver in the window; each
// screenshot shows the screen's own colours where its panel or controls stand.
class ScreenTourTest : public ScreenshotTest {
 protected:
  void SetUp() override {
    ScreenshotTest::SetUp();
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs the driver script in the window on the data folder; the shots are named in it.
  void Tour(const std::vector<std::string>& commands) {
    std::ofstream(folder / "tour.jsonl") << fmt::format("{}\n", fmt::join(commands, "\n"));
    ASSERT_EQ(
        RunGame({"--driver", "--window", "--seed", "7", "--data-dir", (folder / "data").string()},
                folder / "tour.jsonl"),
        0);
  }
  std::string Shot(const std::string& name) const {
    return fmt::format(R"({{"cmd":"screenshot","file":"{}"}})",
                       (folder / (name + ".png")).string());
  }
  std::shared_ptr<engine::Texture> Load(const std::string& name) const {
    auto shot = engine::Texture::LoadFromFile(folder / (name + ".png"));
    if (shot) ExpectNotBlank(*shot);
    return shot;
  }

  const fs::path folder = fs::temp_directory_path() / ("oro-tour-" + std::to_string(::getpid()));
};

TEST_F(ScreenTourTest, HomePopupsPlayingPauseAndWin) {
  Tour({R"({"cmd":"frames","n":200})",
        R"({"cmd":"key","key":"back"})",
        R"({"cmd":"frames","n":90})",
        Shot("confirm"),
        R"({"cmd":"tap","path":"Canvas/Popup_Confirm/Panel/Cancel"})",
        R"({"cmd":"frames","n":60})",
        R"({"cmd":"tap","path":"Canvas/State_Main/Worlds"})",
        R"({"cmd":"frames","n":90})",
        Shot("worlds"),
        R"({"cmd":"tap","path":"Canvas/Popup_Worlds/Panel/Close"})",
        R"({"cmd":"frames","n":60})",
        R"({"cmd":"tap","path":"Canvas/State_Main/TapToPlay"})",
        R"({"cmd":"seconds","s":1.5})",
        Shot("playing"),
        R"({"cmd":"key","key":"back"})",
        R"({"cmd":"frames","n":90})",
        Shot("pause"),
        R"({"cmd":"tap","path":"Canvas/Popup_Pause/Panel/Resume"})",
        R"({"cmd":"seconds","s":3.6})",
        R"({"cmd":"drag","x":360,"y":800,"dx":0,"dy":-144,"s":0.3})",
        R"({"cmd":"seconds","s":3.6})",
        R"({"cmd":"drag","x":360,"y":500,"dx":0,"dy":288,"s":0.3})",
        R"({"cmd":"wait","until":{"screen":"State_Win"},"frames":3000})",
        R"({"cmd":"frames","n":30})",
        Shot("finish"),
        R"({"cmd":"frames","n":270})",
        Shot("win")});
  // Panels are deep blue, the yes and play buttons orange, "no" and resume green.
  const auto confirm = Load("confirm");
  ASSERT_NE(confirm, nullptr);
  ExpectDominant(*confirm, {"confirm panel", {360, 560}, 2});
  ExpectDominant(*confirm, {"no button", {494, 700}, 1});
  const auto worlds = Load("worlds");
  ASSERT_NE(worlds, nullptr);
  ExpectDominant(*worlds, {"sunny road card", {360, 510}, 2});
  ExpectDominant(*worlds, {"gem rush card", {360, 680}, 0});
  const auto playing = Load("playing");
  ASSERT_NE(playing, nullptr);
  ExpectDominant(*playing, {"hero", {320, 800}, 0});
  ExpectDominant(*playing, {"progress of the hero", {180, 80}, 1});
  const auto pause = Load("pause");
  ASSERT_NE(pause, nullptr);
  ExpectDominant(*pause, {"resume button", {200, 650}, 1});
  ExpectDominant(*pause, {"pause panel", {360, 520}, 2});
  const auto win = Load("win");
  ASSERT_NE(win, nullptr);
  ExpectDominant(*win, {"next button", {200, 940}, 0});
  ExpectDominant(*win, {"collected food", {130, 380}, 0});
  // Confetti shot over the finish line, then raining behind the panel; their pink is a colour
  // the world never shows.
  const glm::ivec3 confettiPink(255, 89, 128);
  const auto finish = Load("finish");
  ASSERT_NE(finish, nullptr);
  EXPECT_GT(CountNear(*finish, confettiPink), 1000) << "a burst of confetti at the finish";
  EXPECT_GT(CountNear(*win, confettiPink), 100) << "confetti raining behind the panel";
  EXPECT_EQ(CountNear(*pause, confettiPink), 0) << "no confetti before the win";
}

TEST_F(ScreenTourTest, ReviveOfferAndLose) {
  ASSERT_EQ(RunGame({"--headless", "--autoplay", "4", "--data-dir", (folder / "data").string()}),
            0);
  Tour({R"({"cmd":"frames","n":200})", R"({"cmd":"tap","path":"Canvas/State_Main/TapToPlay"})",
        R"({"cmd":"wait","until":{"popup":"Popup_Prelose"},"frames":6000})",
        R"({"cmd":"frames","n":40})", Shot("prelose"),
        R"({"cmd":"wait","until":{"popup":"Popup_Lose"},"frames":600})",
        R"({"cmd":"frames","n":90})", Shot("lose")});
  const auto prelose = Load("prelose");
  ASSERT_NE(prelose, nullptr);
  ExpectDominant(*prelose, {"revive button", {200, 810}, 1});
  ExpectDominant(*prelose, {"countdown ring", {510, 520}, 1});
  const auto lose = Load("lose");
  ASSERT_NE(lose, nullptr);
  ExpectDominant(*lose, {"lose panel", {140, 640}, 0});
  ExpectDominant(*lose, {"try again button", {200, 830}, 0});
}

// After three levels, with gems added: the heroes grid with several owned heroes, the settings
// with the music switched off, and the gem rush that comes next with its one gems counter.
TEST_F(ScreenTourTest, HeroesGridSettingsSwitchAndGemRush) {
  ASSERT_EQ(RunGame({"--headless", "--autoplay", "3", "--data-dir", (folder / "data").string()}),
            0);
  std::vector<std::string> tour = {
      R"({"cmd":"frames","n":200})", R"({"cmd":"console","line":"add gems 3000"})",
      R"({"cmd":"open","screen":"Popup_Heros"})", R"({"cmd":"frames","n":90})"};
  for (int bought = 0; bought < 3; ++bought) {
    tour.insert(tour.end(), {R"({"cmd":"tap","path":"Canvas/Popup_Heros/Panel/ByGems/Unlock"})",
                             R"({"cmd":"frames","n":30})", R"({"cmd":"key","key":"back"})",
                             R"({"cmd":"frames","n":30})"});
  }
  tour.insert(
      tour.end(),
      {R"({"cmd":"frames","n":60})", Shot("heroes"), R"({"cmd":"key","key":"back"})",
       R"({"cmd":"frames","n":60})", R"({"cmd":"open","screen":"Popup_Settings"})",
       R"({"cmd":"frames","n":90})",
       R"({"cmd":"tap","path":"Canvas/Popup_Settings/Panel/Music/Switch"})",
       R"({"cmd":"frames","n":30})", Shot("settings"), R"({"cmd":"key","key":"back"})",
       R"({"cmd":"frames","n":60})", R"({"cmd":"tap","path":"Canvas/State_Main/TapToPlay"})",
       R"({"cmd":"seconds","s":6})", Shot("rush")});
  Tour(tour);
  const glm::ivec3 owned(158, 143, 219), played(255, 235, 4), locked(202, 189, 221);
  const auto heroes = Load("heroes");
  ASSERT_NE(heroes, nullptr);
  // Each tile's top-left inside corner, row by row, in one of the three looks: the heroes the
  // bot and the tour bought are owned, one of them played.
  std::map<std::string, int> looks;
  for (int tile = 0; tile < 9; ++tile) {
    const glm::ivec3 color = At(*heroes, 78 + 204 * (tile % 3), 337 + 204 * (tile / 3));
    const auto near = [&](glm::ivec3 expected) {
      return glm::all(glm::lessThanEqual(glm::abs(color - expected), glm::ivec3(12)));
    };
    const char* look = near(owned)    ? "owned"
                       : near(played) ? "played"
                       : near(locked) ? "locked"
                                      : "other";
    ++looks[look];
  }
  EXPECT_EQ(looks["played"], 1);
  EXPECT_GE(looks["owned"], 3);
  EXPECT_GE(looks["locked"], 1);
  EXPECT_EQ(looks["other"], 0);
  const auto settings = Load("settings");
  ASSERT_NE(settings, nullptr);
  const glm::ivec3 white(255, 255, 255), offTrack(158, 153, 179), onTrack(56, 194, 92);
  ExpectColor(*settings, "the music switch's knob, left", {491, 430}, white);
  ExpectColor(*settings, "the music switch's track, off", {566, 452}, offTrack);
  ExpectColor(*settings, "the sound switch's knob, right", {568, 550}, white);
  ExpectColor(*settings, "the sound switch's track, on", {530, 572}, onTrack);
  const auto rush = Load("rush");
  ASSERT_NE(rush, nullptr);
  // The one counter, wide and dark over the sky; where a second counter stood, the sky.
  ExpectColor(*rush, "the gems counter, left", {290, 50}, {59, 79, 140});
  ExpectColor(*rush, "the gems counter, right", {520, 95}, {62, 80, 141});
  ExpectDominant(*rush, {"no second counter", {650, 70}, 2});
  ExpectColor(*rush, "the GEM RUSH ribbon", {258, 140}, {245, 82, 133});
}

// Each popup over the dimmed home screen, in one session: its cream card under a coloured
// ribbon and the controls that say which screen it is; the single chest's payout in the reward
// popup over it. The back key closes each in turn (it has faded out before the next shot); the
// loading cover comes last, above everything.
TEST_F(ScreenshotTest, ShowsEachPopup) {
  struct Look {
    const char* what;
    glm::ivec2 pixel;
    glm::ivec3 color;
  };
  const glm::ivec3 cream(255, 245, 224), orange(255, 115, 26), blue(51, 140, 242);
  const std::pair<std::string, std::vector<Look>> popups[] = {
      {"Popup_Heros",
       {{"card", {60, 600}, cream},
        {"ribbon", {160, 180}, orange},
        {"the played hero's yellow slot", {164, 425}, {255, 235, 4}},
        {"a locked slot", {300, 425}, {202, 189, 221}}}},
      {"Popup_OpenChest",
       {{"card", {60, 600}, cream},
        {"ribbon", {90, 170}, orange},
        {"a chest's lid", {110, 385}, {217, 115, 31}},
        {"the 3-keys offer", {150, 970}, blue},
        {"the home screen's gem icon above it", {55, 70}, {17, 74, 124}}}},
      {"Popup_Settings",
       {{"ribbon", {100, 260}, blue}, {"the music switch's track, on", {530, 452}, {56, 194, 92}}}},
      {"Popup_Rateus",
       {{"card", {60, 600}, cream},
        {"ribbon", {110, 330}, {245, 89, 140}},
        {"the not-now button, alone in its row", {300, 830}, {140, 140, 158}}}},
      {"Popup_Chest",
       {{"ribbon", {200, 290}, {56, 194, 92}},
        {"the lid flying up", {200, 450}, {217, 115, 31}},
        {"the gem rising out", {360, 560}, {26, 153, 230}},
        {"the burst behind it", {540, 621}, {255, 223, 107}},
        {"the chest's strap", {360, 760}, {255, 209, 51}}}},
      {"Popup_Rewards",
       {{"card", {120, 800}, {50, 42, 112}}, {"the gems tile", {190, 600}, {40, 33, 93}}}},
      {"Popup_Loading",
       {{"the cover", {30, 30}, {77, 140, 242}},
        {"the logo, where the home screen's stands", {352, 270}, {255, 214, 64}}}},
  };
  std::vector<std::string> commands;
  const auto add = [&](std::vector<std::string> more) {
    commands.insert(commands.end(), more.begin(), more.end());
  };
  for (const char* closedByBack :
       {"Popup_Heros", "Popup_OpenChest", "Popup_Settings", "Popup_Rateus"}) {
    add(OpenAndShoot(closedByBack));
    add({R"({"cmd":"key","key":"back"})"});
  }
  add({R"({"cmd":"open","screen":"Popup_Chest"})", R"({"cmd":"frames","n":90})",
       R"({"cmd":"tap","path":"Canvas/Popup_Chest/Panel/Chest"})", R"({"cmd":"frames","n":18})",
       "SHOT:Popup_Chest", R"({"cmd":"frames","n":134})", "SHOT:Popup_Rewards",
       R"({"cmd":"key","key":"back"})", R"({"cmd":"frames","n":120})"});
  add(OpenAndShoot("Popup_Loading"));
  const auto shots = DriveWindow(commands);
  for (const auto& [screen, looks] : popups) {
    SCOPED_TRACE(screen);
    const auto found = shots.find(screen);
    ASSERT_TRUE(found != shots.end() && found->second);
    for (const Look& look : looks) ExpectColor(*found->second, look.what, look.pixel, look.color);
  }
}

// Level 1 from a new data folder: the hero has stopped before the tall slot, and beside it the
// hand slides up its track over the "DRAG UP" caption; the first level's how-to has stepped aside.
TEST_F(ScreenshotTest, ShowsTheHandBeforeTheFirstWall) {
  const auto shots = DriveWindow(
      {R"({"cmd":"tap","path":"Canvas/State_Main/TapToPlay"})",
       R"({"cmd":"wait","until":{"path":"PlayGround/ShapeLesson","component":"ShapeLesson",)"
       R"("field":"hint","equals":"up"},"frames":900})",
       R"({"cmd":"seconds","s":1.5})", "SHOT:hand"});
  const auto found = shots.find("hand");
  ASSERT_TRUE(found != shots.end() && found->second);
  const engine::Texture& shot = *found->second;
  ExpectDominant(shot, {"the slot's wall", {150, 500}, 0});
  ExpectDominant(shot, {"the hero", {290, 800}, 0});
  ExpectColor(shot, "the yellow arrow up", {470, 900}, {255, 214, 64});
  ExpectColor(shot, "the caption", {100, 1150}, {88, 82, 120});
  ExpectColor(shot, "the road where the how-to's down arrow stood", {250, 1000}, {250, 250, 250});
}

}  // namespace
