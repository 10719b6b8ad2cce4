#include "game/ui/store/ItemSlots.h"

void ItemSlots::EquipConsumable(StoreItem* item, int32_t slot) {
  (void)item;
  (void)slot;
}

void ItemSlots::AutoEquipConsumable(StoreItem* item, bool forceEquip) {
  (void)item;
  (void)forceEquip;
}

void ItemSlots::SelectConsumable(StoreItem* item) {
  (void)item;
}

void ItemSlots::UpdateSlotShow() {}

int32_t ItemSlots::FindEquippedSlot(StoreItem* item) {
  (void)item;
  return -1;
}

void ItemSlots::RemoveModifier(int32_t slot) {
  (void)slot;
}

void ItemSlots::ActivateModifier(int32_t slot) {
  (void)slot;
}
