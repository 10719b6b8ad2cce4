#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"

namespace testing_support {

// Each test gets a fresh runtime on the virtual clock with an empty scene,
// reset statics, a fresh player data folder and a captured log.
class RuntimeFixture : public ::testing::Test {
 protected:
  RuntimeFixture();
  ~RuntimeFixture() override;

  engine::Runtime& runtime() { return *runtime_; }
  base::VirtualClock& clock() { return *runtime_->virtualClock(); }

  // Frames of the default length (1/60 s).
  void StepFrames(int frames, double seconds = 1.0 / 60.0);
  // Frames of `frame` seconds until `seconds` have passed.
  void StepSeconds(double seconds, double frame = 1.0 / 60.0);

  // What the log captured since the test began (or since the last clear).
  std::vector<std::string> Logged() const;
  std::vector<std::string> Logged(engine::LogLevel level) const;
  std::vector<std::string> Errors() const { return Logged(engine::LogLevel::Error); }
  std::vector<std::string> Warnings() const { return Logged(engine::LogLevel::Warning); }
  void ClearLog() { engine::Debug::ClearCaptured(); }

  const std::string& dataFolder() const { return dataFolder_; }

  // Ends the runtime as a process ending without a save would (pending writes
  // are lost) and starts a fresh one on the same data folder; the log is kept.
  void Restart();

 private:
  std::string dataFolder_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testing_support
