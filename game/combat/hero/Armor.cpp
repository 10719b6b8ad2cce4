/*
 * Shows an armour set's pieces and gives the hero's body its material while the component is
 * enabled. Awake finds the hero's body and hair renderers, which OnEnable, HitFlash and Restore
 * then write to. A flash swaps in hit materials, waits, and hands over to Restore; a counter of
 * pending flashes tells OnDisable whether it must do that work itself.
 */
#include "game/combat/hero/Armor.h"

#include "game/combat/stats/StatController.h"
#include "game/core/Constants.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/media/Renderer.h"

ENGINE_REGISTER_COMPONENT(Armor);

namespace {

// One hero reference shared by all armour sets; each Awake looks it up again.
engine::Ref<engine::GameObject> gPlayer;
const engine::StaticsRegistration kReset{"Armor", [] { gPlayer = {}; }};

// A missing renderer or material means no change, so an unset field leaves the current look in
// place.
void Give(engine::Renderer* renderer, const std::shared_ptr<engine::Material>& material) {
  if (renderer != nullptr && material != nullptr) renderer->set_sharedMaterial(material);
}

engine::Renderer* PieceRenderer(const engine::Ref<engine::GameObject>& piece) {
  engine::GameObject* go = piece.get();
  return go != nullptr ? go->GetComponent<engine::Renderer>() : nullptr;
}

// The material lists may be shorter than the piece list: with 3 pieces and 2 materials, the third
// piece gets null here and keeps what it wears.
template <typename T>
const T* At(const std::vector<T>& list, size_t i) {
  return i < list.size() ? &list[i] : nullptr;
}

}  // namespace

void Armor::DeclareFields(engine::FieldTable& fields) {
  fields.Add("armorMaterial", &Armor::armorMaterial);
  fields.Add("armorPieces", &Armor::armorPieces);
  fields.Add("armorPiecesMaterials", &Armor::armorPiecesMaterials);
  fields.Add("armorPiecesHitMaterials", &Armor::armorPiecesHitMaterials);
  fields.Add("heroBodyMaterial", &Armor::heroBodyMaterial);
  fields.Add("hitMaterial", &Armor::hitMaterial);
}

void Armor::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"HitFlash", &Armor::HitFlash}});
}

engine::GameObject* Armor::thePlayer() {
  return gPlayer.get();
}

void Armor::Awake() {
  gPlayer = engine::GameObject::FindWithTag("Player");
  engine::GameObject* hero = gPlayer.get();
  if (hero == nullptr) return;
  statController = hero->GetComponent<StatController>();
  engine::Transform* body = hero->transform()->Find("barbarian_01/barbarian");
  if (body == nullptr) {
    engine::Debug::Log("Could not find hero body for armor: " + gameObject()->name());
    return;
  }
  heroBody = body->GetComponent<engine::Renderer>();
  if (engine::Transform* hair = hero->transform()->Find("barbarian_01/barbarian_hair")) {
    heroHair = hair->GetComponent<engine::Renderer>();
    // The hair has no material field, so its own one is saved here, before a flash can replace it,
    // for Restore to use.
    if (engine::Renderer* renderer = heroHair.get()) hairMaterial = renderer->sharedMaterial();
  }
}

void Armor::OnEnable() {
  // Pieces are shown before the body material is checked, so a set without one still appears.
  for (const auto& piece : armorPieces) {
    if (engine::GameObject* go = piece.get()) go->SetActive(true);
  }
  if (heroBodyMaterial == nullptr) {
    engine::Debug::Log("heroMaterial is null for armor: " + gameObject()->name());
    return;
  }
  Give(heroBody.get(), heroBodyMaterial);
}

void Armor::OnDisable() {
  // A flash cut short by the switch-off would leave the hit materials on.
  if (flashes_ > 0) {
    StopAllCoroutines();
    // Stopped routines never reach their own decrement, so the count is cleared by hand.
    flashes_ = 0;
    Restore();
  }
  for (const auto& piece : armorPieces) {
    if (engine::GameObject* go = piece.get()) go->SetActive(false);
  }
}

// Swaps the set, body, hair and pieces to their hit materials, then puts them back after the
// shared flash time.
engine::Routine Armor::HitFlash() {
  ++flashes_;
  Give(GetComponent<engine::Renderer>(), hitMaterial);
  Give(heroBody.get(), hitMaterial);
  Give(heroHair.get(), hitMaterial);
  for (size_t i = 0; i < armorPieces.size(); ++i) {
    if (const auto* material = At(armorPiecesHitMaterials, i))
      Give(PieceRenderer(armorPieces[i]), *material);
  }
  co_await engine::WaitForSeconds{Constants::HIT_FLASH_DURATION};
  flashes_ = flashes_ > 0 ? flashes_ - 1 : 0;
  Restore();
}

void Armor::Restore() {
  Give(GetComponent<engine::Renderer>(), armorMaterial);
  Give(heroBody.get(), heroBodyMaterial);
  Give(heroHair.get(), hairMaterial);
  for (size_t i = 0; i < armorPieces.size(); ++i) {
    if (const auto* material = At(armorPiecesMaterials, i))
      Give(PieceRenderer(armorPieces[i]), *material);
  }
}
