/*
 * Connects the start-up loader to the HTTP client by installing itself as the loader's downloader
 * once a scene has loaded.
 */
#include "flow/HttpTextDownloader.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Startup.h"
#include "flow/Loader.h"

STARTUP_HOOK(AfterSceneLoad, Brevon::HttpTextDownloader::Install);

namespace Brevon {

void HttpTextDownloader::DownloadText(const std::string& url, Completion onCompleted, float timeout,
                                      int efforts) {
  // Rounding up turns 0.5 into 1, where a plain cast would give 0.
  Http::DownloadText(url, std::move(onCompleted), static_cast<int>(std::ceil(timeout)), efforts);
}

void HttpTextDownloader::Install() {
  Infrastructure::Loader::SetDownloader(std::make_shared<HttpTextDownloader>());
}

}  // namespace Brevon
