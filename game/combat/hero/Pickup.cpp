/*
 * Runs a reusable drop from set-up to collection. Init finds the hero and the effect object,
 * clears the used flag and activates the object; OnTriggerEnter then checks who touched it, hands
 * out the reward through ApplyPickup and puts the object away. Init has to run before a touch can
 * count, because the hero reference is filled there. Collected objects are deactivated and not
 * destroyed, so Init can be called on them again.
 */
#include "game/combat/hero/Pickup.h"

#include <memory>

#include "game/core/Constants.h"
#include "game/core/hub/Globals.h"
#include "game/core/items/ItemCost.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Renderer.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/services/analytics/GameAnalytics.h"

ENGINE_REGISTER_COMPONENT(Pickup);

namespace {

// Walks the whole subtree, since activating a parent does not change the active flags its
// descendants carry themselves.
void SetChildrenActive(engine::Transform& parent) {
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::Transform* child = parent.GetChild(i);
    child->gameObject()->SetActive(true);
    SetChildrenActive(*child);
  }
}

}  // namespace

void Pickup::DeclareFields(engine::FieldTable& fields) {
  fields.Add("pickupType", &Pickup::pickupType);
  fields.Add("m_amount", &Pickup::m_amount);
  fields.Add("pickupParticlesFxPos", &Pickup::pickupParticlesFxPos);
  fields.Add("sound", &Pickup::sound);
  fields.Add("soundVolume", &Pickup::soundVolume);
  fields.Add("meshRenderer", &Pickup::meshRenderer);
  fields.Add("mover", &Pickup::mover);
}

void Pickup::Awake() {
  originalRot = transform()->rotation();
}

void Pickup::Init(int32_t amount) {
  thePlayer = engine::GameObject::FindWithTag("Player");
  used = false;
  initTime = engine::Time::time();
  if (pickupType == PickupType::Health) {
    pickupParticlesFx = engine::GameObject::Find("healthCollectedParticle");
    gameObject()->SetActive(true);
    SetChildrenActive(*transform());
    return;
  }
  pickupParticlesFx = engine::GameObject::Find("chestCollectedParticle");
  m_amount = amount;
  gameObject()->SetActive(true);
  // Starting from the rotation stored in Awake keeps the random turns from adding up when the same
  // object is set up repeatedly.
  transform()->set_rotation(originalRot);
  transform()->Rotate(engine::Vector3::up(), static_cast<float>(engine::Random::Range(0, 90)));
}

bool Pickup::ApplyPickup() {
  switch (pickupType) {
    case PickupType::Gem: {
      // The same product goes to the balance and to analytics, so the two agree: an amount of 5
      // with a multiplier of 1 reports 5.
      const int32_t m = Constants::ZQ_VERSION ? Constants::ZQ_VERSION_AQUIRED_GEM_MULTIPLIER : 1;
      Globals::AddGem(m * m_amount, true);
      services::GameAnalytics::Current().NewResourceEvent(
          services::ResourceFlowType::Source, ToString(ItemCost::CURRENCY_TYPE::Gem),
          static_cast<float>(m * m_amount), "BossKill", "Gem");
      break;
    }
    case PickupType::Gold: {
      const int32_t m = Constants::ZQ_VERSION ? Constants::ZQ_VERSION_AQUIRED_GOLD_MULTIPLIER : 1;
      Globals::AddGold(m * m_amount, true);
      break;
    }
    case PickupType::Health:
      if (engine::GameObject* hero = thePlayer.get()) hero->SendMessage("AddHealth", m_amount);
      break;
  }
  return true;
}

bool Pickup::IsVisible() const {
  // A pooled chest may be asked before it ever woke: then its own mesh counts.
  const engine::Renderer* renderer =
      meshRenderer ? meshRenderer.get() : GetComponentInChildren<engine::Renderer>(true);
  return renderer != nullptr && renderer->isVisible();
}

void Pickup::OnTriggerEnter(engine::Collider* other) {
  engine::GameObject* hero = thePlayer.get();
  if (other == nullptr || hero == nullptr || other->gameObject() != hero || used) return;
  // A body still moving at 0.1 or faster is refused; a pickup without a Rigidbody can be taken at
  // once.
  if (const auto* body = GetComponent<engine::Rigidbody>();
      body != nullptr && !(body->velocity().magnitude() < 0.1f)) {
    return;
  }
  ApplyPickup();
  // Blocks a second reward from the same drop until Init clears the flag.
  used = true;
  if (!sound.name.empty()) {
    const engine::Camera* camera = engine::Camera::main();
    engine::AudioSource::PlayClipAtPoint(
        std::make_shared<const engine::AudioClip>(sound),
        camera != nullptr ? camera->transform()->position() : engine::Vector3::zero(), soundVolume);
  }
  if (engine::GameObject* fx = pickupParticlesFx.get()) {
    if (engine::GameObject* at = pickupParticlesFxPos.get()) {
      fx->transform()->set_position(at->transform()->position());
    }
  }
  // Init does not restore the position, so whoever reuses the object must place it.
  engine::Vector3 away = transform()->position();
  away.y = -1000.0f;
  transform()->set_position(away);
  gameObject()->SetActive(false);
}
