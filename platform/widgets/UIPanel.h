#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"

// A group of widgets drawn together: its alpha multiplies theirs, its depth
// orders it among the other panels.
class UIPanel : public engine::Behaviour {
  ENGINE_COMPONENT(UIPanel, engine::Behaviour)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(engine::FieldTable& fields);

  float alpha() const { return alpha_; }
  // Kept within 0..1.
  void set_alpha(float alpha);
  int32_t depth() const { return depth_; }
  void set_depth(int32_t depth) { depth_ = depth; }

  // This panel's alpha times the alphas of the panels above it.
  float finalAlpha() const;

  // The nearest panel on a component's object or above it, or none.
  static UIPanel* Find(const engine::Component& component);

 private:
  float alpha_ = 1.0f;
  int32_t depth_ = 0;
};
