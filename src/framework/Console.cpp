/*
 * Shows the engine log on an in-game overlay and runs typed commands. A listener feeds messages to
 * a shared intake; on every third Update, Drain moves a batch into the line list and ShowInView
 * gives text objects only to lines inside the view. Lines, intake, listener and counters live in
 * the app module State, so they outlast a Console that SetEnabled destroys and serve the next one.
 * Measure and ShowInView both depend on the line template Awake finds.
 */
#include "framework/Console.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectCloner.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/assets/Resources.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/MemoryInfo.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/ConsoleAttribute.h"
#include "framework/Core.h"
#include "framework/PlayerPrefsEx.h"

REGISTER_COMPONENT_AS(Brevon::Console, "Console");

CONSOLE_COMMAND(Brevon::Console::SaveLog, "Save", "Log", "");
CONSOLE_COMMAND(Brevon::Console::ClearCache, "Clear", "Cache", "");
CONSOLE_COMMAND(Brevon::Console::ClearData, "Clear", "Data", "");
CONSOLE_COMMAND(Brevon::Console::PathData, "Path", "Data", "");
CONSOLE_COMMAND(Brevon::Console::PathCache, "Path", "Cache", "");

namespace Brevon {

namespace {

const glm::vec4 kGreen{0.3f, 1.0f, 0.4f, 1.0f};
const glm::vec4 kYellow{1.0f, 0.92f, 0.016f, 1.0f};
const glm::vec4 kRed{1.0f, 0.25f, 0.25f, 1.0f};

// Hundreds of nanoseconds since the first day of year 1, as log file names count time.
long long Ticks() {
  constexpr long long kUnixEpochTicks = 621'355'968'000'000'000LL;
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks +
         std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

}  // namespace

Console::State::State() : log(&Console::Measure) {}

// The listener belongs to State and survives single consoles, so it is removed here and not in
// OnDisable.
Console::State::~State() {
  if (listener) engine::Log::RemoveListener(listener);
}

Console::State& Console::state() {
  return engine::App::Get().Module<State>();
}

// Turning off closes the intake, then destroys the whole template copy, while State keeps the
// lines already logged. Turning on only instantiates the template; its Awake reopens the intake.
void Console::SetEnabled(bool enabled) {
  State& s = state();
  if (enabled == Enabled()) return;
  if (!enabled) {
    s.intake->SetOpen(false);
    engine::Destroy(s.instance->gameObject());
    s.instance = nullptr;
    return;
  }
  const auto prefab = engine::Resources::Load<engine::Prefab>(kTemplate);
  if (!prefab) {
    engine::Log::Error(std::string("Console: no template at ") + kTemplate);
    return;
  }
  engine::GameObject* object = engine::Instantiate(prefab);
  s.instance = object ? object->GetComponent<Console>() : nullptr;
  if (!s.instance) engine::Log::Error(std::string("Console: ") + kTemplate + " has no Console");
}

std::string Console::DisplayDeviceID() {
  return DisplayDeviceID(Core::DeviceId());
}

// Puts a space before every index divisible by four except 0, so "ABCDEFGHIJ" becomes "ABCD EFGH
// IJ".
std::string Console::DisplayDeviceID(const std::string& deviceId) {
  std::string grouped;
  for (size_t i = 0; i < deviceId.size(); ++i) {
    if (i > 0 && i % 4 == 0) grouped += ' ';
    grouped += deviceId[i];
  }
  return grouped;
}

std::string Console::GetSystemInfo() {
  using engine::MemoryInfo;
  // Only the three totals are converted; systemMemorySize is in megabytes already, as the check in
  // Awake relies on.
  constexpr std::int64_t kMegabyte = 1048576;
  return fmt::format(
      "GPU Memory: {} - System Memory: {}\nTotalAllocatedMemory: {}\nTotalReservedMemory: "
      "{}\nTotalUnusedReservedMemory:{}",
      MemoryInfo::graphicsMemorySize(), MemoryInfo::systemMemorySize(),
      MemoryInfo::totalAllocatedMemory() / kMegabyte, MemoryInfo::totalReservedMemory() / kMegabyte,
      MemoryInfo::totalUnusedReservedMemory() / kMegabyte);
}

bool Console::RunCommand(const std::string& str) {
  return ConsoleCommands::Run(str);
}

void Console::AddToLog(const std::string& str, const glm::vec4& color) {
  state().log.AddToLog(str, color);
}

// Borrows the line template as a ruler: puts the text in, reads the preferred height and empties
// it again. The layout is forced first so that the height is taken at the current width. Returns 0
// while there is no template.
float Console::Measure(const std::string& text) {
  engine::Text* visual = state().textVisual.get();
  if (!visual) return 0;
  visual->rectTransform()->ForceUpdateRectTransforms();
  visual->text = text;
  const float height = visual->preferredHeight();
  visual->text.clear();
  return height;
}

void Console::Awake() {
  State& s = state();
  engine::App::Get().DontDestroyOnLoad(gameObject());
  if (engine::MemoryInfo::systemMemorySize() < kLowMemoryMegabytes) {
    s.log.SetMaxTextLength(kLowMemoryMaxTextLength);
  }
  s.intake->SetOpen(true);
  s.intake->Queue(fmt::format("Start Version {} on {} based on {} at {:%Y-%m-%d %H:%M:%S}",
                              engine::Application::version(), Core::DeviceId(),
                              Core::BaseDeviceId(), fmt::localtime(std::time(nullptr))),
                  kGreen);
  // A later console finds the listener still in State; adding another would log each message
  // twice. The lambda holds the intake and not this component, so it stays usable after the
  // component is destroyed.
  if (!s.listener) {
    s.listener = engine::Log::AddListener([intake = s.intake](engine::LogLevel level,
                                                              const std::string& message,
                                                              const std::string& trace) {
      intake->HandleLog(level, message, trace);
    });
  }
  // The first child of the scroll content serves as the line template. It is switched off, so
  // ShowInView has to activate each clone.
  engine::RectTransform* lines = content();
  if (lines && lines->childCount() > 0) {
    s.textVisual = lines->GetChild(0)->gameObject()->GetComponent<engine::Text>();
  }
  if (engine::Text* visual = s.textVisual.get()) {
    visual->text.clear();
    visual->gameObject()->SetActive(false);
  } else {
    engine::Log::Warning("Console: the scroll box's content has no line template");
  }
  WireControls();
}

void Console::WireControls() {
  if (engine::Button* button = savelogButton.get()) button->onClick.Add(*this, [] { SaveLog(); });
  if (engine::Button* button = clearButton.get())
    button->onClick.Add(*this, [this] { ClearLog(); });
  if (engine::InputField* input = userInput.get()) {
    input->onEndEdit.Add(*this, [](const std::string& text) {
      if (!text.empty()) RunCommand(text);
    });
    if (engine::Button* button = runButton.get()) {
      button->onClick.Add(*this, [this] { RunCommand(userInput->text()); });
    }
  }
}

void Console::OnEnable() {
  // Refreshing now fills the labels at once instead of after kInfoSeconds.
  infoTime_ = 0;
  RefreshInfo();
}

void Console::OnDisable() {
  // Visuals belong to this console; the lines stay for the next one.
  for (ConsoleLog::LogText& line : state().log.textList()) line.visual = nullptr;
}

void Console::Update() {
  UpdateFps();
  infoTime_ += engine::Time::unscaledDeltaTime();
  if (infoTime_ >= kInfoSeconds) {
    infoTime_ = 0;
    RefreshInfo();
  }
  // Drain comes first because it adds the lines and resizes the content that ShowInView then
  // reads.
  if (++state().threadCounter % 3 != 0) return;
  Drain();
  ShowInView();
}

void Console::RefreshInfo() {
  if (engine::Text* label = infoLabel.get()) {
    const IInfo* info =
        Info::Find("Console: no information line is installed; shows the plain one");
    label->text = info ? info->DisplayInfo()
                       : "Ver: " + engine::Application::version() + "\nId: " + DisplayDeviceID();
  }
  if (engine::Text* label = systemInfo.get()) label->text = GetSystemInfo();
}

void Console::UpdateFps() {
  State& s = state();
  ++s.fpsFrameCounter;
  s.fpsTimeCounter += engine::Time::unscaledDeltaTime();
  // The rate is an average over the whole window, frames divided by real seconds, so both counters
  // must restart together.
  if (s.fpsTimeCounter <= kFpsSeconds) return;
  s.fps = static_cast<float>(s.fpsFrameCounter) / s.fpsTimeCounter;
  if (engine::Text* label = fpsLabel.get()) {
    label->text = fmt::format("FPS:\n{:.1f}", s.fps);
    label->color = s.fps >= 30 ? kGreen : s.fps < 10 ? kRed : kYellow;
  }
  s.fpsTimeCounter = 0;
  s.fpsFrameCounter = 0;
}

engine::RectTransform* Console::content() const {
  engine::ScrollRect* scroll = scrollbox.get();
  return scroll ? scroll->content.get() : nullptr;
}

engine::RectTransform* Console::viewport() const {
  engine::ScrollRect* scroll = scrollbox.get();
  if (!scroll) return nullptr;
  return scroll->viewport ? scroll->viewport.get()
                          : dynamic_cast<engine::RectTransform*>(scroll->transform());
}

void Console::Drain() {
  State& s = state();
  for (ConsoleLogIntake::Line& line : s.intake->Take(kLinesPerDrain)) {
    s.log.AddToLog(line.text, line.color);
  }
  engine::RectTransform* lines = content();
  engine::RectTransform* view = viewport();
  if (!lines || !view) return;
  // Height and offset are read before the resize, because the test asks whether the view stood
  // within 10 units of the bottom before the new lines came. With height 500, offset 300 and a
  // view of 200, 200 >= 190 holds, so a new total of 560 moves the offset to 360. At offset 100
  // the test fails, 200 against 390, and a reader who scrolled up keeps their place.
  const float height = lines->sizeDelta.y;
  const float offset = lines->anchoredPosition.y;
  const float total = s.log.ComputeHeight();
  lines->sizeDelta.y = total;
  const float viewHeight = view->rect().height;
  if (viewHeight >= height - offset - 10) {
    lines->anchoredPosition.y = std::max(0.0f, total - viewHeight);
  }
}

void Console::ShowInView() {
  State& s = state();
  engine::RectTransform* lines = content();
  engine::RectTransform* view = viewport();
  engine::Text* visualTemplate = s.textVisual.get();
  if (!lines || !view || !visualTemplate) return;
  const float scroll = lines->anchoredPosition.y;
  const float viewHeight = view->rect().height;
  // Tops run downwards as negative y, and scroll moves them up. With scroll 300 and a view of 200,
  // a line of height 20 at top -320 gives -40 and -20, so it shows; at top -520 the second value,
  // -220, is below -200 and its text object is destroyed.
  for (ConsoleLog::LogText& line : s.log.textList()) {
    const bool inView = line.top + scroll - line.height <= 0 && line.top + scroll >= -viewHeight;
    engine::Text* visual = line.visual.get();
    if (!inView) {
      if (visual) engine::DestroyImmediate(visual->gameObject());
      line.visual = nullptr;
      continue;
    }
    if (!visual) {
      engine::GameObject* copy = engine::ObjectCloner::Clone(*visualTemplate->gameObject(), lines);
      copy->SetActive(true);
      visual = copy->GetComponent<engine::Text>();
      line.visual = visual;
    }
    visual->rectTransform()->anchoredPosition.y = line.top;
    visual->rectTransform()->sizeDelta.y = line.height;
    visual->color = line.color;
    visual->text = line.VisualText();
  }
}

void Console::ClearLog() {
  state().log.Clear();
  if (engine::RectTransform* lines = content()) {
    // Height 10 at offset 0 passes Drain's bottom test (view height >= 10 - 0 - 10), so the view
    // follows new lines again after a clear.
    lines->sizeDelta.y = 10;
    lines->anchoredPosition.y = 0;
  }
}

void Console::SaveLog() {
  const std::filesystem::path file =
      engine::Application::persistentDataPath() / ("log" + std::to_string(Ticks()) + ".txt");
  // The export precedes the "Saved to" message, so the file does not contain it. A failed write
  // returns early, so logSaved and the share only follow a log that was written.
  const std::string text = state().log.Export();
  if (!engine::AtomicFile::Write(file, text)) {
    engine::Log::Error("Console: could not save the log to " + file.string());
    return;
  }
  engine::Log::Info("Saved to " + file.string());
  state().logSaved.InvokeGuarded(file);
  ShareText(std::string(engine::Application::productName) + " " + engine::Application::version(),
            text);
}

void Console::ShareText(const std::string& title, const std::string& message) {
  engine::Platform::intents()->Send(title, message);
}

// Drops every PlayerPrefs entry too, not just cached files. The error_code arguments keep a
// missing folder or an entry that cannot be removed from throwing.
void Console::ClearCache() {
  engine::PlayerPrefs::DeleteAll();
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(engine::Application::temporaryCachePath(), error)) {
    std::filesystem::remove_all(entry.path(), error);
  }
  engine::Log::Info("Cache Cleared");
}

// Includes everything ClearCache removes, then clears the PlayerPrefsEx data as well.
void Console::ClearData() {
  ClearCache();
  PlayerPrefsEx::ClearData();
  engine::Log::Info("Data Cleared");
}

void Console::PathData() {
  engine::Log::Info(engine::Application::persistentDataPath().string());
}

void Console::PathCache() {
  engine::Log::Info(engine::Application::temporaryCachePath().string());
}

}  // namespace Brevon
