#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"

// The limits of a level, with four boundary colliders made below its object when
// it starts; the editor's scene view outlines the limits.
class LevelAttributes : public engine::Behaviour {
  ENGINE_COMPONENT(LevelAttributes, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  engine::Rect bounds;
  engine::Color sceneViewDisplayColor{0.2f, 0.74f, 0.27f, 0.5f};
  static inline engine::Ref<LevelAttributes> instance;

  // The scene's one LevelAttributes, found on first use; none (with an error)
  // when the scene has none active.
  static LevelAttributes* GetInstance();

  void OnDisable() override;
  void OnDrawGizmos() override;
  void Start() override;
};
