/*
 * Fills and clears the tables that turn game ids and kinds into sprite names. Init writes the
 * entries by assignment, and the registered function empties all five tables again, so Init has to
 * run before the first look-up and once more after each reset. Keys and sprite names are matched
 * as exact text, so neither side can be tidied up alone. A new item needs its own entry here,
 * because nothing derives a sprite name from an id.
 */
#include "game/core/items/IconDictionary.h"

#include "platform/engine/core/Statics.h"

namespace {

// Registered under the class's name when the program starts. It only empties the tables and does
// not refill them.
const engine::StaticsRegistration kReset{"IconDictionary", [] {
                                           IconDictionary::weaponID_IconsDct.clear();
                                           IconDictionary::armorID_IconsDct.clear();
                                           IconDictionary::consumableID_IconsDct.clear();
                                           IconDictionary::statName_IconsDct.clear();
                                           IconDictionary::material_IconsDct.clear();
                                         }};

}  // namespace

void IconDictionary::Init() {
  auto& weapons = weaponID_IconsDct;
  weapons["dwarf_axe_02"] = "dwarf_axe_02";
  // Upper and lower case differ between id and sprite for the clubs and the hammer, so the value
  // cannot be replaced by the key.
  weapons["barbarian_club_02"] = "Barbarian_club_02";
  weapons["barbarian_sword_03"] = "barbarian_sword_03";
  weapons["barbarian_axe_02"] = "barbarian_axe_02";
  // This sprite is "weapon_008" without the "s" that "weapons_001" and "weapons_011" have.
  weapons["weapons.008"] = "weapon_008";
  weapons["orc_sword"] = "orc_sword";
  weapons["dwarf_axe_05"] = "dwarf_axe_05";
  weapons["weapons.001"] = "weapons_001";
  weapons["barbarian_hammer_01"] = "Barbarian_hammer_01";
  weapons["goblin_axe"] = "goblin_axe";
  weapons["barbarian_club_03"] = "Barbarian_club_03";
  weapons["barbarian_sword_04"] = "barbarian_sword_04";
  weapons["weapons.011"] = "weapons_011";
  // This weapon has no icon of its own and borrows the other one's.
  weapons["weapons.002"] = "weapons_011";

  auto& armors = armorID_IconsDct;
  armors["barbarian_set_02"] = "2";
  armors["barbarian_set_03"] = "3";
  armors["barbarian_set_04"] = "4";
  armors["barbarian_set_05"] = "5";
  // The "_b" variants have sprites of their own, the set's number followed by "B".
  armors["barbarian_set_02_b"] = "2B";
  armors["barbarian_set_03_b"] = "3B";
  armors["barbarian_set_04_b"] = "4B";
  armors["barbarian_set_05_b"] = "5B";

  auto& consumables = consumableID_IconsDct;
  // For most pairs the basic item takes the "light" picture and the stronger one, marked "+" or
  // "2", the picture without it. The armour potions are an exception, with two unrelated pictures.
  consumables["cons_potion_hp"] = "0035_healpotion_light_128";
  consumables["cons_potion_hp+"] = "0035_healpotion_128";
  consumables["cons_potion_mana"] = "0106_manapotion_light_128";
  consumables["cons_potion_mana+"] = "0106_manapotion_128";
  consumables["cons_potion_damage"] = "0034_poisonpotion_light_128";
  consumables["cons_potion_damage+"] = "0034_poisonpotion_128";
  consumables["cons_potion_armor"] = "0009_cuirass_128";
  consumables["cons_potion_armor+"] = "0087_Cloth_Chest_Armor_128";
  consumables["cons_potion_power"] = "0102_bloodRune_light_128";
  consumables["cons_potion_power+"] = "0102_bloodRune_128";
  consumables["cons_potion_mana_regen"] = "0036_magicgizmo_light_128";
  consumables["cons_potion_mana_regen+"] = "0036_magicgizmo_128";
  consumables["cons_enchant_HP"] = "0040_holyman_128";
  consumables["cons_enchant_Mana"] = "0084_priest_spells_128";
  consumables["cons_enchant_Speed"] = "0090_Leather_Boots_128";
  consumables["acc_hp"] = "0032_ring_light_128";
  consumables["acc_hp2"] = "0032_ring_128";
  consumables["acc_mana"] = "0031_runestone_light_128";
  consumables["acc_mana2"] = "0031_runestone_128";
  consumables["acc_skill"] = "0014_magicbook_light_128";
  consumables["acc_skill2"] = "0014_magicbook_128";
  consumables["acc_attack"] = "0000_poisondagger_light_128";
  consumables["acc_attack2"] = "0000_poisondagger_128";
  consumables["acc_armor"] = "0016_magicnecklace_light_128";
  consumables["acc_armor2"] = "0016_magicnecklace_128";
  // Stones are numbered red 1, blue 2, green 3 here, which differs from the sprites in the
  // material table below.
  consumables["forge_stone_red_01"] = "crystal1";
  consumables["forge_stone_blue_01"] = "crystal2";
  consumables["forge_stone_green_01"] = "crystal3";

  auto& stats = statName_IconsDct;
  stats[StatType::Armor] = "stats_armor";
  stats[StatType::Hp] = "stats_hp";
  stats[StatType::Mana] = "stats_mana";
  stats[StatType::Damage] = "stats_damage";
  stats[StatType::SkillPower] = "stats_skills";

  auto& materials = material_IconsDct;
  // The sprite numbers follow neither the enum's values nor its order: Green is 2 and uses 03,
  // Blue is 1 and uses 04. COUNT is no colour and has no entry.
  materials[ItemForgeCost::UPGRADE_MATERIAL::Red] = "Spinel Crystal01";
  materials[ItemForgeCost::UPGRADE_MATERIAL::Green] = "Spinel Crystal03";
  materials[ItemForgeCost::UPGRADE_MATERIAL::Blue] = "Spinel Crystal04";
}
