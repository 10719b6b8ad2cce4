#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/controls/UIPlayer.h"
#include "game/ui/controls/UITrace.h"
#include "platform/engine/core/GameObject.h"
#include "tests/support/RuntimeFixture.h"

namespace testing_support {

// A runtime fixture that drives the interface as a player would. A press the
// player could not make fails the test, naming the path and the reason. What
// happened is kept as the trace a scripted run prints.
class UIFixture : public RuntimeFixture {
 protected:
  UIFixture();

  // Presses the object at the path and runs one frame; false (and a failure)
  // when the press could not land.
  bool Press(std::string_view path);
  // The back key goes down; one frame runs, in which the game sees it.
  void Back();
  std::string Text(std::string_view path) const { return UIPlayer::Text(path); }
  bool Shown(std::string_view path) const { return UIPlayer::Shown(path); }
  std::optional<UIPlayer::PopupView> Popup() const { return UIPlayer::Popup(); }
  // Frames until the condition holds, at most `seconds` of virtual time.
  ::testing::AssertionResult StepUntil(const std::function<bool()>& condition, double seconds);

  const std::vector<std::string>& trace() const { return trace_; }

 public:
  // A copy of the template at the scene's root under the template's own name,
  // as a scene entry places one; a missing template fails the test.
  static engine::GameObject* Place(std::string_view templatePath);

 private:
  std::vector<std::string> trace_;
  UITrace tracer_;
};

}  // namespace testing_support
