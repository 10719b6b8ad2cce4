/*
 * Gives tests a component that receives messages by name and stores their arguments in public
 * members for later comparison.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/widgets/UITweener.h"

namespace widgets_test {

// Answers the messages that widgets send in the tests and remembers them.
class Recorder : public engine::Behaviour {
  ENGINE_COMPONENT(Recorder, engine::Behaviour)

 public:
  // Senders use these strings, so renaming one also means changing the tests that send it.
  static void DeclareMessages(engine::MessageTable& table) {
    table.Add({
        {"SelectSkill", &Recorder::SelectSkill},
        {"Ping", &Recorder::Ping},
        {"animationDone", &Recorder::animationDone},
        {"TakesNumber", &Recorder::TakesNumber},
    });
  }

  void SelectSkill(engine::GameObject* button) { selected.push_back(button); }
  void Ping() { ++pings; }
  // Records current() during the call, index for index with finished, because it is null once the
  // callbacks are over.
  void animationDone(UITweener* tween) {
    finished.push_back(tween);
    currentAtCall.push_back(UITweener::current());
  }
  void TakesNumber(int value) { numbers.push_back(value); }

  std::vector<engine::GameObject*> selected;
  int pings = 0;
  std::vector<UITweener*> finished;
  std::vector<UITweener*> currentAtCall;
  std::vector<int> numbers;
};

}  // namespace widgets_test
