/*
 * Plays the interface through a tracer: an input goes in, one frame runs so the game can react,
 * and the tracer is then polled. Lines the tracer reports are appended to the trace; a refused
 * press or a missing template is recorded as a test failure without ending the test.
 */
#include "tests/support/UIFixture.h"

#include "platform/engine/content/Resources.h"

namespace testing_support {

// trace_ is declared before tracer_, so the list the callback writes to outlives the tracer.
UIFixture::UIFixture() : tracer_([this](const std::string& line) { trace_.push_back(line); }) {}

bool UIFixture::Press(std::string_view path) {
  const std::string why = tracer_.Press(path);
  if (!why.empty()) {
    ADD_FAILURE() << "a player could not press \"" << path << "\": " << why;
    return false;
  }
  StepFrames(1);
  tracer_.Poll();
  return true;
}

void UIFixture::Back() {
  tracer_.Back();
  StepFrames(1);
  tracer_.Poll();
}

::testing::AssertionResult UIFixture::StepUntil(const std::function<bool()>& condition,
                                                double seconds) {
  const double frame = 1.0 / 60.0;
  // The condition is tested before the first frame, so one that already holds uses no virtual
  // time.
  for (double passed = 0.0; passed <= seconds + 1e-9; passed += frame) {
    tracer_.Poll();
    if (condition()) return ::testing::AssertionSuccess();
    StepFrames(1, frame);
  }
  tracer_.Poll();
  if (condition()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the condition did not hold within " << seconds << " s";
}

engine::GameObject* UIFixture::Place(std::string_view templatePath) {
  engine::GameObject* original = engine::Resources::Load(templatePath);
  if (original == nullptr) {
    ADD_FAILURE() << "no template \"" << templatePath << "\"";
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*original);
  copy->set_name(original->name());
  return copy;
}

}  // namespace testing_support
