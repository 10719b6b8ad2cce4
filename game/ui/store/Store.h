#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/ui/controls/UIButtonState.h"
#include "game/ui/screens/FreeItemsPopup.h"
#include "game/ui/store/StoreSkill.h"
#include "platform/base/Enum.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "utility/tween/AbsTweener.h"

class StoreScroll;

// The store screen on the object "Store": the item shop's row of cards with its
// category buttons, the skill shop, the Next button that leads from one to the
// other and on into the level, and the free and match chest buttons. Always
// shown with the game paused; the game-scene hub shows and hides it.
class Store : public engine::Behaviour {
  ENGINE_COMPONENT(Store, engine::Behaviour)

 public:
  enum class shopState : int32_t { ItemShop = 0, SkillShop = 1 };

  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  engine::Ref<engine::GameObject> itemStore;
  engine::Ref<engine::GameObject> skillStore;
  engine::Ref<StoreSkill> storeSkill;
  engine::Ref<engine::GameObject> globalsTarget;
  engine::Ref<UIGrid> buttonsGrid;
  engine::Ref<UIGrid> itemsGrid;
  engine::Ref<UIGrid> freeButtonsGrid;
  engine::Ref<engine::GameObject> ButtonShop;
  engine::Ref<engine::GameObject> ButtonSkills;
  engine::Ref<engine::GameObject> ButtonPotions;
  engine::Ref<engine::GameObject> ButtonElements;
  engine::Ref<engine::GameObject> ButtonArmor;
  engine::Ref<engine::GameObject> ButtonWeapons;
  engine::Ref<engine::GameObject> ButtonPermanentEquipment;
  engine::Ref<engine::GameObject> ButtonCurrency;
  engine::Ref<engine::GameObject> ButtonGems;
  // The category buttons in highlight order, refilled before every highlight.
  std::array<engine::Ref<engine::GameObject>, 8> StoreButtons{};
  engine::Ref<engine::GameObject> freeGoldButton;
  engine::Ref<engine::GameObject> smsButton;
  engine::Ref<engine::GameObject> freeGems;
  engine::Ref<engine::GameObject> backButton;
  engine::Ref<engine::GameObject> fadeRight;
  engine::Ref<engine::GameObject> fadeLeft;
  engine::Ref<FreeItemsPopup> freeItemPopup;
  engine::Ref<engine::GameObject> skillSlam;
  std::vector<engine::Ref<engine::GameObject>> iapCards;
  // 0 the free button's title, 1 the match chest's countdown, 2 the free chest
  // button's text, 3 the free chest's title.
  std::vector<engine::Ref<UILabel>> labels = std::vector<engine::Ref<UILabel>>(4);
  engine::Ref<UIButton> freeChestButton;
  engine::Ref<UIButton> disabledFreeChestButton;
  engine::Ref<engine::GameObject> disabledFreeChestSprite;
  engine::Ref<Brumel::AbsTweener> m_tweenLight;
  shopState currentState = shopState::ItemShop;

  void ShowItemStore(bool fromGame);
  void ShowItemStoreAndSnapToGold();
  void ShowItemStoreAndSnapToGem();
  void ShowItemStoreAndSnapToPotions();
  void ShowItemStoreAndSnapToElements();
  void ShowItemStoreAndSnapToPermanent();
  void ShowItemStoreAndSnapToWeapons();
  void ShowItemStoreAndSnapToArmor();
  void ShowSkillStore();
  void NextButton();
  void StartGame();
  void FreeChest();
  // Its reward is empty on purpose: no button grants anything through it.
  void FreeConsumablesVideo();

  void SetButtonActive(engine::GameObject* button);
  void ActivateFade(bool activated);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowItemShop(engine::GameObject* highlighted);
  void ShowBackButtonUnlessPaused(bool logPaused);
  StoreScroll* Scroll() const;
  void OnTimerUpdate(const std::string& id);
  void UpdateFreeChest();
  void UpdateMatchChest();
  void Unsubscribe();

  bool subscribed_ = false;
  bool startGameBound_ = false;
};

inline constexpr std::array<base::EnumMember, 2> kStoreShopStateNames{{
    {0, "ItemShop"},
    {1, "SkillShop"},
}};
inline std::span<const base::EnumMember> EnumMembers(Store::shopState) {
  return kStoreShopStateNames;
}
