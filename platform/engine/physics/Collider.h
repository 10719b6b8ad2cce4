#pragma once

#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {

class Rigidbody;

// A shape on an object that solid bodies meet and triggers report. It counts only
// while enabled and its object is active in the hierarchy.
class Collider : public Component {
  ENGINE_COMPONENT(Collider, Component)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(FieldTable& fields);

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool trigger);
  // The shape's centre in the object's own frame.
  Vector3 center() const { return center_; }
  void set_center(const Vector3& center);

  // The world-space box around the shape as it is now.
  Bounds bounds() const;
  // The rigid body on this object or the nearest active ancestor, or none.
  Rigidbody* attachedRigidbody() const;

  // The shape in world space from the transform as it is now.
  virtual PhysicsShape WorldShape() const = 0;

 protected:
  Collider();
  Collider(const Collider& other);

 public:
  ~Collider() override;

 protected:
  // Tells the world that the shape changed without its transform moving.
  void Changed();

 private:
  friend class PhysicsWorld;
  bool enabled_ = true;
  bool isTrigger_ = false;
  Vector3 center_;
  uint32_t proxy_ = UINT32_MAX;  // the world's entry
};

}  // namespace engine
