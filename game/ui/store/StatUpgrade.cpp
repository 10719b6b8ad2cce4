/*
 * Works with two tallies while the player hands out points: avaiableStatPoints, a copy of the
 * profile's balance, and toUpdatePoints, the points placed per row but not yet paid for. A press
 * on a row's button moves one point from the first to the second and redraws; the profile and the
 * saved totals stay untouched until ApplyButton. Applying buffs the hero, adds the points to the
 * per-stat totals in PlayerPrefs, takes them from the profile and reloads through Init. Awake has
 * to come first, since it finds the hero and the row widgets and replays the saved steps.
 */
#include "game/ui/store/StatUpgrade.h"

#include <numeric>

#include "game/core/Profile.h"
#include "platform/base/Enum.h"
#include "platform/base/Format.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/UIButton.h"

ENGINE_REGISTER_COMPONENT(StatUpgrade);

namespace {

using engine::PlayerPrefs;

}  // namespace

// Lists what is supplied from outside; statController, globalsTarget, statUpSlots and statUpLabels
// are looked up in Awake instead.
void StatUpgrade::DeclareFields(engine::FieldTable& fields) {
  fields.Add("baseBuffs", &StatUpgrade::baseBuffs);
  fields.Add("pointsNeededToApply", &StatUpgrade::pointsNeededToApply);
  fields.Add("statUpList", &StatUpgrade::statUpList);
  fields.Add("statPointsLabel", &StatUpgrade::statPointsLabel);
  fields.Add("applyButton", &StatUpgrade::applyButton);
  fields.Add("resetButton", &StatUpgrade::resetButton);
}

void StatUpgrade::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"IsEndLevel", &StatUpgrade::IsEndLevel},
      {"StatUpButton", &StatUpgrade::StatUpButton},
      {"ApplyButton", &StatUpgrade::ApplyButton},
      {"ResetButton", &StatUpgrade::ResetButton},
      {"CancelButton", &StatUpgrade::CancelButton},
  });
}

// The key is built from the row's stat, not its position, so reordering the rows keeps the saved
// points. Each row needs a stat of its own, because two rows with the same stat would share one
// total.
std::string StatUpgrade::SpentKey(size_t row) const {
  const StatType stat = row < baseBuffs.size() ? baseBuffs[row].StatName : StatType::Hp;
  return spentPointKey + base::EnumText(stat, EnumMembers(stat));
}

int32_t StatUpgrade::Need(size_t row) const {
  return row < pointsNeededToApply.size() ? pointsNeededToApply[row] : 0;
}

void StatUpgrade::Awake() {
  // The hero the hub keeps: look-ups no longer see a variant queued for destroy.
  if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player")) {
    statController = hero->GetComponent<StatController>();
  }
  globalsTarget = engine::GameObject::Find("_Main Camera");
  // A bad row is only reported here and stays in place, so the code that divides by Need tests it
  // again first.
  for (size_t row = 0; row < kRows; ++row) {
    if (row >= baseBuffs.size() || Need(row) < 1) {
      engine::Debug::LogError("(StatUpgrade) Row " + std::to_string(row) +
                                  " needs a buff and at least 1 point per step; it gives none",
                              this);
    }
  }
  if (engine::GameObject* list = statUpList.get()) {
    const engine::Transform* at = list->transform();
    // Slots pair with rows by child order, so the children of statUpList must stand in the same
    // order as baseBuffs. With fewer children than rows, the remaining slots and labels stay empty
    // and are skipped when drawing.
    for (size_t row = 0; row < kRows && static_cast<int>(row) < at->childCount(); ++row) {
      engine::Transform* slot = at->GetChild(static_cast<int>(row));
      statUpSlots[row] = slot->gameObject();
      engine::Transform* label = slot->Find("label_stat");
      statUpLabels[row] = label == nullptr ? nullptr : label->gameObject()->GetComponent<UILabel>();
    }
  }
  // Only whole steps are replayed: with 7 points saved and 3 per step the hero gets 2 steps, and
  // the 1 left over counts towards the next purchase.
  const Points spent = GetSpentStatPoints();
  for (size_t row = 0; row < kRows; ++row) {
    if (spent[row] > 0 && Need(row) >= 1 && row < baseBuffs.size()) {
      AddStatValue(baseBuffs[row], spent[row] / Need(row));
    }
  }
}

void StatUpgrade::Start() {
  Init();
}

// Serves as opening, reset and reload after applying. Points leave the profile only in
// ApplyButton, so reading the balance again and clearing the pending points takes back every
// unapplied press.
void StatUpgrade::Init() {
  avaiableStatPoints = Profile::statPoints();
  toUpdatePoints = {};
  SetButtonActive(applyButton.get(), false);
  SetButtonActive(resetButton.get(), false);
  UpdateDraw();
}

void StatUpgrade::IsEndLevel() {
  // Nothing in this class clears the flag again, so CancelButton sends NextLevel from here on.
  isEndLevel = true;
  Init();
}

void StatUpgrade::StatUpButton(engine::GameObject* button) {
  if (button == nullptr) return;
  const engine::Transform* parent = button->transform()->parent();
  // The press is matched through the button's direct parent, so the button must sit immediately
  // under its slot or no row gets the point.
  for (size_t row = 0; row < kRows; ++row) {
    const engine::GameObject* slot = statUpSlots[row].get();
    if (slot != nullptr && parent != nullptr && slot == parent->gameObject()) AddPendingPoint(row);
  }
}

// Available plus pending points stay equal to the balance Init read, so a player cannot place more
// than the profile held at that time.
void StatUpgrade::AddPendingPoint(size_t row) {
  if (avaiableStatPoints <= 0) return;
  ++toUpdatePoints[row];
  --avaiableStatPoints;
  SetButtonActive(applyButton.get(), true);
  SetButtonActive(resetButton.get(), true);
  UpdateDraw();
}

// Counts the steps that new points complete, together with the remainder of earlier purchases.
// With need 3, 4 points saved and 2 new ones, (2 + 4 % 3) / 3 gives 1 step; a single new point
// gives (1 + 1) / 3 = 0. It reads the saved total, so it must run before SetSpentStatPoints adds
// the same points.
int32_t StatUpgrade::CalculateTimesToApply(int32_t points, int32_t statSlot) const {
  const size_t row = static_cast<size_t>(statSlot);
  const int32_t need = Need(row);
  if (need < 1) return 0;
  const int32_t spent = GetSpentStatPoints()[row];
  return (points + spent % need) / need;
}

void StatUpgrade::AddStatValue(const StatModifier& modifier, int32_t times) {
  StatController* stats = statController.get();
  if (stats == nullptr) return;
  const float amount = modifier.Amount * static_cast<float>(times);
  if (modifier.ModifierType == StatModifierType::AdditiveMaxValue) {
    // The maximum goes up before the current value, so the added amount already has room under the
    // new limit.
    stats->AddStatMaxValue(modifier.StatName, amount);
    stats->AddStatValue(modifier.StatName, amount);
  } else if (modifier.ModifierType == StatModifierType::Additive) {
    stats->AddStatValue(modifier.StatName, amount);
  }
}

// Returns the points used, not the steps gained, because points that complete no step are still
// paid for and saved. With firstApply the points count as a full total from zero; otherwise the
// saved remainder joins in.
int32_t StatUpgrade::ApplyStatUpgrades(const Points& points, bool firstApply) {
  int32_t sum = 0;
  for (size_t row = 0; row < kRows && row < baseBuffs.size(); ++row) {
    if (points[row] <= 0) continue;
    const int32_t times = firstApply
                              ? (Need(row) < 1 ? 0 : points[row] / Need(row))
                              : CalculateTimesToApply(points[row], static_cast<int32_t>(row));
    AddStatValue(baseBuffs[row], times);
    sum += points[row];
  }
  return sum;
}

StatUpgrade::Points StatUpgrade::GetSpentStatPoints() const {
  Points spent{};
  for (size_t row = 0; row < kRows; ++row) spent[row] = PlayerPrefs::GetInt(SpentKey(row), 0);
  return spent;
}

// Takes the points to add, not new totals: 4 saved and 2 passed in store 6.
void StatUpgrade::SetSpentStatPoints(const Points& spentPointsPerStat) {
  const Points saved = GetSpentStatPoints();
  for (size_t row = 0; row < kRows; ++row) {
    PlayerPrefs::SetInt(SpentKey(row), saved[row] + spentPointsPerStat[row]);
  }
  PlayerPrefs::Save();
}

void StatUpgrade::ApplyButton() {
  // The press arrives as a message, so the enabled state is checked here as well. Without a button
  // reference or UIButton there is nothing to check and the press counts.
  const UIButton* button = applyButton ? applyButton->GetComponent<UIButton>() : nullptr;
  if (button != nullptr && !button->isEnabled()) return;
  const int32_t sum = ApplyStatUpgrades(toUpdatePoints, false);
  SetSpentStatPoints(toUpdatePoints);
  Profile::RemoveStatPoints(sum);
  // Has to follow RemoveStatPoints so that it reads the reduced balance. If points remain, the
  // screen stays open for another round.
  Init();
  if (avaiableStatPoints <= 0) CancelButton();
}

void StatUpgrade::ResetButton() {
  const UIButton* button = resetButton ? resetButton->GetComponent<UIButton>() : nullptr;
  if (button != nullptr && !button->isEnabled()) return;
  engine::Debug::Log("(StatUpgrade::Reset)", this);
  Init();
}

void StatUpgrade::CancelButton() {
  Init();
  engine::Require(globalsTarget.get(), "globalsTarget")
      ->SendMessage(isEndLevel ? "NextLevel" : "ResumeGame");
}

void StatUpgrade::UpdateDraw() {
  DrawStatUpButtons();
  DrawStatUpLabels();
  DrawRemainingPointsLabel();
}

void StatUpgrade::DrawStatUpButtons() {
  for (const engine::Ref<engine::GameObject>& slot : statUpSlots) {
    // The slot is only the container, so its button is searched among the children; when the
    // points run out, all rows lock together.
    SetButtonActive(slot.get(), avaiableStatPoints > 0, true);
  }
}

void StatUpgrade::DrawStatUpLabels() {
  StatController* stats = statController.get();
  for (size_t row = 0; row < kRows && row < baseBuffs.size(); ++row) {
    UILabel* label = statUpLabels[row].get();
    if (label == nullptr) continue;
    const StatModifier& buff = baseBuffs[row];
    float value = 0.0f;
    if (stats != nullptr && buff.ModifierType == StatModifierType::Additive) {
      value = stats->GetStatStartingValue(buff.StatName);
    } else if (stats != nullptr && buff.ModifierType == StatModifierType::AdditiveMaxValue) {
      value = stats->GetStatStartingMaxValue(buff.StatName);
    }
    // Adds the steps the pending points would complete. A point that completes no step still turns
    // the text green while the number stays the same.
    value += buff.Amount * static_cast<float>(CalculateTimesToApply(toUpdatePoints[row],
                                                                    static_cast<int32_t>(row)));
    label->set_text(std::string(toUpdatePoints[row] > 0 ? "[00cc00]" : "[ffffff]") +
                    base::ToString(value));
  }
}

void StatUpgrade::DrawRemainingPointsLabel() {
  if (UILabel* label = statPointsLabel.get()) label->set_text(std::to_string(avaiableStatPoints));
}

// Changes whether the button responds, not whether its object is visible. Null objects and objects
// without a UIButton are ignored, so callers can pass empty references.
void StatUpgrade::SetButtonActive(engine::GameObject* button, bool active, bool includeChildren) {
  if (button == nullptr) return;
  UIButton* found = includeChildren ? button->GetComponentInChildren<UIButton>(true)
                                    : button->GetComponent<UIButton>();
  if (found != nullptr) found->set_isEnabled(active);
}

void StatUpgrade::SetButtonActive(engine::GameObject* button, bool active) {
  SetButtonActive(button, active, false);
}

void StatUpgrade::SetButtonActive(engine::Transform* button, bool active, bool includeChildren) {
  SetButtonActive(button == nullptr ? nullptr : button->gameObject(), active, includeChildren);
}

void StatUpgrade::SetButtonActive(engine::Transform* button, bool active) {
  SetButtonActive(button, active, false);
}
