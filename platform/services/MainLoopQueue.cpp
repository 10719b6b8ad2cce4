/*
 * Holds callbacks until a later frame. Posting stamps an entry with its due time and the current
 * frame number; Poll, run from the runtime's input handlers, takes out the entries that are due
 * and calls them.
 */
#include "platform/services/MainLoopQueue.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"

namespace services {

MainLoopQueue::MainLoopQueue() {
  engine::Runtime::Current().inputHandlers().push_back(
      [] { engine::Runtime::Current().Service<MainLoopQueue>().Poll(); });
}

MainLoopQueue& MainLoopQueue::Current() {
  return engine::Runtime::Current().Service<MainLoopQueue>();
}

void MainLoopQueue::Post(std::function<void()> callback) {
  PostAfterRealSeconds(0.0, std::move(callback));
}

void MainLoopQueue::PostAfterRealSeconds(double seconds, std::function<void()> callback) {
  // A post at 10.0 s with a delay of 2 is due at 11.999999.
  const auto& time = engine::Runtime::Current().time();
  // Sums of frame times land a hair off round numbers, as routine waits allow.
  entries_.push_back({time.unscaledTime + seconds - 1e-6, time.frameCount, std::move(callback)});
}

void MainLoopQueue::Poll() {
  const auto& time = engine::Runtime::Current().time();
  std::vector<Entry> due;
  std::vector<Entry> later;
  for (Entry& entry : entries_) {
    // A zero delay is already due when posted, so the frame number is what holds it back until the
    // next frame.
    const bool ready = entry.postedInFrame < time.frameCount && entry.due <= time.unscaledTime;
    (ready ? due : later).push_back(std::move(entry));
  }
  // Put back before the callbacks run, so that they can post to entries_ without disturbing the
  // loop below.
  entries_ = std::move(later);
  for (Entry& entry : due) {
    try {
      entry.callback();
    } catch (const std::exception& error) {
      engine::Debug::LogError(std::string("A platform service callback failed: ") + error.what());
    }
  }
}

// Whether the Answerer still exists is checked when the callback comes up, not when it is posted.
void Answerer::AnswerAfter(double realSeconds, std::function<void()> callback) {
  MainLoopQueue::Current().PostAfterRealSeconds(
      realSeconds, [alive = std::weak_ptr<char>(alive_), callback = std::move(callback)] {
        if (alive.lock()) callback();
      });
}

}  // namespace services
