/*
 * Runs the start-up loader frame by frame and checks its order of work, its downloads and how it
 * gets past failures. Work is registered first, then `OnRuntimeInitialize` starts the pipeline,
 * and the following steps carry it through preload actions, downloads and postload actions to the
 * completion event. Actions note their progress in `journal`, and `completions` counts the event.
 * Downloads go to a double that the test answers by hand, except in one test that uses the real
 * client against a local server.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/PauseToken.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "flow/FlowTest.h"
#include "flow/HttpTextDownloader.h"
#include "framework/CommonEx.h"
#include "framework/HttpTestBase.h"

using engine::Task;
using Infrastructure::Loader;

namespace {

// Keeps every request until the test answers it.
class DownloaderDouble : public Brevon::ITextDownloader {
 public:
  struct Request {
    std::string url;
    Completion onCompleted;
    float timeout;
    int efforts;
  };
  std::vector<Request> requests;

  void DownloadText(const std::string& url, Completion onCompleted, float timeout,
                    int efforts) override {
    requests.push_back({url, std::move(onCompleted), timeout, efforts});
  }
};

// With 0 frames the loop never suspends, so the caller carries on in the same frame.
Task<> WaitFrames(int frames) {
  for (int i = 0; i < frames; ++i) co_await engine::Wait::NextFrame();
}

class LoaderTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    completed = Loader::OnLoadCompleted().Subscribe([this] { ++completions; });
  }

  void StartLoader() { Loader::OnRuntimeInitialize(); }

  // Registers an action that notes its start and end around `frames` frames of work.
  void AddWork(bool preload, int priority, int frames) {
    // The captured values live in the lambda object, not in the coroutine's frame. Whoever stores
    // the action must keep it alive until the task has finished, or the line after the wait would
    // read freed memory.
    auto action = [this, priority, frames]() -> Task<> {
      journal.push_back("start " + std::to_string(priority));
      co_await WaitFrames(frames);
      journal.push_back("end " + std::to_string(priority));
    };
    preload ? Loader::AddPreloadAction(priority, action)
            : Loader::AddPostloadAction(priority, action);
  }

  int completions = 0;
  engine::Subscription completed;
  std::vector<std::string> journal;
};

TEST_F(LoaderTest, WithNothingRegisteredCompletesOnTheFirstFrame) {
  StartLoader();
  // Starting only prepares the work; completion needs a frame, which leaves time to subscribe.
  EXPECT_EQ(completions, 0);
  Step();
  EXPECT_EQ(completions, 1);
  // The handlers are dropped once they have been called, so the event cannot fire twice for them.
  EXPECT_TRUE(Loader::OnLoadCompleted().empty());
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  Step(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(LoaderTest, PhasesRunInOrderAndActionsByPriorityOneAfterAnother) {
  // Registered out of order on purpose. Priority 20 takes five frames and 50 only one, so if they
  // ran side by side "end 50" would come before "end 20".
  AddWork(false, 50, 1);
  AddWork(false, 20, 5);
  AddWork(true, 10, 3);
  const auto journaled =
      Loader::OnLoadCompleted().Subscribe([this] { journal.push_back("completed"); });
  StartLoader();
  Step(20);
  EXPECT_EQ(journal, (std::vector<std::string>{"start 10", "end 10", "start 20", "end 20",
                                               "start 50", "end 50", "completed"}));
  EXPECT_TRUE(Loader::preloadActions().empty());
  EXPECT_TRUE(Loader::postloadActions().empty());
}

TEST_F(LoaderTest, FailingActionsAreLoggedAndTheNextOneRuns) {
  ExpectError("sync failure");
  ExpectError("late failure");
  // Without a `co_await` or `co_return` this lambda is an ordinary function: it throws while being
  // called, before there is a task. The next action throws from inside a resumed task, so both
  // ways of failing are covered.
  Loader::AddPostloadAction(1, []() -> Task<> { throw std::runtime_error("sync failure"); });
  Loader::AddPostloadAction(2, []() -> Task<> {
    co_await engine::Wait::NextFrame();
    throw std::runtime_error("late failure");
  });
  AddWork(false, 3, 0);
  StartLoader();
  Step(5);
  EXPECT_TRUE(Logged("sync failure"));
  EXPECT_TRUE(Logged("late failure"));
  EXPECT_EQ(journal, (std::vector<std::string>{"start 3", "end 3"}));
  EXPECT_EQ(completions, 1);
}

TEST_F(LoaderTest, CompletionHandlersRunOnceEvenWhenOneThrows) {
  int later = 0;
  ExpectError("handler failure");
  // Subscribed before the counting handler, so its exception would keep that one from running if
  // it were not caught for each handler.
  const auto throwing =
      Loader::OnLoadCompleted().Subscribe([] { throw std::runtime_error("handler failure"); });
  const auto counting = Loader::OnLoadCompleted().Subscribe([&] { ++later; });
  StartLoader();
  Step();
  EXPECT_TRUE(Logged("handler failure"));
  EXPECT_EQ(later, 1);
  // The event has already fired, and a late subscriber is not called after the fact.
  const auto tooLate = Loader::OnLoadCompleted().Subscribe([&] { ++later; });
  Step(5);
  EXPECT_EQ(later, 1);
}

TEST_F(LoaderTest, WorkRegisteredAfterItsPhaseNeverRuns) {
  Loader::AddPreloadAction(1, [this]() -> Task<> {
    // The preload phase is already under way, so this action is discarded with the list and leaves
    // no trace in `journal`.
    AddWork(true, 2, 0);
    co_return;
  });
  StartLoader();
  Step(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(Loader::preloadActions().empty());
}

TEST_F(LoaderTest, SecondLoaderDoesNotRunThePipelineAgain) {
  AddWork(false, 1, 0);
  StartLoader();
  StartLoader();
  Step(3);
  EXPECT_EQ(completions, 1);
  // One "start" and one "end": the action ran once although the loader was started twice.
  EXPECT_EQ(journal.size(), 2u);
}

class LoaderDownloadTest : public LoaderTest {
 protected:
  void SetUp() override {
    LoaderTest::SetUp();
    // The saved values lie in a folder that outlives `RestartApp`, so a later run in the same test
    // can compare its text with the one before.
    data = assets.root() / "data";
    engine::PlayerPrefs::Open(data);
    Loader::SetDownloader(downloader);
  }
  void TearDown() override {
    engine::PlayerPrefs::Close();
    LoaderTest::TearDown();
  }

  // Runs the download phase once for "news" as a fresh process would, answering `text`.
  void RunWithAnswer(std::optional<std::string> text) {
    // The restart discards the loader's state, including its downloader, so that is set again. Old
    // requests are cleared because the answer goes to index 0.
    RestartApp();
    Loader::SetDownloader(downloader);
    downloader->requests.clear();
    Loader::AddDownload("news", "http://127.0.0.1/news.txt");
    Loader::OnRuntimeInitialize();
    Step();
    ASSERT_EQ(downloader->requests.size(), 1u);
    // The request is only made during the step above, so it cannot be answered sooner. An empty
    // optional stands for a failed download.
    downloader->requests[0].onCompleted(text);
    Step(10);
  }

  std::filesystem::path data;
  std::shared_ptr<DownloaderDouble> downloader = std::make_shared<DownloaderDouble>();
};

TEST_F(LoaderDownloadTest, TextsAreKeptWithTheirChangeFlag) {
  // A name that was never registered gives null, unlike a registered one without an answer, which
  // gives an empty text.
  EXPECT_EQ(Loader::GetDownloadedText("news", false), nullptr);
  RunWithAnswer("first");
  ASSERT_NE(Loader::GetDownloadedText("news", true), nullptr);
  EXPECT_EQ(*Loader::GetDownloadedText("news", true), "first");
  // Only the MD5 of the text is saved, and the next run compares against it to tell whether the
  // text has changed.
  EXPECT_EQ(engine::PlayerPrefs::GetString("Quendel.Loader.Request.news"),
            Brevon::CommonEx::ComputeMD5("first", ""));
  EXPECT_EQ(downloader->requests[0].timeout, 0.0f);
  EXPECT_EQ(downloader->requests[0].efforts, 1);

  RunWithAnswer("first");
  // Passing true asks for the text only if it is new. The same answer twice gives null here, while
  // false still returns it.
  EXPECT_EQ(Loader::GetDownloadedText("news", true), nullptr);
  EXPECT_EQ(*Loader::GetDownloadedText("news", false), "first");

  RunWithAnswer("second");
  EXPECT_EQ(*Loader::GetDownloadedText("news", true), "second");
  EXPECT_EQ(engine::PlayerPrefs::GetString("Quendel.Loader.Request.news"),
            Brevon::CommonEx::ComputeMD5("second", ""));
}

TEST_F(LoaderDownloadTest, FailedOrEmptyAnswersLeaveTheEntryEmpty) {
  // A failure and an empty answer must look the same to callers, and neither may hold up the
  // pipeline.
  for (const auto& answer : {std::optional<std::string>(), std::optional<std::string>("")}) {
    RunWithAnswer(answer);
    EXPECT_EQ(Loader::GetDownloadedText("news", true), nullptr);
    ASSERT_NE(Loader::GetDownloadedText("news", false), nullptr);
    EXPECT_EQ(*Loader::GetDownloadedText("news", false), "");
    EXPECT_TRUE(Loader::loadCompleted());
  }
}

TEST_F(LoaderDownloadTest, AnUnansweredDownloadIsWaitedForFiveSecondsOfRealTime) {
  Loader::AddDownload("slow", "http://127.0.0.1/slow.txt");
  Loader::OnRuntimeInitialize();
  engine::PauseToken pause;
  // Holding the pause shows that the wait does not depend on game time, which would stand still
  // here.
  pause.Hold();
  // At 60 frames a second, 290 frames are about 4.8 seconds and 310 about 5.2, one on each side of
  // the limit.
  Step(290);
  EXPECT_EQ(completions, 0);
  Step(20);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Logged("Loader: going on without waiting longer for http://127.0.0.1/slow.txt"));
  downloader->requests[0].onCompleted("late but kept");
  EXPECT_EQ(*Loader::GetDownloadedText("slow", false), "late but kept");
}

using LoaderHttpTest = HttpTestBase<FlowTest>;

// With the real client: the loader stops waiting after five seconds, the transfer goes on, and
// the answer that comes afterwards is the download's text.
TEST_F(LoaderHttpTest, AnAnswerThatComesAfterTheWaitIsStillApplied) {
  // Declared before the server, whose handler refers to it, so it is destroyed after the server.
  // It is atomic because the handler waits on another thread while the test steps the engine.
  std::atomic<bool> answer = false;
  LoopbackHttpServer server([&answer](const LoopbackHttpServer::Received&) {
    // The bound, roughly ten seconds, lets the handler end even if the test fails before setting
    // `answer`.
    for (int wait = 0; wait < 10000 && !answer; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return LoopbackHttpServer::Reply{200, "late news"};
  });
  Brevon::HttpTextDownloader::Install();
  Loader::AddDownload("news", server.Url("/news.txt"));
  Loader::OnRuntimeInitialize();
  // 400 frames leave room beyond the 300 or so that the five-second wait takes.
  ASSERT_TRUE(StepUntil([] { return Loader::loadCompleted(); }, 400));
  EXPECT_EQ(*Loader::GetDownloadedText("news", false), "");
  answer = true;
  ASSERT_TRUE(StepUntil([] { return !Loader::GetDownloadedText("news", false)->empty(); }));
  EXPECT_EQ(*Loader::GetDownloadedText("news", true), "late news");
}

// Throws instead of starting a request.
class ThrowingDownloader : public Brevon::ITextDownloader {
 public:
  // Throws inside the call itself, so `onCompleted` is never called.
  void DownloadText(const std::string& url, Completion, float, int) override {
    throw std::runtime_error("no route to " + url);
  }
};

TEST_F(LoaderTest, ADownloaderThatThrowsIsLoggedAndThePipelineGoesOn) {
  ExpectError("no route to http://127.0.0.1/news.txt");
  Loader::SetDownloader(std::make_shared<ThrowingDownloader>());
  Loader::AddDownload("news", "http://127.0.0.1/news.txt");
  AddWork(false, 1, 1);
  StartLoader();
  // Five frames are far less than the five-second wait, so this also proves that a request that
  // failed to start is not waited for.
  Step(5);
  EXPECT_EQ(journal, (std::vector<std::string>{"start 1", "end 1"}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(*Loader::GetDownloadedText("news", false), "");
}

TEST(CommonExMd5Test, ComputeMD5IsUpperCaseHexOfAsciiTextAndSalt) {
  EXPECT_EQ(Brevon::CommonEx::ComputeMD5("", ""), "D41D8CD98F00B204E9800998ECF8427E");
  // The salt is appended to the text: "ab" with "c" hashes the same as "abc" with none.
  EXPECT_EQ(Brevon::CommonEx::ComputeMD5("ab", "c"), Brevon::CommonEx::ComputeMD5("abc", ""));
  EXPECT_EQ(Brevon::CommonEx::ComputeMD5("abc", ""), "900150983CD24FB0D6963F7D28E17F72");
  // Each UTF-16 unit outside ASCII becomes one question mark: "ë" is one unit, the emoji a
  // surrogate pair and therefore two.
  EXPECT_EQ(Brevon::CommonEx::ToAscii("Zoë 😀"), "Zo? ??");
}

}  // namespace
