#pragma once

#include <cstdint>
#include <vector>

#include "game/combat/stats/StatModifier.h"
#include "game/combat/stats/StatModifierByLevel.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

class StatController;

// The stat buffs of a weapon's or armour's item object, by item level, which it
// adds to and removes from the hero's stats.
class ItemBuffs : public engine::Behaviour {
  ENGINE_COMPONENT(ItemBuffs, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  ItemBuffs() = default;
  ItemBuffs(const ItemBuffs&) = default;

  engine::Ref<engine::GameObject> thePlayer;
  std::vector<StatModifier> buffs;
  std::vector<StatModifierByLevel> buffsByLevel;
  engine::Ref<StatController> statController;
  int32_t currentLevel = 0;

  // A level outside an entry's amounts skips that entry with an error.
  void ActivateStatMods(int32_t level);
  void DeactivateStatMods(int32_t level);
  void SetItemLevel(int32_t level) { currentLevel = level; }

  void Awake() override;

 private:
  StatController* FindHero();
  bool HasLevel(const StatModifierByLevel& buff, int32_t level) const;
};
