#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/AdPlace.h"
#include "engine/core/AppModule.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/TypeName.h"
#include "profile/ProfileDatabase.h"

namespace Infrastructure {

// The player's persistent record: one live record of the installed type, kept locally in a
// scrambled object file ("Profile.Data") and, with a serializer installed, in the cloud. Every
// change of currency is reported to analytics; nothing here saves unless asked.
class Profile {
 public:
  using Database = ProfileDatabase;
  using Item = ProfileDatabase::Item;
  using KeyValue = ProfileDatabase::KeyValue;

  // The player's cloud save, installed by an adapter.
  class ISerializer {
   public:
    virtual ~ISerializer() = default;
    virtual void SignIn(std::function<void(bool)> callback) = 0;
    // Calls onCompleted with the stored text, or with none.
    virtual void Load(std::function<void(std::optional<std::string>)> onCompleted) = 0;
    virtual void Save(const std::string& data, std::function<void(bool)> callback) = 0;
  };

  static constexpr const char* kLogName = "[Profile] ";
  static constexpr const char* kStoreKey = "Profile.Data";
  static constexpr int kSignInPriority = 20;
  static constexpr int kLoadPriority = 50;
  static constexpr int kFirstSessionPriority = 100;
  static constexpr double kCloudWaitSeconds = 60.0;

  // The live record; replaced by loads, merges, SetDataType and Reset, so fetch it anew.
  static Database& data() { return *state().data; }

  // The first session of a player with no stored profile.
  static bool IsFirstSession() { return data().sessions == 1 && !state().storedProfile; }
  static int Gems() { return data().gems; }
  static int Coins() { return data().coins; }
  static int Keys() { return data().keys; }

  static int Sessions() { return data().sessions; }
  static void SetSessions(int value) { data().sessions = value; }
  static int Level() { return data().level; }
  static void SetLevel(int value) { data().level = value; }
  static int Score() { return data().score; }
  static void SetScore(int value) { data().score = value; }
  static int HighScore() { return data().highScore; }
  static void SetHighScore(int value) { data().highScore = value; }
  static int CampainLevel() { return data().campainLevel; }
  static void SetCampainLevel(int value) { data().campainLevel = value; }
  static int CampainScore() { return data().campainScore; }
  static void SetCampainScore(int value) { data().campainScore = value; }
  static int CampainHighScore() { return data().campainHighScore; }
  static void SetCampainHighScore(int value) { data().campainHighScore = value; }
  static int ChallengeLevel() { return data().challengeLevel; }
  static void SetChallengeLevel(int value) { data().challengeLevel = value; }
  static int ChallengeScore() { return data().challengeScore; }
  static void SetChallengeScore(int value) { data().challengeScore = value; }
  static int ChallengeHighScore() { return data().challengeHighScore; }
  static void SetChallengeHighScore(int value) { data().challengeHighScore = value; }
  static bool Instagram() { return data().instagram; }
  static void SetInstagram(bool value) { data().instagram = value; }

  // The free key-value store; the first entry with an equal key (ordinal) is the one.
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static void SetInt(const std::string& key, int value);
  // The default when the key is absent or its text is not an integer.
  static int GetInt(const std::string& key, int defaultValue);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue);

  // Installs T as the record type with a fresh default record; before the start-up load.
  template <class T>
  requires std::derived_from<T, Database>
  static void SetDataType() {
    state().dataType = {engine::TypeName<T>(), [] { return std::make_unique<T>(); }};
    state().data = state().dataType.create();
    engine::Log::Info(std::string(kLogName) + "Set data type to " + state().dataType.name);
  }
  // The live record as T, or null when it is not a T.
  template <class T>
  static T* GetData() {
    return dynamic_cast<T*>(state().data.get());
  }

  // Earn the place's reward, reported as "ad_" + the place's name; nothing for 0 or less.
  static void EarnGems(const AdPlace& adplace);
  static void EarnCoins(const AdPlace& adplace);
  static void EarnKeys(const AdPlace& adplace);
  // Earn value, reported as place + "_" + item; nothing for 0 or less.
  static void EarnGems(int value, const std::string& place, const std::string& item);
  static void EarnCoins(int value, const std::string& place, const std::string& item);
  static void EarnKeys(int value, const std::string& place, const std::string& item);
  // Take value when the balance suffices, reported as place + "_" + item; false otherwise.
  static bool SpendGems(int value, const std::string& place, const std::string& item);
  static bool SpendCoins(int value, const std::string& place, const std::string& item);
  static bool SpendKeys(int value, const std::string& place, const std::string& item);

  // Writes the record locally and, with a serializer, to the cloud without waiting; the local
  // write goes on in the background and logs its outcome once it is known.
  static void Save();
  // Quits, wipes every stored preference and file and saves a fresh record.
  static void Reset();
  // Logs the record as indented JSON.
  static void Display();

  // Installs the cloud save, replacing any earlier one; before the start-up actions run.
  static void SetSerializer(std::shared_ptr<ISerializer> externalSerializer);
  // Raised at the start on which the session count becomes 1.
  static engine::Event<>& OnFirstSession() { return state().onFirstSession; }
  // A balance change: item, currency and amount, raised after the balance changed.
  using BalanceEvent = engine::Event<const std::string&, const std::string&, int>;
  static BalanceEvent& OnEarn() { return state().onEarn; }
  static BalanceEvent& OnSpend() { return state().onSpend; }

  // Start-up hook: the sign-in, load and first-session actions of the loader.
  static void OnInitialize();

 private:
  struct DataType {
    std::string name;
    std::function<std::unique_ptr<Database>()> create;
  };
  struct State : engine::AppModule {
    DataType dataType{engine::TypeName<Database>(), [] { return std::make_unique<Database>(); }};
    std::unique_ptr<Database> data = std::make_unique<Database>();
    std::shared_ptr<ISerializer> serializer;
    // A profile was stored locally or in the cloud (a file that could not be read counts).
    bool storedProfile = false;
    // The stored file could not be read: it is never saved over in this run.
    bool storedFileUnreadable = false;
    engine::Event<> onFirstSession;
    BalanceEvent onEarn;
    BalanceEvent onSpend;
  };
  using Balance = Brevon::CryptoInt Database::*;

  static State& state();

  static engine::Task<> SignIn();
  static engine::Task<> LoadSession();
  static engine::Task<> InvokeFirstSession();
  static engine::Task<> Load();
  static void LoadLocal();
  static void LogBrokenCounters();
  static void Merge(const std::optional<std::string>& json);
  // A fresh record of the installed type filled from text; none when the text is no record.
  static std::unique_ptr<Database> Decode(const std::string& json);
  static void CreateLifecycleObject();

  static void Earn(Balance balance, const char* currency, int value, const std::string& item);
  static bool Spend(Balance balance, const char* currency, int value, const std::string& item);
  static KeyValue* Find(const std::string& key);
};

}  // namespace Infrastructure
