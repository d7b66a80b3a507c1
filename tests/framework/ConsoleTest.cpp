/*
 * Drives the console from three sides: command lines through Console::RunCommand, the folded list
 * in ConsoleLog, and ConsoleLogIntake, the queue that takes lines from other threads. The fixture
 * tests then run them together inside a stepped engine. The two commands registered here write
 * their arguments into file-level variables, which the tests read back after a run. Said() returns
 * only what was logged since its last call, so the order of commands and Said() calls matters.
 */
#include "framework/Console.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "EngineTest.h"
#include "TempFolder.h"
#include "engine/platform/Application.h"
#include "framework/ConsoleAttribute.h"

using Brevon::Console;
using Brevon::ConsoleCommands;
using Brevon::ConsoleLog;
using Brevon::ConsoleLogIntake;

namespace {

struct Echoed {
  std::string text;
  // Stays -1 when no command ran, which tells that apart from the 0 a failed conversion delivers.
  int count = -1;
};
Echoed lastEcho;
bool lastFlag = false;

void Echo(std::string text, int count) {
  lastEcho = {std::move(text), count};
}
void Flag(bool on) {
  lastFlag = on;
}

}  // namespace

// With an empty help text, the help is put together from the parameter names and the function's
// types: text:string count:int.
CONSOLE_COMMAND(Echo, "Test", "Echo", "", "text", "count");
CONSOLE_COMMAND(Flag, "Test", "", "(on) : sets the flag");

namespace {

class ConsoleCommandTest : public EngineTest {
 protected:
  // The data folder lies inside the temporary folder, so a test can list what was saved there.
  // lastFlag is not reset and carries over.
  void SetUp() override {
    EngineTest::SetUp();
    lastEcho = {};
    engine::Application::SetFolders(folder.root() / "data", folder.root() / "cache");
    std::filesystem::create_directories(folder.root() / "data");
  }

  // Lines logged since the last call.
  std::vector<std::string> Said() {
    std::vector<std::string> said;
    for (size_t i = seen_; i < logs.size(); ++i) said.push_back(logs[i].message);
    seen_ = logs.size();
    return said;
  }

  TempFolder folder;

 private:
  // Index in logs of the first line Said() has not returned yet. Clearing logs leaves it
  // unchanged, so the next Said() would skip new lines below that index.
  size_t seen_ = 0;
};

TEST_F(ConsoleCommandTest, CommandsRegisterWithLowerCaseNamesAndGeneratedHelp) {
  // Lookup ignores letter case: TEST finds the group registered as Test.
  const auto* echo = ConsoleCommands::Find("TEST", "echo");
  ASSERT_NE(echo, nullptr);
  EXPECT_EQ(echo->help, "text:string count:int");
  const auto* flag = ConsoleCommands::Find("test", "flag");
  ASSERT_NE(flag, nullptr) << "an empty name is the function's own";
  EXPECT_EQ(flag->help, "(on) : sets the flag");
  ASSERT_NE(ConsoleCommands::Find("profile", "display"), nullptr);
  EXPECT_EQ(ConsoleCommands::Find("profile", "display")->help, " : Display all profile data");
  ASSERT_NE(ConsoleCommands::Find("save", "log"), nullptr);

  EXPECT_TRUE(Console::RunCommand("HELP"));
  const auto said = Said();
  ASSERT_EQ(said.size(), 1u) << "the list is one message";
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(said[0].rfind("List of commands:\n", 0), 0u);
  EXPECT_NE(said[0].find("test echo text:string count:int\n"), std::string::npos);
  // Two blanks follow the name because this help text itself starts with one.
  EXPECT_NE(said[0].find("profile display  : Display all profile data\n"), std::string::npos);
}

TEST_F(ConsoleCommandTest, TheCommandLineConvertsByTypeAndSaysWhatIsWrong) {
  struct Case {
    const char* line;
    bool ran;
    // The complete list of messages the line causes, in order, beginning with the echo of the line
    // itself.
    std::vector<std::string> said;
    Echoed echo;
  };
  // Blanks split the line without being merged: the doubled blank in the line with 7 yields an
  // empty text, so both parameters are filled. A wrong number of arguments runs nothing, while an
  // argument of the wrong type still runs the command, with 0 in its place.
  const Case cases[] = {
      {"clear", false, {"Execute: clear", "Nothing to execute!"}, {}},
      {"no such", false, {"Execute: no such", "Command not found!"}, {}},
      {"test echo hi",
       false,
       {"Execute: test echo hi", "Mismatched parameters!\ntest echo text:string count:int"},
       {}},
      {"test echo hi 1 2",
       false,
       {"Execute: test echo hi 1 2", "Mismatched parameters!\ntest echo text:string count:int"},
       {}},
      {"Test ECHO hi 42", true, {"Execute: Test ECHO hi 42"}, {"hi", 42}},
      {"test echo  7", true, {"Execute: test echo  7"}, {"", 7}},
      {"test echo hi abc",
       true,
       {"Execute: test echo hi abc", "Console: count must be an int, not \"abc\"; 0 is used"},
       {"hi", 0}},
      {"test echo hi 3.5",
       true,
       {"Execute: test echo hi 3.5", "Console: count must be an int, not \"3.5\"; 0 is used"},
       {"hi", 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Reset for each line, so that values from an earlier case cannot pass for this one's.
    lastEcho = {};
    EXPECT_EQ(Console::RunCommand(c.line), c.ran);
    EXPECT_EQ(Said(), c.said);
    EXPECT_EQ(lastEcho.text, c.echo.text);
    EXPECT_EQ(lastEcho.count, c.echo.count);
  }
  Console::RunCommand("test flag TRUE");
  EXPECT_TRUE(lastFlag);
  Console::RunCommand("test flag yes");
  EXPECT_FALSE(lastFlag) << "only true in any letter case is true";
}

TEST(ConsoleLogTest, RepeatsFoldAndLongMessagesSplitWithoutRecursion) {
  // The log gets its text measurement from outside. Here every text is 20 high, so the two entries
  // below add up to 40.
  ConsoleLog log([](const std::string&) { return 20.0f; });
  for (int i = 0; i < 3; ++i) log.AddToLog("same", {1, 1, 1, 1});
  log.AddToLog("other", {1, 0, 0, 1});
  ASSERT_EQ(log.textList().size(), 2u);
  EXPECT_EQ(log.textList()[0].VisualText(), "(3) same");
  EXPECT_EQ(log.textList()[1].VisualText(), "other");
  EXPECT_EQ(log.ComputeHeight(), 40);
  // Positions run downwards from 0, so the second entry starts one height of 20 below the first.
  EXPECT_EQ(log.textList()[1].top, -20);

  log.Clear();
  log.SetMaxTextLength(2000);
  // Pieces are cut so that the last one is full: 3000 characters at a limit of 2000 give 1000
  // first, then 2000.
  log.AddToLog(std::string(1000, 'a') + std::string(2000, 'b'), {1, 1, 1, 1});
  ASSERT_EQ(log.textList().size(), 2u);
  EXPECT_EQ(log.textList()[0].text, std::string(1000, 'a'));
  EXPECT_EQ(log.textList()[1].text, std::string(2000, 'b'));

  // Ten megabytes: a loop of pieces, of which the newest kMaxLines stay.
  log.Clear();
  log.SetMaxTextLength(15000);
  std::string huge(10'000'000, 'x');
  // Puts a changing letter at every 15000th character, so neighbouring pieces differ; equal ones
  // would fold into a single entry.
  for (size_t i = 0; i < huge.size(); i += 15000) huge[i] = static_cast<char>('a' + i / 15000 % 26);
  log.AddToLog(huge, {1, 1, 1, 1});
  // Rounds up: 10,000,000 characters make 666 full pieces and a rest of 10,000, so 667 in all.
  const size_t pieces = (huge.size() + 14999) / 15000;
  EXPECT_EQ(log.textList().size(), std::min(pieces, ConsoleLog::kMaxLines));
  EXPECT_EQ(log.textList().back().text, huge.substr(huge.size() - 15000));
}

TEST(ConsoleLogTest, TheShownLogKeepsTheNewestLines) {
  ConsoleLog log([](const std::string&) { return 1.0f; });
  // The numbers all differ, so nothing folds, and the five oldest, 0 to 4, drop off the front.
  for (size_t i = 0; i < ConsoleLog::kMaxLines + 5; ++i) log.AddToLog(std::to_string(i), {});
  ASSERT_EQ(log.textList().size(), ConsoleLog::kMaxLines);
  EXPECT_EQ(log.textList().front().text, "5");
  EXPECT_EQ(log.Export().substr(0, 4), "5\r\n6");
}

TEST(ConsoleLogIntakeTest, LinesFromManyThreadsArriveWholeAndInOrder) {
  ConsoleLogIntake intake;
  // Sent before the intake is open, so it must be discarded; if kept, it would fail the sscanf
  // check below.
  intake.HandleLog(engine::LogLevel::Info, "closed", "");
  intake.SetOpen(true);
  constexpr int kThreads = 6;
  constexpr int kLines = 300;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&intake, t] {
      for (int i = 0; i < kLines; ++i) {
        intake.HandleLog(engine::LogLevel::Info,
                         "thread " + std::to_string(t) + " line " + std::to_string(i) + " " +
                             std::string(64, static_cast<char>('a' + t)),
                         "");
      }
    });
  }
  std::vector<ConsoleLogIntake::Line> taken;
  // Takes batches of up to 37 while the writers are still running, so Take and HandleLog overlap.
  // The loop waits for 6 * 300 = 1800 lines.
  while (taken.size() < kThreads * kLines) {
    for (auto& line : intake.Take(37)) taken.push_back(std::move(line));
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(intake.pending(), 0u);
  // The number expected next from each thread. Order is checked within a thread only, as lines of
  // different threads may mix freely.
  std::vector<int> next(kThreads, 0);
  for (const auto& line : taken) {
    int t = -1, i = -1;
    // Room for the 79 characters that the format admits plus the terminator; the real tail has 64.
    char tail[80] = {};
    ASSERT_EQ(std::sscanf(line.text.c_str(), "thread %d line %d %79s", &t, &i, tail), 3)
        << line.text;
    EXPECT_EQ(std::string(tail), std::string(64, static_cast<char>('a' + t))) << "torn line";
    EXPECT_EQ(i, next[t]++) << "thread " << t << " out of order";
  }
}

TEST(ConsoleLogIntakeTest, SeverityColoursAndTheCapOnWaitingLines) {
  ConsoleLogIntake intake;
  intake.SetOpen(true);
  intake.HandleLog(engine::LogLevel::Warning, "careful", "at here");
  intake.HandleLog(engine::LogLevel::Error, "broken", "at there");
  intake.HandleLog(engine::LogLevel::Info, "", "");
  auto lines = intake.Take(10);
  ASSERT_EQ(lines.size(), 2u) << "an empty message is ignored";
  EXPECT_EQ(lines[0].text, "careful\nat here");
  EXPECT_EQ(lines[0].color, ConsoleLogIntake::ColorOf(engine::LogLevel::Warning));
  // Error and Exception share one colour, which differs from that of Warning.
  EXPECT_EQ(lines[1].color, ConsoleLogIntake::ColorOf(engine::LogLevel::Exception));
  EXPECT_NE(lines[0].color, lines[1].color);

  for (size_t i = 0; i < ConsoleLogIntake::kMaxPending + 10; ++i) {
    intake.HandleLog(engine::LogLevel::Info, std::to_string(i), "");
  }
  // The 10 oldest lines, 0 to 9, gave way to newer ones. The notice about them comes on top of the
  // lines counted here, and Take hands it out first.
  EXPECT_EQ(intake.pending(), ConsoleLogIntake::kMaxPending);
  lines = intake.Take(2);
  EXPECT_EQ(lines[0].text, "(10 lines dropped while waiting)");
  EXPECT_EQ(lines[1].text, "10");
}

TEST_F(ConsoleCommandTest, TheTemplateShowsTheLogFoldedAndFollowsNewLines) {
  Console::SetEnabled(true);
  ASSERT_TRUE(Console::Enabled());
  for (int i = 0; i < 3; ++i) engine::Log::Info("hello console");
  // Logged lines reach the shown list through the intake as frames run, so the list is read only
  // after some steps.
  Step(6);
  const auto& lines = Console::log().textList();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].text.rfind("Start Version ", 0), 0u);
  EXPECT_EQ(lines.back().VisualText(), "(3) hello console");
  ASSERT_TRUE(lines.back().visual);
  EXPECT_EQ(lines.back().visual->text, "(3) hello console");
  EXPECT_GT(lines.back().height, 10);

  // A burst far longer than the view scrolls to its end, gradually.
  for (int i = 0; i < 200; ++i) engine::Log::Info("line " + std::to_string(i));
  // Fifteen frames have to be enough to empty the intake and bring the view to the last of the 200
  // lines.
  Step(3 * 5);
  EXPECT_EQ(Console::intake().pending(), 0u);
  EXPECT_EQ(Console::log().textList().back().text, "line 199");
  EXPECT_TRUE(Console::log().textList().back().visual) << "the view followed";
  EXPECT_FALSE(Console::log().textList()[1].visual) << "lines out of view have no text element";

  Step(60);
  EXPECT_NEAR(Console::fps(), 60, 0.5);
  EXPECT_EQ(Console::instance()->fpsLabel->text, "FPS:\n60.0");
  EXPECT_NE(Console::instance()->systemInfo->text.find("System Memory: "), std::string::npos);

  Console::SetEnabled(false);
  EXPECT_FALSE(Console::Enabled());
  engine::Log::Info("unseen");
  Step();
  Console::SetEnabled(true);
  Step(3);
  EXPECT_NE(Console::log().textList().back().text, "unseen") << "no capture without a console";
}

TEST_F(ConsoleCommandTest, SaveLogWritesTheShownLinesIntoTheDataFolderOrSaysItFailed) {
  Console::SetEnabled(true);
  engine::Log::Info("to keep");
  // Logged twice so that the saved file has to show the folded form with its count.
  engine::Log::Info("to keep");
  Step(3);
  Console::SaveLog();
  std::vector<std::filesystem::path> saved;
  for (const auto& entry : std::filesystem::directory_iterator(folder.root() / "data")) {
    saved.push_back(entry.path());
  }
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(Logged("Saved to " + saved[0].string()));
  // Binary mode keeps the \r\n line ends as they were written, on platforms that would translate
  // them too.
  std::ifstream file(saved[0], std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\r\n(2) to keep\r\n"), std::string::npos);

  ExpectError("could not save the log");
  ExpectError("Cannot create the data folder");
  // Names the saved file as the data folder. No folder can be created where a regular file stands,
  // so the save has to fail.
  engine::Application::SetFolders(folder.root() / "data" / saved[0].filename(), folder.root());
  // The message of the first, successful save is still in logs and would trip the check below.
  logs.clear();
  Console::SaveLog();
  EXPECT_FALSE(Logged("Saved to"));
}

}  // namespace
