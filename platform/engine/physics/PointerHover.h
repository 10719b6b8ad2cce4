#pragma once

#include "platform/engine/core/Ref.h"

namespace engine {

class Collider;

// Tells a collider's object when the pointer comes onto it: each frame, in the
// input phase, a ray from the main camera through the pointer's position finds
// the nearest collider (triggers included, within the camera's far plane and
// culling mask). When that collider differs from the last frame's, the enabled
// behaviours of its object hear OnMouseEnter. Made with the physics world.
class PointerHover {
 public:
  PointerHover();
  void Step();

  Collider* hovered() const;

 private:
  Ref<Collider> hovered_;
};

}  // namespace engine
