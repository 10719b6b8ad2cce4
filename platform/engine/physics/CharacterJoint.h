#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace engine {

class FieldTable;
class Rigidbody;

// A ball-and-socket link between a ragdoll bone and its parent bone. The physics
// here does not simulate joints: the component keeps what the game sets on it
// (the connected body and the two solver switches), so that a ragdoll's set-up
// can be read back.
class CharacterJoint final : public Component {
  ENGINE_COMPONENT(CharacterJoint, Component)

 public:
  static void DeclareFields(FieldTable& fields);

  CharacterJoint() = default;
  CharacterJoint(const CharacterJoint&) = default;

  Rigidbody* connectedBody() const { return connectedBody_.get(); }
  void set_connectedBody(Rigidbody* body) { connectedBody_ = body; }
  bool enableProjection() const { return enableProjection_; }
  void set_enableProjection(bool enable) { enableProjection_ = enable; }
  bool enablePreprocessing() const { return enablePreprocessing_; }
  void set_enablePreprocessing(bool enable) { enablePreprocessing_ = enable; }

 private:
  Ref<Rigidbody> connectedBody_;
  bool enableProjection_ = false;
  bool enablePreprocessing_ = true;
};

}  // namespace engine
