#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillController.h"
#include "game/combat/stats/StatModifier.h"
#include "game/combat/stats/StatModifierByLevel.h"
#include "game/combat/stats/StatModifierType.h"
#include "game/core/Constants.h"
#include "game/core/items/ItemCost.h"
#include "game/core/items/ItemForgeCost.h"
#include "game/core/items/ItemForgeCostEditor.h"
#include "game/core/items/ItemUpgrade.h"
#include "game/core/items/UPGRADE_RETURN.h"
#include "game/services/analytics/Flurry.h"
#include "game/ui/store/ItemSlots.h"
#include "platform/base/Enum.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

class StoreSkill;

// One item of the game, held by the store card that sells it: its kind, state,
// level and prices, its saved state under its id, and what the buy button does
// with it. Every card but skills and gold and gem packs is reachable by id
// through a class-wide table that outlives the scene.
//
// The class is written in three files: StoreItem.cpp the item's data, saved
// state and registry; StoreItemActions.cpp buying, equipping and upgrading;
// StoreItemCard.cpp the card's drawing.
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

  static constexpr int32_t OFFSET_LABEL_ADDITIVE = 20;
  static constexpr int32_t OFFSET_LABEL_PERSECOND = 10;
  static constexpr int32_t OFFSET_LABEL_MAX = 5;

  // Weapons and armour: carries the item's buffs; skills: the skill.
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
  std::vector<ItemUpgrade::UpgradeType> statsToShow;
  // Filled when the card starts.
  std::vector<ItemUpgrade::UpgradeType> statsToUpgrade;
  engine::Ref<UISprite> itemImageTarget;
  engine::Ref<UILabel> itemNameTarget;
  engine::Ref<UILabel> itemDescTarget;
  engine::Ref<engine::GameObject> playerTarget;
  engine::Ref<engine::GameObject> globalsTarget;
  engine::Ref<engine::GameObject> coinSprite;
  engine::Ref<engine::GameObject> panelLocked;
  engine::Ref<UILabel> lockedOverlayLabel;
  engine::Ref<engine::GameObject> buttonLocked;
  engine::Ref<engine::GameObject> buttonUnlocked;
  engine::Ref<engine::GameObject> buttonOwned;
  engine::Ref<engine::GameObject> buttonEquipped;
  std::string m_lockedSprite = "button_disabled";
  std::string m_unlockedSprite = "button_green_2";
  std::string m_ownedSprite = "button_blue_store";
  std::string m_equipedSprite = "button_green_2";
  bool priceSet = false;
  // Skill cards: the skill, the hero's skill controller and the skill store.
  engine::Ref<Skill> skill;
  engine::Ref<SkillController> playerSkillCtrl;
  engine::Ref<engine::GameObject> panelSkills;
  engine::Ref<StoreSkill> storeSkill;
  engine::Ref<ItemUpgrade> itemUpgrade;
  engine::Ref<engine::GameObject> buttonBuySkill;
  engine::Ref<engine::GameObject> buttonUpgradeSkill;
  engine::Ref<UISprite> selectedGlowSprite;
  engine::Ref<UISprite> equippedGlowSprite;
  std::vector<engine::Ref<UISprite>> lockedOverlaySprites;
  // Accessories and consumables: the bar on "ItemSlots".
  engine::Ref<ItemSlots> itemSlots;
  int32_t consumableCurrentQt = 0;
  int32_t consumableQtMax = 0;
  bool consumableWholeLevel = false;
  // Seconds.
  float consumableDuration = 0.0f;
  StatModifier consumableModifier;
  // One amount per item level, 0 to 5.
  StatModifierByLevel accessoryModifier;
  engine::Ref<UILabel> consumableQtLabel;
  engine::Ref<engine::GameObject> consumableEffect;
  float consumableEffectOffsetY = 0.0f;
  std::string consumableAudioEffect;
  bool consumableIsPotion = false;
  ItemForgeCost::UPGRADE_MATERIAL forgeStoneType = ItemForgeCost::UPGRADE_MATERIAL::Red;
  int32_t forgeStoneAmount = 0;
  int32_t goldAmount = 0;
  int32_t gemAmount = 0;
  std::string productID;
  int32_t itemIAPIndex = 0;
  // The analytics event holder on "Analytics", when that object exists.
  engine::Ref<Flurry> analytics;
  engine::Ref<engine::GameObject> parentCard;
  // Weapons and armour: taken from the item's buffs when the card is drawn.
  std::vector<StatModifierByLevel> buffs;
  engine::Vector3 iconPosition01{-80.0f, 42.0f, 0.0f};
  engine::Vector3 iconPosition02{7.0f, 42.0f, 0.0f};
  engine::Vector3 iconPosition03{-80.0f, 67.0f, 0.0f};
  engine::Vector3 iconPosition04{7.0f, 67.0f, 0.0f};
  engine::Vector3 labelPosition01{-37.0f, 39.0f, 0.0f};
  engine::Vector3 labelPosition02{53.0f, 39.0f, 0.0f};
  engine::Vector3 labelPosition03{-37.0f, 64.0f, 0.0f};
  engine::Vector3 labelPosition04{53.0f, 64.0f, 0.0f};
  engine::Vector3 iconSize = engine::Vector3::one();
  std::array<engine::Vector3, 4> iconPositions{};
  std::array<engine::Vector3, 4> labelPositions{};
  std::array<engine::Ref<UILabel>, 4> labels{};
  // Entered on the card; nothing reads them.
  float statArmor = 0.0f;
  int32_t statHP = 0;
  int32_t statMana = 0;
  int32_t statAttack = 0;
  int32_t statSkillPower = 0;
  engine::Ref<engine::GameObject> iconArmor;
  engine::Ref<engine::GameObject> iconHp;
  engine::Ref<engine::GameObject> iconDamage;
  engine::Ref<engine::GameObject> iconMana;
  engine::Ref<engine::GameObject> iconSkills;
  engine::Ref<UILabel> label01;
  engine::Ref<UILabel> label02;
  engine::Ref<UILabel> label03;
  engine::Ref<UILabel> label04;
  engine::Ref<UILabel> buttonLabel;
  engine::Ref<engine::GameObject> starGridGO;
  std::array<engine::Ref<UISprite>, Constants::MAX_ITEM_LEVEL> starGrid{};
  engine::Ref<engine::GameObject> starsGrid;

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

  // The card's drawing.
  void SetupNewSpriteMethod();
  void CheckPrice();
  void UpdatePrice(const std::string& productId, const std::string& price, float amount);
  void UpdateLockedOverlay();
  void LockedOverlayActive(bool b);
  void UpdateCardInfo();
  void SetLabelText(UILabel* label, float amount, StatModifierType modifierType);
  // The text of one stat line; `shift` is how far the label moves left.
  static std::string StatLineText(float amount, StatModifierType modifierType, int32_t& shift);
  // The locked overlay's text of a weapon or armour card.
  static std::string LockedStarsText(int32_t starsToUnlock, int32_t totalStars);
  void UpdateBuyButton();
  void BuyButtonUnlocked(int32_t state);
  void DrawItemLevelStars();
  void CheckSkillScale();
  void SelectedGlowActive(bool b);
  void EquippedGlowActive(bool b);
  void SetButtonActive(engine::GameObject* button, bool active);
  // Every part of the card: locked overlay, card info, buy button, level stars,
  // quantity.
  void DrawCard();

  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);
  void Awake() override;
  void Start() override;

 private:
  bool IsGear() const { return type == ItemType::Weapon || type == ItemType::Armor; }
  ItemSlots& Slots() const;
  StoreSkill& SkillStore() const;
  void SaveState() const;
  void SendToGlobals(std::string_view message) const;
  void ReportItemEvent(uint16_t eventType) const;
  void SendStatMods(std::string_view message, int32_t level) const;
  void FillStatsToUpgrade();
  void FillStarGrid();
  // The saved level, a value below 2 read as 1.
  int32_t SavedLevel() const;
  ItemBuffs* Buffs() const;
  void SetCoinSprite(const std::string& sprite);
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
