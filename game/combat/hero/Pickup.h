#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/Enum.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/media/AudioClip.h"

namespace engine {
class Renderer;
}

enum class PickupType : int32_t { Health = 0, Gold = 1, Gem = 2 };

inline constexpr std::array<base::EnumMember, 3> kPickupTypeNames{{
    {0, "Health"},
    {1, "Gold"},
    {2, "Gem"},
}};

inline std::span<const base::EnumMember> EnumMembers(PickupType) {
  return kPickupTypeNames;
}

// A chest or potion an enemy drops; the hero takes it by touching it once it
// has come to rest.
class Pickup : public engine::Behaviour {
  ENGINE_COMPONENT(Pickup, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  Pickup() = default;
  Pickup(const Pickup&) = default;

  PickupType pickupType = PickupType::Health;
  int32_t m_amount = 1;
  engine::Ref<engine::GameObject> pickupParticlesFx;
  engine::Ref<engine::GameObject> pickupParticlesFxPos;
  engine::AudioClip sound;
  float soundVolume = 2.0f;
  engine::Ref<engine::GameObject> thePlayer;
  float initTime = 0.0f;
  engine::Ref<engine::Renderer> meshRenderer;
  bool used = false;
  engine::Ref<engine::GameObject> mover;
  engine::Quaternion originalRot = engine::Quaternion::identity();

  void Awake() override;
  // Sets the pickup up for a drop of `amount` (gold and gems; health keeps its own).
  void Init(int32_t amount);
  bool ApplyPickup();
  bool IsVisible() const;
  void OnTriggerEnter(engine::Collider* other) override;
};
