#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/combat/DamageInfo.h"
#include "platform/base/Enum.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/media/AudioClip.h"

struct LaunchPoint;

namespace engine {
class Collider;
class FieldTable;
}  // namespace engine

enum class FIREBALL_STATE : int32_t { SPAWN = 0, HIT = 1, RUN = 2, IDLE = 3 };

inline constexpr std::array<base::EnumMember, 4> kFireballStateNames{{
    {0, "SPAWN"},
    {1, "HIT"},
    {2, "RUN"},
    {3, "IDLE"},
}};

inline std::span<const base::EnumMember> EnumMembers(FIREBALL_STATE) {
  return kFireballStateNames;
}

// An enemy's arrow or breath bolt, from the hub's pool: aimed at the hero once
// at launch, it flies straight for up to 3 s, hurts the first thing it runs
// into and shows its impact before putting itself away.
class Arrow : public engine::Behaviour {
  ENGINE_COMPONENT(Arrow, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  Arrow() = default;
  Arrow(const Arrow&) = default;

  int32_t fireballHit = 10;
  engine::Ref<engine::GameObject> core;
  engine::Ref<engine::GameObject> sparks;
  engine::Ref<engine::GameObject> dragonCoreR;
  engine::Ref<engine::GameObject> dragonSparksR;
  engine::Ref<engine::GameObject> dragonCoreG;
  engine::Ref<engine::GameObject> dragonSparksG;
  engine::Ref<engine::GameObject> dragonCoreB;
  engine::Ref<engine::GameObject> dragonSparksB;
  engine::Ref<engine::GameObject> dragonCoreY;
  engine::Ref<engine::GameObject> dragonSparksY;
  FIREBALL_STATE state = FIREBALL_STATE::SPAWN;
  float timeStart = 0.0f;
  DamageInfo damageInfo;
  DamageInfo::ATTACK_TYPE attackType = DamageInfo::ATTACK_TYPE::WEAPON;
  engine::AudioClip hitSound;

  void Start() override {}
  void Update() override;
  // False while it flies or shows an impact; otherwise launches it.
  virtual bool Init(const LaunchPoint& launchPoint, const DamageInfo& damageInfo,
                    const engine::AudioClip& audio);
  void OnTriggerEnter(engine::Collider* other) override;
  virtual void DisableFireball();

 private:
  engine::Routine Impact();
  // The flight and impact looks of an attack kind; none for weapons and skills.
  engine::GameObject* CoreOf(DamageInfo::ATTACK_TYPE kind) const;
  engine::GameObject* SparksOf(DamageInfo::ATTACK_TYPE kind) const;
};
