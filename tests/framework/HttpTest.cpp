/*
 * Drives the Http client against loopback servers and checks what arrives on both sides. A test
 * starts a download, steps the engine until the completion has run, then compares the recorded
 * calls, the requests the server saw and the log. Completions run inside engine frames or inside
 * the call that ends a request, so nothing arrives without stepping, cancelling or shutting down.
 * Many tests step on after the end to show that a request completes just once. Tests that loop
 * over cases clear the recorded calls, and mostly the logs, before each case.
 */
#include "framework/Http.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HttpTestBase.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/PauseToken.h"
#include "engine/core/Time.h"
#include "framework/CommonEx.h"

using Brevon::Http;
using Status = Brevon::Http::Status;
using Reply = LoopbackHttpServer::Reply;

namespace {

// The three bytes that mark UTF-8 text. They count towards a body's size but must not reach the
// caller.
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// A sample record whose Fields method names its members for JsonUtility, so the tests can post
// real JSON.
struct LevelReport {
  int level = 0;
  std::string hero;
  bool won = false;

  template <class F>
  void Fields(F& f) {
    f("level", level);
    f("hero", hero);
    f("won", won);
  }
};

class HttpTest : public HttpTestBase<EngineTest> {
 protected:
  struct Call {
    Status status;
    std::optional<std::string> text;
    // Game time at the completion, which stands still during a pause.
    double time;
    // Whether the request list still held anything when the completion ran. With a single request,
    // false proves that it left the list before its caller was told.
    bool stillListed;
  };

  // A completion that notes every call it gets.
  Http::Completion Record() {
    return [this](Status status, std::optional<std::string> text) {
      calls.push_back({status, std::move(text), engine::Time::time(), !Http::requests().empty()});
    };
  }

  // Compares the whole message, so missing or extra text fails too; Logged is used where a
  // fragment is enough.
  bool LoggedLine(const std::string& message) const {
    return std::any_of(logs.begin(), logs.end(),
                       [&](const auto& line) { return line.message == message; });
  }

  std::vector<Call> calls;
};

TEST_F(HttpTest, AnswerOf200ArrivesWithoutItsByteOrderMark) {
  LoopbackHttpServer server(Reply{200, std::string(kByteOrderMark) + "hello Oro"});
  const std::string url = server.Url("/text");
  const auto request = Http::DownloadText(url, std::nullopt, std::nullopt, Record());
  EXPECT_EQ(request->status, Status::Downloading);
  // The request is listed as soon as DownloadText returns, before a single frame has run.
  EXPECT_EQ(Http::requests(), std::vector{request});

  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
  // Half a second more would reveal a second completion.
  Step(30);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].status, Status::Done);
  EXPECT_EQ(calls[0].text, "hello Oro");
  EXPECT_FALSE(calls[0].stillListed);
  EXPECT_EQ(request->status, Status::Done);

  const auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "GET");
  EXPECT_EQ(received[0].target, "/text");
  EXPECT_EQ(received[0].Header("accept"), "*/*");
  EXPECT_EQ(received[0].Header("cache-control"), "no-cache, no-store, must-revalidate");
  EXPECT_EQ(received[0].Header("content-type"), "");

  EXPECT_TRUE(LoggedLine("\nGET " + url + "\n"));
  // The size counts the raw body, 3 bytes of mark and 9 of text. The log keeps the mark that the
  // caller does not get.
  EXPECT_TRUE(LoggedLine("\nDownloaded 12 Bytes from GET " + url +
                         "\nHeader: {{Key[Connection] Value[close]} {Key[Content-Length] "
                         "Value[12]}}\nError: No error\n" +
                         kByteOrderMark + "hello Oro\n"));
}

TEST_F(HttpTest, RedirectsAreFollowed) {
  LoopbackHttpServer server([](const LoopbackHttpServer::Received& request) {
    if (request.target == "/old") return Reply{302, "", {{"Location", "/new"}}};
    return Reply{200, "moved here"};
  });
  Http::DownloadText(server.Url("/old"), std::nullopt, std::nullopt, Record());
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
  EXPECT_EQ(calls[0].status, Status::Done);
  EXPECT_EQ(calls[0].text, "moved here");
  // Both hops reach the server, /old and then /new, yet the caller gets a single answer.
  EXPECT_EQ(server.receivedCount(), 2u);
}

TEST_F(HttpTest, RequestsInFlightTogetherEachGetTheirOwnAnswer) {
  LoopbackHttpServer server([](const LoopbackHttpServer::Received& request) {
    // Echoing the path lets each callback show whether it got the answer to its own request.
    return Reply{200, request.target};
  });
  std::vector<std::string> texts;
  for (const char* path : {"/a", "/b", "/c"}) {
    // The path is captured by value because the callback runs after the loop has moved on.
    Http::DownloadText(server.Url(path), [&texts, path](std::optional<std::string> text) {
      texts.push_back(std::string(path) + "=" + text.value_or("none"));
    });
  }
  EXPECT_EQ(Http::requests().size(), 3u);
  ASSERT_TRUE(StepUntil([&] { return texts.size() == 3; }));
  // The answers may arrive in any order, so they are sorted before the comparison.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"/a=/a", "/b=/b", "/c=/c"}));
  EXPECT_TRUE(Http::requests().empty());
}

TEST_F(HttpTest, FailuresEndWithTheirStatusAndNoText) {
  struct Case {
    const char* name;
    std::optional<int> answer;  // none: the connection is refused
    int efforts;
    Status expected;
    // Null skips the log check, as without an attempt there is no error to report.
    const char* loggedError;
    // Requests the server should see for one download.
    size_t tries;
  };
  // A 204 ends as a network error although the transfer itself reports none. 404 and 500 are
  // server errors, and their body "sorry" must not reach the caller. A refused connection never
  // gets to a server, and zero efforts send nothing at all.
  const Case cases[] = {
      {"no content", 204, 1, Status::NetworkError, "No error", 1},
      {"not found", 404, 1, Status::ServerError, "HTTP/1.1 404 Not Found", 1},
      {"server error", 500, 1, Status::ServerError, "HTTP/1.1 500 Internal Server Error", 1},
      {"refused", std::nullopt, 1, Status::NetworkError, "Failed to connect", 0},
      {"no attempt allowed", 200, 0, Status::NetworkError, nullptr, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    calls.clear();
    logs.clear();
    LoopbackHttpServer server(Reply{test.answer.value_or(200), test.answer ? "sorry" : ""});
    LoopbackHttpServer::RefusingPort refusing;
    // The server runs even when the refusing port is used, so its count of 0 can be checked the
    // same way.
    const std::string url = test.answer ? server.Url() : refusing.Url();
    std::vector<std::optional<std::string>> texts;
    Http::DownloadText(url, std::nullopt, std::nullopt, Record(), {}, 0, test.efforts);
    Http::DownloadText(
        url, [&texts](std::optional<std::string> text) { texts.push_back(std::move(text)); }, 0,
        test.efforts);

    ASSERT_TRUE(StepUntil([&] { return calls.size() == 1 && texts.size() == 1; }));
    // 70 frames are more than the one second between attempts, so an unwanted retry would show up
    // here.
    Step(70);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].status, test.expected);
    EXPECT_EQ(calls[0].text, std::nullopt);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], std::nullopt);
    // Each case downloads twice, once with a status completion and once with a text callback,
    // hence twice the tries.
    EXPECT_EQ(server.receivedCount(), 2 * test.tries);
    if (test.loggedError) {
      EXPECT_TRUE(Logged(std::string("\nError: ") + test.loggedError));
    }
    EXPECT_TRUE(Http::requests().empty());
  }
}

TEST_F(HttpTest, TransfersCurlReportsAsFailedAreNetworkErrorsLoggedAsWarnings) {
  struct Case {
    const char* name;
    Reply reply;
    size_t maxBodyBytes;
    const char* loggedError;
  };
  // Each reply carries status 200, so the failure must come from the transfer and not from the
  // answer. The first promises 100 bytes and sends 4, which leaves 96. The last sends 5000 bytes
  // against a cap of 4096.
  const Case cases[] = {
      {"body shorter than its length", Reply{200, "half", {}, false, 100},
       Http::kDefaultMaxBodyBytes, "transfer closed with 96 bytes remaining"},
      {"headers over the limit", Reply{200, "ok", {{"X-Huge", std::string(400 * 1024, 'h')}}},
       Http::kDefaultMaxBodyBytes, "\nError: "},
      {"body over its cap", Reply{200, std::string(5000, 'b')}, 4096,
       "The body is over its cap of 4096 bytes"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    calls.clear();
    logs.clear();
    LoopbackHttpServer server(test.reply);
    // The request is filled in by hand because the cap is set on the request itself; the overloads
    // used by the other tests are not given one.
    auto request = std::make_shared<Http::Request>();
    request->url = server.Url();
    request->onCompleted = Record();
    request->maxBodyBytes = test.maxBodyBytes;
    Http::Instance()->DownloadText(request);
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    EXPECT_EQ(calls[0].status, Status::NetworkError);
    EXPECT_EQ(calls[0].text, std::nullopt);
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [&](const auto& line) {
      return line.level == engine::LogLevel::Warning &&
             line.message.find(test.loggedError) != std::string::npos;
    }));
  }
}

TEST_F(HttpTest, TheLogShowsTheSizeAndAShortPrefixOfABody) {
  // 5 + 10000 + 3 = 10008 bytes. The text is both posted and sent back, so the log is tested in
  // both directions.
  const std::string body = "start" + std::string(10000, 'x') + "end";
  LoopbackHttpServer server(Reply{200, body});
  Http::DownloadText(server.Url(), body, std::nullopt, Record());
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
  EXPECT_EQ(calls[0].text, body);
  EXPECT_TRUE(Logged("\nPostData:start"));
  EXPECT_TRUE(Logged("\nDownloaded 10008 Bytes from POST"));
  EXPECT_TRUE(Logged("... (10008 bytes in all)"));
  // The end of the body would be in the log only if the body had been written out in full.
  EXPECT_FALSE(Logged("xend"));
}

TEST_F(HttpTest, ACancelledRequestEndsAtOnceAndOnlyOnce) {
  LoopbackHttpServer server(Reply{.silent = true});
  const auto request = Http::DownloadText(server.Url(), std::nullopt, std::nullopt, Record());
  // Waits until the server holds the request, so that Cancel meets an attempt in flight.
  ASSERT_TRUE(StepUntil([&] { return server.receivedCount() == 1; }));
  Http::Cancel(request);
  // No frame has run since Cancel, so the completion must have run inside it.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].status, Status::NetworkError);
  EXPECT_FALSE(calls[0].stillListed);
  EXPECT_TRUE(Logged("[Http] Cancelled " + server.Url()));
  // Cancelling a request that has already ended must do nothing.
  Http::Cancel(request);
  Step(60);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_FALSE(Logged("Downloaded")) << "the attempt is dropped, not answered";
}

TEST_F(HttpTest, ServerErrorIsTriedThreeTimesOneSecondOfGameTimeApart) {
  LoopbackHttpServer server(Reply{500, "busy"});
  const auto request =
      Http::DownloadText(server.Url(), std::nullopt, std::nullopt, Record(), {}, 0, 3);
  std::vector<double> starts{engine::Time::time()};
  std::vector<double> failures;
  Status seen = request->status;
  const auto watch = [&] {
    // Notes the time whenever the status flips between downloading and failed. The check for no
    // calls leaves out the last failure, which ends the request instead of starting a wait; hence
    // three starts but two failures.
    if (request->status != seen && calls.empty()) {
      seen = request->status;
      (seen == Status::Downloading ? starts : failures).push_back(engine::Time::time());
    }
    return !calls.empty();
  };

  // Stops at the first failure, so the pause below falls into the wait before the second attempt.
  ASSERT_TRUE(StepUntil([&] { return watch() || !failures.empty(); }));
  // The pause stands still while game time does.
  engine::PauseToken pause;
  pause.Hold();
  // Two seconds of frames, twice the wait between attempts, and still no second request, as the
  // wait counts game time.
  Step(120);
  EXPECT_EQ(request->status, Status::ServerError);
  EXPECT_EQ(server.receivedCount(), 1u);
  pause.Release();

  ASSERT_TRUE(StepUntil(watch));
  // Leaves time for a fourth attempt, which must not come.
  Step(120);
  EXPECT_EQ(server.receivedCount(), 3u);
  ASSERT_EQ(starts.size(), 3u);
  ASSERT_EQ(failures.size(), 2u);
  for (size_t i = 0; i < failures.size(); ++i) {
    // An attempt can start only on a frame, so the gap is one second plus at most one frame. The
    // tiny term allows for rounding of the clock.
    EXPECT_GE(starts[i + 1] - failures[i], 1.0 - 1e-9) << i;
    EXPECT_LE(starts[i + 1] - failures[i], 1.0 + kFrame + 1e-9) << i;
  }
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].status, Status::ServerError);
  EXPECT_EQ(calls[0].text, std::nullopt);
}

TEST_F(HttpTest, SilentServerTimesOutInTheFirstFrameBeyondTheLimit) {
  LoopbackHttpServer server(Reply{.silent = true});
  std::vector<float> progress;
  Http::DownloadText(
      server.Url(), std::nullopt, std::nullopt, Record(),
      [&progress](float value) { progress.push_back(value); }, 5, 1);

  ASSERT_TRUE(StepUntil([&] { return engine::Time::time() > 2.0; }));
  // The limit runs on while game time stands still (a pause, an advert).
  engine::PauseToken pause;
  pause.Hold();
  // About three of the five seconds remain, some 180 frames, so 400 is ample.
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }, 400));
  pause.Release();
  EXPECT_GT(engine::Time::unscaledTime(), 5.0);
  EXPECT_LE(engine::Time::unscaledTime(), 5.0 + kFrame + 1e-9);
  // Game time stopped just past 2 s, so this proves that the request ended during the pause and
  // not after it.
  EXPECT_LT(calls[0].time, 2.0 + kFrame + 1e-9);
  EXPECT_EQ(calls[0].status, Status::NetworkError);
  EXPECT_EQ(calls[0].text, std::nullopt);
  EXPECT_EQ(server.receivedCount(), 1u);
  EXPECT_TRUE(Logged("\nError: no answer within 5 s\n"));
  // Reported on every frame of the attempt, the first one included.
  EXPECT_GE(progress.size(), 300u);
  EXPECT_TRUE(std::all_of(progress.begin(), progress.end(),
                          [](float value) { return value >= 0 && value <= 1; }));
  Step(120);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(HttpTest, PostBodiesAndHeadersArriveAsSent) {
  using Expected = std::vector<std::pair<std::string, std::optional<std::string>>>;
  struct Case {
    const char* name;
    std::optional<std::string> postData;
    std::optional<Http::Header> header;
    const char* method;
    std::string body;
    Expected headers;    // lower-case names; none: not sent
    std::string logged;  // the request's log line after its address
  };
  const std::string record = engine::JsonUtility::ToJson(LevelReport{3, "Blob", true});
  // An ordered_json keeps zeta ahead of alpha, where a plain json would sort them, so a body that
  // was parsed and written again on its way would show.
  const std::string ordered = nlohmann::ordered_json{{"zeta", 1}, {"alpha", {1, 2}}}.dump();
  // The presence of post data, not its length, makes a request a POST, so an empty string still
  // posts. A caller's header replaces the default of the same name whatever its case. The byte
  // order mark is cut from the body but stays in the log. A header value with line breaks would
  // start another header, so that header is not sent, while its neighbour is. Values of
  // credential-like headers are logged as stars but sent unchanged.
  const Case cases[] = {
      {"json record",
       record,
       Http::Header{{"X-Game", "Oro"}},
       "POST",
       record,
       {{"content-type", "application/json"},
        {"content-length", std::to_string(record.size())},
        {"accept", "*/*"},
        {"cache-control", "no-cache, no-store, must-revalidate"},
        {"x-game", "Oro"},
        {"expect", std::nullopt}},
       "\nHeader: {{Key[X-Game] Value[Oro]}}\nPostData:" + record + "\n"},
      {"empty body",
       "",
       std::nullopt,
       "POST",
       "",
       {{"content-type", "application/json"}, {"content-length", "0"}},
       "\nPostData:\n"},
      {"defaults replaced",
       ordered,
       Http::Header{{"Accept", "application/json"}, {"cache-control", "max-age=0"}},
       "POST",
       ordered,
       {{"accept", "application/json"}, {"cache-control", "max-age=0"}},
       "\nHeader: {{Key[Accept] Value[application/json]} {Key[cache-control] "
       "Value[max-age=0]}}\nPostData:" +
           ordered + "\n"},
      {"byte-order mark left out of the body",
       std::string(kByteOrderMark) + "{}",
       std::nullopt,
       "POST",
       "{}",
       {{"content-length", "2"}},
       "\nPostData:" + std::string(kByteOrderMark) + "{}\n"},
      {"get with header",
       std::nullopt,
       Http::Header{{"X-Game", "Oro"}},
       "GET",
       "",
       {{"content-type", std::nullopt}, {"x-game", "Oro"}},
       "\nHeader: {{Key[X-Game] Value[Oro]}}\n"},
      {"credentials kept out of the log",
       std::nullopt,
       Http::Header{{"Authorization", "Bearer s3cret"}},
       "GET",
       "",
       {{"authorization", "Bearer s3cret"}},
       "\nHeader: {{Key[Authorization] Value[***]}}\n"},
      {"line breaks refused",
       std::nullopt,
       Http::Header{{"X-Bad", "a\r\nX-Injected: 1"}, {"X-Good", "1"}},
       "GET",
       "",
       {{"x-bad", std::nullopt}, {"x-injected", std::nullopt}, {"x-good", "1"}},
       "\nHeader: {{Key[X-Bad] Value[a\\r\\nX-Injected: 1]} {Key[X-Good] Value[1]}}\n"},
      {"credential-like names kept out of the log",
       std::nullopt,
       Http::Header{
           {"X-Api-Key", "s3cret"}, {"X-Auth-Token", "s3cret"}, {"x-session-id", "s3cret"}},
       "GET",
       "",
       {{"x-api-key", "s3cret"}},
       "\nHeader: {{Key[X-Api-Key] Value[***]} {Key[X-Auth-Token] Value[***]} "
       "{Key[x-session-id] Value[***]}}\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    calls.clear();
    logs.clear();
    LoopbackHttpServer server(Reply{200, "thanks"});
    const std::string url = server.Url("/report");
    Http::DownloadText(url, test.postData, test.header, Record());
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    EXPECT_EQ(calls[0].status, Status::Done);
    EXPECT_EQ(calls[0].text, "thanks");

    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, test.method);
    EXPECT_EQ(received[0].body, test.body);
    // Turns a header that was not sent into an empty optional, since an absent header and an empty
    // value are different results here.
    for (const auto& [name, value] : test.headers) {
      EXPECT_EQ(
          received[0].headers.count(name) ? std::optional(received[0].Header(name)) : std::nullopt,
          value)
          << name;
    }
    EXPECT_TRUE(LoggedLine("\n" + std::string(test.method) + " " + url + test.logged));
    // Checked in every case, with the logs cleared beforehand, so a hit belongs to the current
    // request.
    EXPECT_FALSE(Logged("s3cret"));
  }
}

TEST_F(HttpTest, ACallbackThatThrowsIsLoggedAndTheRequestStillEndsOnce) {
  // Both messages are announced before the requests start, because the callbacks throw while the
  // client is running them.
  ExpectError("progress bar gone");
  ExpectError("handler failed");

  LoopbackHttpServer server(Reply{200, "ok"});
  Http::DownloadText(server.Url(), std::nullopt, std::nullopt, Record(),
                     [](float) { throw std::runtime_error("progress bar gone"); });
  Http::DownloadText(
      server.Url(), [](std::optional<std::string>) { throw std::runtime_error("handler failed"); });
  // The second request records no call, so an empty request list is the sign that it has ended
  // too.
  ASSERT_TRUE(StepUntil([&] { return !calls.empty() && Http::requests().empty(); }));
  Step(10);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].status, Status::Done);
  EXPECT_TRUE(Logged("progress bar gone"));
  EXPECT_TRUE(Logged("handler failed"));
}

TEST_F(HttpTest, EveryRequestEndsOnceWhenTheClientGoesAway) {
  struct Case {
    const char* name;
    std::function<void()> goAway;
    // Whether a later download is expected to work. This holds after the client's object is
    // destroyed, where the next download gets a working client again.
    bool newClientServes;
  };
  const Case cases[] = {
      {"destroyed",
       [this] {
         // Destroy takes effect with a frame, so one step is needed before the completions can be
         // counted.
         engine::Destroy(Http::Instance()->gameObject());
         Step();
       },
       true},
      {"deactivated", [] { Http::Instance()->gameObject()->SetActive(false); }, false},
      {"app shut down", [this] { app.reset(); }, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The old App must be gone before the next one is built. Assigning alone would construct the
    // new one while the old one still lived.
    app.reset();
    app = std::make_unique<engine::App>();
    calls.clear();
    LoopbackHttpServer silent(Reply{.silent = true});
    LoopbackHttpServer failing(Reply{500, "busy"});
    // Three requests in different states: one waiting for an answer, one that will be between two
    // attempts, and one handed straight to the client.
    Http::DownloadText(silent.Url(), std::nullopt, std::nullopt, Record());
    const auto retrying =
        Http::DownloadText(failing.Url(), std::nullopt, std::nullopt, Record(), {}, 0, 3);
    auto prepared = std::make_shared<Http::Request>();
    prepared->url = silent.Url("/prepared");
    prepared->onCompleted = Record();
    Http::Instance()->DownloadText(prepared);
    // The prepared request is not in the list, so just two of the three are counted, yet it must
    // be completed as well.
    EXPECT_EQ(Http::requests().size(), 2u);
    // Waits until the failing request sits in its pause between attempts, while none of the three
    // has ended.
    ASSERT_TRUE(StepUntil([&] { return retrying->status == Status::ServerError; }));
    ASSERT_TRUE(calls.empty());

    test.goAway();
    ASSERT_EQ(calls.size(), 3u);
    for (const Call& call : calls) {
      // The retrying request also ends as a network error, although its last attempt had left it
      // at ServerError.
      EXPECT_EQ(call.status, Status::NetworkError);
      EXPECT_EQ(call.text, std::nullopt);
    }
    if (app) {  // else the request list ended with the App
      EXPECT_TRUE(Http::requests().empty());
      // 90 frames are 1.5 s, longer than the wait between attempts, so a retry that survived would
      // reach the failing server and raise its count above 1.
      Step(90);
    }
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(failing.receivedCount(), 1u);

    if (!test.newClientServes) continue;
    LoopbackHttpServer answering(Reply{200, "again"});
    Http::DownloadText(answering.Url(), std::nullopt, std::nullopt, Record());
    // Three calls come from the requests that were cut off; the fourth is the answer through the
    // new client.
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 4; }));
    EXPECT_EQ(calls[3].text, "again");
  }
}

TEST(GetWithoutBOMTest, DropsOneLeadingMarkOnly) {
  const std::string mark = kByteOrderMark;
  // Of two marks in a row just the first goes. A mark further on in the text stays, and so does an
  // incomplete one of two bytes.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {mark, ""},
      {mark + "{\"a\":1}", "{\"a\":1}"},
      {mark + mark + "x", mark + "x"},
      {"x" + mark, "x" + mark},
      {"\xEF\xBB", "\xEF\xBB"},
      {"plain", "plain"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Brevon::CommonEx::GetWithoutBOM(text), expected);
  }
}

}  // namespace
