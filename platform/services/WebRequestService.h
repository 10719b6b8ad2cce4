#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/services/WebRequest.h"
#include "platform/services/WebTransport.h"

namespace services {

// The runtime's web requests: one per runtime, polled once a frame in the input
// phase, so that results appear at a frame boundary and routines waiting for them
// resume in the routine phase of the same frame. It uses the libcurl transport
// unless another is installed (tests install the fake one).
class WebRequestService {
 public:
  WebRequestService();
  ~WebRequestService();
  WebRequestService(const WebRequestService&) = delete;
  WebRequestService& operator=(const WebRequestService&) = delete;

  // The current runtime's service, made on first use.
  static WebRequestService& Current();

  // Requests still under way on the old transport end at once with an error.
  void set_transport(std::unique_ptr<WebTransport> transport);
  // The installed transport; the libcurl one when none was installed.
  WebTransport& transport();

  std::shared_ptr<WebRequest::State> Start(std::string url, double timeoutSeconds);
  // Once a frame: hands over finished transfers and cancels the ones nobody holds.
  void Poll();

 private:
  void Finish(WebRequest::State& state, WebResponse response);

  std::unique_ptr<WebTransport> transport_;
  std::unordered_map<uint64_t, std::weak_ptr<WebRequest::State>> pending_;
  uint64_t nextId_ = 1;
};

}  // namespace services
