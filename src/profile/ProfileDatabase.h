#pragma once

#include <string>
#include <vector>

#include "framework/CryptoInt.h"
#include "framework/ISerializable.h"

namespace Infrastructure {

// The player's persisted record: sessions, levels and scores of three modes, the three
// currencies, the social flag, owned items and a free key-value store. Game records derive
// from it and write their members after these.
struct ProfileDatabase : Brevon::ISerializable {
  struct Item {
    std::string sku;

    template <class F>
    void Fields(F& f) {
      f("sku", sku);
    }
  };

  struct KeyValue {
    std::string k;
    std::string v;

    template <class F>
    void Fields(F& f) {
      f("k", k);
      f("v", v);
    }
  };

  Brevon::CryptoInt sessions{0};
  Brevon::CryptoInt level{1};
  Brevon::CryptoInt score{0};
  Brevon::CryptoInt highScore{0};
  Brevon::CryptoInt campainLevel{1};
  Brevon::CryptoInt campainScore{0};
  Brevon::CryptoInt campainHighScore{0};
  Brevon::CryptoInt challengeLevel{1};
  Brevon::CryptoInt challengeScore{0};
  Brevon::CryptoInt challengeHighScore{0};
  Brevon::CryptoInt gems{0};
  Brevon::CryptoInt coins{0};
  Brevon::CryptoInt keys{0};
  bool instagram = false;
  std::vector<Item> items;
  std::vector<KeyValue> values;

  template <class F>
  void Fields(F& f) {
    f("sessions", sessions);
    f("level", level);
    f("score", score);
    f("highScore", highScore);
    f("campainLevel", campainLevel);
    f("campainScore", campainScore);
    f("campainHighScore", campainHighScore);
    f("challengeLevel", challengeLevel);
    f("challengeScore", challengeScore);
    f("challengeHighScore", challengeHighScore);
    f("gems", gems);
    f("coins", coins);
    f("keys", keys);
    f("instagram", instagram);
    f("items", items);
    f("values", values);
  }

  // Names of the counters whose scrambled value disagrees with its check copy (they read 0).
  std::vector<std::string> BrokenCounters();

  nlohmann::ordered_json ToJsonObject() const override;
  std::optional<std::string> FromJsonObject(const nlohmann::ordered_json& object) override;
};

}  // namespace Infrastructure
