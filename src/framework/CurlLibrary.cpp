// libcurl, opened when the game first calls it: the functions of its API the HTTP client uses
// are defined here and forward to the shared library, loaded then. A run that never makes a
// request never loads libcurl and the two dozen libraries it needs.
#include <curl/curl.h>

#include <cstdarg>

#include "engine/platform/SharedLibrary.h"

namespace {

// The ABI version the headers describe.
constexpr const char* kLibrary = "libcurl.so.4";

using OpaqueFunction = void (*)();

// The addresses of the real functions, to be called only when loaded is true.
struct CurlLibrary {
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  // These two stay variadic, so a call through the pointer passes its last argument the way the
  // library's own variadic function reads it.
  CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_multi_init) multiInit = nullptr;
  decltype(&curl_multi_cleanup) multiCleanup = nullptr;
  decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
  decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
  decltype(&curl_multi_perform) multiPerform = nullptr;
  decltype(&curl_multi_info_read) multiInfoRead = nullptr;
  decltype(&curl_slist_append) slistAppend = nullptr;
  decltype(&curl_slist_free_all) slistFreeAll = nullptr;
  // Set once, in Open; one missing function is enough to leave it false.
  bool loaded = false;

  static CurlLibrary Open() {
    engine::SharedLibrary library(kLibrary, "[Http] libcurl could not be loaded; requests fail");
    CurlLibrary curl;
    // The chain stops at the first failure and leaves the later pointers null, which is why the
    // wrappers test loaded and not their own pointer. A function added to the struct needs its
    // Bind here, under its exact exported name.
    curl.loaded = library.loaded() && library.Bind(curl.globalInit, "curl_global_init") &&
                  library.Bind(curl.easyInit, "curl_easy_init") &&
                  library.Bind(curl.easyCleanup, "curl_easy_cleanup") &&
                  library.Bind(curl.easySetopt, "curl_easy_setopt") &&
                  library.Bind(curl.easyGetinfo, "curl_easy_getinfo") &&
                  library.Bind(curl.easyStrerror, "curl_easy_strerror") &&
                  library.Bind(curl.multiInit, "curl_multi_init") &&
                  library.Bind(curl.multiCleanup, "curl_multi_cleanup") &&
                  library.Bind(curl.multiAddHandle, "curl_multi_add_handle") &&
                  library.Bind(curl.multiRemoveHandle, "curl_multi_remove_handle") &&
                  library.Bind(curl.multiPerform, "curl_multi_perform") &&
                  library.Bind(curl.multiInfoRead, "curl_multi_info_read") &&
                  library.Bind(curl.slistAppend, "curl_slist_append") &&
                  library.Bind(curl.slistFreeAll, "curl_slist_free_all");
    return curl;
  }
};

// Loaded on first use, for the rest of the process.
const CurlLibrary& Curl() {
  // The language runs this initialiser once, even when several threads arrive together. A failed
  // load is kept as well and not tried again.
  static const CurlLibrary curl = CurlLibrary::Open();
  return curl;
}

}  // namespace

extern "C" {

// A missing library looks to the caller like an ordinary failed initialisation.
CURLcode curl_global_init(long flags) {
  return Curl().loaded ? Curl().globalInit(flags) : CURLE_FAILED_INIT;
}

// Null is also libcurl's own answer when it cannot make a handle, so one check by the caller
// covers both cases.
CURL* curl_easy_init() {
  return Curl().loaded ? Curl().easyInit() : nullptr;
}

// Without the library curl_easy_init gave out no handle, so there is nothing to release.
void curl_easy_cleanup(CURL* handle) {
  if (Curl().loaded) Curl().easyCleanup(handle);
}

// The one argument after the option has the type its number's range gives, as libcurl reads it.
CURLcode(curl_easy_setopt)(CURL* handle, CURLoption option, ...) {
  if (!Curl().loaded) return CURLE_FAILED_INIT;
  va_list arguments;
  va_start(arguments, option);
  CURLcode result;
  // Option numbers are grouped by argument type in steps of 10000, so the tests must stay in
  // ascending order. CURLOPT_URL is 10002: not below 10000, but below 20000, so its argument is
  // read as a pointer. Reading a variadic argument as the wrong type is undefined behaviour, hence
  // a branch for each type.
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    result = Curl().easySetopt(handle, option, va_arg(arguments, long));
  } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
    result = Curl().easySetopt(handle, option, va_arg(arguments, void*));
  } else if (option < CURLOPTTYPE_OFF_T) {
    // The neutral function type only carries the address; libcurl turns it back into the callback
    // type that belongs to the option.
    result = Curl().easySetopt(handle, option, va_arg(arguments, OpaqueFunction));
  } else if (option < CURLOPTTYPE_BLOB) {
    result = Curl().easySetopt(handle, option, va_arg(arguments, curl_off_t));
  } else {
    result = Curl().easySetopt(handle, option, va_arg(arguments, void*));
  }
  // Must run on every path that passed va_start, so the branches store their result and do not
  // return it.
  va_end(arguments);
  return result;
}

// Every piece of information is written through the one pointer after it.
CURLcode(curl_easy_getinfo)(CURL* handle, CURLINFO info, ...) {
  if (!Curl().loaded) return CURLE_FAILED_INIT;
  va_list arguments;
  va_start(arguments, info);
  // The target may be a long, a double or a char pointer depending on the info asked for. Only the
  // address is forwarded, so its type does not matter here.
  void* destination = va_arg(arguments, void*);
  va_end(arguments);
  return Curl().easyGetinfo(handle, info, destination);
}

// The fallback text keeps the CURLE_FAILED_INIT results of these wrappers printable.
const char* curl_easy_strerror(CURLcode code) {
  return Curl().loaded ? Curl().easyStrerror(code) : "libcurl is not available";
}

CURLM* curl_multi_init() {
  return Curl().loaded ? Curl().multiInit() : nullptr;
}

// No multi handle can have been made without the library, so whatever is passed counts as a bad
// one.
CURLMcode curl_multi_cleanup(CURLM* multi) {
  return Curl().loaded ? Curl().multiCleanup(multi) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* handle) {
  return Curl().loaded ? Curl().multiAddHandle(multi, handle) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* handle) {
  return Curl().loaded ? Curl().multiRemoveHandle(multi, handle) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
  // The count is zeroed so that a caller looping until nothing runs comes to an end and does not
  // read an unset value.
  if (!Curl().loaded) {
    *running = 0;
    return CURLM_BAD_HANDLE;
  }
  return Curl().multiPerform(multi, running);
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* queued) {
  // Null with zero queued is how libcurl says that no message is left, so a loop draining messages
  // stops at once.
  if (!Curl().loaded) {
    *queued = 0;
    return nullptr;
  }
  return Curl().multiInfoRead(multi, queued);
}

// Null means failure, as in libcurl itself. The list passed in is not freed, so a caller should
// keep its old pointer until it has checked the result.
curl_slist* curl_slist_append(curl_slist* list, const char* text) {
  return Curl().loaded ? Curl().slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
  if (Curl().loaded) Curl().slistFreeAll(list);
}

}  // extern "C"
