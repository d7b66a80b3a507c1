#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AppModule.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Installed.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ConsoleLog.h"
#include "framework/ConsoleLogIntake.h"

namespace Brevon {

// The in-app developer console that the debug mode switches on: the log coloured by severity
// with repeats folded, the frame rate, version, device and memory figures, and a command line
// for the functions registered with CONSOLE_COMMAND. The log, the registry and the waiting
// lines outlive a console; a new one shows them again.
class Console : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Brevon/Console";
  static constexpr size_t kLowMemoryMaxTextLength = 2000;
  static constexpr int kLowMemoryMegabytes = 1000;
  // Waiting lines shown per third frame.
  static constexpr size_t kLinesPerDrain = 50;
  static constexpr float kInfoSeconds = 0.5f;
  static constexpr float kFpsSeconds = 0.5f;

  engine::Ref<engine::Button> clearButton;
  engine::Ref<engine::Button> savelogButton;
  engine::Ref<engine::Button> runButton;
  engine::Ref<engine::Text> infoLabel;
  engine::Ref<engine::Text> systemInfo;
  engine::Ref<engine::Text> fpsLabel;
  // Its content's first child text is the line template.
  engine::Ref<engine::ScrollRect> scrollbox;
  engine::Ref<engine::InputField> userInput;

  template <class F>
  void Fields(F& f) {
    f("clearButton", clearButton);
    f("savelogButton", savelogButton);
    f("runButton", runButton);
    f("infoLabel", infoLabel);
    f("systemInfo", systemInfo);
    f("fpsLabel", fpsLabel);
    f("scrollbox", scrollbox);
    f("userInput", userInput);
  }

  // Whether a console exists; switching on builds one from kTemplate, off destroys it.
  static bool Enabled() { return state().instance.get() != nullptr; }
  static void SetEnabled(bool enabled);
  static Console* instance() { return state().instance.get(); }

  // Gives the information line ("Ver: ...\nId: ..."); the game installs it.
  class IInfo {
   public:
    virtual ~IInfo() = default;
    virtual std::string DisplayInfo() const = 0;
  };
  using Info = engine::Installed<IInfo>;

  // Core::DeviceId in groups of four characters separated by blanks.
  static std::string DisplayDeviceID();
  static std::string DisplayDeviceID(const std::string& deviceId);
  static std::string GetSystemInfo();

  // Runs a typed line ("help", or "space name arguments"); true when a command ran.
  static bool RunCommand(const std::string& str);
  static void AddToLog(const std::string& str, const glm::vec4& color);
  // The shown log and the lines waiting for it.
  static ConsoleLog& log() { return state().log; }
  static ConsoleLogIntake& intake() { return *state().intake; }
  // The last frame-rate readout.
  static float fps() { return state().fps; }

  // Writes the log to the data folder as log<ticks>.txt; logs where, or that it failed.
  // Saves the log to a file of the data folder and shares it as text (the send intent).
  static void SaveLog();
  // Hands a text to whichever app the player picks; a failure is logged, never raised.
  static void ShareText(const std::string& title, const std::string& message);
  // Raised with the saved log's file, to put what belongs to a bug report beside it (the
  // run's recording).
  static engine::Event<const std::filesystem::path&>& OnLogSaved() { return state().logSaved; }
  static void ClearCache();
  static void ClearData();
  static void PathData();
  static void PathCache();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct State : engine::AppModule {
    State();
    ~State() override;
    engine::Event<const std::filesystem::path&> logSaved;
    engine::Ref<Console> instance;
    std::shared_ptr<ConsoleLogIntake> intake = std::make_shared<ConsoleLogIntake>();
    ConsoleLog log;
    int listener = 0;
    float fpsTimeCounter = 0;
    int fpsFrameCounter = 0;
    float fps = 0;
    int threadCounter = 0;
    engine::Ref<engine::Text> textVisual;
  };
  static State& state();
  static float Measure(const std::string& text);

  void WireControls();
  void ClearLog();
  void UpdateFps();
  void RefreshInfo();
  // Shows the next waiting lines and follows them when the view was at the bottom.
  void Drain();
  // Gives text elements to the lines in view only.
  void ShowInView();
  engine::RectTransform* content() const;
  engine::RectTransform* viewport() const;

  float infoTime_ = 0;
};

}  // namespace Brevon
