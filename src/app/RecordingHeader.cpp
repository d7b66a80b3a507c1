/*
 * Turns a recording's header into one JSON object and back. ToJson writes the members as they
 * stand, without checking them; FromJson takes each through a helper that checks presence, type
 * and bounds, and throws RecordingError at the first that fails, so a caller gets a complete
 * header or none. Saved files travel as Base64, because a JSON string holds UTF-8 text while a
 * file may hold any bytes. The member names in the two methods have to match.
 */
#include "app/RecordingHeader.h"

#include <fmt/format.h>
#include <nettle/base64.h>

#include <regex>

#include "app/RecordingError.h"
#include "engine/platform/DeviceClock.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxHeaderSide = 8192;
constexpr std::size_t kMaxHeaderText = 64 << 10;

std::string EncodeSavedBytes(const std::string& bytes) {
  // The length is exact and counts the padding: 5 bytes need 8 characters. The encoder adds no
  // terminator, so no extra room is kept.
  std::string encoded(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(encoded.data(), bytes.size(),
                    reinterpret_cast<const std::uint8_t*>(bytes.data()));
  return encoded;
}

std::string DecodeSavedBytes(const std::string& text, const std::string& what) {
  base64_decode_ctx context;
  base64_decode_init(&context);
  // This is an upper bound, as padding is known only after decoding: 8 characters reserve 6 bytes
  // but may yield 5, so the string is cut to the decoded length below.
  std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
  std::size_t length = bytes.size();
  // The update refuses characters outside the alphabet; the final call refuses text that stops
  // inside a group of four. Empty text gives empty bytes.
  if (!base64_decode_update(&context, &length, reinterpret_cast<std::uint8_t*>(bytes.data()),
                            text.size(), text.data()) ||
      !base64_decode_final(&context)) {
    throw RecordingError(what + " is not Base64");
  }
  bytes.resize(length);
  return bytes;
}

// The reference points into `json` and lives only as long as it does. A member that is null counts
// as present, which remoteConfig relies on.
const Json& HeaderMember(const Json& json, const char* name) {
  const auto found = json.find(name);
  if (found == json.end()) throw RecordingError(fmt::format("the header has no \"{}\"", name));
  return *found;
}

std::string HeaderString(const Json& json, const char* name,
                         std::size_t maxBytes = kMaxHeaderText) {
  const Json& value = HeaderMember(json, name);
  // The type is tested first because get_ref throws the JSON library's own exception on another
  // type. The size is in bytes, not characters.
  if (!value.is_string() || value.get_ref<const std::string&>().size() > maxBytes) {
    throw RecordingError(
        fmt::format("the header's \"{}\" is not a string of at most {} bytes", name, maxBytes));
  }
  return value.get<std::string>();
}

long long HeaderInteger(const Json& json, const char* name, long long min, long long max) {
  const Json& value = HeaderMember(json, name);
  // A number written as 5.0 is not an integer here and is refused. An unsigned value too large for
  // long long turns negative, as 18446744073709551615 becomes -1, and so falls below the minimum
  // of 0 that the callers pass.
  if (!value.is_number_integer() || value.get<long long>() < min || value.get<long long>() > max) {
    throw RecordingError(
        fmt::format("the header's \"{}\" is not an integer from {} to {}", name, min, max));
  }
  return value.get<long long>();
}

bool HeaderFlag(const Json& json, const char* name) {
  const Json& value = HeaderMember(json, name);
  if (!value.is_boolean())
    throw RecordingError(fmt::format("the header's \"{}\" is not true or false", name));
  return value.get<bool>();
}

std::vector<RecordingHeader::SavedFile> HeaderFiles(const Json& json) {
  const Json& files = HeaderMember(json, "files");
  if (!files.is_array() || files.size() > RecordingHeader::kMaxFiles) {
    throw RecordingError(fmt::format("the header's \"files\" is not an array of at most {} files",
                                     RecordingHeader::kMaxFiles));
  }
  std::vector<RecordingHeader::SavedFile> saved;
  for (const Json& file : files) {
    if (!file.is_object()) throw RecordingError("a saved file is not an object");
    RecordingHeader::SavedFile entry{HeaderString(file, "path", 255), {}};
    // The path is checked before its data is decoded, so one bad path refuses the whole header.
    // Entries with equal paths are all kept, in their order.
    if (!RecordingHeader::SafePath(entry.path)) {
      throw RecordingError(
          fmt::format("the saved file \"{}\" would leave the data folder", entry.path));
    }
    // Base64 grows data by a third, and the 4 covers rounding and padding: a full file of 4194304
    // bytes takes 5592408 characters, while the division alone gives 5592405 and would refuse it.
    const std::string data = HeaderString(file, "data", RecordingHeader::kMaxFileBytes * 4 / 3 + 4);
    entry.bytes = DecodeSavedBytes(data, fmt::format("the saved file \"{}\"", entry.path));
    saved.push_back(std::move(entry));
  }
  return saved;
}

}  // namespace

nlohmann::ordered_json RecordingHeader::ToJson() const {
  // Starting from an explicit array makes a run without files write [], not null, which
  // HeaderFiles would refuse.
  Json files = Json::array();
  for (const auto& file : this->files) {
    files.push_back({{"path", file.path}, {"data", EncodeSavedBytes(file.bytes)}});
  }
  // Braced pairs that begin with a string become an object, while the two screen numbers become an
  // array. A missing remoteConfig is written as null, which keeps it apart from an empty text.
  return {{"format", kFormat},
          {"version", version},
          {"commit", commit},
          {"assets", assets},
          {"mode", mode},
          {"runLevel", runLevel},
          {"policy", policy},
          {"autoplayLevels", autoplayLevels},
          {"revive", revive},
          {"claim", claim},
          {"sdk", sdk},
          {"remoteConfig", remoteConfig ? Json(*remoteConfig) : Json()},
          {"seed", seed},
          {"clock", clock},
          {"screen", {screen.x, screen.y}},
          {"files", std::move(files)}};
}

RecordingHeader RecordingHeader::FromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) throw RecordingError("the header is not a JSON object");
  // The format comes first, before any member whose meaning could depend on it. The wide range
  // lets a format of 2 reach the message that names both numbers.
  if (HeaderInteger(json, "format", 0, 1 << 30) != kFormat) {
    throw RecordingError(fmt::format("the recording's format is {}, this build reads {}",
                                     json["format"].get<long long>(), kFormat));
  }
  RecordingHeader header;
  header.version = HeaderString(json, "version", 64);
  header.commit = HeaderString(json, "commit", 64);
  header.assets = HeaderString(json, "assets", 64);
  header.mode = HeaderString(json, "mode", 16);
  if (header.mode != "driver" && header.mode != "autoplay" && header.mode != "run-level" &&
      header.mode != "window") {
    throw RecordingError(fmt::format(
        "the header's mode \"{}\" is not driver, autoplay, run-level or window", header.mode));
  }
  header.runLevel = static_cast<int>(HeaderInteger(json, "runLevel", 0, 9999));
  header.policy = HeaderString(json, "policy", 8);
  if (!header.policy.empty() && header.policy != "fit" && header.policy != "none") {
    throw RecordingError(
        fmt::format("the header's policy \"{}\" is not fit or none", header.policy));
  }
  header.autoplayLevels = static_cast<int>(HeaderInteger(json, "autoplayLevels", 0, 100000));
  // Zero passes the range check above because the other modes leave the level unset; only the mode
  // that uses it needs 1 or more. The same goes for autoplayLevels.
  if (header.mode == "run-level" && header.runLevel == 0) {
    throw RecordingError("a run-level recording needs a runLevel from 1");
  }
  if (header.mode == "autoplay" && header.autoplayLevels == 0) {
    throw RecordingError("an autoplay recording needs autoplayLevels from 1");
  }
  header.revive = HeaderFlag(json, "revive");
  header.claim = HeaderFlag(json, "claim");
  const Json& sdk = HeaderMember(json, "sdk");
  if (!sdk.is_array() || sdk.size() > 64)
    throw RecordingError("the header's \"sdk\" is not an array of at most 64 settings");
  for (const Json& setting : sdk) {
    if (!setting.is_string() || setting.get_ref<const std::string&>().size() > 256) {
      throw RecordingError("an sdk setting is not a string of at most 256 bytes");
    }
    header.sdk.push_back(setting.get<std::string>());
  }
  // Null means the run had no configuration, but the member itself must be there. An empty string
  // gives a value that is present and empty.
  if (!HeaderMember(json, "remoteConfig").is_null()) {
    header.remoteConfig = HeaderString(json, "remoteConfig", kMaxFileBytes);
  }
  header.seed = static_cast<std::uint32_t>(HeaderInteger(json, "seed", 0, UINT32_MAX));
  const Json& clock = HeaderMember(json, "clock");
  if (!clock.is_number() || !engine::DeviceClock::Within(clock.get<double>())) {
    throw RecordingError("the header's \"clock\" is not a moment from 1970 to 9999");
  }
  header.clock = clock.get<double>();
  const Json& screen = HeaderMember(json, "screen");
  // The order matters: the size is tested before the elements are indexed, and their type before
  // they are read as integers.
  if (!screen.is_array() || screen.size() != 2 || !screen[0].is_number_integer() ||
      !screen[1].is_number_integer() || screen[0].get<long long>() < 1 ||
      screen[0].get<long long>() > kMaxHeaderSide || screen[1].get<long long>() < 1 ||
      screen[1].get<long long>() > kMaxHeaderSide) {
    throw RecordingError("the header's \"screen\" is not [width, height] from 1 to 8192");
  }
  header.screen = {screen[0].get<int>(), screen[1].get<int>()};
  header.files = HeaderFiles(json);
  return header;
}

// The first pattern must match the whole path, so an empty path, a leading or doubled '/' and a
// fifth level fail. It lets dots through, so the second looks for a name that is just "." or "..":
// "a/../b" is refused, "a..b" passes.
bool RecordingHeader::SafePath(const std::string& path) {
  static const std::regex pattern(R"([A-Za-z0-9._-]{1,64}(/[A-Za-z0-9._-]{1,64}){0,3})");
  if (!std::regex_match(path, pattern)) return false;
  static const std::regex dotsOnly(R"((^|/)\.\.?(/|$))");
  return !std::regex_search(path, dotsOnly);
}
