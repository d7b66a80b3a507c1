#pragma once

#include <string>

#include "framework/Http.h"
#include "framework/ITextDownloader.h"

namespace Brevon {

// The start-up loader's way to the HTTP client: each download is an Http GET.
class HttpTextDownloader : public ITextDownloader {
 public:
  // A fractional time-out is rounded up to whole seconds.
  void DownloadText(const std::string& url, Completion onCompleted, float timeout,
                    int efforts) override;

  // Makes the loader's download phase go through Http (an after-scene-load hook).
  static void Install();
};

}  // namespace Brevon
