#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Brevon {

// Fetches texts over HTTP. The completion is called exactly once per request, on the main
// thread: with the body on success, with nullopt when the request failed.
class ITextDownloader {
 public:
  using Completion = std::function<void(std::optional<std::string> text)>;

  virtual ~ITextDownloader() = default;
  // `timeout` in seconds of game time (0: none of its own), `efforts` attempts in all.
  virtual void DownloadText(const std::string& url, Completion onCompleted, float timeout,
                            int efforts) = 0;
};

}  // namespace Brevon
