#pragma once

#include <memory>
#include <vector>

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/media/Material.h"

namespace engine {
class Renderer;
}
class StatController;

// An armour set on the hero: dresses the hero's body while it is on and flashes
// when the hero is hit.
class Armor : public engine::Behaviour {
  ENGINE_COMPONENT(Armor, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  Armor() = default;
  Armor(const Armor&) = default;

  static engine::GameObject* thePlayer();
  engine::Ref<StatController> statController;
  std::shared_ptr<engine::Material> armorMaterial;
  std::vector<engine::Ref<engine::GameObject>> armorPieces;
  std::vector<std::shared_ptr<engine::Material>> armorPiecesMaterials;
  std::vector<std::shared_ptr<engine::Material>> armorPiecesHitMaterials;
  std::shared_ptr<engine::Material> heroBodyMaterial;
  std::shared_ptr<engine::Material> hitMaterial;
  engine::Ref<engine::Renderer> heroBody;
  engine::Ref<engine::Renderer> heroHair;
  std::shared_ptr<engine::Material> hairMaterial;

  engine::Routine HitFlash();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Puts back the armour's own, the body's, the hair's and the pieces' materials.
  void Restore();

  // Flashes under way; they may overlap.
  int flashes_ = 0;
};
