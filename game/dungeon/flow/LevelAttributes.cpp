/*
 * Keeps one scene-wide instance that is found lazily and dropped again on disable or on a statics
 * reset. Starting builds a grouping object with four box colliders below it. Independently of
 * that, the gizmo pass draws the bounds as a rectangle in the z = 0 plane.
 */
#include "game/dungeon/flow/LevelAttributes.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/Gizmos.h"
#include "platform/engine/physics/BoxCollider.h"

ENGINE_REGISTER_COMPONENT(LevelAttributes);

namespace {

// Drops the cached handle on a statics reset, so that the next GetInstance searches again.
const engine::StaticsRegistration kReset{"LevelAttributes",
                                         [] { LevelAttributes::instance = nullptr; }};

}  // namespace

void LevelAttributes::DeclareFields(engine::FieldTable& fields) {
  fields.Add("sceneViewDisplayColor", &LevelAttributes::sceneViewDisplayColor);
}

LevelAttributes* LevelAttributes::GetInstance() {
  // The search runs only while the handle is empty. A failed search leaves it empty, so the next
  // call searches and logs again, and callers must expect null.
  if (!instance) {
    instance = engine::FindObjectOfType<LevelAttributes>();
    if (!instance) {
      engine::Debug::LogError(
          "There needs to be one active LevelAttributes script on a GameObject in your scene.");
    }
  }
  return instance.get();
}

void LevelAttributes::OnDisable() {
  // Makes the next GetInstance search afresh instead of returning a disabled component.
  instance = nullptr;
}

void LevelAttributes::Start() {
  engine::GameObject* created = engine::GameObject::Create("Created Boundaries");
  created->transform()->SetParent(transform());
  for (const char* name : {"Left Boundary", "Right Boundary", "Top Boundary",
                           "Bottom Boundary (Including Fallout Buffer)"}) {
    engine::GameObject* boundary = engine::GameObject::Create(name);
    boundary->transform()->SetParent(created->transform());
    boundary->AddComponent<engine::BoxCollider>();
  }
}

void LevelAttributes::OnDrawGizmos() {
  engine::Gizmos::set_color(sceneViewDisplayColor);
  const engine::Vector3 lowerLeft(bounds.xMin(), bounds.yMin(), 0.0f);
  const engine::Vector3 lowerRight(bounds.xMax(), bounds.yMin(), 0.0f);
  const engine::Vector3 upperLeft(bounds.xMin(), bounds.yMax(), 0.0f);
  const engine::Vector3 upperRight(bounds.xMax(), bounds.yMax(), 0.0f);
  // Walks the corners in a ring: bounds from (0, 0) to (10, 5) give (0, 0), (0, 5), (10, 5), (10,
  // 0) and back to (0, 0).
  engine::Gizmos::DrawLine(lowerLeft, upperLeft);
  engine::Gizmos::DrawLine(upperLeft, upperRight);
  engine::Gizmos::DrawLine(upperRight, lowerRight);
  engine::Gizmos::DrawLine(lowerRight, lowerLeft);
}
