/*
 * Declares a component that keeps the widgets of one screen next to the state of one pending
 * upgrade: the chosen card, its forge cost and the stat modifiers that go with it. The static
 * Declare functions take a table and no instance, so the names they bind belong to the type and
 * not to a single object. Handlers without parameters stand beside UpgradeItem, which takes the
 * currency as an argument.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/combat/stats/StatModifierByLevel.h"
#include "game/core/Constants.h"
#include "game/core/items/ItemCost.h"
#include "game/core/items/ItemForgeCostEditor.h"
#include "game/core/items/StoreItem.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/media/ParticleSystem.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

// The forge screen on "ItemForge": raises one weapon, armour or accessory card
// by a level, paid in gold or in gems with the stones the level needs, and
// shows the outcome.
class ItemForge : public engine::Behaviour {
  ENGINE_COMPONENT(ItemForge, engine::Behaviour)

 public:
  // The cast turns the shared limit into an array length. All four row arrays below take their
  // size from it, so a changed limit resizes them together.
  static constexpr size_t kRows = static_cast<size_t>(Constants::MAX_ITEM_STATS_TO_SHOW_ON_FORGE);

  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  engine::Ref<UILabel> titleLabel;
  engine::Ref<engine::GameObject> itemGO;
  engine::Ref<UISprite> weaponSprite;
  engine::Ref<UISprite> armorSprite;
  engine::Ref<UISprite> accessorySprite;
  engine::Ref<UISprite> accessorySpriteBorder;
  engine::Ref<engine::GameObject> effectsCamera;
  engine::Ref<engine::ParticleSystem> itemEffect;
  engine::Ref<engine::GameObject> goldButton;
  engine::Ref<engine::GameObject> gemButton;
  engine::Ref<engine::GameObject> okButton;
  engine::Ref<UILabel> goldButtonValue;
  engine::Ref<UILabel> goldButtonSuccess;
  engine::Ref<UILabel> gemButtonValue;
  engine::Ref<UILabel> gemButtonSuccess;
  engine::Ref<engine::GameObject> materialGO;
  engine::Ref<UISprite> materialSprite;
  engine::Ref<UILabel> materialLabel;
  engine::Ref<UILabel> materialButtonAmount;
  engine::Ref<UILabel> materialButtonCost;
  engine::Ref<UISprite> materialButtonCurrency;
  // The stone pack cards by colour.
  std::vector<engine::Ref<StoreItem>> materialStoreItems;
  engine::Ref<UILabel> levelCurrentLabel;
  engine::Ref<UILabel> levelUpgradeLabel;
  engine::Ref<engine::GameObject> forgeStatsGrid;
  // Index i means the same stat row in this array and the next three, so a row is filled or hidden
  // by using one index across all four.
  std::array<engine::Ref<engine::GameObject>, kRows> forgeStatsList{};
  std::array<engine::Ref<UISprite>, kRows> forgeStatIcon{};
  std::array<engine::Ref<UILabel>, kRows> forgeCurrentStats{};
  std::array<engine::Ref<UILabel>, kRows> forgeUpgradeStats{};
  // The card is held by reference, but the cost and modifiers below are separate values. They do
  // not follow a new selection by themselves and have to be refilled with it.
  engine::Ref<StoreItem> selectedItem;
  ItemForgeCostEditor selectedForgeCost;
  std::vector<StatModifierByLevel> selectedItemBuffs;
  StatModifierByLevel accessoryBuffs;

  void Init(engine::GameObject* item);
  void GoldButton();
  void GemButton();
  void UpgradeItem(ItemCost::CURRENCY_TYPE currency);
  void MaterialButton();
  void BuyMaterial();
  void OkButton();
  void CancelButton();
  void UpdateShow();
  engine::Routine ShowFeedback(bool success);

  void Awake() override;
  void OnDisable() override;

 private:
  // Returns a reference, so it has no result that could stand for "no card chosen".
  StoreItem& Item() const;
  void ShowChoosing(bool choosing);
  void PaymentButton(ItemCost::CURRENCY_TYPE currency, const char* action);

  // Starts false, so a new component counts as having no feedback in progress.
  bool feedbackRunning_ = false;
};
