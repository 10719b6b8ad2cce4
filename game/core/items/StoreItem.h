#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillController.h"
#include "game/core/Constants.h"
#include "game/core/items/ItemCost.h"
#include "game/core/items/ItemForgeCost.h"
#include "game/core/items/ItemForgeCostEditor.h"
#include "game/core/items/ItemUpgrade.h"
#include "game/core/items/UPGRADE_RETURN.h"
#include "game/services/analytics/Flurry.h"
#include "game/ui/store/ItemSlots.h"
#include "game/ui/store/StoreSkill.h"
#include "platform/base/Enum.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

// One item of the game, held by the store card that sells it: its kind, state,
// level and prices, its saved state under its id, and what the buy button does
// with it. Every card but skills and gold and gem packs is reachable by id
// through a class-wide table that outlives the scene.
class UILabel;

class StoreItem : public engine::Behaviour {
  ENGINE_COMPONENT(StoreItem, engine::Behaviour)

 public:
  enum class ItemType : int32_t {
    Weapon = 0,
    Skill = 1,
    Armor = 2,
    Accessory = 3,
    Consumable = 4,
    Gold = 5,
    Gem = 6,
    ForgeStone = 7,
  };
  enum class State : int32_t { Available = 0, Owned = 1, Equipped = 2, Locked = 3 };

  static inline const std::string PLAYERPREF_TOTAL_STARS = "totalStars";

  // Weapons and armour: carries the object that answers the stat-modifier messages.
  engine::Ref<engine::GameObject> itemObject;
  std::string itemID;
  ItemType type = ItemType::Weapon;
  int32_t itemIndex = 0;
  State currentState = State::Available;
  int32_t itemLevel = 0;
  ItemCost itemCost;
  std::array<ItemCost, Constants::MAX_ITEM_LEVEL> upgradeCost{};
  bool useForgeUpgrade = true;
  std::array<ItemForgeCostEditor, Constants::MAX_ITEM_LEVEL> forgeUpgradeCost{};
  // Set by the forge screen right before it asks for an upgrade.
  ItemForgeCost itemForgeCost;
  int32_t starsToUnlock = 0;
  // The stats the skill store and the tournament card show for this item.
  std::vector<ItemUpgrade::UpgradeType> statsToShow;
  // Sprite names of the button's four looks.
  std::string m_lockedSprite = "button_disabled";
  std::string m_unlockedSprite = "button_green_2";
  std::string m_ownedSprite = "button_blue_store";
  std::string m_equipedSprite = "button_green_2";
  engine::Ref<engine::GameObject> playerTarget;
  // Skill cards: the skill, the hero's skill controller and the skill store.
  engine::Ref<Skill> skill;
  engine::Ref<SkillController> playerSkillCtrl;
  engine::Ref<engine::GameObject> panelSkills;
  engine::Ref<StoreSkill> storeSkill;
  engine::Ref<engine::GameObject> globalsTarget;
  // Accessories and consumables: the bar on "ItemSlots".
  engine::Ref<ItemSlots> itemSlots;
  // The card's name label; other screens show its current text.
  engine::Ref<UILabel> itemNameTarget;
  int32_t consumableCurrentQt = 0;
  int32_t consumableQtMax = 0;
  // How the consumable slots apply a consumable.
  bool consumableWholeLevel = false;
  float consumableDuration = 0.0f;
  engine::Ref<engine::GameObject> consumableEffect;
  float consumableEffectOffsetY = 0.0f;
  bool consumableIsPotion = false;
  ItemForgeCost::UPGRADE_MATERIAL forgeStoneType = ItemForgeCost::UPGRADE_MATERIAL::Red;
  int32_t forgeStoneAmount = 0;
  int32_t goldAmount = 0;
  int32_t gemAmount = 0;
  std::string productID;
  int32_t itemIAPIndex = 0;
  // The analytics event holder on "Analytics", when that object exists.
  engine::Ref<Flurry> analytics;
  // Stat values entered on the card; nothing reads them.
  float statArmor = 0.0f;
  int32_t statHP = 0;
  int32_t statMana = 0;
  int32_t statAttack = 0;
  int32_t statSkillPower = 0;

  static inline std::unordered_map<std::string, engine::Ref<StoreItem>> m_itemsDict;
  static inline engine::Ref<StoreItem> currentWeaponEquipped;
  static inline engine::Ref<StoreItem> currentArmorEquipped;

  std::string itemLevelKey() const { return itemID + "_LEVEL"; }
  std::string itemSlotKey() const { return itemID + "_SLOT"; }
  std::string itemQtKey() const { return itemID + "_QT"; }

  // The live card registered under the id, or none.
  static StoreItem* GetItem(const std::string& id);
  int32_t GetItemLevel() const { return itemLevel; }
  void SetItemLevel(int32_t level);
  int32_t GetItemIndex(const std::string& name) const;

  // Reads the saved state, locks or unlocks by stars, reads the level and
  // registers the card. A saved state that is no state leaves the card as it
  // is and unregistered.
  void Init();

  void BuyItem();
  void EquipItem();
  void EquipItemTutorial(int32_t slot);
  void EquipItem(int32_t slot, bool tutorial);
  void UnEquipItem(bool tutorial);
  UPGRADE_RETURN UpgradeItem();
  // Real-money pack cards; nothing without a product id or without a shop.
  void BuyIAPItem();
  void AddQuantity(int32_t qt);
  // Shows the saved count on the card's quantity labels.
  void UpdateQtLabels();

  void Start() override;

  static void DeclareFields(engine::FieldTable& fields);

 private:
  bool IsGear() const { return type == ItemType::Weapon || type == ItemType::Armor; }
  ItemSlots& Slots() const;
  StoreSkill& SkillStore() const;
  void SaveState() const;
  void SendToGlobals(std::string_view message) const;
  void ReportItemEvent(uint16_t eventType) const;
  void SendStatMods(std::string_view message, int32_t level) const;
};

inline constexpr std::array<base::EnumMember, 8> kStoreItemTypeNames{{
    {0, "Weapon"},
    {1, "Skill"},
    {2, "Armor"},
    {3, "Accessory"},
    {4, "Consumable"},
    {5, "Gold"},
    {6, "Gem"},
    {7, "ForgeStone"},
}};
inline constexpr std::array<base::EnumMember, 4> kStoreItemStateNames{{
    {0, "Available"},
    {1, "Owned"},
    {2, "Equipped"},
    {3, "Locked"},
}};

inline std::span<const base::EnumMember> EnumMembers(StoreItem::ItemType) {
  return kStoreItemTypeNames;
}
inline std::span<const base::EnumMember> EnumMembers(StoreItem::State) {
  return kStoreItemStateNames;
}
