#pragma once

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"

// The game camera's follow: trails the hero from behind and above, turning and
// rising with damping, at the end of every frame. A shake switches it off while
// it owns the camera.
class SmoothFollow : public engine::Behaviour {
  ENGINE_COMPONENT(SmoothFollow, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  SmoothFollow() = default;
  SmoothFollow(const SmoothFollow&) = default;

  // The live follow, or none.
  static inline engine::Ref<SmoothFollow> m_instance;
  static SmoothFollow* instance() { return m_instance.get(); }

  engine::Ref<engine::Transform> m_target;
  float m_distance = 10.0f;
  float m_height = 5.0f;
  bool m_useFixedAngle = false;
  float m_fixedAngle = 0.0f;
  float m_heightLerp = 2.0f;
  float m_rotationLerp = 3.0f;
  float m_wantedRotAngle = 0.0f;
  float m_wantedHeight = 0.0f;
  float m_curRotAngle = 0.0f;
  float m_curHeight = 0.0f;
  engine::Quaternion m_curRot = engine::Quaternion::identity();

  float distance() const { return m_distance; }
  void set_distance(float value) { m_distance = value; }
  float height() const { return m_height; }
  void set_height(float value) { m_height = value; }

  // One damped step of a camera towards its place behind `target`; the follow
  // classes share it.
  struct Damping {
    float distance;
    float height;
    float heightLerp;
    float rotationLerp;
  };
  struct Step {
    float wantedRotAngle;
    float wantedHeight;
    float curRotAngle;
    float curHeight;
    engine::Quaternion curRot;
  };
  static Step Follow(engine::Transform& camera, const engine::Transform& target,
                     const Damping& damping, float deltaTime);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
};
