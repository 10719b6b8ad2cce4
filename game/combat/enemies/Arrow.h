#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/media/AudioClip.h"

class DamageInfo;
struct LaunchPoint;

// An enemy projectile of the hub's pool. Only what the hub calls is here; the
// flight and the hit come with the enemies.
class Arrow : public engine::Behaviour {
  ENGINE_COMPONENT(Arrow, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table);

  // False while it is already flying; otherwise takes the launch pose,
  // activates itself and flies.
  bool Init(const LaunchPoint& launchPoint, const DamageInfo& damageInfo,
            const engine::AudioClip& audio);
  // Deactivates it and marks it finished.
  void DisableFireball();

  bool flying() const { return flying_; }

 private:
  bool flying_ = false;
};
