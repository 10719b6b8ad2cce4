/*
 * Recomputes each stat from its stored base and the active modifiers instead of adjusting the last
 * shown value, so taking a modifier away leaves nothing of it behind. The maximum is worked out
 * before the value, because the value is held to it. Awake adds copies of the default modifiers
 * and then validates the table; Update applies the modifiers that write to the base and counts
 * down the timed ones. Additive and maximum modifiers count only while they are in the list,
 * whereas per-second and instant ones change the base for good.
 */
#include "game/combat/stats/StatController.h"

#include <string>

#include "platform/base/Format.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/math/Mathf.h"

ENGINE_REGISTER_COMPONENT(StatController);

namespace {

std::string Name(StatType stat) {
  // The argument of EnumMembers only selects the overload; its value is not used.
  return base::EnumText(stat, EnumMembers(stat));
}

// Shared by GetStatValue, AddStatValue by stat, CalcStatValue and CalcStatMaxValue.
constexpr const char* kValueMissing =
    "StatController::GetStatValue() - Tried to get a stat value for a stat that doesn't exist: ";

// Raises a number below the minimum to it, else lowers one above the maximum, so a
// minimum set above the maximum still gives a defined result.
float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

}  // namespace

void StatController::StatEntry::DeclareFields(engine::FieldTable& fields) {
  fields.Add("Name", &StatEntry::Name);
  fields.Add("StartingValue", &StatEntry::StartingValue);
  fields.Add("CurrentValue", &StatEntry::CurrentValue);
  fields.Add("MinValue", &StatEntry::MinValue);
  fields.Add("StartingMaxValue", &StatEntry::StartingMaxValue);
  fields.Add("CurrentMaxValue", &StatEntry::CurrentMaxValue);
  fields.Add("ClampType", &StatEntry::ClampType);
}

void StatController::DeclareFields(engine::FieldTable& fields) {
  fields.Add("Stats", &StatController::Stats);
  fields.Add("DefaultStatModifiers", &StatController::DefaultStatModifiers);
}

StatController::StatEntry* StatController::GetStatEntry(StatType stat) {
  for (StatEntry& entry : Stats) {
    // The first match wins, so a second entry with the same name is never reached through this
    // lookup.
    if (entry.Name == stat) return &entry;
  }
  return nullptr;
}

float StatController::GetStatValue(StatType stat) {
  if (const StatEntry* entry = GetStatEntry(stat)) return entry->CurrentValue;
  engine::Debug::LogWarning(kValueMissing + Name(stat));
  // The getters answer 0 for a stat that is not listed, while the Add and Calc methods answer -1.
  return 0.0f;
}

float StatController::GetStatMaxValue(StatType stat) {
  if (const StatEntry* entry = GetStatEntry(stat)) return entry->CurrentMaxValue;
  engine::Debug::LogWarning(
      "StatController::GetStatMaxValue() - Tried to get a stat value for a stat that doesn't "
      "exist: " +
      Name(stat));
  return 0.0f;
}

float StatController::GetStatStartingValue(StatType stat) {
  if (const StatEntry* entry = GetStatEntry(stat)) return entry->StartingValue;
  engine::Debug::LogWarning(
      "StatController::GetStatStartingValue() - Tried to get a starting value for a stat that "
      "doesn't exist: " +
      Name(stat));
  return 0.0f;
}

float StatController::GetStatStartingMaxValue(StatType stat) {
  if (const StatEntry* entry = GetStatEntry(stat)) return entry->StartingMaxValue;
  engine::Debug::LogWarning(
      "StatController::GetStatStartingMaxValue() - Tried to get a starting max value for a stat "
      "that doesn't exist: " +
      Name(stat));
  return 0.0f;
}

void StatController::AddToBase(StatEntry& entry, float amount) {
  // The upper bound includes the maximum modifiers. With a starting maximum of 100 and a modifier
  // of +20, a base of 110 plus 20 is stored as 120; once that modifier ends the base stays 120 and
  // the shown value is held to 100.
  entry.StartingValue = Clamp(entry.StartingValue + amount, entry.MinValue, entry.CurrentMaxValue);
}

float StatController::AddStatValue(StatType stat, float amount) {
  StatEntry* entry = GetStatEntry(stat);
  if (entry == nullptr) {
    engine::Debug::LogWarning(kValueMissing + Name(stat));
    return -1.0f;
  }
  return AddStatValue(entry, amount);
}

// The entry is dereferenced unchecked, so callers must pass one that exists. The result is the new
// shown value, modifiers included, not the base.
float StatController::AddStatValue(StatEntry* entry, float amount) {
  AddToBase(*entry, amount);
  return CalcStatValue(entry->Name);
}

float StatController::AddStatMaxValue(StatType stat, float amount) {
  StatEntry* entry = GetStatEntry(stat);
  if (entry == nullptr) {
    engine::Debug::LogWarning(
        "StatController::AddStatMaxValue() - Tried to get a stat value for a stat that doesn't "
        "exist: " +
        Name(stat));
    return -1.0f;
  }
  // The stored maximum has no bound of its own, and raising it does not raise the stored base.
  entry->StartingMaxValue += amount;
  return CalcStatMaxValue(stat);
}

void StatController::AddModifier(std::shared_ptr<StatModifier> modifier) {
  if (!modifier) return;
  // Update and the Calc methods find the stat by name later, so a modifier without a stat is
  // turned away here.
  if (GetStatEntry(modifier->StatName) == nullptr) {
    engine::Debug::LogError(
        "StatController::AddModifier() - Trying to add a modifier for a stat that doesn't exist! "
        "Stat: " +
        Name(modifier->StatName));
    return;
  }
  // It must be in the list before the recalculation, which sums over that list. The object is
  // shared with the caller, not copied.
  modifiers.push_back(modifier);
  CalcStat(*modifier);
}

void StatController::RemoveModifier(const StatModifier& modifier) {
  for (auto it = modifiers.begin(); it != modifiers.end(); ++it) {
    // Duration is part of the comparison and counts down while active, so a separate copy made
    // earlier with a positive duration no longer matches.
    if (modifier.Equals(it->get())) {
      modifiers.erase(it);
      break;
    }
  }
  // Runs even when nothing matched; the recalculation then gives the same result again.
  CalcStat(modifier);
}

void StatController::CalcStat(const StatModifier& modifier) {
  switch (modifier.ModifierType) {
    case StatModifierType::Additive:
      CalcStatValue(modifier.StatName);
      break;
    case StatModifierType::AdditiveMaxValue:
      CalcStatMaxValue(modifier.StatName);
      break;
    // Per-second and instant modifiers work through the base in Update, so adding or removing one
    // leaves nothing to recompute.
    default:
      break;
  }
}

float StatController::CalcStatValue(StatType stat) {
  StatEntry* entry = GetStatEntry(stat);
  if (entry == nullptr) {
    engine::Debug::LogWarning(kValueMissing + Name(stat));
    return -1.0f;
  }
  // Starts from the base and leaves it untouched: a base of 80 with +30 active and a maximum of
  // 100 shows 100, and shows 80 again once the modifier is gone.
  const float value = ApplyModifiersToStatValue(stat, entry->StartingValue);
  entry->CurrentValue =
      ClampStatValue(entry->ClampType, Clamp(value, entry->MinValue, entry->CurrentMaxValue));
  return entry->CurrentValue;
}

float StatController::CalcStatMaxValue(StatType stat) {
  StatEntry* entry = GetStatEntry(stat);
  if (entry == nullptr) {
    engine::Debug::LogWarning(kValueMissing + Name(stat));
    return -1.0f;
  }
  entry->CurrentMaxValue =
      ClampStatValue(entry->ClampType, ApplyModifiersToStatMaxValue(stat, entry->StartingMaxValue));
  // The value is bounded by the maximum just set, so it has to be recomputed after it; a lowered
  // maximum pulls the shown value down at once.
  CalcStatValue(stat);
  return entry->CurrentMaxValue;
}

float StatController::Sum(StatType stat, StatModifierType kind, float base) const {
  for (const auto& modifier : modifiers) {
    // `base` doubles as the running total, so with no matching modifier it is returned as it came.
    if (modifier->StatName == stat && modifier->ModifierType == kind) base += modifier->Amount;
  }
  return base;
}

float StatController::ApplyModifiersToStatValue(StatType stat, float base) const {
  return Sum(stat, StatModifierType::Additive, base);
}

float StatController::ApplyModifiersToStatMaxValue(StatType stat, float base) const {
  return Sum(stat, StatModifierType::AdditiveMaxValue, base);
}

float StatController::ClampStatValue(StatClampType clamp, float value) {
  switch (clamp) {
    case StatClampType::Round:
      // 2.5 becomes 2 and 3.5 becomes 4.
      return engine::Mathf::Round(value);
    case StatClampType::Floor:
      return engine::Mathf::Floor(value);
    default:
      return value;
  }
}

void StatController::ValidateAllStats() {
  for (size_t i = 0; i < Stats.size(); ++i) {
    const StatType stat = Stats[i].Name;
    const std::string prefix = "StatController::ValidateAllStats() - Stat [" + Name(stat) + "]";
    for (size_t j = 0; j < i; ++j) {
      // Only earlier entries are compared, so the first of a repeated pair is not reported, and
      // the break keeps it to one error per later entry.
      if (Stats[j].Name == stat) {
        engine::Debug::LogError(prefix + " is in the Stats list more than once!");
        break;
      }
    }
    // Fills in the current maximum and value, which the range checks below depend on. The checks
    // only log; they correct nothing.
    CalcStatMaxValue(stat);
    const StatEntry& entry = Stats[i];
    if (entry.MinValue > entry.CurrentMaxValue) {
      engine::Debug::LogError(prefix + " has a MinValue > MaxValue!");
    }
    if (entry.StartingValue < entry.MinValue || entry.StartingValue > entry.CurrentMaxValue) {
      engine::Debug::LogError(prefix + " starting value of " + base::ToString(entry.StartingValue) +
                              " is not within the MinValue/MaxValue range of " +
                              base::ToString(entry.MinValue) + " -> " +
                              base::ToString(entry.CurrentMaxValue));
    }
  }
}

void StatController::Awake() {
  // Cloned because Update counts Duration down in the object itself, which would otherwise wear
  // away the configured defaults.
  for (const StatModifier& modifier : DefaultStatModifiers) AddModifier(modifier.Clone());
  // Comes after the defaults are added, so the ranges are checked against maximums that include
  // them.
  ValidateAllStats();
}

void StatController::Update() {
  const float delta = engine::Time::deltaTime();
  AdditivePerSecondDuration += delta;
  // One timer serves all per-second modifiers, so one added when it stands at 0.9 gets its first
  // tick soon after, not a full second later.
  const bool tick = AdditivePerSecondDuration > 1.0f;
  // From the newest down: removing at the current position never moves the
  // modifiers still to visit.
  for (size_t i = modifiers.size(); i-- > 0;) {
    if (i >= modifiers.size()) continue;
    // This copy of the pointer keeps the modifier alive after the erase, since CalcStat still
    // reads it.
    const std::shared_ptr<StatModifier> modifier = modifiers[i];
    StatEntry* entry = GetStatEntry(modifier->StatName);
    if (modifier->ModifierType == StatModifierType::Instant) {
      // An instant modifier takes effect at the first update after it was added, once, whatever
      // its Duration says.
      if (entry != nullptr) AddStatValue(entry, modifier->Amount);
      modifiers.erase(modifiers.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // Ticks come before the countdown, so a modifier that expires in this frame still gets its
    // tick.
    if (modifier->ModifierType == StatModifierType::AdditivePerSecond && tick && entry != nullptr) {
      AddStatValue(entry, modifier->Amount);
    }
    // Modifiers that start at 0 or less skip the countdown and stay. One with 0.5 left and frames
    // of 0.2 goes on the third frame.
    if (modifier->Duration > 0.0f) {
      modifier->Duration -= delta;
      if (modifier->Duration <= 0.0f) {
        // Erased before the recalculation so that its amount is no longer in the sum.
        modifiers.erase(modifiers.begin() + static_cast<std::ptrdiff_t>(i));
        CalcStat(*modifier);
      }
    }
  }
  // Reset only after the loop, and to 0: a timer at 1.1 does not carry the 0.1 over.
  if (tick) AdditivePerSecondDuration = 0.0f;
}
