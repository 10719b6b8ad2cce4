#include "game/ui/store/ItemSlots.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(ItemSlots);

void ItemSlots::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"ShowSlots", &ItemSlots::ShowSlots}});
}

void ItemSlots::ShowSlots(bool show) {
  (void)show;
}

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
