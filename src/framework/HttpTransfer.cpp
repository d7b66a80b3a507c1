/*
 * Runs HTTP attempts on a shared curl multi handle without blocking. The constructor configures an
 * easy handle and attaches it; each PerformAll call then moves the attached transfers on, during
 * which curl calls OnBody and OnHeaderLine to collect the answer. Once curl reports an end,
 * PerformAll finds the owning object through the handle's private pointer and has Finish settle
 * the outcome. Failures found outside curl's reports go through Fail, which also releases the
 * handle.
 */
#include "framework/HttpTransfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace Brevon {

namespace {

constexpr long kMaxRedirects = 32;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

void InitialiseCurlOnce() {
  static const bool initialised [[maybe_unused]] = curl_global_init(CURL_GLOBAL_DEFAULT) == 0;
}

}  // namespace

HttpTransfer::Multi HttpTransfer::CreateMulti() {
  InitialiseCurlOnce();
  // The deleter runs when the last shared owner lets go. Each transfer holds a share until Abort,
  // so the multi handle outlasts the easy handles attached to it.
  return Multi(curl_multi_init(), [](CURLM* multi) { curl_multi_cleanup(multi); });
}

void HttpTransfer::PerformAll(CURLM* multi) {
  if (!multi) return;
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  // One pass can end several transfers, so the queue is drained. Removing a handle would
  // invalidate its message; Finish therefore leaves the handle attached.
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    HttpTransfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (transfer) transfer->Finish(message->data.result);
  }
}

HttpTransfer::HttpTransfer(Multi multi, const std::string& url,
                           const std::optional<std::string>& body, const Fields& fields,
                           size_t maxBodyBytes)
    : multi_(std::move(multi)), easy_(curl_easy_init()), body_(body), maxBodyBytes_(maxBodyBytes) {
  if (!multi_ || !easy_) {
    Fail("Could not create the HTTP transfer");
    return;
  }
  Configure(url, fields);
  if (curl_multi_add_handle(multi_.get(), easy_) != CURLM_OK) Fail("Could not start the transfer");
}

HttpTransfer::~HttpTransfer() {
  // The easy handle refers to the header list, so it must be gone before the list is freed.
  Abort();
  curl_slist_free_all(headerList_);
}

void HttpTransfer::Configure(const std::string& url, const Fields& fields) {
  curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
  // PerformAll and both callbacks get back to this object through raw pointers, so it must keep
  // its address while the handle lives.
  curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
  // Refuses a body whose announced length is over the cap; OnBody counts the bytes that really
  // arrive, for answers that announce none.
  curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeaderLine);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  if (body_) {
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    // curl does not copy these bytes, so they are taken from the member body_ and not from the
    // caller's string.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_->data());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_->size()));
    // No "Expect: 100-continue" round trip before large bodies.
    headerList_ = curl_slist_append(headerList_, "Expect:");
  }
  for (const auto& [name, value] : fields) {
    // "Name;" is curl's way of sending a header with an empty value.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    headerList_ = curl_slist_append(headerList_, line.c_str());
  }
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
}

// Detaches the easy handle before destroying it and gives up the multi handle last. A repeated
// call finds easy_ null and returns. It leaves done_ as it was.
void HttpTransfer::Abort() {
  if (!easy_) return;
  if (multi_) curl_multi_remove_handle(multi_.get(), easy_);
  curl_easy_cleanup(easy_);
  easy_ = nullptr;
  multi_.reset();
}

void HttpTransfer::TimeOut(int seconds) {
  // A transfer that has already ended keeps its result.
  if (done_) return;
  Abort();
  Fail("no answer within " + std::to_string(seconds) + " s");
}

float HttpTransfer::progress() const {
  if (done_) return 1;
  if (!easy_) return 0;
  curl_off_t received = 0;
  curl_off_t expected = -1;
  curl_easy_getinfo(easy_, CURLINFO_SIZE_DOWNLOAD_T, &received);
  curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  // Without a known, positive length no share can be computed, so progress stays 0 until the end.
  // With 300 of 1200 bytes it is 0.25.
  if (expected <= 0) return 0;
  return std::min(1.0f, static_cast<float>(received) / static_cast<float>(expected));
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  // text_ never outgrows the cap, so the subtraction cannot wrap. With a cap of 100 and 90 bytes
  // held, a chunk of 10 still fits and one of 11 is refused.
  if (size * count > transfer.maxBodyBytes_ - transfer.text_.size()) {
    // Taking less than was given stops the transfer with a write error.
    transfer.bodyTooLarge_ = true;
    return 0;
  }
  transfer.text_.append(data, size * count);
  return size * count;
}

size_t HttpTransfer::OnHeaderLine(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    // Every response of a redirect chain starts afresh.
    transfer.statusLine_ = Trimmed(line);
    transfer.responseHeaders_.clear();
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    // Names keep the case in which they arrived, and a repeated name keeps its last value. The
    // status line has no entry here.
    transfer.responseHeaders_[std::string(Trimmed(line.substr(0, colon)))] =
        Trimmed(line.substr(colon + 1));
  }
  return size * count;
}

// Reads the response code while the handle still exists. An answer of 400 or above sets error_ but
// not failed_, since the exchange itself succeeded.
void HttpTransfer::Finish(CURLcode result) {
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &responseCode_);
  failed_ = result != CURLE_OK;
  // Tested first because a refused chunk reaches this point as curl's general write error, which
  // would hide the real cause.
  if (bodyTooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
    error_ = fmt::format("The body is over its cap of {} bytes", maxBodyBytes_);
  } else if (failed_) {
    // curl may leave the buffer empty; the generic text for the result code then stands in.
    error_ = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(result);
  } else if (responseCode_ >= 400) {
    error_ = statusLine_;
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
