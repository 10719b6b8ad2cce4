#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/core/items/ItemCost.h"
#include "game/core/items/ItemForgeCost.h"
#include "platform/engine/core/Behaviour.h"

// The player's wallet and a few inventory counters: gold, gems, the three forge
// stones, free stat points and the equipped gear's indexes. All of it is
// class-wide and lives for the whole run. It is the one place that adds to,
// checks and charges the balances, and it reports every gain and spending to
// the achievement counters, the daily challenge and the game-service events.
//
// A profile component re-reads the stones, stat points and equipped indexes
// when it is created; gold and gems are read once, on first use.
class Profile : public engine::Behaviour {
  ENGINE_COMPONENT(Profile, engine::Behaviour)

 public:
  enum class POPUP_TYPE : int32_t { Gold = 0, Gem = 1, ForgeStone = 2 };

  static inline int32_t m_gold = 0;
  static inline int32_t m_gem = 0;
  // Forge-stone counts by ItemForgeCost::UPGRADE_MATERIAL.
  static inline std::array<int32_t, 3> m_material{};
  static inline int32_t m_currentWeapon = 0;
  static inline int32_t m_currentArmor = 0;
  static inline int32_t m_currentShield = 0;
  static inline int32_t m_currentHelmet = 0;
  // The gear at the last inventory report.
  static inline int32_t m_lastWeapon = 0;
  static inline int32_t m_lastArmor = 0;
  static inline int32_t m_statPoints = 0;
  // Set by the store when it starts a level, cleared when the world map loads one.
  static inline bool m_levelHasStarted = false;
  // Whether gold and gems have been read from the preference store.
  static inline bool loaded = false;

  static inline const std::string PLAYERPREF_GOLD = "gold";
  static inline const std::string PLAYERPREF_GEM = "gem";
  static inline const std::string PLAYERPREF_MATERIAL_BASE = "material";
  static inline const std::string PLAYERPREF_WEAPON = "Current Weapon";
  static inline const std::string PLAYERPREF_ARMOR = "Current Armor";
  static inline const std::string PLAYERPREF_HELMET = "Current Helmet";
  static inline const std::string PLAYERPREF_SHIELD = "Current Shield";
  static inline const std::string PLAYERPREF_STATPOINTS = "statPoints";

  // Reading gold or gems loads the balances first.
  static int32_t gold();
  static int32_t gem();
  static std::array<int32_t, 3>& material();
  static int32_t statPoints() { return m_statPoints; }
  static int32_t currentWeapon() { return m_currentWeapon; }
  static void set_currentWeapon(int32_t value) { m_currentWeapon = value; }
  static int32_t currentArmor() { return m_currentArmor; }
  static void set_currentArmor(int32_t value) { m_currentArmor = value; }
  static int32_t currentShield() { return m_currentShield; }
  static void set_currentShield(int32_t value) { m_currentShield = value; }
  static int32_t currentHelmet() { return m_currentHelmet; }
  static void set_currentHelmet(int32_t value) { m_currentHelmet = value; }
  static bool levelHasStarted() { return m_levelHasStarted; }
  static void set_levelHasStarted(bool value) { m_levelHasStarted = value; }

  // Reads gold and gems once per run and writes them back at once, so that a
  // first launch saves the start amounts.
  static void LoadInventory();

  // Each returns the new balance; every change made here is saved and flushed.
  static int32_t SetGold(int32_t x);
  static int32_t SetGem(int32_t x);
  static int32_t AddGold(int32_t x, bool source);
  // Amounts of 0 or less change and report nothing (and load nothing).
  static int32_t AddGold(int32_t x, bool save, bool source);
  static int32_t AddGem(int32_t x, bool source);
  // Any sign; gems are reported to the game-service events only.
  static int32_t AddGem(int32_t x, bool save, bool source);
  // A balance never goes below 0; the full amount is reported all the same.
  static int32_t SubtractGold(int32_t x);
  static int32_t SubtractGem(int32_t x);
  static void SaveGold();
  static void SaveGem();

  // Stones gained are saved at once, as gold and gems are, so that a gift
  // the player was shown survives the game being closed before a spend.
  static int32_t AddMaterial(ItemForgeCost::UPGRADE_MATERIAL material, int32_t x);
  static int32_t SetMaterial(ItemForgeCost::UPGRADE_MATERIAL material, int32_t x);
  // Counts one gear upgrade whatever `x` is; never below 0; saves all counts.
  static int32_t SubtractMaterial(ItemForgeCost::UPGRADE_MATERIAL material, int32_t x);
  static void SaveMaterial();

  // Whether the price can be paid; when not, the "not enough" popup with what
  // is missing (if `showPopUp`).
  static bool CheckCurrency(const ItemCost& itemCost, bool showPopUp);
  // The popup of a forge cost always reports a missing amount of 0.
  static bool CheckCurrency(const ItemForgeCost& itemForgeCost, bool showPopUp);
  // Check with the popup, then pay; nothing is taken when it cannot be paid.
  static bool Charge(const ItemCost& itemCost);
  static bool Charge(const ItemForgeCost& itemForgeCost);
  // Offers a pack that covers `missing` while real-money purchases are offered,
  // else a plain one-button message.
  static void ShowNotEnoughPopUp(POPUP_TYPE type, int32_t missing);

  // Any sign, no clamping; saved at once.
  static void AddStatPoints(int32_t i);
  static void RemoveStatPoints(int32_t i);
  static void SaveStatPoints();
  // One point per star above the level's saved stars; the caller saves the
  // new stars afterwards.
  static void AddLevelStatPoints(int32_t dungeon, const std::string& world, int32_t stars);

  // Reports the worn armour and weapon, each when it changed since the last
  // report unless `force`.
  static void PlayEventsInventory(bool force);

  // Arm the shop with a pack (or the starter pack) and buy it. Nothing without
  // a shop.
  static void BuyIAPItem(ItemCost::CURRENCY_TYPE currency, int32_t IAPIndex,
                         const std::string& productID);
  static void BuyStarterPack();

  void GOLDCHEAT() {}

  // Reads the equipped indexes, stat points and stones.
  void Awake() override;
};
