/*
 * Carries out HTTP text requests as coroutines on one hidden component, created at first use. A
 * request is first listed in the shared state, then put into running_ while its routine sends,
 * polls once a frame and retries. Update moves the network transfers on, and the routine only
 * watches them. Being in running_ is what entitles a request to an outcome: whichever of success,
 * last failure, cancelling or shutdown takes it out first reports the result, and later attempts
 * to end it do nothing.
 */
#include "framework/Http.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "framework/CommonEx.h"

namespace Brevon {

// Held outside the component because Start lists a request here before the component need exist.
Http::State& Http::state() {
  return engine::App::Get().Module<State>();
}

namespace {

// Parts of header names that carry credentials: Authorization, Cookie, X-Api-Key,
// X-Auth-Token, Client-Secret, X-Session-Id...
constexpr std::array<std::string_view, 9> kCredentialParts = {
    "auth", "cookie", "key", "token", "secret", "passw", "session", "signature", "credential"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can have for bytes above 0x7f.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool SameName(std::string_view a, std::string_view b) {
  return Lower(a) == Lower(b);
}

// Matches anywhere in the name, so "X-Api-Key" is caught by "key". Harmless names such as
// "Keyboard-Layout" are masked as well, which costs only some log detail.
bool IsCredential(std::string_view name) {
  const std::string lower = Lower(name);
  return std::any_of(kCredentialParts.begin(), kCredentialParts.end(),
                     [&lower](std::string_view part) { return lower.find(part) != lower.npos; });
}

// The text with its control characters written as escapes, so that no line of it is forged.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\r') {
      escaped += "\\r";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      // A tab becomes \x09. Bytes from 0x80 up pass unchanged, keeping UTF-8 text readable;
      // without the cast in the condition a signed char would make them negative and thus "below
      // 0x20".
      escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// The start of a body for the log, with the size of what is left out.
std::string Prefix(std::string_view text) {
  if (text.size() <= Http::kLoggedBodyPrefix) return std::string(text);
  return fmt::format("{}... ({} bytes in all)", text.substr(0, Http::kLoggedBodyPrefix),
                     text.size());
}

// False for a name or value that would end its header line early or start another one.
bool IsSafeField(std::string_view name, std::string_view value) {
  // The explicit length of 3 keeps the NUL in the set; built from the literal alone, the view
  // would stop before it.
  constexpr std::string_view kLineBreaks("\r\n\0", 3);
  // Colons and blanks are refused in names only, since a value such as a URL may hold them. An
  // empty value passes, an empty name does not.
  return !name.empty() && name.find_first_of(": \t") == std::string_view::npos &&
         name.find_first_of(kLineBreaks) == std::string_view::npos &&
         value.find_first_of(kLineBreaks) == std::string_view::npos;
}

// Only code 200 counts, so an answer of 201 or 204 fails the attempt and leads to a retry while
// efforts remain.
bool Succeeded(const HttpTransfer& transfer) {
  return transfer.done() && !transfer.failed() && transfer.responseCode() == 200;
}

// Presence decides, not content: an empty but set postData still reads "POST".
const char* Method(const Http::Request& request) {
  return request.postData ? "POST" : "GET";
}

}  // namespace

Http* Http::Instance() {
  if (!state().instance) {
    auto* object = engine::GameObject::Create("Http");
    object->hideFlags = engine::HideFlags::HideInHierarchy;
    engine::App::Get().DontDestroyOnLoad(object);
    state().instance = object->AddComponent<Http>();
  }
  return state().instance.get();
}

// The other overloads that take a URL end here. The returned request is the handle for Cancel and
// for reading the status. onCompleted may already have run by then, as it does when efforts is
// below 1.
std::shared_ptr<Http::Request> Http::DownloadText(std::string url,
                                                  std::optional<std::string> postdata,
                                                  std::optional<Header> header,
                                                  Completion onCompleted, Progress onProgress,
                                                  int timeout, int efforts) {
  auto request = std::make_shared<Request>();
  request->timeout = timeout;
  request->efforts = efforts;
  request->url = std::move(url);
  request->postData = std::move(postdata);
  request->header = std::move(header);
  request->onCompleted = std::move(onCompleted);
  request->onProgress = std::move(onProgress);
  return Start(std::move(request));
}

std::shared_ptr<Http::Request> Http::DownloadText(std::string url,
                                                  std::optional<std::string> postdata,
                                                  std::optional<Header> header,
                                                  TextCompletion onCompleted, Progress onProgress,
                                                  int timeout, int efforts) {
  return DownloadText(std::move(url), std::move(postdata), std::move(header),
                      TextOnly(std::move(onCompleted)), std::move(onProgress), timeout, efforts);
}

// TextOnly turns the callback into a Completion, so this call resolves to the overload taking one
// instead of wrapping it twice.
std::shared_ptr<Http::Request> Http::DownloadText(std::string url, TextCompletion onCompleted,
                                                  int timeout, int efforts) {
  return DownloadText(std::move(url), std::nullopt, std::nullopt, TextOnly(std::move(onCompleted)),
                      Progress{}, timeout, efforts);
}

std::shared_ptr<Http::Request> Http::DownloadText(std::string url,
                                                  std::optional<std::string> postdata,
                                                  TextCompletion onCompleted, int timeout,
                                                  int efforts) {
  return DownloadText(std::move(url), std::move(postdata), std::nullopt,
                      TextOnly(std::move(onCompleted)), Progress{}, timeout, efforts);
}

void Http::DownloadText(std::shared_ptr<Request> request) {
  if (!request) return;
  // Must come before the refusals below, because End ignores a request that is not in running_ and
  // the caller would then never hear of it.
  running_.push_back(request);
  if (!accepting_) {
    engine::Log::Warning("[Http] The client is going away; not fetching " + request->url);
    End(std::move(request), Status::NetworkError, std::nullopt);
  } else if (request->efforts < 1) {
    engine::Log::Warning("[Http] No attempt allowed; not fetching " + request->url);
    End(std::move(request), Status::NetworkError, std::nullopt);
  } else {
    StartRoutine(Run(std::move(request)));
  }
}

// Reads the instance directly so that cancelling never creates a client. The completion callback
// runs within this call; the routine is not stopped here but leaves at its next IsRunning check.
void Http::Cancel(const std::shared_ptr<Request>& request) {
  Http* client = state().instance.get();
  if (!client || !request || !client->IsRunning(request)) return;
  engine::Log::Warning("[Http] Cancelled " + request->url);
  client->End(request, Status::NetworkError, std::nullopt);
}

bool Http::IsRunning(const std::shared_ptr<Request>& request) const {
  return std::find(running_.begin(), running_.end(), request) != running_.end();
}

void Http::OnEnable() {
  accepting_ = true;
}

void Http::Update() {
  if (!running_.empty()) HttpTransfer::PerformAll(multi_.get());
}

// The order matters. Refusing comes first, so a request started from a completion callback below
// ends at once instead of starting a routine. The list is moved out before the loop because
// callbacks may change running_. Complete is called directly, as End would find running_ empty and
// do nothing.
void Http::OnDisable() {
  accepting_ = false;
  StopAllRoutines();
  const auto abandoned = std::exchange(running_, {});
  for (const auto& request : abandoned) {
    engine::Log::Warning("[Http] The client is going away; abandoned " + request->url);
    Complete(*request, Status::NetworkError, std::nullopt);
  }
}

std::shared_ptr<Http::Request> Http::Start(std::shared_ptr<Request> request) {
  state().requests.push_back(request);
  if (engine::App::Exists()) {
    Instance()->DownloadText(request);
  } else {
    engine::Log::Error("[Http] No engine is running; not fetching " + request->url);
    Complete(*request, Status::NetworkError, std::nullopt);
  }
  return request;
}

// An empty callback stays empty so that the check in Complete skips it; a wrapper around it would
// look callable and then call nothing.
Http::Completion Http::TextOnly(TextCompletion onCompleted) {
  if (!onCompleted) return {};
  return [onCompleted = std::move(onCompleted)](Status, std::optional<std::string> text) {
    onCompleted(std::move(text));
  };
}

// Takes the request off the list and sets its status before the callback, which therefore sees the
// final state. Erasing may drop an owner, so callers must hold their own shared pointer
// throughout.
void Http::Complete(Request& request, Status status, std::optional<std::string> text) {
  std::erase_if(state().requests,
                [&request](const auto& listed) { return listed.get() == &request; });
  request.status = status;
  if (request.onCompleted) engine::Guarded([&] { request.onCompleted(status, std::move(text)); });
}

// Erasing before completing gives one outcome per run: a Cancel from inside the callback finds
// nothing left to end. The by-value pointer keeps the request alive meanwhile.
void Http::End(std::shared_ptr<Request> request, Status status, std::optional<std::string> text) {
  if (std::erase(running_, request) == 0) return;
  Complete(*request, status, std::move(text));
}

engine::Routine Http::Run(std::shared_ptr<Request> request) {
  // The delay falls between attempts only: efforts of 3 means up to three sends and two waits.
  for (int attempt = 1; attempt <= request->efforts; ++attempt) {
    if (attempt > 1) co_await engine::Wait::Seconds(kRetryDelaySeconds);
    const auto transfer = Send(*request);
    // Unscaled: a server is given up on while the game stands still (time scale 0) as well.
    const double start = engine::Time::unscaledTime();
    while (!transfer->done()) {
      if (!IsRunning(request)) co_return;  // cancelled; the transfer goes with the routine
      if (request->onProgress) engine::Guarded([&] { request->onProgress(transfer->progress()); });
      // The limit applies to each attempt, as start is taken anew every time: a timeout of 10 with
      // 3 efforts can last about 30 seconds plus the delays. Zero or less means no limit.
      if (request->timeout > 0 && engine::Time::unscaledTime() - start > request->timeout) {
        transfer->TimeOut(request->timeout);
        break;
      }
      co_await engine::Wait::NextFrame();
    }
    // A timed-out attempt is given up on the network too, so no late answer arrives.
    transfer->Abort();
    LogAnswer(*request, *transfer);
    if (Succeeded(*transfer)) {
      End(request, Status::Done, CommonEx::GetWithoutBOM(transfer->text()));
      co_return;
    }
    // Client errors such as 404 count as ServerError too and are retried like the rest. Each
    // failure overwrites the status, so the last attempt decides: 503 followed by 204 ends as
    // NetworkError.
    request->status = transfer->done() && transfer->responseCode() >= 400 ? Status::ServerError
                                                                          : Status::NetworkError;
  }
  End(request, request->status, std::nullopt);
}

std::unique_ptr<HttpTransfer> Http::Send(Request& request) {
  std::string line = fmt::format("\n{} {}", Method(request), request.url);
  if (request.header) line += "\nHeader: " + HeaderText(*request.header);
  if (request.postData) line += "\nPostData:" + Prefix(*request.postData);
  engine::Log::Info(line + "\n");
  request.status = Status::Downloading;
  // The body is the text's UTF-8 bytes, without a byte-order mark.
  std::optional<std::string> body;
  if (request.postData) body = CommonEx::GetWithoutBOM(*request.postData);
  // Made with the first transfer, so that libcurl is loaded only when a request is made.
  if (!multi_) multi_ = HttpTransfer::CreateMulti();
  // Every transfer joins the same multi handle, which is how the single PerformAll call in Update
  // drives them all.
  return std::make_unique<HttpTransfer>(multi_, request.url, body, RequestFields(request),
                                        request.maxBodyBytes);
}

// The defaults go in first so that the caller's headers can replace them. Names compare without
// regard to case: "accept" with "text/plain" changes the value of "Accept" rather than adding a
// second field.
HttpTransfer::Fields Http::RequestFields(const Request& request) {
  HttpTransfer::Fields fields;
  if (request.postData) fields.emplace_back("Content-Type", "application/json");
  fields.emplace_back("Accept", "*/*");
  fields.emplace_back("Cache-Control", "no-cache, no-store, must-revalidate");
  if (!request.header) return fields;
  for (const auto& entry : *request.header) {
    // Plain references: clang 14 cannot capture structured bindings.
    const std::string& name = entry.first;
    const std::string& value = entry.second;
    if (!IsSafeField(name, value)) {
      engine::Log::Warning("[Http] Header with an invalid name or value dropped from " +
                           request.url);
      continue;
    }
    const auto same = std::find_if(fields.begin(), fields.end(), [&name](const auto& field) {
      return SameName(field.first, name);
    });
    if (same != fields.end()) {
      same->second = value;
    } else {
      fields.emplace_back(name, value);
    }
  }
  return fields;
}

std::string Http::HeaderText(const Header& header) {
  std::string text = "{";
  for (const auto& [name, value] : header) {
    std::string entry = fmt::format("{{Key[{}] Value[{}]}}", Escaped(name),
                                    IsCredential(name) ? "***" : Escaped(value));
    // Long entries start on a line of their own; the length is taken after escaping and masking.
    if (entry.size() > 100) entry.insert(0, "\n");
    if (text.size() > 1) text += ' ';
    text += entry;
  }
  return text + "}";
}

void Http::LogAnswer(const Request& request, const HttpTransfer& transfer) {
  const std::string& error = transfer.error();
  const std::string line = fmt::format(
      "\nDownloaded {} Bytes from {} {}\nHeader: {}\nError: {}\n{}\n", transfer.text().size(),
      Method(request), request.url, HeaderText(transfer.responseHeaders()),
      error.empty() ? "No error" : error, Prefix(transfer.text()));
  // The level follows the same test as the retry decision, so an answer other than 200 is a
  // warning even when the transfer has no error text.
  if (Succeeded(transfer)) {
    engine::Log::Info(line);
  } else {
    engine::Log::Warning(line);
  }
}

}  // namespace Brevon
