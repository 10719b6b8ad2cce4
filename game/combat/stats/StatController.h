#pragma once

#include <memory>
#include <vector>

#include "game/combat/stats/StatClampType.h"
#include "game/combat/stats/StatModifier.h"
#include "game/combat/stats/StatType.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"

// The hero's table of stats and the one way anything changes them. Each stat keeps a
// stored base and maximum; its shown value and maximum are recomputed from them and
// the active modifiers.
class StatController : public engine::Behaviour {
  ENGINE_COMPONENT(StatController, engine::Behaviour)

 public:
  struct StatEntry {
    StatType Name = StatType::Hp;
    float StartingValue = 0.0f;
    float CurrentValue = 0.0f;
    float MinValue = 0.0f;
    float StartingMaxValue = 0.0f;
    float CurrentMaxValue = 0.0f;
    StatClampType ClampType = StatClampType::RawFloat;

    static void DeclareFields(engine::FieldTable& fields);
  };

  static void DeclareFields(engine::FieldTable& fields);

  // Set up with the character; callers keep pointers to entries, so the list is
  // never resized once the controller exists.
  std::vector<StatEntry> Stats;
  std::vector<StatModifier> DefaultStatModifiers;
  // The active modifiers, oldest first. The controller keeps the caller's object.
  std::vector<std::shared_ptr<StatModifier>> modifiers;
  // Seconds since the per-second modifiers last ticked.
  float AdditivePerSecondDuration = 0.0f;

  StatEntry* GetStatEntry(StatType stat);
  float GetStatValue(StatType stat);
  float GetStatMaxValue(StatType stat);
  float GetStatStartingValue(StatType stat);
  float GetStatStartingMaxValue(StatType stat);

  float AddStatValue(StatType stat, float amount);
  float AddStatValue(StatEntry* entry, float amount);
  float AddStatMaxValue(StatType stat, float amount);

  void AddModifier(std::shared_ptr<StatModifier> modifier);
  // Removes the first modifier equal in value to `modifier`.
  void RemoveModifier(const StatModifier& modifier);
  void CalcStat(const StatModifier& modifier);
  float CalcStatValue(StatType stat);
  float CalcStatMaxValue(StatType stat);
  float ApplyModifiersToStatValue(StatType stat, float base) const;
  float ApplyModifiersToStatMaxValue(StatType stat, float base) const;
  static float ClampStatValue(StatClampType clamp, float value);
  void ValidateAllStats();

  void Awake() override;
  void Update() override;

 private:
  float Sum(StatType stat, StatModifierType kind, float base) const;
  // The base gains `amount`, held between the minimum and the current maximum.
  void AddToBase(StatEntry& entry, float amount);
};
