#include "game/combat/enemies/Arrow.h"

#include "game/combat/DamageInfo.h"
#include "game/dungeon/flow/LaunchPoint.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

ENGINE_REGISTER_COMPONENT(Arrow);

void Arrow::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"DisableFireball", &Arrow::DisableFireball}});
}

bool Arrow::Init(const LaunchPoint& launchPoint, const DamageInfo& damageInfo,
                 const engine::AudioClip& audio) {
  (void)damageInfo;
  (void)audio;
  if (flying_) return false;
  transform()->set_position(launchPoint.pos);
  transform()->set_rotation(launchPoint.rot);
  gameObject()->SetActive(true);
  flying_ = true;
  return true;
}

void Arrow::DisableFireball() {
  gameObject()->SetActive(false);
  flying_ = false;
}
