#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/combat/stats/StatController.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

class StoreItem;

// The row of three quick slots on "ItemSlots" for consumables and
// accessories. Paused in the store, a tap places the picked card's item; in
// play, a tap uses the consumable in the slot. An accessory's modifier is on
// the hero while it sits in a slot.
class ItemSlots : public engine::Behaviour {
  ENGINE_COMPONENT(ItemSlots, engine::Behaviour)

 public:
  static constexpr int32_t ITEM_MAX_SLOTS = 3;
  static constexpr size_t kSlots = static_cast<size_t>(ITEM_MAX_SLOTS);

  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  engine::Ref<engine::GameObject> playerTarget;
  engine::Ref<engine::GameObject> globalsTarget;
  engine::Ref<StatController> playerStatCtrl;
  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<engine::GameObject> itemSlotsGrid;
  engine::Ref<StoreItem> selectedItem;
  std::array<engine::Ref<StoreItem>, kSlots> equippedItems{};
  std::vector<engine::Ref<UISprite>> equippedItemsIcons;
  std::vector<engine::Ref<UILabel>> equippedItemsQtLabel;
  std::vector<engine::Ref<UISprite>> equippedItemsQtBg;
  std::vector<engine::Ref<engine::GameObject>> equippedItemsBorder;
  std::array<engine::Ref<TweenColor>, kSlots> equippedItemsBorderTween{};
  std::array<engine::Ref<engine::GameObject>, kSlots> instatiatedEffect{};
  std::array<bool, kSlots> itemInUse{};
  engine::Color colorActive{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color colorGreyed{0.2f, 0.2f, 0.2f, 1.0f};
  engine::Color colorBlack{0.0f, 0.0f, 0.0f, 1.0f};
  bool inGame = false;
  engine::Ref<TweenPosition> panelTween;
  engine::Ref<engine::GameObject> freeGoldButton;

  virtual void ShowSlots(bool show);
  void Slot1Button();
  void Slot2Button();
  void Slot3Button();
  void SlotButtons(int32_t slot);
  void CloseButton();
  virtual void SelectConsumable(StoreItem* item);
  virtual void AutoEquipConsumable(StoreItem* item, bool forceEquip);
  virtual void EquipConsumable(StoreItem* item, int32_t slot);
  // Empties the slot. A slot in use ends its work first, as a level start
  // does; in survival and the tournaments the item's saved state stays.
  void UnequipConsumable(int32_t slot);
  // An empty slot does nothing.
  void UseConsumable(int32_t slot);
  void NewGameStarted();
  virtual void ActivateModifier(int32_t slot);
  virtual void RemoveModifier(int32_t slot);
  // The lowest slot holding this very card, or -1.
  virtual int32_t FindEquippedSlot(StoreItem* item);
  virtual void UpdateSlotShow();
  void BorderGlow(bool play);
  void ActivateEffect(int32_t slot);
  void RemoveEffect(int32_t slot);
  void RemoveEffect(int32_t slot, float timeToRemove);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  StoreItem* At(int32_t slot) const;
  bool ModeKeepsSlots() const;
  void FindHero();
  void EndWork(size_t slot);

  // The modifier each slot gave the hero; its Duration counts down there.
  std::array<std::shared_ptr<StatModifier>, kSlots> activeModifiers_{};
};
