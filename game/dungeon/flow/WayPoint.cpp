/*
 * Shares one static player handle among the waypoints and reports a waypoint's own transform to
 * Globals when that player enters it.
 */
#include "game/dungeon/flow/WayPoint.h"

#include "game/core/hub/Globals.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/physics/Collider.h"

ENGINE_REGISTER_COMPONENT(WayPoint);

namespace {

// After a reset, entries are ignored until a waypoint starts again.
const engine::StaticsRegistration kReset{"WayPoint", [] { WayPoint::thePlayer = nullptr; }};

}  // namespace

void WayPoint::Start() {
  thePlayer = engine::GameObject::FindWithTag("Player");
}

void WayPoint::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || !thePlayer || other->gameObject() != thePlayer.get()) return;
  Globals::NotifyWayPoint(transform());
}
