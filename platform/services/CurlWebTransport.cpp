/*
 * Runs GET requests on one libcurl multi handle that moves only when Poll is called. Start builds
 * a Transfer, points libcurl's callbacks at it and stores it in transfers_ by id. While Poll
 * drives the set, the callbacks fill in that Transfer's response, and Poll then hands the finished
 * ones back as completions. An easy handle is taken out of the multi handle before its Transfer is
 * destroyed, here as in Cancel and the destructor.
 */
#include "platform/services/CurlWebTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace services {

namespace {

CURLM* Multi(void* multi) {
  return static_cast<CURLM*>(multi);
}

// call_once counts a throwing run as not done, so a failed initialisation is tried again by the
// next transport made.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      throw std::runtime_error("libcurl could not be initialised");
    }
  });
}

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The prefix must be given in lower case, since only the text's characters are lowered before
// comparing.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

// libcurl holds this object's raw address for its callbacks, error buffer and private pointer, so
// it lives on the heap and must not move while its handle exists.
struct CurlWebTransport::Transfer {
  uint64_t id = 0;
  CURL* easy = nullptr;
  WebResponse response;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
  }

  // The body arrives in pieces, hence the append. Returning anything but the full byte count would
  // make libcurl abort the transfer.
  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    static_cast<Transfer*>(self)->response.text.append(data, size * count);
    return size * count;
  }

  // Called once per header line, for every answer on the way (redirects, 100
  // Continue): each status line starts the headers afresh, so the final
  // answer's are what is left.
  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    const size_t length = size * count;
    auto& headers = static_cast<Transfer*>(self)->response.headers;
    const std::string_view line(data, length);
    if (StartsWithNoCase(line, "http/")) {
      headers.clear();
      return length;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return length;
    std::string name(Trim(line.substr(0, colon)));
    if (name.empty()) return length;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string value(Trim(line.substr(colon + 1)));
    // "Set-Cookie: a=1" followed by "set-cookie: b=2" leaves one entry, SET-COOKIE, holding "a=1,
    // b=2".
    auto [entry, added] = headers.try_emplace(name, value);
    if (!added) entry->second += ", " + value;
    return length;
  }
};

CurlWebTransport::CurlWebTransport() {
  InitCurlOnce();
  multi_ = curl_multi_init();
  if (multi_ == nullptr) throw std::runtime_error("libcurl could not make a transfer set");
}

CurlWebTransport::~CurlWebTransport() {
  // Order matters: handles leave the set, clear() then cleans them up through ~Transfer, and the
  // multi handle goes last.
  for (auto& [id, transfer] : transfers_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
  transfers_.clear();
  curl_multi_cleanup(Multi(multi_));
}

void CurlWebTransport::Start(uint64_t id, const std::string& url, double timeoutSeconds) {
  // Until the last line the unique_ptr is the sole owner, so a throw on the way frees the easy
  // handle and leaves transfers_ untouched.
  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->easy = curl_easy_init();
  if (transfer->easy == nullptr) throw std::runtime_error("libcurl could not make a transfer");
  CURL* easy = transfer->easy;
  const bool secure = StartsWithNoCase(url, "https:");
  bool ok = true;
  // Keeps the first failure: once ok is false, later successes cannot turn it back, and one check
  // after the last option covers them all.
  const auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
  set(curl_easy_setopt(easy, CURLOPT_URL, url.c_str()));
  set(curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L));
  set(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
  // A secure request that could be sent on to a plain address would be no more
  // trustworthy than a plain one.
  set(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https"));
  set(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L));
  set(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L));
  set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
  set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
  set(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
  if (timeoutSeconds > 0.0) {
    // libcurl reads 0 as no time-out, so a tiny positive value is raised to 1 ms: 0.0004 s rounds
    // to 0 and becomes 1, while 2.5 s gives 2500.
    const long milliseconds = std::max(1L, std::lround(timeoutSeconds * 1000.0));
    set(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds));
  }
  set(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody));
  set(curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get()));
  set(curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader));
  set(curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get()));
  set(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer));
  set(curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get()));
  if (!ok) throw std::runtime_error("libcurl refused the transfer's options");
  if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
    throw std::runtime_error("libcurl could not queue the transfer");
  }
  // Moving the unique_ptr leaves the Transfer at the same address, so the pointers given to
  // libcurl stay valid.
  transfers_[id] = std::move(transfer);
}

// An id that is unknown or has already completed is ignored.
void CurlWebTransport::Cancel(uint64_t id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(Multi(multi_), it->second->easy);
  transfers_.erase(it);
}

std::vector<WebTransport::Completion> CurlWebTransport::Poll() {
  std::vector<Completion> done;
  if (transfers_.empty()) return done;
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* privateData = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
    auto* transfer = static_cast<Transfer*>(privateData);
    // Copied now because the message may not be read once its handle has been removed from the
    // set.
    const CURLcode result = message->data.result;
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    Completion completion;
    completion.id = transfer->id;
    completion.response = std::move(transfer->response);
    completion.response.status = static_cast<int32_t>(status);
    // A transfer can fail after its headers came in, for example by timing out halfway through the
    // body: the completion then carries status 200 and the partial text along with an error. A 404
    // is no failure here, as libcurl still reports CURLE_OK for it.
    if (result != CURLE_OK) {
      completion.response.error =
          transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer : curl_easy_strerror(result);
    }
    done.push_back(std::move(completion));
    curl_multi_remove_handle(Multi(multi_), transfer->easy);
    transfers_.erase(transfer->id);
  }
  return done;
}

// Only waits; the transfers move on at the next Poll. A negative time is taken as 0, which returns
// at once.
void CurlWebTransport::WaitForActivity(int32_t milliseconds) {
  curl_multi_poll(Multi(multi_), nullptr, 0, std::max(0, milliseconds), nullptr);
}

}  // namespace services
