#include "flow/Loader.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/CommonEx.h"
#include "framework/Utils.h"

STARTUP_HOOK(BeforeSplashScreen, Infrastructure::Loader::OnRuntimeInitializeFirst);
STARTUP_HOOK(AfterSceneLoad, Infrastructure::Loader::OnRuntimeInitialize);

namespace Infrastructure {

void Loader::AddPreloadAction(int priority, Action action) {
  preloadActions_.push_back({priority, std::move(action)});
}

void Loader::AddPostloadAction(int priority, Action action) {
  postloadActions_.push_back({priority, std::move(action)});
}

void Loader::AddDownload(std::string name, std::string url) {
  downloadTexts_.push_back({false, std::move(name), std::move(url), ""});
}

const std::string* Loader::GetDownloadedText(std::string_view name, bool onlyChanged) {
  const auto found = std::find_if(downloadTexts_.begin(), downloadTexts_.end(),
                                  [name](const DownloadText& entry) { return entry.name == name; });
  if (found == downloadTexts_.end()) return nullptr;
  if (onlyChanged && !found->changed) return nullptr;
  return &found->text;
}

void Loader::SetDownloader(std::shared_ptr<Brevon::ITextDownloader> downloader) {
  downloader_ = std::move(downloader);
}

void Loader::OnRuntimeInitializeFirst() {
  engine::Log::SetStackTraceType(engine::LogLevel::Info, engine::StackTraceType::None);
}

void Loader::OnRuntimeInitialize() {
  auto* object = engine::GameObject::Create("Loader");
  object->hideFlags = engine::HideFlags::HideInHierarchy;
  engine::App::Get().DontDestroyOnLoad(object);
  object->AddComponent<Loader>();
}

void Loader::ResetAll() {
  preloadActions_.clear();
  postloadActions_.clear();
  downloadTexts_.clear();
  onLoadCompleted_.Clear();
  downloader_.reset();
  pipelineStarted_ = false;
  loadCompleted_ = false;
  pipeline_ = {};
}

void Loader::Awake() {
  engine::Time::SetTargetFrameRate(60);
  engine::Time::SetTimeScale(1);
}

void Loader::Start() {
  // All loaders share the registrations, so only the first one runs them.
  if (pipelineStarted_) return;
  pipelineStarted_ = true;
  pipeline_ = RunPipeline();
}

engine::Task<> Loader::RunPipeline() {
  co_await RunActions(preloadActions_);
  std::vector<engine::Task<>> downloads;
  for (size_t i = 0; i < downloadTexts_.size(); ++i) downloads.push_back(Download(i));
  for (const auto& download : downloads) co_await download;
  co_await RunActions(postloadActions_);
  RaiseLoadCompleted();
}

engine::Task<> Loader::RunActions(std::vector<PriorityAction>& list) {
  std::sort(list.begin(), list.end(), [](const PriorityAction& a, const PriorityAction& b) {
    return a.priority < b.priority;
  });
  // Work registered while the phase runs is too late for it.
  const std::vector<PriorityAction> actions = list;
  for (const PriorityAction& entry : actions) {
    try {
      co_await entry.action();
    } catch (...) {
      engine::Log::Exception(std::current_exception());
    }
  }
  list.clear();
}

engine::Task<> Loader::Download(size_t index) {
  auto waiting = std::make_shared<bool>(true);
  const std::string url = downloadTexts_[index].url;
  auto onCompleted = [waiting, index](std::optional<std::string> text) {
    *waiting = false;
    ApplyDownload(index, text);
  };
  if (downloader_) {
    downloader_->DownloadText(url, onCompleted, 0, 1);
  } else {
    engine::Log::Warning("Loader: no HTTP client installed; cannot download " + url);
    onCompleted(std::nullopt);
  }
  const auto watch = Brevon::Utils::StopWatch::Create();
  while (*waiting && watch.RealtimeTimer() < kDownloadWaitSeconds) co_await engine::Delay(100);
}

void Loader::ApplyDownload(size_t index, const std::optional<std::string>& text) {
  if (!text || text->empty() || index >= downloadTexts_.size()) return;
  DownloadText& entry = downloadTexts_[index];
  const std::string digest = Brevon::CommonEx::ComputeMD5(*text, "");
  const std::string key = kRequestKeyPrefix + entry.name;
  entry.text = *text;
  entry.changed = digest != engine::PlayerPrefs::GetString(key, "");
  if (entry.changed) engine::PlayerPrefs::SetString(key, digest);
}

void Loader::RaiseLoadCompleted() {
  const auto handlers = onLoadCompleted_.Handlers();
  for (const auto& handler : handlers) engine::Guarded(handler);
  onLoadCompleted_.Clear();
  loadCompleted_ = true;
}

}  // namespace Infrastructure
