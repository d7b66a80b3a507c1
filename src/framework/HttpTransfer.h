#pragma once

#include <curl/curl.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Brevon {

// One attempt of an HTTP request on a curl multi handle: the easy handle with its request
// headers and body, and what has arrived so far. Only HTTP and HTTPS are allowed, also for
// redirects, which are followed. A connection must be made within kConnectTimeoutSeconds, and
// a transfer slower than one byte a second for kLowSpeedSeconds fails, as does a body over
// its cap.
class HttpTransfer {
 public:
  using Multi = std::shared_ptr<CURLM>;
  using Fields = std::vector<std::pair<std::string, std::string>>;
  using Header = std::map<std::string, std::string>;

  static constexpr long kConnectTimeoutSeconds = 15;
  static constexpr long kLowSpeedSeconds = 30;

  // A multi handle; it lives until the last transfer on it is gone.
  static Multi CreateMulti();
  // Advances every transfer on `multi` without blocking and notes those that have ended.
  static void PerformAll(CURLM* multi);

  // Sends a GET, or a POST of `body` when there is one, with the header `fields` in order; a
  // response body over `maxBodyBytes` fails the transfer.
  HttpTransfer(Multi multi, const std::string& url, const std::optional<std::string>& body,
               const Fields& fields, size_t maxBodyBytes);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  // Stops the transfer on the network; what arrived so far stays readable.
  void Abort();
  // Ends an unfinished transfer as failed: no answer within `seconds`.
  void TimeOut(int seconds);

  bool done() const { return done_; }
  // Ended without the whole answer: no connection, a body shorter than announced, headers or a
  // body over their limits, a stalled or aborted transfer.
  bool failed() const { return failed_; }
  // Share of the response body received, 0 to 1.
  float progress() const;
  // Status code of the final response; 0 when none arrived.
  long responseCode() const { return responseCode_; }
  const std::string& text() const { return text_; }
  // Headers of the final response (after redirects).
  const Header& responseHeaders() const { return responseHeaders_; }
  // Empty when there is none: curl's message, or the status line of an HTTP error answer.
  const std::string& error() const { return error_; }

 private:
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeaderLine(char* data, size_t size, size_t count, void* self);
  void Configure(const std::string& url, const Fields& fields);
  void Finish(CURLcode result);
  void Fail(std::string error);

  // The browser's fetch of the web build, which has no curl handles.
  struct Fetch;

  Multi multi_;
  CURL* easy_ = nullptr;
  Fetch* fetch_ = nullptr;
  curl_slist* headerList_ = nullptr;
  std::optional<std::string> body_;
  std::string text_;
  Header responseHeaders_;
  std::string statusLine_;
  std::string error_;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
  size_t maxBodyBytes_;
  long responseCode_ = 0;
  bool done_ = false;
  bool failed_ = false;
  bool bodyTooLarge_ = false;
};

}  // namespace Brevon
