/*
 * Drives a small canvas through the driver's line protocol: a JSON command goes in as text, and
 * the JSON answer is checked together with what happened to the objects. The fixture builds the
 * button and its label first, then the log, the frame stepper and the driver, which is made from
 * the other two. Further tests run a whole session over string streams, read lines under a length
 * bound, and send console commands with the desktop services installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

#include "TempFolder.h"
#include "app/DesktopServices.h"
#include "app/Driver.h"
#include "app/LineReader.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"

using nlohmann::ordered_json;

namespace {

// Counts the lifecycle events it receives.
class LifecycleProbe : public engine::Component {
 public:
  int pauses = 0;
  int quits = 0;
  // A call with false, the return from a pause, leaves the count alone.
  void OnApplicationPause(bool paused) override { pauses += paused ? 1 : 0; }
  void OnApplicationQuit() override { ++quits; }
};

// Logs a warning every frame.
class Chatter : public engine::Component {
 public:
  // Counts up before logging, so the first frame writes "tick 1" and the numbers show which frames
  // an answer covers.
  void Update() override { engine::Log::Warning("tick " + std::to_string(++frames_)); }

 private:
  int frames_ = 0;
};

// A driver over a small canvas of 720x1280 pixels: a button "Ok" with a label, in the lower
// left quarter.
class DriverTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ok = Element("Ok", {100, 100}, {200, 100});
    ok->AddComponent<engine::Image>();
    ok->AddComponent<engine::Button>()->onClick.Add(*ok, [this] { ++clicks; });
    auto* label = Element("Label", ok->transform(), {0, 0}, {200, 100});
    label->AddComponent<engine::Text>()->text = "OK";
    // The label is as large as the button and lies over it; as a raycast target it would be hit in
    // the button's place.
    label->GetComponent<engine::Text>()->raycastTarget = false;
    Step();
    // After the fixture's log reset, which would drop the driver's listener.
    log = std::make_unique<DriverLog>(errors);
    frames = std::make_unique<FrameStepper>(*app, nullptr);
    driver = std::make_unique<Driver>(*frames, *log);
  }

  // An answer that is not JSON throws here and so fails the test.
  ordered_json Ask(const std::string& line) { return ordered_json::parse(driver->Answer(line)); }

  // Members are destroyed in reverse order: the driver goes before the stepper and the log it was
  // given, and the log before this stream.
  std::ostringstream errors;
  std::unique_ptr<DriverLog> log;
  std::unique_ptr<FrameStepper> frames;
  std::unique_ptr<Driver> driver;
  engine::GameObject* ok = nullptr;
  int clicks = 0;
};

TEST_F(DriverTest, FindsByEveryCriterionWithScreenRectangleFromTheTopLeft) {
  for (const char* query : {R"({"cmd":"find","path":"Canvas/Ok"})", R"({"cmd":"find","name":"Ok"})",
                            R"({"cmd":"find","component":"Button"})"}) {
    SCOPED_TRACE(query);
    const auto answer = Ask(query);
    ASSERT_EQ(answer["objects"].size(), 1u);
    EXPECT_EQ(answer["objects"][0]["id"], 1) << "the same object keeps its id";
    // The button's top edge is 100 + 100 = 200 above the bottom, so 1280 - 200 = 1080 below the
    // top.
    EXPECT_EQ(answer["objects"][0]["rect"], ordered_json::parse("[100.0,1080.0,200.0,100.0]"));
  }
  EXPECT_EQ(Ask(R"({"cmd":"find","text":"OK"})")["objects"][0]["path"], "Canvas/Ok/Label");
  // Criteria must hold for the same object: Ok has no Text of its own, just its child has, so the
  // list is empty.
  EXPECT_EQ(Ask(R"({"cmd":"find","name":"Ok","component":"Text"})")["objects"],
            ordered_json::array());
}

TEST_F(DriverTest, TapClicksOnlyWhatTheEventSystemLetsThrough) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    // The path of the object under the pointer, or null for none. It is given even when the button
    // refuses the click.
    ordered_json hit;
    int clicks;
  };
  engine::GameObject* cover = nullptr;
  const Case cases[] = {
      {"open", [] {}, "Canvas/Ok", 1},
      {"not interactable", [&] { ok->GetComponent<engine::Button>()->interactable = false; },
       "Canvas/Ok", 0},
      {"group not interactable",
       [&] { ok->AddComponent<engine::CanvasGroup>()->interactable = false; }, "Canvas/Ok", 0},
      {"covered",
       [&] {
         // As large as the canvas and added after the button, so it takes the pointer first.
         cover = Element("Cover", {0, 0}, {720, 1280});
         cover->AddComponent<engine::Image>();
       },
       "Canvas/Cover", 0},
      {"hidden", [&] { ok->SetActive(false); }, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    clicks = 0;
    const auto answer = Ask(R"({"cmd":"tap","path":"Canvas/Ok"})");
    EXPECT_EQ(answer["hit"], c.hit);
    EXPECT_EQ(clicks, c.clicks);
    // Undoes whatever the case arranged, so that the next one starts from the open button. The
    // group and the cover are destroyed immediately because no frame runs between the cases.
    ok->SetActive(true);
    ok->GetComponent<engine::Button>()->interactable = true;
    if (auto* group = ok->GetComponent<engine::CanvasGroup>()) engine::DestroyImmediate(group);
    // The exchange clears the pointer as well, so a later round cannot destroy the cover twice.
    if (cover) engine::DestroyImmediate(std::exchange(cover, nullptr));
  }
}

TEST_F(DriverTest, IdOfADestroyedObjectIsAnErrorAndNeverReused) {
  // Ids are handed out as objects are found: the label is the first one found here and gets 1,
  // although the button was created before it.
  ASSERT_EQ(Ask(R"({"cmd":"find","name":"Label"})")["objects"][0]["id"], 1);
  // The label goes with its parent, which is how id 1 loses its object.
  engine::Destroy(ok);
  Step();
  const auto answer = Ask(R"({"cmd":"get","id":1,"component":"Text","field":"text"})");
  EXPECT_EQ(answer["ok"], false);
  EXPECT_EQ(answer["error"], "get: no object has id 1 (destroyed, or never found)");
  Element("Label", {0, 0}, {10, 10});
  // The new label has the old name but gets 2, so an id that a script kept cannot come to mean
  // another object.
  EXPECT_EQ(Ask(R"({"cmd":"find","name":"Label"})")["objects"][0]["id"], 2);
}

TEST_F(DriverTest, SetWritesAFieldThatGetAndWaitRead) {
  EXPECT_EQ(
      Ask(R"({"cmd":"set","path":"Canvas/Ok/Label","component":"Text","field":"text","value":"GO"})")
          ["value"],
      "GO");
  EXPECT_EQ(ok->GetComponentInChildren<engine::Text>()->text, "GO");
  const auto waited = Ask(
      R"({"cmd":"wait","until":{"path":"Canvas/Ok/Label","component":"Text","field":"text","equals":"GO"},"frames":5})");
  // The condition holds already, so the wait ends without running a frame.
  EXPECT_EQ(waited["frames"], 0);
}

TEST_F(DriverTest, ACommandNestedTooDeepIsAnErrorAndTheGameGoesOn) {
  // The brackets balance, so it is the depth of 100000 that gets refused, not a syntax slip.
  const std::string deep =
      R"({"cmd":"frames","n":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_EQ(Ask(deep)["error"], "not JSON: nested too deep");
  EXPECT_EQ(Ask(R"({"cmd":"frames","n":1})")["ok"], true);
}

// Lines that once aborted the game, pressed a button from nowhere or wrote values the field
// cannot hold: each gets an error, the fields stay and the game answers the next line.
TEST_F(DriverTest, HostileLinesAreRefusedAndTheGameGoesOn) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The numbers fail at different stages: 1e309 is beyond a double and stops at the parser, while
  // 1e39 fits a double but not a float and gets as far as the check of the point. A y of 1281 is
  // one past the canvas height.
  const Case cases[] = {
      {R"({"cmd":"frames","n":1e309})", "not JSON: "},
      {R"({"cmd":"frames","n":-1e309})", "not JSON: "},
      {R"({"cmd":"tap","x":1e39,"y":1e39})", "tap: the point (1e+39, 1e+39) is not on the"},
      {R"({"cmd":"tap","x":-1,"y":1200})", "tap: the point (-1, 1200) is not on the 720x1280"},
      {R"({"cmd":"tap","x":150,"y":1281})", "tap: the point (150, 1281) is not on the"},
      {R"({"cmd":"drag","x":150,"y":1200,"dx":1e39,"dy":0,"s":0.1})", "drag: the point"},
      {R"({"cmd":"set","path":"Canvas/Ok/Label","component":"Text","field":"lineSpacing","value":1e300})",
       "set: 1e+300 does not fit Text.lineSpacing (it stays 1.0)"},
      {R"({"cmd":"set","path":"Canvas/Ok/Label","component":"Text","field":"fontSize","value":0.5})",
       "set: 0.5 does not fit Text.fontSize"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto answer = Ask(c.line);
    EXPECT_EQ(answer["ok"], false);
    EXPECT_TRUE(answer["error"].get<std::string>().starts_with(c.error)) << answer["error"];
  }
  EXPECT_EQ(clicks, 0);
  const auto* label = ok->GetComponentInChildren<engine::Text>();
  EXPECT_EQ(label->lineSpacing, 1.0f);
  EXPECT_GT(label->fontSize, 0);
  EXPECT_EQ(Ask(R"({"cmd":"frames","n":1})")["ok"], true);
}

TEST_F(DriverTest, LogLinesGoToTheAnswerOnlyWhenAsked) {
  engine::GameObject::Create("Chatter")->AddComponent<Chatter>();
  EXPECT_FALSE(Ask(R"({"cmd":"frames","n":1})").contains("log"));
  // Holds the frames of this command alone: tick 1 ran under the command before, which did not ask
  // for the log, and is looked up in the error stream below.
  EXPECT_EQ(Ask(R"({"cmd":"frames","n":2,"log":true})")["log"],
            ordered_json::parse(R"(["Warning: tick 2","Warning: tick 3"])"));
  EXPECT_NE(errors.str().find("Warning: tick 1\n"), std::string::npos);
}

TEST_F(DriverTest, EndOfInputOrQuitSendsPauseAndQuitOnce) {
  // The first script simply ends; the second has a command after quit that must stay unanswered.
  // Either way one answer line comes out.
  for (const char* script :
       {"{\"cmd\":\"frames\",\"n\":2}\n", "{\"cmd\":\"quit\"}\n{\"cmd\":\"frames\",\"n\":2}\n"}) {
    SCOPED_TRACE(script);
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<LifecycleProbe>();
    std::istringstream in(script);
    std::ostringstream out;
    FrameStepper stepper(*app, nullptr);
    Driver session(stepper, *log);
    session.Run(in, out);
    const std::string answers = out.str();
    EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 1) << answers;
    EXPECT_EQ(probe->pauses, 1);
    EXPECT_EQ(probe->quits, 1);
    // Takes the pause back, so that the next script starts with an app that is not paused.
    engine::Application::SendPause(false);
    engine::DestroyImmediate(probe->gameObject());
  }
}

TEST(LineReaderTest, RefusesAnOverlongLineAndReadsOnAfterIt) {
  std::istringstream in(std::string(5000, 'x') + "\nshort\r\nlast");
  // With a bound of 1024 the 5000 characters are refused and skipped up to their line break, so
  // "short" comes next. Its carriage return is dropped, and "last" counts although no line break
  // follows it.
  LineReader reader(in, 1024);
  const auto overlong = reader.Next();
  ASSERT_TRUE(overlong);
  EXPECT_TRUE(overlong->tooLong);
  EXPECT_TRUE(overlong->text.empty());
  EXPECT_EQ(reader.Next()->text, "short");
  EXPECT_EQ(reader.Next()->text, "last");
  EXPECT_FALSE(reader.Next());
}

}  // namespace

namespace {

// The mediation suite and the log's share go through the Java bridge to the desktop stand-in.
TEST_F(DriverTest, ConsoleRunsOneCommandAndAnswersWhatItLogged) {
  TempFolder folder;
  engine::Application::SetFolders(folder.root() / "data", folder.root() / "cache");
  ASSERT_TRUE(InstallDesktopServices({}, false));
  const auto ran = Ask(R"({"cmd":"console","line":"test admob"})");
  EXPECT_EQ(ran["ran"], true);
  EXPECT_EQ(ran["output"], ordered_json::parse(R"json(["Execute: test admob",
                "[Ad] Launching the mediation test suite (launch)",
                "[Ad] The mediation test suite opens here on a phone (launch)"])json"));
  const auto shared = Ask(R"({"cmd":"console","line":"save log"})");
  ASSERT_FALSE(shared["output"].empty());
  EXPECT_TRUE(shared["output"].back().get<std::string>().starts_with("[Intent] Share \"Oro "))
      << shared["output"].dump();
  // The intents are set on the platform and not on the fixture, so they are taken out here before
  // other tests run.
  engine::Platform::SetIntents(nullptr);
  const auto unknown = Ask(R"({"cmd":"console","line":"no such"})");
  EXPECT_EQ(unknown["ran"], false);
  EXPECT_EQ(unknown["output"].back(), "Command not found!");
  EXPECT_EQ(Ask(R"({"cmd":"console"})")["ok"], false);
}

}  // namespace
