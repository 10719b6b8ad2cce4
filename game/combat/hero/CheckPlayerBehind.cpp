/*
 * Makes an object see-through while something is inside its trigger. Start gathers the renderers
 * and loads two materials shared by all instances; the trigger events count colliders and swap
 * materials at the first entry and the last exit.
 */
#include "game/combat/hero/CheckPlayerBehind.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/media/Renderer.h"

ENGINE_REGISTER_COMPONENT(CheckPlayerBehind);

namespace {

struct Shared {
  std::shared_ptr<engine::Material> trans;
  std::shared_ptr<engine::Material> reg;
  engine::Ref<engine::GameObject> player;
};

Shared& State() {
  // Built on first use, so it is ready whichever static code asks first.
  static Shared shared;
  return shared;
}

const engine::StaticsRegistration kReset{"CheckPlayerBehind", [] { State() = {}; }};

}  // namespace

std::shared_ptr<engine::Material>& CheckPlayerBehind::transMaterial() {
  return State().trans;
}
std::shared_ptr<engine::Material>& CheckPlayerBehind::regMaterial() {
  return State().reg;
}
engine::GameObject* CheckPlayerBehind::thePlayer() {
  return State().player.get();
}

void CheckPlayerBehind::Start() {
  renderers.clear();
  for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
    renderers.emplace_back(renderer);
  }
  State().player = engine::GameObject::FindWithTag("Player");
  transMaterial() = engine::Resources::LoadMaterial(kTransparentPath);
  regMaterial() = engine::Resources::LoadMaterial(kRegularPath);
  transparent = false;
  itemsBehind = 0;
}

// All renderers get the same material, so leaving sets the shared regular one, not what each had
// before.
void CheckPlayerBehind::Give(const std::shared_ptr<engine::Material>& material) {
  for (const auto& ref : renderers) {
    if (engine::Renderer* renderer = ref.get()) renderer->set_sharedMaterial(material);
  }
}

void CheckPlayerBehind::OnTriggerEnter(engine::Collider*) {
  // Any collider counts. With two inside, one leaving takes the count from 2 to 1 and the object
  // stays see-through until the other goes.
  ++itemsBehind;
  if (!transparent) {
    transparent = true;
    Give(transMaterial());
  }
}

void CheckPlayerBehind::OnTriggerExit(engine::Collider*) {
  --itemsBehind;
  if (itemsBehind < 1 && transparent) {
    Give(regMaterial());
    transparent = false;
    itemsBehind = 0;
  }
}
