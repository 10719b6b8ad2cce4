#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Message.h"

class StoreItem;

// The consumable-slot bar on the object "ItemSlots". Only the calls the item
// cards and the game-scene hub make are here; the bar's slots, tweens and effects come with the
// screens.
class ItemSlots : public engine::Behaviour {
  ENGINE_COMPONENT(ItemSlots, engine::Behaviour)

 public:
  static void DeclareMessages(engine::MessageTable& table);

  // Shows or hides the bar.
  virtual void ShowSlots(bool show);
  virtual void EquipConsumable(StoreItem* item, int32_t slot);
  virtual void AutoEquipConsumable(StoreItem* item, bool forceEquip);
  virtual void SelectConsumable(StoreItem* item);
  virtual void UpdateSlotShow();
  // The slot that holds the card, or -1.
  virtual int32_t FindEquippedSlot(StoreItem* item);
  virtual void RemoveModifier(int32_t slot);
  virtual void ActivateModifier(int32_t slot);
};
