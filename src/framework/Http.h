#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AppModule.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/HttpTransfer.h"

namespace Brevon {

// The framework's client for texts over HTTP and HTTPS: a GET, or a POST of a JSON body, with
// extra headers, a time-out and a pause between attempts in game time, progress reports and
// exactly one completion call per request. Each request is a routine on the hidden, persistent
// "Http" object, which polls the network once per frame; callbacks run on the main thread.
//
// A request still running when that object goes away (deactivated, destroyed, the app shutting
// down) ends there with NetworkError and no text; so does a request handed to it meanwhile.
class Http : public engine::Component {
 public:
  enum class Status : std::int32_t {
    Ready = 0,
    Downloading = 1,
    // Answered with status code 200.
    Done = 2,
    // No connection, a time-out, or an answer other than 200 below 400.
    NetworkError = 3,
    // Answered with an HTTP error code (400 or above).
    ServerError = 4,
  };

  using Header = std::map<std::string, std::string>;
  using Completion = std::function<void(Status status, std::optional<std::string> text)>;
  // Receives the text on success and nullopt on any failure.
  using TextCompletion = std::function<void(std::optional<std::string> text)>;
  using Progress = std::function<void(float progress)>;

  struct Request {
    Status status = Status::Ready;
    // Seconds of game time per attempt; 0 or less is no limit.
    int timeout = 0;
    // Attempts in all; below 1 the request fails without one.
    int efforts = 1;
    std::string url;
    // The body of a POST; a GET without it.
    std::optional<std::string> postData;
    // Extra request headers; they replace the default ones of the same name.
    std::optional<Header> header;
    Completion onCompleted;
    // Called every frame while an attempt is in flight, with 0 to 1.
    Progress onProgress;
    // A longer response body fails the attempt; raise it for large downloads.
    size_t maxBodyBytes = kDefaultMaxBodyBytes;
  };

  // Game time between two attempts.
  static constexpr double kRetryDelaySeconds = 1.0;
  static constexpr size_t kDefaultMaxBodyBytes = 8 * 1024 * 1024;
  // How much of a body the log shows.
  static constexpr size_t kLoggedBodyPrefix = 256;

  // Requests made through the static calls that have not ended yet, in creation order.
  static const std::vector<std::shared_ptr<Request>>& requests() { return state().requests; }

  // The client, created on first use on a hidden object "Http" kept across scene loads.
  static Http* Instance();

  // Each starts a request, listed in `requests` until it ends. A POST sends `postdata` as
  // "application/json"; every request asks for "*/*" and for no cached answer.
  static std::shared_ptr<Request> DownloadText(std::string url, std::optional<std::string> postdata,
                                               std::optional<Header> header, Completion onCompleted,
                                               Progress onProgress = {}, int timeout = 0,
                                               int efforts = 1);
  static std::shared_ptr<Request> DownloadText(std::string url, std::optional<std::string> postdata,
                                               std::optional<Header> header,
                                               TextCompletion onCompleted, Progress onProgress = {},
                                               int timeout = 0, int efforts = 1);
  static std::shared_ptr<Request> DownloadText(std::string url, TextCompletion onCompleted,
                                               int timeout = 0, int efforts = 1);
  static std::shared_ptr<Request> DownloadText(std::string url, std::optional<std::string> postdata,
                                               TextCompletion onCompleted, int timeout = 0,
                                               int efforts = 1);

  // Runs a prepared request without listing it in `requests`.
  void DownloadText(std::shared_ptr<Request> request);
  // Stops a running request on the network; it ends at once with NetworkError and no text.
  // Does nothing for a request that has ended.
  static void Cancel(const std::shared_ptr<Request>& request);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  static std::shared_ptr<Request> Start(std::shared_ptr<Request> request);
  static Completion TextOnly(TextCompletion onCompleted);
  // Removes the request from `requests`, sets its final status and calls its completion.
  static void Complete(Request& request, Status status, std::optional<std::string> text);
  static HttpTransfer::Fields RequestFields(const Request& request);
  // How the log shows a header map: {{Key[Accept] Value[*/*]} {Key[...] Value[...]}}, with the
  // values of credential-like headers (authorisation, cookies, keys, tokens...) masked and
  // control characters escaped.
  static std::string HeaderText(const Header& header);
  static void LogAnswer(const Request& request, const HttpTransfer& transfer);

  engine::Routine Run(std::shared_ptr<Request> request);
  std::unique_ptr<HttpTransfer> Send(Request& request);
  // Ends a running request once; later calls for it do nothing.
  void End(std::shared_ptr<Request> request, Status status, std::optional<std::string> text);
  bool IsRunning(const std::shared_ptr<Request>& request) const;

  struct State : engine::AppModule {
    State() { requests.reserve(16); }
    // Requests made through the static calls that have not ended yet, in creation order.
    std::vector<std::shared_ptr<Request>> requests;
    engine::Ref<Http> instance;
  };
  static State& state();

  HttpTransfer::Multi multi_;
  std::vector<std::shared_ptr<Request>> running_;
  bool accepting_ = false;
};

}  // namespace Brevon
