#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace services {

// Where the local services' answers come from. A callback posted here runs in the
// input phase of a later frame, never inside the call that posted it, as a live
// service's answer arrives on the main loop. One queue per runtime.
class MainLoopQueue {
 public:
  MainLoopQueue();

  static MainLoopQueue& Current();

  // In the next frame.
  void Post(std::function<void()> callback);
  // In the first frame once `seconds` of real time have passed (at the earliest
  // the next one); real time goes on while the game's time scale is 0.
  void PostAfterRealSeconds(double seconds, std::function<void()> callback);

  // Runs what is due, in the order it was posted. What a callback posts waits
  // for a later frame. An exception ends only its own callback.
  void Poll();
  size_t pending() const { return entries_.size(); }

 private:
  struct Entry {
    double due = 0.0;
    int64_t postedInFrame = 0;
    std::function<void()> callback;
  };
  std::vector<Entry> entries_;
};

// A local service's way of answering: what it posts through its Answerer runs
// only while the service still exists, so a replaced service stays silent.
class Answerer {
 public:
  Answerer() = default;
  Answerer(const Answerer&) = delete;
  Answerer& operator=(const Answerer&) = delete;

  void Answer(std::function<void()> callback) { AnswerAfter(0.0, std::move(callback)); }
  void AnswerAfter(double realSeconds, std::function<void()> callback);

 private:
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace services
