/*
 * Runs the start-up work in a fixed order: preload actions, text downloads, post-load actions,
 * then the load-completed event. Registrations live in an app module shared by all loaders, and
 * the Loader component created after the scene loads starts the pipeline from Start. Actions and
 * downloads have to be registered before their phase begins. An action that throws is logged and a
 * download without an answer is passed over, so neither stops the phases after it.
 */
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

Loader::State& Loader::state() {
  return engine::App::Get().Module<State>();
}

void Loader::AddPreloadAction(int priority, Action action) {
  state().preloadActions.push_back({priority, std::move(action)});
}

void Loader::AddPostloadAction(int priority, Action action) {
  state().postloadActions.push_back({priority, std::move(action)});
}

void Loader::AddDownload(std::string name, std::string url) {
  state().downloadTexts.push_back({false, std::move(name), std::move(url), ""});
}

// The pointer leads into the downloads list, so a later AddDownload can invalidate it. A known
// name whose answer has not been applied yields an empty text rather than null, unless onlyChanged
// is set.
const std::string* Loader::GetDownloadedText(std::string_view name, bool onlyChanged) {
  const auto found = std::find_if(state().downloadTexts.begin(), state().downloadTexts.end(),
                                  [name](const DownloadText& entry) { return entry.name == name; });
  if (found == state().downloadTexts.end()) return nullptr;
  if (onlyChanged && !found->changed) return nullptr;
  return &found->text;
}

void Loader::SetDownloader(std::shared_ptr<Brevon::ITextDownloader> downloader) {
  state().downloader = std::move(downloader);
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

void Loader::Awake() {
  engine::Time::SetTargetFrameRate(60);
}

void Loader::Start() {
  // All loaders share the registrations, so only the first one runs them.
  if (state().pipelineStarted) return;
  state().pipelineStarted = true;
  state().pipeline = RunPipeline();
}

engine::Task<> Loader::RunPipeline() {
  co_await RunActions(state().preloadActions);
  std::vector<engine::Task<>> downloads;
  for (size_t i = 0; i < state().downloadTexts.size(); ++i) downloads.push_back(Download(i));
  // Post-load actions start only after each download has answered or used up its wait.
  for (const auto& download : downloads) co_await download;
  co_await RunActions(state().postloadActions);
  RaiseLoadCompleted();
}

// Lower priorities run first; std::sort promises no order among equal ones. The final clear also
// drops whatever was added while the phase ran.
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
  // Shared with the callback, which may run after this coroutine has stopped waiting and finished.
  auto waiting = std::make_shared<bool>(true);
  const std::string url = state().downloadTexts[index].url;
  // Captures the index rather than a reference, because the list may grow and move its entries
  // before the answer comes.
  auto onCompleted = [waiting, index](std::optional<std::string> text) {
    *waiting = false;
    ApplyDownload(index, text);
  };
  if (state().downloader) {
    try {
      state().downloader->DownloadText(url, onCompleted, 0, 1);
    } catch (...) {
      engine::Log::Exception(std::current_exception());
      // Reporting no text clears the flag, so the wait below ends at once.
      onCompleted(std::nullopt);
    }
  } else {
    engine::Log::Warning("Loader: no HTTP client installed; cannot download " + url);
    onCompleted(std::nullopt);
  }
  const auto watch = Brevon::Utils::StopWatch::Create();
  while (*waiting && watch.RealtimeTimer() < kDownloadWaitSeconds) co_await engine::Delay(100);
  // The transfer goes on: an answer that comes later is applied all the same.
  if (*waiting) engine::Log::Warning("Loader: going on without waiting longer for " + url);
}

void Loader::ApplyDownload(size_t index, const std::optional<std::string>& text) {
  if (!text || text->empty() || index >= state().downloadTexts.size()) return;
  DownloadText& entry = state().downloadTexts[index];
  const std::string digest = Brevon::CommonEx::ComputeMD5(*text, "");
  const std::string key = kRequestKeyPrefix + entry.name;
  entry.text = *text;
  // The digest saved by an earlier download decides: the same text again is stored but counts as
  // unchanged, so lookups with onlyChanged pass over it.
  entry.changed = digest != engine::PlayerPrefs::GetString(key, "");
  if (entry.changed) engine::PlayerPrefs::SetString(key, digest);
}

void Loader::RaiseLoadCompleted() {
  // Listeners run while loadCompleted is still false; it turns true only after they have been
  // called and cleared.
  state().onLoadCompleted.InvokeGuarded();
  state().onLoadCompleted.Clear();
  state().loadCompleted = true;
}

}  // namespace Infrastructure
