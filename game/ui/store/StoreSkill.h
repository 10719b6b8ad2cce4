/*
 * Holds the skill shop's widgets, current selection and equipped slots. References listed in
 * DeclareFields are supplied from outside, while Awake finds others beneath them. Arrays belonging
 * together share an index: a slot for the equip arrays, a row for the stat arrays. The selection
 * fields are working copies for drawing, refreshed from the selected card at each redraw.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/combat/skills/Skill.h"
#include "game/combat/skills/SkillController.h"
#include "game/core/Constants.h"
#include "game/core/items/ItemUpgrade.h"
#include "game/core/items/StoreItem.h"
#include "platform/base/Enum.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/widgets/UIButtonMessage.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

// The skill shop on "01PanelSkills": one selected skill card shown in its
// details, equip or upgrade panel, and the four equipped skills kept in step
// with the hero's skill controller and the saved slots.
class StoreSkill : public engine::Behaviour {
  ENGINE_COMPONENT(StoreSkill, engine::Behaviour)

 public:
  // The values double as positions in UpdateSkillStoreDraw's panel list and are repeated in the
  // name table at the end. A new state needs an entry in both and a case in the drawing switch.
  enum class PanelStates : int32_t { Details = 0, Equip = 1, Upgrade = 2 };

  // Signed, to match the slot numbers it is compared with, which may be negative when read from
  // saved data. kSlots is the same number for array sizes.
  static constexpr int32_t EquippableSkillsLimit = Constants::MAX_EQUIPPABLE_SKILLS;
  static constexpr size_t kSlots = static_cast<size_t>(EquippableSkillsLimit);
  // Limits the rows of both the details and the upgrade panel. Four upgrade stats occupy rows 1 to
  // 4, so fewer than five rows would cut the last one off.
  static constexpr size_t kStatRows =
      static_cast<size_t>(Constants::MAX_SKILL_STATS_TO_SHOW_ON_DETAIL);

  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  engine::Ref<engine::GameObject> panelSkillDetails;
  engine::Ref<engine::GameObject> panelSkillEquip;
  engine::Ref<engine::GameObject> panelSkillUpgrade;
  // Set before UpdateSkillStoreDraw, which reads it to choose the panel.
  PanelStates StoreSkillState = PanelStates::Details;
  engine::Ref<engine::GameObject> playerTarget;
  engine::Ref<SkillController> playerSkillCtrl;
  engine::Ref<ItemUpgrade> itemUpgrade;
  engine::Ref<UILabel> detailsNameLabel;
  engine::Ref<UILabel> detailsDescLabel;
  engine::Ref<engine::GameObject> buyButton;
  // The buy button's text, read by the skill cards.
  engine::Ref<engine::GameObject> buttonBuySkill;
  engine::Ref<UIButtonMessage> messageBuyButton;
  engine::Ref<engine::GameObject> goToUpgradeButton;
  engine::Ref<UILabel> goToUpgradeButtonLabel;
  engine::Ref<engine::GameObject> detailsSkillStatsGrid;
  std::array<engine::Ref<UISprite>, kStatRows> detailsSkillStatsIcon{};
  std::array<engine::Ref<UILabel>, kStatRows> detailsSkillStatsLabel{};
  engine::Ref<engine::GameObject> tableEquipSlots;
  std::array<engine::Ref<engine::GameObject>, kSlots> buttonEquipSlots{};
  std::array<engine::Ref<UISprite>, kSlots> spriteEquipSlots{};
  // When true, a skill pushed out of its slot moves to the first empty one; when false, it is left
  // unequipped.
  bool tryToFindNewSpotOnOverEquip = false;
  engine::Ref<engine::GameObject> upgradeButton;
  engine::Ref<UIButtonMessage> messageUpgradeButton;
  engine::Ref<UILabel> upgradeButtonLabel;
  engine::Ref<UISprite> upgradeButtonCoin;
  engine::Ref<engine::GameObject> upgradeSkillStatsGrid;
  std::array<engine::Ref<engine::GameObject>, kStatRows> upgradeSkillStats{};
  std::array<engine::Ref<UISprite>, kStatRows> upgradeSkillStatsIcon{};
  std::array<engine::Ref<UILabel>, kStatRows> upgradeSkillStatsLabel{};
  std::array<engine::Ref<UILabel>, kStatRows> upgradeSkillStatsUpgradeLabel{};
  // Set together with selectedStoreItem by SelectSkill. EquipSelected uses this object, the
  // drawing code uses the item.
  engine::Ref<engine::GameObject> selectedSkillGO;
  engine::Ref<StoreItem> selectedStoreItem;
  engine::Ref<Skill> selectedSkill;
  engine::Ref<engine::GameObject> defaultSelectedSkill;
  std::string selectedSkillID;
  // Normally the card's level, but DrawSkillUpgradeInfo raises it to at least 1 until the next
  // redraw copies it again.
  int32_t selectedSkillLevel = 0;
  StoreItem::State selectedSkillState = StoreItem::State::Available;
  // This and the next three arrays describe the same slots and must change together. A slot counts
  // as empty when its entry here is empty.
  std::array<engine::Ref<engine::GameObject>, kSlots> equippedSkillsGO{};
  std::array<engine::Ref<StoreItem>, kSlots> equippedSkillsStoreItem{};
  std::array<engine::Ref<Skill>, kSlots> equippedSkillsSkill{};
  std::array<std::string, kSlots> equippedSkillsID{};

  virtual void SelectSkill(engine::GameObject* skillGO);
  virtual void ShowDetailSkillPanel();
  virtual void ShowEquipSkillPanel();
  virtual void ShowUpgradeSkillPanel();
  void EquipSkill01();
  void EquipSkill02();
  void EquipSkill03();
  void EquipSkill04();
  // A slot out of range, or an object without a StoreItem, changes nothing, not even the panel
  // shown.
  void EquipSkill(int32_t slot, engine::GameObject* skillGO);
  // Puts the skill into the first empty skill slot; none empty, nothing placed.
  virtual void AutoEquipSkill(engine::GameObject* skillGO);
  // Passing null clears the slot. Unlike EquipSkill, it neither checks the slot number nor
  // redraws.
  void UpdateEquippedSkill(int32_t slot, engine::GameObject* skillGO);
  void LoadEquippedSkills();
  void UpdateSkillStoreDraw();
  void GetSkillInfo();
  void DrawSkillOnCard();
  void UpdateGoToUpgradeButton();
  void UpdateSkillImages();
  void DrawSkillUpgradeInfo();
  void UpdateUpgradeButton();
  void SetButtonActive(engine::GameObject* button, bool active);

  // Waits for the default card to know its id, then loads the slots and
  // selects it.
  engine::Routine WaitForSkillsStart();
  // True once the wait above is over for this showing of the shop.
  bool skillsStarted() const { return skillsStarted_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  StoreItem* ItemOf(engine::GameObject* card) const;
  void EquipSelected(int32_t slot);

  // Reset at each OnEnable and set as the last step of the start routine, so it also covers the
  // loading, the selection and the tutorial call.
  bool skillsStarted_ = false;
};

inline constexpr std::array<base::EnumMember, 3> kStoreSkillPanelStateNames{{
    {0, "Details"},
    {1, "Equip"},
    {2, "Upgrade"},
}};
// The argument's value is unused; its type alone picks this overload.
inline std::span<const base::EnumMember> EnumMembers(StoreSkill::PanelStates) {
  return kStoreSkillPanelStateNames;
}
