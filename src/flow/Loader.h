#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AppModule.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/Base.h"
#include "framework/ITextDownloader.h"

namespace Infrastructure {

// The start-up pipeline every service joins: pre-load actions by priority, the registered
// downloads, post-load actions by priority, then OnLoadCompleted, raised once.
class Loader : public Brevon::Base {
 public:
  using Action = std::function<engine::Task<>()>;

  struct PriorityAction {
    int priority = 0;
    Action action;
  };

  struct DownloadText {
    bool changed = false;
    std::string name;
    std::string url;
    std::string text;

    template <class F>
    void Fields(F& f) {
      f("changed", changed);
      f("name", name);
      f("url", url);
      f("text", text);
    }
  };

  static constexpr const char* kRequestKeyPrefix = "Quendel.Loader.Request.";
  static constexpr double kDownloadWaitSeconds = 5.0;

  static void AddPreloadAction(int priority, Action action);
  static void AddPostloadAction(int priority, Action action);
  static void AddDownload(std::string name, std::string url);
  // The text fetched for `name`: null when unknown, or when onlyChanged is set and the text
  // has not changed since the last run; the empty text when nothing arrived.
  static const std::string* GetDownloadedText(std::string_view name, bool onlyChanged);
  static engine::Event<>& OnLoadCompleted() { return state().onLoadCompleted; }

  // The HTTP client the download phase asks; without one every download fails at once.
  static void SetDownloader(std::shared_ptr<Brevon::ITextDownloader> downloader);

  static const std::vector<PriorityAction>& preloadActions() { return state().preloadActions; }
  static const std::vector<PriorityAction>& postloadActions() { return state().postloadActions; }
  static const std::vector<DownloadText>& downloadTexts() { return state().downloadTexts; }
  static bool loadCompleted() { return state().loadCompleted; }

  // Start-up hooks: stack traces off for ordinary log lines; the hidden "Loader" object.
  static void OnRuntimeInitializeFirst();
  static void OnRuntimeInitialize();

  void Awake() override;
  void Start() override;

 private:
  static engine::Task<> RunPipeline();
  static engine::Task<> RunActions(std::vector<PriorityAction>& list);
  static engine::Task<> Download(size_t index);
  static void ApplyDownload(size_t index, const std::optional<std::string>& text);
  static void RaiseLoadCompleted();

  struct State : engine::AppModule {
    std::vector<PriorityAction> preloadActions;
    std::vector<PriorityAction> postloadActions;
    std::vector<DownloadText> downloadTexts;
    engine::Event<> onLoadCompleted;
    std::shared_ptr<Brevon::ITextDownloader> downloader;
    bool pipelineStarted = false;
    bool loadCompleted = false;
    engine::Task<> pipeline;
  };
  static State& state();
};

}  // namespace Infrastructure
