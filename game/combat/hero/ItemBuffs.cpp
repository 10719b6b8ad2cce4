/*
 * Adds an item's stat modifiers to the object tagged "Player" and takes them off again, both on
 * message. The two handlers get the hero's stats through one lazy lookup, then walk the same buff
 * list and build a fresh modifier per entry. Nothing records what was added, so a deactivation has
 * to be given the level that was used to activate.
 */
#include "game/combat/hero/ItemBuffs.h"

#include <string>

#include "game/combat/stats/StatController.h"
#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"

ENGINE_REGISTER_COMPONENT(ItemBuffs);

void ItemBuffs::DeclareFields(engine::FieldTable& fields) {
  fields.Add("buffsByLevel", &ItemBuffs::buffsByLevel);
}

void ItemBuffs::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"ActivateStatMods", &ItemBuffs::ActivateStatMods},
      {"DeactivateStatMods", &ItemBuffs::DeactivateStatMods},
  });
}

void ItemBuffs::Awake() {
  FindHero();
}

// A failed lookup leaves the reference empty, so the next call searches again; callers must expect
// null while no hero exists.
StatController* ItemBuffs::FindHero() {
  // The store may call an item that was never switched on, so never woke.
  if (!statController) {
    thePlayer = engine::GameObject::FindWithTag("Player");
    if (engine::GameObject* hero = thePlayer.get()) {
      statController = hero->GetComponent<StatController>();
    }
  }
  return statController.get();
}

bool ItemBuffs::HasLevel(const StatModifierByLevel& buff, int32_t level) const {
  if (buff.HasLevel(level)) return true;
  engine::Debug::LogError("ItemBuffs: level " + std::to_string(level) + " is outside the " +
                              std::to_string(buff.Amount.size()) + " amounts of a buff of " +
                              gameObject()->name(),
                          this);
  return false;
}

void ItemBuffs::ActivateStatMods(int32_t level) {
  StatController* stats = FindHero();
  if (stats == nullptr) return;
  // Raising the maximum health heals by the rise, except during a campaign level.
  const bool heal = !Profile::levelHasStarted() ||
                    Constants::gameMode == Constants::GAME_MODE::SURVIVAL ||
                    Constants::gameMode == Constants::GAME_MODE::TOURNAMENT ||
                    Constants::gameMode == Constants::GAME_MODE::CASH_TOURNAMENT;
  for (const StatModifierByLevel& buff : buffsByLevel) {
    if (!HasLevel(buff, level)) continue;
    std::shared_ptr<StatModifier> modifier = buff.TransformToStatModifier(level, 0.0f);
    stats->AddModifier(modifier);
    // The raised maximum goes in first and the heal follows. An Amount of 50 gives a maximum
    // modifier of 50, then an Instant Hp modifier of 50.
    if (buff.ModifierType == StatModifierType::AdditiveMaxValue && buff.StatName == StatType::Hp &&
        heal) {
      stats->AddModifier(std::make_shared<StatModifier>(StatType::Hp, StatModifierType::Instant,
                                                        modifier->Amount, 0.0f));
    }
  }
}

void ItemBuffs::DeactivateStatMods(int32_t level) {
  StatController* stats = FindHero();
  if (stats == nullptr) return;
  for (const StatModifierByLevel& buff : buffsByLevel) {
    if (!HasLevel(buff, level)) continue;
    // The modifier is rebuilt from the level and passed by value, not as the pointer added
    // earlier. The Instant heal has no counterpart here.
    stats->RemoveModifier(*buff.TransformToStatModifier(level, 0.0f));
  }
}
