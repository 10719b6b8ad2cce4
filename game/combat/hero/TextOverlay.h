#pragma once

#include <string>

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/math/Color.h"

class UILabel;
class UITweener;

// One line of text over the game view for a time, then carried away by its tween.
class TextOverlay : public engine::Behaviour {
  ENGINE_COMPONENT(TextOverlay, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  TextOverlay() = default;
  TextOverlay(const TextOverlay&) = default;

  engine::Ref<engine::GameObject> mainText;
  engine::Ref<UILabel> mainLabel;
  engine::Ref<UITweener> mainTweener;
  engine::Color colorEnabled{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color colorDisabled{1.0f, 1.0f, 1.0f, 0.0f};
  bool wasInterrupted = false;

  void Awake() override;
  engine::Routine ShowText(std::string text, float duration);
  void StopText();

  // The text last shown, and whether it stands on screen (shown, not yet stopped
  // nor sent away by the tween).
  const std::string& text() const { return text_; }
  bool shown() const { return shown_; }

 private:
  std::string text_;
  bool shown_ = false;
};
