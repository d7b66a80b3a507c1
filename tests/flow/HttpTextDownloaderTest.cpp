/*
 * Drives the loader's download phase through the installed HTTP client against a real server on
 * the loopback interface. For each case the app restarts, the downloader is installed before the
 * loader starts, and frames are stepped until loading completes. The stored text is then compared
 * with what the server saw.
 */
#include "flow/HttpTextDownloader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/PlayerPrefs.h"
#include "flow/FlowTest.h"
#include "framework/HttpTestBase.h"

using Infrastructure::Loader;
using Reply = LoopbackHttpServer::Reply;

namespace {

class HttpTextDownloaderTest : public HttpTestBase<FlowTest> {
 protected:
  void SetUp() override {
    HttpTestBase::SetUp();
    engine::PlayerPrefs::Open(assets.root() / "data");
  }
  void TearDown() override {
    engine::PlayerPrefs::Close();
    HttpTestBase::TearDown();
  }
};

TEST_F(HttpTextDownloaderTest, LoaderDownloadsGoThroughTheHttpClient) {
  struct Case {
    const char* name;
    Reply reply;
    std::string text;
  };
  // The first body opens with the three bytes of a UTF-8 byte order mark, which the stored text no
  // longer has. A 500 answer stores an empty string and drops its body.
  const Case cases[] = {
      {"answered", Reply{200, "\xEF\xBB\xBFnews of the day"}, "news of the day"},
      {"failed once, not retried", Reply{500, "busy"}, ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    RestartApp();
    logs.clear();
    LoopbackHttpServer server(test.reply);
    Brevon::HttpTextDownloader::Install();
    Loader::AddDownload("news", server.Url("/news.txt"));
    Loader::OnRuntimeInitialize();

    ASSERT_TRUE(StepUntil([] { return Loader::loadCompleted(); }));
    ASSERT_NE(Loader::GetDownloadedText("news", false), nullptr);
    EXPECT_EQ(*Loader::GetDownloadedText("news", false), test.text);
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/news.txt");
    EXPECT_TRUE(Logged("\nDownloaded "));
  }
}

}  // namespace
