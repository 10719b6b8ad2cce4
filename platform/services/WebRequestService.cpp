/*
 * Matches requests with the transport's completions by id. Start gives the caller the shared State
 * and keeps only a weak pointer in pending_, so a request lives as long as someone outside holds
 * it. Poll passes finished responses through Finish and then cancels transfers whose State has
 * gone.
 */
#include "platform/services/WebRequestService.h"

#include <utility>
#include <vector>

#include "platform/engine/core/Runtime.h"
#include "platform/services/CurlWebTransport.h"

namespace services {

WebRequestService::WebRequestService() {
  engine::Runtime::Current().inputHandlers().push_back(
      [] { engine::Runtime::Current().Service<WebRequestService>().Poll(); });
}

WebRequestService::~WebRequestService() = default;

WebRequestService& WebRequestService::Current() {
  return engine::Runtime::Current().Service<WebRequestService>();
}

void WebRequestService::set_transport(std::unique_ptr<WebTransport> transport) {
  // The old transport's ids mean nothing to the new one.
  auto orphans = std::exchange(pending_, {});
  for (auto& [id, weak] : orphans) {
    if (auto state = weak.lock()) {
      WebResponse cancelled;
      cancelled.error = "The request was cancelled.";
      Finish(*state, std::move(cancelled));
    }
  }
  transport_ = std::move(transport);
}

WebTransport& WebRequestService::transport() {
  // Made on first need, so installing another transport before the first request means libcurl is
  // never set up here.
  if (!transport_) transport_ = std::make_unique<CurlWebTransport>();
  return *transport_;
}

std::shared_ptr<WebRequest::State> WebRequestService::Start(std::string url,
                                                            double timeoutSeconds) {
  auto state = std::make_shared<WebRequest::State>();
  state->id = nextId_++;
  state->url = std::move(url);
  // Comes before the entry in pending_, so a transport that throws leaves nothing behind except a
  // used id.
  transport().Start(state->id, state->url, timeoutSeconds);
  pending_.emplace(state->id, state);
  return state;
}

void WebRequestService::Poll() {
  if (!transport_) return;
  for (WebTransport::Completion& completion : transport_->Poll()) {
    auto it = pending_.find(completion.id);
    if (it == pending_.end()) continue;
    // Locking fails when the last holder has let go; the response is then dropped.
    std::shared_ptr<WebRequest::State> state = it->second.lock();
    pending_.erase(it);
    if (state) Finish(*state, std::move(completion.response));
  }
  // Collected first, because erasing from the map while looping over it would invalidate the
  // loop's iterator.
  std::vector<uint64_t> abandoned;
  for (const auto& [id, weak] : pending_) {
    if (weak.expired()) abandoned.push_back(id);
  }
  for (uint64_t id : abandoned) {
    pending_.erase(id);
    transport_->Cancel(id);
  }
}

// An error from the transport is kept, even beside status 200. Otherwise 204 passes, while 404
// sets "HTTP status 404" and leaves the text and headers readable.
void WebRequestService::Finish(WebRequest::State& state, WebResponse response) {
  // One rule for every transport: only a 2xx answer is a success.
  if (response.error.empty()) {
    if (response.status == 0) {
      response.error = "No answer.";
    } else if (response.status < 200 || response.status > 299) {
      response.error = "HTTP status " + std::to_string(response.status);
    }
  }
  state.response = std::move(response);
  state.done = true;
}

}  // namespace services
