#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Mathf.h"

namespace engine {

class FieldTable;

// The opacity and touch handling shared by a screen-space object and everything
// under it, as the game sets them; nothing is drawn.
class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup, Component)

 public:
  CanvasGroup() = default;

  // 0 is invisible, 1 opaque. A file may hold any number, so the read clamps as
  // well as the write.
  float alpha() const { return Mathf::Clamp01(alpha_); }
  void set_alpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }
  bool interactable() const { return interactable_; }
  void set_interactable(bool interactable) { interactable_ = interactable; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void set_blocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  static void DeclareFields(FieldTable& fields);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
