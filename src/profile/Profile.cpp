/*
 * Holds the player's record, loads it at start-up, saves it and changes its balances. Three
 * post-load actions run the sign-in, the load and the first-session event. Loading reads the local
 * copy first, then lets a cloud copy from the optional serializer replace it if that one counts at
 * least as many sessions. Earn and Spend are the common path for gems, coins and keys and report
 * each change through events. Free-form settings are kept as text in a key-value list inside the
 * same record. Changes stay in memory until Save.
 */
#include "profile/Profile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <filesystem>

#include "engine/core/App.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Startup.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "flow/Loader.h"
#include "framework/PlayerPrefsEx.h"
#include "framework/Utils.h"
#include "profile/ProfileLifecycle.h"

STARTUP_HOOK(AfterSceneLoad, Infrastructure::Profile::OnInitialize);

namespace Infrastructure {

namespace {

void LogInfo(const std::string& message) {
  engine::Log::Info(Profile::kLogName + message);
}

// Polls the flag every 100 ms until it clears or the seconds of game time have passed.
engine::Task<> WaitWhile(std::shared_ptr<bool> waiting, double seconds) {
  const auto watch = Brevon::Utils::StopWatch::Create();
  while (*waiting && watch.Timer() < seconds) co_await engine::Wait::Realtime(0.1);
}

// The whole text must be one number in range: "12" parses, while "12a", " 12" and an empty text
// give nullopt.
template <class Number>
std::optional<Number> Parse(const std::string& text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

// Writes the shortest text that reads back as the same number, so 0.1f is stored as "0.1" and
// survives a round trip through Parse.
template <class Number>
std::string Format(Number number) {
  std::array<char, 32> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), number);
  return std::string(text.data(), result.ptr);
}

}  // namespace

Profile::State& Profile::state() {
  return engine::App::Get().Module<State>();
}

void Profile::OnInitialize() {
  // The first-session action depends on the loaded session count, so its priority must keep it
  // after the load.
  Loader::AddPostloadAction(kSignInPriority, &Profile::SignIn);
  Loader::AddPostloadAction(kLoadPriority, &Profile::LoadSession);
  Loader::AddPostloadAction(kFirstSessionPriority, &Profile::InvokeFirstSession);
}

void Profile::SetSerializer(std::shared_ptr<ISerializer> externalSerializer) {
  // A null serializer is ignored and leaves the current one in place.
  if (!externalSerializer) return;
  LogInfo("Initialized with serializer: " + engine::FullTypeNameOf(*externalSerializer));
  state().serializer = std::move(externalSerializer);
}

engine::Task<> Profile::SignIn() {
  const auto serializer = state().serializer;
  if (!serializer) {
    co_await engine::Delay(1);
    co_return;
  }
  auto waiting = std::make_shared<bool>(true);
  try {
    // The flag is shared because the callback may come after the wait has timed out and this
    // coroutine has ended. Success and failure both just end the wait.
    serializer->SignIn([waiting](bool) { *waiting = false; });
  } catch (...) {
    // A call that throws may never call back, so the flag is cleared here to spare the full wait.
    engine::Log::Exception(std::current_exception());
    *waiting = false;
  }
  co_await WaitWhile(waiting, kCloudWaitSeconds);
}

engine::Task<> Profile::LoadSession() {
  LogInfo("Loading player profile");
  co_await Load();
  // Counted after Load, so that Merge compares the stored counts; a new profile goes from 0 to 1.
  ++data().sessions;
  LogInfo("Loaded player profile. session: " + data().sessions.ToString());
  CreateLifecycleObject();
}

engine::Task<> Profile::InvokeFirstSession() {
  if (IsFirstSession()) {
    OnFirstSession().Invoke();
    LogInfo("Invoked first session");
  }
  co_await engine::Delay(1);
}

engine::Task<> Profile::Load() {
  // Must come first: Merge measures the cloud copy against the local record.
  LoadLocal();
  const auto serializer = state().serializer;
  if (!serializer) co_return;
  LogInfo("Loading profile from nimbra...");
  auto waiting = std::make_shared<bool>(true);
  try {
    // The time-out does not cancel this callback, so an answer that comes late is still merged
    // into the live record.
    serializer->Load([waiting](const std::optional<std::string>& json) {
      Merge(json);
      *waiting = false;
    });
  } catch (...) {
    engine::Log::Exception(std::current_exception());
    *waiting = false;
  }
  co_await WaitWhile(waiting, kCloudWaitSeconds);
}

void Profile::LoadLocal() {
  using Stored = Brevon::PlayerPrefsEx::Stored;
  // Decoding goes into a fresh record, so a failed read leaves the live one untouched.
  auto record = state().dataType.create();
  switch (Brevon::PlayerPrefsEx::ReadObject(kStoreKey, *record)) {
    case Stored::Decoded:
      // A broken counter also reads 0, so the intact check below keeps a damaged profile from
      // passing for a reset one.
      state().data = std::move(record);
      // A reset profile is stored with no session counted.
      state().storedProfile = !(data().sessions.IsIntact() && data().sessions == 0);
      LogBrokenCounters();
      break;
    // A profile exists but its content is unknown, so it counts as stored, and the second flag
    // makes Save refuse to overwrite it.
    case Stored::Unreadable:
      state().storedProfile = true;
      state().storedFileUnreadable = true;
      engine::Log::Error(std::string(kLogName) +
                         "The stored profile cannot be read; playing on the defaults without "
                         "saving over it");
      break;
    // Unlike the unreadable case, this does not block saving: the next Save replaces the stored
    // text.
    case Stored::Undecodable:
      engine::Log::Error(std::string(kLogName) +
                         "The stored profile does not decode; starting with the defaults");
      break;
    case Stored::Absent:
      break;
  }
}

void Profile::LogBrokenCounters() {
  for (const std::string& name : data().BrokenCounters()) {
    engine::Log::Error(std::string(kLogName) + "The stored counter " + name +
                       " fails its check and reads 0");
  }
}

void Profile::Merge(const std::optional<std::string>& json) {
  if (json && !json->empty()) {
    auto record = Decode(*json);
    // The cloud copy wins a tie: with 5 local sessions, a cloud record of 5 or more replaces the
    // local one whole, and one of 4 is dropped. Fields are not combined.
    if (record && record->sessions >= data().sessions) {
      state().data = std::move(record);
      state().storedProfile = true;
    }
  }
  LogInfo("Loaded profile from nimbra");
}

std::unique_ptr<Profile::Database> Profile::Decode(const std::string& json) {
  // Depth is checked before parsing, so deeply nested text never reaches the parser. Text that is
  // too deep gives null and malformed text a discarded value; neither is an object, so both end in
  // the check below.
  const auto object = engine::JsonDepth::Within(json)
                          ? nlohmann::ordered_json::parse(json, nullptr, false)
                          : nlohmann::ordered_json();
  if (!object.is_object()) {
    engine::Log::Error(std::string(kLogName) + "The cloud profile does not decode; ignored");
    return nullptr;
  }
  auto record = state().dataType.create();
  // A returned text names what did not fit; the half-filled record is then dropped.
  if (const auto misfit = record->FromJsonObject(object)) {
    engine::Log::Error(std::string(kLogName) + "The cloud profile does not decode (" + *misfit +
                       "); ignored");
    return nullptr;
  }
  return record;
}

void Profile::CreateLifecycleObject() {
  auto* object = engine::GameObject::Create("Profile");
  object->hideFlags = engine::HideFlags::HideInHierarchy;
  // Keeps the object through scene changes, so one serves the whole run.
  engine::App::Get().DontDestroyOnLoad(object);
  object->AddComponent<ProfileLifecycle>();
}

void Profile::Save() {
  LogInfo("Saving player profile...");
  // Returns before the serializer too, so the defaults being played on do not reach the cloud copy
  // either.
  if (state().storedFileUnreadable) {
    engine::Log::Error(std::string(kLogName) +
                       "Not saving over the stored profile that could not be read");
    return;
  }
  Brevon::PlayerPrefsEx::SetObject(kStoreKey, data(), [](bool saved) {
    if (saved) {
      LogInfo("Saved player profile");
    } else {
      engine::Log::Error(std::string(kLogName) + "Could not save the player profile");
    }
  });
  if (const auto serializer = state().serializer) {
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default
    // handler would throw.
    const std::string json = data().ToJsonObject().dump(
        -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    try {
      serializer->Save(json, [](bool success) {
        LogInfo(std::string("Saved player profile in serializer:") + (success ? "True" : "False"));
      });
    } catch (...) {
      // A failing serializer is only logged; the local save has already been handed over.
      engine::Log::Exception(std::current_exception());
    }
  }
}

void Profile::Reset() {
  engine::Application::Quit();
  engine::PlayerPrefs::DeleteAll();
  Brevon::PlayerPrefsEx::ClearData();
  // The fresh record has no session counted, which LoadLocal later takes as no stored profile.
  state().data = state().dataType.create();
  Save();
}

void Profile::Display() {
  engine::Log::Info(
      data().ToJsonObject().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

// `balance` is a pointer to the counter's member, so one body serves gems, coins and keys. Amounts
// of 0 or less are ignored without an event.
void Profile::Earn(Balance balance, const char* currency, int value, const std::string& item) {
  if (value <= 0) return;
  Brevon::CryptoInt& counter = data().*balance;
  // The sum is taken in long long and capped: 2147483600 + 100 would overflow an int and becomes
  // 2147483647.
  counter = static_cast<int>(std::min<long long>(static_cast<long long>(counter) + value, INT_MAX));
  // Listeners run after the balance has changed and get the requested value, even when the cap cut
  // it.
  state().onEarn.InvokeGuarded(item, currency, value);
}

bool Profile::Spend(Balance balance, const char* currency, int value, const std::string& item) {
  Brevon::CryptoInt& counter = data().*balance;
  // Rejects before anything changes, so a balance cannot go negative. A value of 0 passes and
  // still raises the event.
  if (value < 0 || counter < value) return false;
  counter = counter - value;
  state().onSpend.InvokeGuarded(item, currency, value);
  return true;
}

void Profile::EarnGems(const AdPlace& adplace) {
  Earn(&Database::gems, "gems", adplace.reward, "ad_" + adplace.name);
}
void Profile::EarnCoins(const AdPlace& adplace) {
  Earn(&Database::coins, "coins", adplace.reward, "ad_" + adplace.name);
}
void Profile::EarnKeys(const AdPlace& adplace) {
  Earn(&Database::keys, "keys", adplace.reward, "ad_" + adplace.name);
}

void Profile::EarnGems(int value, const std::string& place, const std::string& item) {
  // Place and item are joined for the event: "winPopUp" and "win" are reported as "winPopUp_win".
  Earn(&Database::gems, "gems", value, place + "_" + item);
}
void Profile::EarnCoins(int value, const std::string& place, const std::string& item) {
  Earn(&Database::coins, "coins", value, place + "_" + item);
}
void Profile::EarnKeys(int value, const std::string& place, const std::string& item) {
  Earn(&Database::keys, "keys", value, place + "_" + item);
}

bool Profile::SpendGems(int value, const std::string& place, const std::string& item) {
  return Spend(&Database::gems, "gems", value, place + "_" + item);
}
bool Profile::SpendCoins(int value, const std::string& place, const std::string& item) {
  return Spend(&Database::coins, "coins", value, place + "_" + item);
}
bool Profile::SpendKeys(int value, const std::string& place, const std::string& item) {
  return Spend(&Database::keys, "keys", value, place + "_" + item);
}

// The pointer leads into the list itself, so adding an entry or replacing the record makes it
// invalid; use it at once.
Profile::KeyValue* Profile::Find(const std::string& key) {
  auto& values = data().values;
  const auto found = std::find_if(values.begin(), values.end(),
                                  [&key](const KeyValue& entry) { return entry.k == key; });
  return found == values.end() ? nullptr : &*found;
}

void Profile::SetString(const std::string& key, const std::string& value) {
  // Updating in place keeps a key set through here from appearing twice.
  if (auto* entry = Find(key)) {
    entry->v = value;
  } else {
    data().values.push_back({key, value});
  }
}

std::string Profile::GetString(const std::string& key, const std::string& defaultValue) {
  const auto* entry = Find(key);
  return entry ? entry->v : defaultValue;
}

void Profile::SetInt(const std::string& key, int value) {
  SetString(key, std::to_string(value));
}

int Profile::GetInt(const std::string& key, int defaultValue) {
  const auto* entry = Find(key);
  // Text that is not a whole int, such as "1.5" stored by SetFloat, gives the default as a missing
  // key does.
  return entry ? Parse<int>(entry->v).value_or(defaultValue) : defaultValue;
}

void Profile::SetFloat(const std::string& key, float value) {
  // Uses Format because std::to_string would keep only six decimals.
  SetString(key, Format(value));
}

float Profile::GetFloat(const std::string& key, float defaultValue) {
  const auto* entry = Find(key);
  return entry ? Parse<float>(entry->v).value_or(defaultValue) : defaultValue;
}

}  // namespace Infrastructure
