/*
 * Surrounds a test with a live engine: clears the engine's global state, points it at a new
 * temporary data folder, starts log capture and then creates the runtime that the stepping methods
 * advance. Restart repeats the clearing and creation on the same folder and leaves the capture
 * running.
 */
#include "tests/support/RuntimeFixture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Statics.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

RuntimeFixture::RuntimeFixture() : dataFolder_(MakeTempFolder("dungeon-test")) {
  engine::Statics::ResetAll();
  engine::Application::set_persistentDataPath(dataFolder_);
  engine::Debug::SetEcho(false);
  engine::Debug::StartCapture();
  runtime_ = std::make_unique<engine::Runtime>();
}

RuntimeFixture::~RuntimeFixture() {
  // The runtime ends first, while the log capture and the data folder it may use are still there.
  runtime_.reset();
  engine::Statics::ResetAll();
  engine::Debug::StopCapture();
  engine::Debug::SetEcho(true);
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder_, ignored);
}

void RuntimeFixture::Restart() {
  runtime_.reset();
  engine::Statics::ResetAll();
  engine::Application::set_persistentDataPath(dataFolder_);
  runtime_ = std::make_unique<engine::Runtime>();
}

void RuntimeFixture::StepFrames(int frames, double seconds) {
  for (int i = 0; i < frames; ++i) runtime_->Step(seconds);
}

void RuntimeFixture::StepSeconds(double seconds, double frame) {
  // The small subtraction stops a rounding error from adding a frame: a quotient of 30.0000000001
  // gives 30 frames, not 31, while 30.5 still gives 31.
  const int frames = static_cast<int>(std::ceil(seconds / frame - 1e-9));
  StepFrames(frames, frame);
}

std::vector<std::string> RuntimeFixture::Logged() const {
  std::vector<std::string> texts;
  for (const auto& entry : engine::Debug::Captured()) texts.push_back(entry.text);
  return texts;
}

std::vector<std::string> RuntimeFixture::Logged(engine::LogLevel level) const {
  std::vector<std::string> texts;
  for (const auto& entry : engine::Debug::Captured()) {
    if (entry.level == level) texts.push_back(entry.text);
  }
  return texts;
}

}  // namespace testing_support
