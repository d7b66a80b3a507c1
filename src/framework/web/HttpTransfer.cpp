// HttpTransfer in the browser: the page's fetch (emscripten_fetch) in place of libcurl. The
// browser follows redirects and keeps its own time-outs; the answer arrives between frames.
#include "framework/HttpTransfer.h"

#include <emscripten/fetch.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace Brevon {

// The fetch in flight and its transfer. A transfer that ends first leaves it behind: the
// browser's last callback frees both, so no callback ever reaches a gone transfer.
struct HttpTransfer::Fetch {
  // Null once the transfer has ended first; both callbacks test it before calling Finish.
  HttpTransfer* owner = nullptr;
  emscripten_fetch_t* handle = nullptr;
  // Owns the text that the headers array points into, so it must stay unchanged once those
  // pointers are taken.
  std::vector<std::string> headerStrings;
  // Names and values in turn, closed by a null pointer, as emscripten_fetch expects them.
  std::vector<const char*> headers;
  // A copy of the request body, because the fetch reads it in place and may outlive the transfer
  // that asked for it.
  std::string body;
};

namespace {

// Returns a view into `text`, so it lives no longer than that text; "  a b\r" gives "a b", and all
// blanks give an empty view.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

HttpTransfer::Multi HttpTransfer::CreateMulti() {
  return {};
}

// Nothing to drive here: the browser runs the fetch and calls back by itself.
void HttpTransfer::PerformAll(CURLM* /*multi*/) {}

HttpTransfer::HttpTransfer(Multi multi, const std::string& url,
                           const std::optional<std::string>& body, const Fields& fields,
                           size_t maxBodyBytes)
    : multi_(std::move(multi)), body_(body), maxBodyBytes_(maxBodyBytes) {
  // The test is case-sensitive. A refused address ends the transfer as failed before any Fetch
  // exists.
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    Fail("Only http and https addresses are fetched: " + url);
    return;
  }
  Configure(url, fields);
}

HttpTransfer::~HttpTransfer() {
  Abort();
}

void HttpTransfer::Configure(const std::string& url, const Fields& fields) {
  fetch_ = new Fetch{this};
  for (const auto& [name, value] : fields) {
    fetch_->headerStrings.push_back(name);
    fetch_->headerStrings.push_back(value);
  }
  // Pointers are taken only after every string is stored, since a growing vector would move the
  // strings and leave earlier pointers dangling.
  for (const std::string& text : fetch_->headerStrings) fetch_->headers.push_back(text.c_str());
  fetch_->headers.push_back(nullptr);
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, body_ ? "POST" : "GET");
  // Keeps the whole answer in memory, where Finish reads it from handle->data.
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.requestHeaders = fetch_->headers.data();
  // A body that is present but empty still makes the request a POST.
  if (body_) {
    fetch_->body = *body_;
    attributes.requestData = fetch_->body.data();
    attributes.requestDataSize = fetch_->body.size();
  }
  attributes.userData = fetch_;
  // Finish runs before the close because it reads status, headers and data from the handle.
  attributes.onsuccess = [](emscripten_fetch_t* handle) {
    auto* fetch = static_cast<Fetch*>(handle->userData);
    if (fetch->owner) fetch->owner->Finish(CURLE_OK);
    emscripten_fetch_close(handle);
    delete fetch;
  };
  // Also reached for HTTP error statuses such as 404, so Finish looks at the handle's status
  // before deciding that no answer came.
  attributes.onerror = [](emscripten_fetch_t* handle) {
    auto* fetch = static_cast<Fetch*>(handle->userData);
    if (fetch->owner) fetch->owner->Finish(CURLE_COULDNT_CONNECT);
    emscripten_fetch_close(handle);
    delete fetch;
  };
  fetch_->handle = emscripten_fetch(&attributes, url.c_str());
}

// Does nothing without an attached fetch, so the destructor can call it after Finish or a refused
// address as well.
void HttpTransfer::Abort() {
  if (!fetch_) return;
  // The fetch goes on until the browser ends it; its callbacks then only free it.
  fetch_->owner = nullptr;
  fetch_ = nullptr;
}

// A finished transfer gives 1 even when it failed, and an unknown total size gives 0; 250 bytes of
// 1000 give 0.25.
float HttpTransfer::progress() const {
  if (done_) return 1;
  if (!fetch_ || !fetch_->handle || fetch_->handle->totalBytes == 0) return 0;
  return std::min(1.0f, static_cast<float>(fetch_->handle->dataOffset + fetch_->handle->numBytes) /
                            static_cast<float>(fetch_->handle->totalBytes));
}

void HttpTransfer::TimeOut(int seconds) {
  if (done_) return;
  Fail("no answer within " + std::to_string(seconds) + " s");
}

// Called only from the fetch callbacks, which still own the handle and free it afterwards;
// clearing fetch_ keeps a later Abort away from it.
void HttpTransfer::Finish(CURLcode result) {
  emscripten_fetch_t* handle = fetch_->handle;
  fetch_ = nullptr;
  responseCode_ = result == CURLE_OK || handle->status > 0 ? handle->status : 0;
  // One character more than the length, for the terminating zero that the call writes.
  std::string headers(emscripten_fetch_get_response_headers_length(handle) + 1, '\0');
  emscripten_fetch_get_response_headers(handle, headers.data(), headers.size());
  for (size_t start = 0; start < headers.size();) {
    const size_t end = std::min(headers.find('\n', start), headers.size());
    const std::string_view line = std::string_view(headers).substr(start, end - start);
    // Lines without a colon are skipped. Only the first colon splits, so "X-Time: 10:20" gives the
    // value "10:20"; a repeated name keeps its last value.
    if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      responseHeaders_[std::string(Trimmed(line.substr(0, colon)))] =
          Trimmed(line.substr(colon + 1));
    }
    start = end + 1;
  }
  // Checked before the status, so a body over the cap fails the transfer whatever the server
  // answered, and text_ is left alone.
  if (handle->numBytes > maxBodyBytes_) {
    failed_ = true;
    error_ = fmt::format("The body is over its cap of {} bytes", maxBodyBytes_);
  } else if (result != CURLE_OK && responseCode_ == 0) {
    failed_ = true;
    error_ = "The request got no answer (the browser's fetch failed)";
  } else {
    // An answer with an error status keeps its body and sets error_, but does not set failed_:
    // that flag is for transfers without a usable answer.
    text_.assign(handle->data, handle->numBytes);
    if (responseCode_ >= 400) error_ = fmt::format("HTTP {} {}", responseCode_, handle->statusText);
  }
  done_ = true;
}

void HttpTransfer::Fail(std::string error) {
  error_ = std::move(error);
  done_ = true;
  failed_ = true;
  Abort();
}

}  // namespace Brevon
