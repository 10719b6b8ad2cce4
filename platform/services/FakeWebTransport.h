#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/services/WebTransport.h"

namespace services {

// A transport for tests: answers from a table of addresses, after a number of
// frames, or never. A time-out runs on the runtime's real-time clock (the
// virtual one in tests). It records every address asked for and every cancel.
class FakeWebTransport final : public WebTransport {
 public:
  // The answer to `url`, handed over `delayFrames` polls after the first one
  // that follows the start (0: at the next frame).
  void Answer(const std::string& url, WebResponse response, int32_t delayFrames = 0);
  // A plain success: status 200 with these headers (names as given) and text.
  void AnswerOk(const std::string& url, std::string text,
                base::OrderedMap<std::string, std::string> headers = {}, int32_t delayFrames = 0);
  // The address takes the request and never answers.
  void NeverAnswer(const std::string& url);
  // Starting a request for the address throws std::runtime_error with `message`.
  void FailToStart(const std::string& url, std::string message);
  // Forgets the table entry: the address then fails as an unknown host.
  void Forget(const std::string& url);

  void Start(uint64_t id, const std::string& url, double timeoutSeconds) override;
  void Cancel(uint64_t id) override;
  std::vector<Completion> Poll() override;

  const std::vector<std::string>& requested() const { return requested_; }
  const std::vector<std::string>& cancelled() const { return cancelled_; }
  size_t pendingCount() const { return pending_.size(); }

 private:
  struct Entry {
    WebResponse response;
    int32_t delayFrames = 0;
    bool never = false;
    bool failToStart = false;
    std::string startError;
  };
  struct Pending {
    uint64_t id = 0;
    std::string url;
    Entry entry;
    int32_t framesLeft = 0;
    double startedAt = 0.0;
    double timeoutSeconds = 0.0;
  };

  std::unordered_map<std::string, Entry> table_;
  std::vector<Pending> pending_;
  std::vector<std::string> requested_;
  std::vector<std::string> cancelled_;
};

}  // namespace services
