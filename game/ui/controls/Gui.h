#pragma once

#include <array>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Rect.h"

// The rectangles of an old on-screen control layout, which nothing reads any more.
class Gui : public engine::Behaviour {
  ENGINE_COMPONENT(Gui, engine::Behaviour)

 public:
  static inline std::array<engine::Rect, 11> rects{};

  // The immediate-mode interface lays this behaviour out by hand.
  bool useGUILayout = true;

  void Awake() override { useGUILayout = false; }
};
