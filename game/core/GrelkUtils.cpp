/*
 * Turns an item's text id into the small number used in item events, by searching one fixed table.
 */
#include "game/core/GrelkUtils.h"

#include <array>
#include <utility>

namespace {

// The size is spelled out: a 26th entry needs it raised, and a size left too large would add blank
// entries numbered 0.
constexpr std::array<std::pair<std::string_view, int32_t>, 25> kItemIndexes{{
    {"acc_hp", 1},
    {"acc_mana", 2},
    {"acc_skill", 3},
    {"acc_attack", 4},
    {"acc_armor", 5},
    {"cons_potion_hp", 1},
    {"cons_potion_hp+", 2},
    {"cons_potion_damage", 3},
    {"cons_potion_damage+", 4},
    {"cons_potion_armor", 5},
    {"cons_potion_armor+", 6},
    {"cons_potion_power", 7},
    {"cons_potion_power+", 8},
    {"cons_potion_mana", 9},
    {"cons_potion_mana+", 10},
    {"cons_enchant_HP", 11},
    {"cons_enchant_Mana", 12},
    {"cons_enchant_Speed", 13},
    {"SKILL_SLAM", 0},
    {"SKILL_DASH", 1},
    {"SKILL_ARCLIGHTNING", 2},
    {"SKILL_FIREBALL", 3},
    {"SKILL_VAMPIRISM", 4},
    {"SKILSKILL_BERSERKERRAGEL_DASH", 5},
    // The entry above is the sixth skill's id garbled; saved reports may carry it.
    {"SKILL_BERSERKERRAGE", 5},
}};

}  // namespace

int32_t GrelkUtils::GetItemIndex(std::string_view name) {
  for (const auto& [id, index] : kItemIndexes) {
    if (id == name) return index;
  }
  // SKILL_SLAM also has number 0, so a result of 0 does not prove the id was missing.
  return 0;
}
