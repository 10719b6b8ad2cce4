/*
 * Plays back scripted answers in place of a network. The table maps an address to an Entry; Start
 * copies that entry into a Pending, and Poll counts it down to its answer or its time-out. Delays
 * are counted in calls to Poll, time-outs in seconds of the runtime's clock.
 */
#include "platform/services/FakeWebTransport.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/engine/core/Runtime.h"

namespace services {

namespace {

// Sums of frame times land a hair off round numbers.
constexpr double kTimeTolerance = 1e-6;

double Now() {
  return engine::Runtime::Current().clock().Seconds();
}

}  // namespace

// Replaces whatever was scripted for the address before; a negative delay counts as 0.
void FakeWebTransport::Answer(const std::string& url, WebResponse response, int32_t delayFrames) {
  Entry entry;
  entry.response = std::move(response);
  entry.delayFrames = std::max(0, delayFrames);
  table_[url] = std::move(entry);
}

void FakeWebTransport::AnswerOk(const std::string& url, std::string text,
                                base::OrderedMap<std::string, std::string> headers,
                                int32_t delayFrames) {
  WebResponse response;
  response.status = 200;
  response.text = std::move(text);
  response.headers = std::move(headers);
  Answer(url, std::move(response), delayFrames);
}

void FakeWebTransport::NeverAnswer(const std::string& url) {
  Entry entry;
  entry.never = true;
  table_[url] = std::move(entry);
}

void FakeWebTransport::FailToStart(const std::string& url, std::string message) {
  Entry entry;
  entry.failToStart = true;
  entry.startError = std::move(message);
  table_[url] = std::move(entry);
}

void FakeWebTransport::Forget(const std::string& url) {
  table_.erase(url);
}

void FakeWebTransport::Start(uint64_t id, const std::string& url, double timeoutSeconds) {
  // Recorded before the table is consulted, so an address that fails to start is listed too.
  requested_.push_back(url);
  Pending pending;
  pending.id = id;
  pending.url = url;
  if (auto it = table_.find(url); it != table_.end()) {
    if (it->second.failToStart) throw std::runtime_error(it->second.startError);
    // A copy, so changing or forgetting the table entry later does not affect a request already
    // started.
    pending.entry = it->second;
  } else {
    pending.entry.response.error = "Could not resolve host";
  }
  pending.framesLeft = pending.entry.delayFrames;
  pending.startedAt = Now();
  pending.timeoutSeconds = timeoutSeconds;
  pending_.push_back(std::move(pending));
}

void FakeWebTransport::Cancel(uint64_t id) {
  auto it = std::find_if(pending_.begin(), pending_.end(),
                         [id](const Pending& pending) { return pending.id == id; });
  if (it == pending_.end()) return;
  // Only a request still pending is recorded; cancelling a finished or unknown id leaves no trace.
  cancelled_.push_back(it->url);
  pending_.erase(it);
}

std::vector<WebTransport::Completion> FakeWebTransport::Poll() {
  std::vector<Completion> done;
  const double now = Now();
  std::vector<Pending> waiting;
  for (Pending& pending : pending_) {
    // With a delay of 2 the count reads 2, 1, 0 over three polls, and the third answers. An answer
    // that is due is tested first, so it wins over a time-out falling in the same poll.
    const bool answers = !pending.entry.never && pending.framesLeft-- <= 0;
    if (answers) {
      done.push_back({pending.id, std::move(pending.entry.response)});
    } else if (pending.timeoutSeconds > 0.0 &&
               now - pending.startedAt + kTimeTolerance >= pending.timeoutSeconds) {
      WebResponse timedOut;
      timedOut.error = "Operation timed out";
      done.push_back({pending.id, std::move(timedOut)});
    } else {
      waiting.push_back(std::move(pending));
    }
  }
  // The rest keep the order in which they were started.
  pending_ = std::move(waiting);
  return done;
}

}  // namespace services
