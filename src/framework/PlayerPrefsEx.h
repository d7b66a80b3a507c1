#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/FieldReader.h"
#include "engine/core/FieldWriter.h"
#include "framework/ISerializable.h"

namespace Brevon {

// Stores objects as scrambled JSON files in the persistent data folder, one file per key,
// named EncryptName(key) + ".brevon". Writes are atomic (a crash leaves the old file or the
// new one) and go to the App's engine::SaveWriter: a save returns at once, a failed one is
// logged, and reads and ClearData first wait for the saves queued before them.
class PlayerPrefsEx {
 public:
  // The wrapper of the generic form: {"obj": value}.
  template <class T>
  struct ObjectData {
    T obj{};
    template <class F>
    void Fields(F& f) {
      f("obj", obj);
    }
  };

  static constexpr std::string_view kExtension = ".brevon";

  // Base64 of the scrambled UTF-8 bytes of value.
  static std::string EncryptString(std::string_view value);
  // EncryptString with '+' -> 's', '/' -> 'g', '=' -> 'n', so it is a valid file name.
  static std::string EncryptName(std::string_view value);

  // What reading a stored record found.
  enum class Stored { Absent, Decoded, Unreadable, Undecodable };
  // Appended to the file name of a record that does not decode, kept beside it (numbered
  // .2, .3, ... when earlier copies are kept).
  static constexpr const char* kUndecodableSuffix = ".undecodable";

  // Called on the main thread once a save is on disk (true) or has failed (false, logged).
  using OnSaved = std::function<void(bool saved)>;

  // The run-time type form: the record's own JSON object.
  static void SetObject(std::string_view key, const ISerializable& value, OnSaved onSaved = {});
  // Fills value from the stored record; false (value untouched) when there is none or it does
  // not decode.
  static bool GetObject(std::string_view key, ISerializable& value) {
    return ReadObject(key, value) == Stored::Decoded;
  }
  // As GetObject, telling what was found; an undecodable file (not JSON, or a member of the
  // wrong type) is kept aside, an unreadable one stays where it is (both logged).
  static Stored ReadObject(std::string_view key, ISerializable& value);

  // The generic form, for any field type, wrapped as {"obj": value}.
  template <class T>
  requires(!std::is_base_of_v<ISerializable, T>) static void SetObject(std::string_view key,
                                                                       const T& value) {
    nlohmann::ordered_json json;
    engine::FieldCodec<ObjectData<T>>::Write(json, ObjectData<T>{value});
    SaveJson(key, json, {});
  }
  template <class T>
  requires(!std::is_base_of_v<ISerializable, T>) static T
      GetObject(std::string_view key, const T& defaultValue) {
    Stored found = Stored::Absent;
    const auto json = LoadJson(key, found);
    if (!json) return defaultValue;
    ObjectData<T> data;
    engine::FieldReadContext context;
    engine::FieldCodec<ObjectData<T>>::Read(*json, data, context);
    return data.obj;
  }

  // Raw bytes at a path relative to the persistent data folder.
  static void SaveData(const std::string& path, const std::vector<std::uint8_t>& data,
                       OnSaved onSaved = {});
  static std::optional<std::vector<std::uint8_t>> LoadData(const std::string& path);
  // Deletes everything in the persistent data folder and the temporary cache folder.
  static void ClearData();

  static std::string FileName(std::string_view key) { return EncryptName(key) + ".brevon"; }

 private:
  static void SaveJson(std::string_view key, const nlohmann::ordered_json& json, OnSaved onSaved);
  // The stored JSON object of key; nullopt when absent, empty, unreadable or undecodable
  // (logged), with found telling which.
  static std::optional<nlohmann::ordered_json> LoadJson(std::string_view key, Stored& found);
  static std::optional<std::vector<std::uint8_t>> ReadData(const std::string& path, Stored& found);
  // `why` follows "does not decode" in the log line.
  static void KeepUndecodable(std::string_view key, const std::string& why);
};

}  // namespace Brevon
