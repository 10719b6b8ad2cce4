#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/OrderedMap.h"
#include "platform/engine/core/Routine.h"
#include "platform/services/WebResponse.h"

namespace services {

// A GET of one address on the current runtime's web request service. It starts
// when made; its result turns up only between frames (in the frame's input
// phase), never in the middle of one, so game code reads it on the main loop.
//
// Copies share one transfer. Once the last copy is gone, a transfer still under
// way is cancelled.
class WebRequest {
 public:
  // What the service fills in; shared with the waits that watch it.
  struct State {
    uint64_t id = 0;
    std::string url;
    WebResponse response;
    bool done = false;
  };

  // A time-out of 0 or less means none. Throws when the transfer cannot be set up.
  explicit WebRequest(std::string url, double timeoutSeconds = 0.0);

  const std::string& url() const { return state_->url; }
  bool isDone() const { return state_->done; }

  // The result, valid once done: until then a status of 0 and nothing else.
  int32_t status() const { return state_->response.status; }
  const std::string& text() const { return state_->response.text; }
  const base::OrderedMap<std::string, std::string>& headers() const {
    return state_->response.headers;
  }
  const std::string& error() const { return state_->response.error; }
  const WebResponse& response() const { return state_->response; }

  // `co_await request.Wait()` inside a routine resumes once the request is done.
  engine::WaitUntil Wait() const;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace services
