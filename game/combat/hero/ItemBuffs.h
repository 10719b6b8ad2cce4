#pragma once

#include <vector>

#include "game/combat/stats/StatModifierByLevel.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"

// The stat buffs of a weapon's or armour's item object, by item level.
class ItemBuffs : public engine::Behaviour {
  ENGINE_COMPONENT(ItemBuffs, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);

  std::vector<StatModifierByLevel> buffsByLevel;
};
