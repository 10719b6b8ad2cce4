#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/WebResponse.h"

namespace services {

// Carries out GET requests for the web request service. The service calls it on
// the main loop only: Start and Cancel as requests come and go, Poll once a frame.
class WebTransport {
 public:
  struct Completion {
    uint64_t id = 0;
    WebResponse response;
  };

  virtual ~WebTransport() = default;

  // Begins a GET of `url` under the service's `id`. A time-out of 0 or less
  // means none. Throws when the transfer cannot even be set up.
  virtual void Start(uint64_t id, const std::string& url, double timeoutSeconds) = 0;
  // Drops a transfer under way; its completion is never reported.
  virtual void Cancel(uint64_t id) = 0;
  // Moves transfers on without blocking and hands over those that ended since
  // the last call, each once.
  virtual std::vector<Completion> Poll() = 0;
};

}  // namespace services
