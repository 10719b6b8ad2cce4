#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/services/WebTransport.h"

namespace services {

// The real transport: libcurl's multi interface, moved on from the frame loop
// (no threads of its own). Certificates and host names are always verified,
// redirects are followed (never from a secure address to a plain one), and only
// http and https are spoken.
class CurlWebTransport final : public WebTransport {
 public:
  CurlWebTransport();
  ~CurlWebTransport() override;
  CurlWebTransport(const CurlWebTransport&) = delete;
  CurlWebTransport& operator=(const CurlWebTransport&) = delete;

  void Start(uint64_t id, const std::string& url, double timeoutSeconds) override;
  void Cancel(uint64_t id) override;
  std::vector<Completion> Poll() override;

  // Blocks until one of the transfers has something to do, or `milliseconds`
  // pass; for a loop that has nothing else to do meanwhile.
  void WaitForActivity(int32_t milliseconds);

 private:
  struct Transfer;

  void* multi_ = nullptr;  // CURLM*, kept out of this header
  std::unordered_map<uint64_t, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace services
