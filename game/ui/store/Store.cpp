/*
 * Switches between the item shop and the skill shop and sends the player on into the level. The
 * Show methods set currentState, the visible panel, the highlighted button and the back button,
 * and NextButton reads currentState to pick the next step. The "paused" entry in PlayerPrefs is
 * shared state: it decides whether the back button shows and whether NextButton resumes the game
 * at once. Separately, while the store is enabled it listens to GameTimerManager and redraws the
 * chest buttons on timer updates. Awake binds the popup that leads to StartGame, and OnDisable and
 * OnDestroy release these subscriptions.
 */
#include "game/ui/store/Store.h"

#include <string>

#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/core/items/ItemUpgrade.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/shop/IAP.h"
#include "game/ui/controls/ChildWidgets.h"
#include "game/ui/screens/FreeChestUI.h"
#include "game/ui/store/StoreScroll.h"
#include "game/ui/tutorial/TutorialController.h"
#include "platform/base/Format.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UIAnchor.h"
#include "utility/DebugU.h"
#include "utility/time/DateTimeServerU.h"
#include "utility/timers/GameTimer.h"
#include "utility/timers/GameTimerManager.h"

ENGINE_REGISTER_COMPONENT(Store);

namespace {

using Brumel::Game::GameTimer;
using Brumel::Game::GameTimerManager;
using ChildWidgets::SetActive;
using engine::PlayerPrefs;

constexpr const char* kFreeChest = "freeChest";
constexpr const char* kMatchChest = "matchChest";
// A span of 0 switches the chest feature off at compile time: no timer subscription, no chest
// popup, and the free button is titled as free gold.
constexpr bool kFreeChests = Constants::FREE_CHEST_SPAN > 0;

void DebugLog(const std::string& text, const engine::Object* context) {
  if (Brumel::DebugU::enabled()) engine::Debug::Log(text, context);
}

// An index past the list or an empty reference is ignored, so a scene may leave out labels it does
// not use.
void SetText(const std::vector<engine::Ref<UILabel>>& labels, size_t index,
             const std::string& text) {
  if (index >= labels.size()) return;
  if (UILabel* found = labels[index].get()) found->set_text(text);
}

// Whole seconds as two-digit hours, minutes and seconds.
std::string Countdown(base::TimeSpan span) {
  // The fraction is cut off and hours are not wrapped into days: 3725 seconds give 01:02:05 and
  // 90000 give 25:00:00.
  const int64_t seconds = static_cast<int64_t>(span.TotalSeconds());
  return base::ToString(seconds / 3600, "D2") + ":" + base::ToString(seconds / 60 % 60, "D2") +
         ":" + base::ToString(seconds % 60, "D2");
}

// Gives null when there is no manager, so callers must test the result before using it.
GameTimer* Timer(const char* id) {
  if (!GameTimerManager::hasInstance()) return nullptr;
  GameTimerManager* timers = GameTimerManager::instance();
  return timers == nullptr ? nullptr : timers->GetTimer(id);
}

// One shared action that grants nothing.
void NoReward() {}

}  // namespace

// The references listed here are supplied from outside. storeSkill is fetched in Awake,
// globalsTarget in Start, and StoreButtons is built from the listed buttons in SetButtonActive.
void Store::DeclareFields(engine::FieldTable& fields) {
  fields.Add("itemStore", &Store::itemStore);
  fields.Add("skillStore", &Store::skillStore);
  fields.Add("buttonsGrid", &Store::buttonsGrid);
  fields.Add("itemsGrid", &Store::itemsGrid);
  fields.Add("freeButtonsGrid", &Store::freeButtonsGrid);
  fields.Add("ButtonShop", &Store::ButtonShop);
  fields.Add("ButtonSkills", &Store::ButtonSkills);
  fields.Add("ButtonPotions", &Store::ButtonPotions);
  fields.Add("ButtonElements", &Store::ButtonElements);
  fields.Add("ButtonArmor", &Store::ButtonArmor);
  fields.Add("ButtonWeapons", &Store::ButtonWeapons);
  fields.Add("ButtonPermanentEquipment", &Store::ButtonPermanentEquipment);
  fields.Add("ButtonCurrency", &Store::ButtonCurrency);
  fields.Add("ButtonGems", &Store::ButtonGems);
  fields.Add("freeGoldButton", &Store::freeGoldButton);
  fields.Add("smsButton", &Store::smsButton);
  fields.Add("freeGems", &Store::freeGems);
  fields.Add("backButton", &Store::backButton);
  fields.Add("fadeRight", &Store::fadeRight);
  fields.Add("fadeLeft", &Store::fadeLeft);
  fields.Add("freeItemPopup", &Store::freeItemPopup);
  fields.Add("skillSlam", &Store::skillSlam);
  fields.Add("iapCards", &Store::iapCards);
  fields.Add("labels", &Store::labels);
  fields.Add("freeChestButton", &Store::freeChestButton);
  fields.Add("disabledFreeChestButton", &Store::disabledFreeChestButton);
  fields.Add("disabledFreeChestSprite", &Store::disabledFreeChestSprite);
  fields.Add("m_tweenLight", &Store::m_tweenLight);
}

void Store::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"ShowItemStore", &Store::ShowItemStore},
      {"ShowItemStoreAndSnapToGold", &Store::ShowItemStoreAndSnapToGold},
      {"ShowItemStoreAndSnapToGem", &Store::ShowItemStoreAndSnapToGem},
      {"ShowItemStoreAndSnapToPotions", &Store::ShowItemStoreAndSnapToPotions},
      {"ShowItemStoreAndSnapToElements", &Store::ShowItemStoreAndSnapToElements},
      {"ShowItemStoreAndSnapToPermanent", &Store::ShowItemStoreAndSnapToPermanent},
      {"ShowItemStoreAndSnapToWeapons", &Store::ShowItemStoreAndSnapToWeapons},
      {"ShowItemStoreAndSnapToArmor", &Store::ShowItemStoreAndSnapToArmor},
      {"ShowSkillStore", &Store::ShowSkillStore},
      {"NextButton", &Store::NextButton},
      {"StartGame", &Store::StartGame},
      {"FreeChest", &Store::FreeChest},
      {"FreeConsumablesVideo", &Store::FreeConsumablesVideo},
  });
}

void Store::Awake() {
  if (!Constants::FREE_GOLDBUTTON) SetActive(freeGoldButton, false);
  if (Constants::ZQ_VERSION) SetActive(ButtonGems, false);
  // Without an IAP instance the purchase buttons keep their state; they are hidden only when a
  // shop exists and reports itself locked.
  const IAP* shop = IAP::instance.get();
  if (shop != nullptr && !shop->unlocked()) {
    SetActive(ButtonGems, false);
    SetActive(ButtonCurrency, false);
  }
  SetActive(smsButton, false);
  if (engine::GameObject* skills = skillStore.get())
    storeSkill = skills->GetComponent<StoreSkill>();
  // The popup is hidden before StartGame is bound, so this first hide cannot start the level.
  // startGameBound_ records the binding so that OnDestroy removes only what was added.
  if (FreeItemsPopup* offer = freeItemPopup.get()) {
    offer->Display(false);
    offer->onActionComplete.Add(this, &Store::StartGame);
    startGameBound_ = true;
  }
  ItemUpgrade::InitIcons();
}

void Store::OnDestroy() {
  if (FreeItemsPopup* offer = freeItemPopup.get(); offer != nullptr && startGameBound_) {
    offer->onActionComplete.Remove(this, &Store::StartGame);
  }
  // Does nothing if OnDisable has already unsubscribed, because subscribed_ is then false.
  Unsubscribe();
}

void Store::Start() {
  if (Constants::IAP_VERSION == Constants::IAP_VERSIONS::BAZAAR) {
    // The cards are picked by position, so the order of iapCards matters: inserting or moving an
    // entry changes which cards are removed. Positions past the end are skipped.
    for (size_t index : {4u, 5u, 8u, 9u}) {
      if (index < iapCards.size()) {
        if (engine::GameObject* card = iapCards[index].get()) engine::Object::Destroy(card);
      }
    }
  }
  // Also fills StoreButtons, which the narrow-screen loop below walks; before this call the array
  // holds only empty references.
  SetButtonActive(ButtonPotions.get());
  const engine::Camera* camera = engine::Camera::main();
  // On screens no wider than the 3:4 limit the category buttons shrink and move closer together so
  // that the row fits.
  if (camera != nullptr && camera->aspect() <= Constants::ASPECT_RATIO_3_4) {
    if (UIGrid* grid = buttonsGrid.get()) {
      grid->cellWidth = 61.0f;
      grid->Reposition();
      const engine::Vector3 at = grid->transform()->localPosition();
      grid->transform()->set_localPosition(engine::Vector3(at.x, -13.0f, 0.0f));
    }
    for (const engine::Ref<engine::GameObject>& button : StoreButtons) {
      if (engine::GameObject* found = button.get()) {
        found->transform()->set_localScale(engine::Vector3(0.6f, 0.6f, 1.0f));
      }
    }
  }
  globalsTarget = engine::GameObject::Find("_Main Camera");
  SetActive(freeGems, false);
  // Must be cleared before ShowSkillStore below, which reads it: a 1 left over from an earlier
  // session would hide the back button again.
  PlayerPrefs::SetInt("paused", 0);
  SetActive(backButton, true);
  // A missing key reads as 0, so a fresh profile opens on the skill shop rather than the item
  // shop.
  if (PlayerPrefs::GetInt(Constants::FIRST_GAME_KEY, 0) == 0) ShowSkillStore();
  if (UIGrid* grid = buttonsGrid.get()) grid->Reposition();
  if (UIGrid* grid = itemsGrid.get()) grid->Reposition();
  // A tutorial that left its items equipped has them taken off here, and in that case a
  // TutorialController must exist.
  if (Constants::tutorialItemEquiped) {
    engine::Require(TutorialController::instance.get(), "TutorialController.instance")
        ->UnequipTutorialItems();
  }
  if (kFreeChests && freeChestButton) freeChestButton->gameObject()->SetActive(true);
  SetText(labels, 0, Localization::Get(kFreeChests ? "STR_FREE_CHEST" : "STR_FREE_GOLD"));
  if (UIGrid* grid = freeButtonsGrid.get()) grid->Reposition();
}

// Pairs with OnDisable: the two timers are requested here and disabled there, and the results of
// the lookups are not needed. The subscribed_ flag keeps a repeated enable from adding the handler
// twice, which would redraw the chests twice per update.
void Store::OnEnable() {
  if (!kFreeChests || !GameTimerManager::hasInstance()) return;
  GameTimerManager* timers = GameTimerManager::instance();
  if (timers == nullptr) return;
  timers->GetTimer(kFreeChest);
  timers->GetTimer(kMatchChest);
  if (!subscribed_) {
    timers->onTimerUpdate.Add(this, &Store::OnTimerUpdate);
    subscribed_ = true;
  }
}

void Store::OnDisable() {
  if (!kFreeChests) return;
  if (GameTimerManager::hasInstance()) {
    GameTimerManager* timers = GameTimerManager::instance();
    timers->DisableTimer(kFreeChest);
    timers->DisableTimer(kMatchChest);
  }
  Unsubscribe();
}

// Can be called repeatedly, as both OnDisable and OnDestroy do. The flag is cleared before the
// manager is looked up, so when the manager is already gone the store still counts as unsubscribed
// and a later OnEnable can subscribe again.
void Store::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (!GameTimerManager::hasInstance()) return;
  if (GameTimerManager* timers = GameTimerManager::instance()) {
    timers->onTimerUpdate.Remove(this, &Store::OnTimerUpdate);
  }
}

// Looks the panel up by name on each call instead of caching it. Callers run ShowItemShop first,
// so the item shop is active by then, and they use the result without a null check, which is why a
// missing scroll has to be stopped by Require.
StoreScroll* Store::Scroll() const {
  engine::GameObject* items = engine::GameObject::Find("01PanelItems");
  return engine::Require(items == nullptr ? nullptr : items->GetComponent<StoreScroll>(),
                         "the scroll of \"01PanelItems\"");
}

// A missing "paused" entry counts as not paused. While the value is 1 the back button is hidden,
// and logPaused only decides whether that is logged.
void Store::ShowBackButtonUnlessPaused(bool logPaused) {
  if (PlayerPrefs::GetInt("paused", 0) != 1) {
    SetActive(backButton, true);
    return;
  }
  SetActive(backButton, false);
  if (logPaused) engine::Debug::Log("paused", this);
}

// The part shared by the item shop entries. It leaves out the scroll position and the back button,
// which each caller handles afterwards.
void Store::ShowItemShop(engine::GameObject* highlighted) {
  ActivateFade(true);
  currentState = shopState::ItemShop;
  SetActive(itemStore, true);
  SetActive(skillStore, false);
  SetButtonActive(highlighted);
}

void Store::ShowItemStore(bool fromGame) {
  DebugLog(std::string("Show Item Store: ") + (fromGame ? "True" : "False"), this);
  if (TutorialController* tutorial = TutorialController::instance.get()) {
    tutorial->ShowTutorialChest();
  }
  ShowItemShop(ButtonPotions.get());
  // The scroll sequence waits for tutorial progress above 8: a stored 8 leaves the scroll alone, a
  // 9 runs it. Since the test comes first, the scroll panel is not even looked up before that.
  if (PlayerPrefs::GetInt(Constants::TUTORIAL_KEY, 0) > 8) Scroll()->SnapToSequence(fromGame);
  ShowBackButtonUnlessPaused(false);
}

// The pattern of all the snap methods: open the item shop, highlight a category, scroll to it,
// then settle the back button. The shop has to be opened before the scroll is fetched.
void Store::ShowItemStoreAndSnapToGold() {
  DebugLog("ShowItemStoreAndSnapToGold", this);
  ShowItemShop(ButtonShop.get());
  Scroll()->SnapToGold();
  ShowBackButtonUnlessPaused(true);
}

void Store::ShowItemStoreAndSnapToGem() {
  DebugLog("ShowItemStoreAndSnapToGem", this);
  ShowItemShop(ButtonGems.get());
  Scroll()->SnapToGem();
  ShowBackButtonUnlessPaused(true);
}

void Store::ShowItemStoreAndSnapToPotions() {
  DebugLog("ShowItemStoreAndSnapToPotions", this);
  ShowItemShop(ButtonPotions.get());
  Scroll()->SnapToPotions();
  ShowBackButtonUnlessPaused(false);
}

void Store::ShowItemStoreAndSnapToElements() {
  DebugLog("ShowItemStoreAndSnapToElements", this);
  ShowItemShop(ButtonElements.get());
  Scroll()->SnapToElements();
  ShowBackButtonUnlessPaused(true);
}

void Store::ShowItemStoreAndSnapToPermanent() {
  DebugLog("ShowItemStoreAndSnapToPermanent", this);
  ShowItemShop(ButtonPermanentEquipment.get());
  Scroll()->SnapToPermanentItems();
  ShowBackButtonUnlessPaused(true);
}

void Store::ShowItemStoreAndSnapToWeapons() {
  DebugLog("ShowItemStoreAndSnapToWeapons", this);
  ShowItemShop(ButtonWeapons.get());
  Scroll()->SnapToWeapons();
  ShowBackButtonUnlessPaused(true);
}

void Store::ShowItemStoreAndSnapToArmor() {
  DebugLog("ShowItemStoreAndSnapToArmor", this);
  ShowItemShop(ButtonArmor.get());
  Scroll()->SnapToArmor();
  ShowBackButtonUnlessPaused(true);
}

void Store::ShowSkillStore() {
  DebugLog("ShowSkillStore", this);
  currentState = shopState::SkillShop;
  SetActive(itemStore, false);
  SetActive(skillStore, true);
  if (StoreSkill* skills = storeSkill.get()) {
    // The skill is selected before the detail panel opens, so the panel has a current skill to
    // show.
    skills->SelectSkill(skillSlam.get());
    skills->ShowDetailSkillPanel();
  }
  SetButtonActive(ButtonSkills.get());
  ActivateFade(false);
  ShowBackButtonUnlessPaused(false);
}

// From the item shop, a paused game resumes directly, otherwise the skill shop follows. From the
// skill shop, a running tutorial or an already started level goes straight to StartGame; otherwise
// the free item popup comes first and StartGame runs when its action completes.
void Store::NextButton() {
  if (currentState == shopState::ItemShop) {
    if (PlayerPrefs::GetInt("paused", 0) == 1) {
      engine::Require(globalsTarget.get(), "globalsTarget")->SendMessage("ResumeGame");
      // Cleared so that the next visit to the store shows the back button and Next leads on to the
      // skill shop again.
      PlayerPrefs::SetInt("paused", 0);
    } else {
      ShowSkillStore();
    }
    return;
  }
  if (TutorialController::tutorialOn || Profile::levelHasStarted()) {
    StartGame();
  } else {
    engine::Require(freeItemPopup.get(), "freeItemPopup")->Display(true);
  }
}

// Reached from NextButton, from the popup's completion and by message. Setting levelHasStarted
// makes later presses of Next in the skill shop skip the free item popup.
void Store::StartGame() {
  Profile::PlayEventsInventory(true);
  engine::Require(globalsTarget.get(), "globalsTarget")->SendMessage("ResumeGame");
  Profile::set_levelHasStarted(true);
  PlayerPrefs::SetInt("paused", 0);
}

void Store::FreeChest() {
  if (!kFreeChests) return;
  GameTimer* timer = Timer(kFreeChest);
  // The value is the number of chests ready, so at 0 the press is ignored and the countdown goes
  // on.
  if (timer == nullptr || timer->value() <= 0) return;
  engine::Require(FreeChestUI::instance(), "FreeChestUI.instance")->Display(true);
}

void Store::FreeConsumablesVideo() {
  AdsManager::DisplayRewardVideo(NoReward, "free_consumables");
}

void Store::SetButtonActive(engine::GameObject* button) {
  // Rebuilt on each call so that the array follows the current references. The ZQ variant leaves
  // the last place empty, and the loop skips empty places.
  StoreButtons = {ButtonPotions,
                  ButtonElements,
                  ButtonWeapons,
                  ButtonArmor,
                  ButtonPermanentEquipment,
                  ButtonCurrency,
                  ButtonSkills,
                  Constants::ZQ_VERSION ? engine::Ref<engine::GameObject>{} : ButtonGems};
  const std::string name = button == nullptr ? std::string{} : button->name();
  for (const engine::Ref<engine::GameObject>& entry : StoreButtons) {
    engine::GameObject* found = entry.get();
    if (found == nullptr) continue;
    if (UIButtonState* state = found->GetComponent<UIButtonState>()) {
      // Buttons are compared by name, not by identity, so names must differ between categories or
      // several light up together. A null button turns all highlights off.
      state->SetEnable(button != nullptr && found->name() == name);
    }
  }
}

// The fades are moved rather than deactivated: offset 0 puts them in place over the item row, and
// 10 pushes them far out of the way for the skill shop.
void Store::ActivateFade(bool activated) {
  const float offset = activated ? 0.0f : 10.0f;
  for (const engine::Ref<engine::GameObject>& fade : {fadeRight, fadeLeft}) {
    engine::GameObject* found = fade.get();
    UIAnchor* anchor = found == nullptr ? nullptr : found->GetComponent<UIAnchor>();
    if (anchor != nullptr) anchor->relativeOffset.y = offset;
  }
}

// Updates arrive for whichever timer changed; ids other than the two chests are ignored.
void Store::OnTimerUpdate(const std::string& id) {
  if (id == kFreeChest) {
    UpdateFreeChest();
  } else if (id == kMatchChest) {
    UpdateMatchChest();
  }
}

void Store::UpdateFreeChest() {
  GameTimer* timer = Timer(kFreeChest);
  if (timer == nullptr) return;
  UIButton* button = freeChestButton.get();
  // Without synced server time the countdown cannot be relied on, so the button is locked. The
  // early return leaves the title and the light as they were.
  if (!Brumel::DateTimeServerU::synced()) {
    if (button != nullptr) button->set_isEnabled(false);
    SetText(labels, 2, "Offline!");
    return;
  }
  if (button != nullptr && !button->gameObject()->activeSelf())
    button->gameObject()->SetActive(true);
  const int32_t value = timer->value();
  Brumel::AbsTweener* light = m_tweenLight.get();
  if (value <= 0) {
    if (button != nullptr) button->set_isEnabled(false);
    SetText(labels, 2, Countdown(timer->remainingSpan()));
    // Updates come repeatedly, so the light is stopped and rewound only if it is still running.
    if (light != nullptr && light->enabled()) {
      light->set_enabled(false);
      light->ResetToBeginning();
    }
  } else {
    if (button != nullptr) button->set_isEnabled(true);
    SetText(labels, 2, Localization::Get("STR_OPEN"));
    // Starts only a light that is off, so repeated updates do not disturb one that is already
    // playing.
    if (light != nullptr && !light->enabled()) light->PlayForward();
  }
  std::string title = Localization::Get("STR_FREE_CHEST");
  // The count appears only from two chests up: 1 leaves the plain title, 3 appends "[3]".
  if (value >= 2) title += "[" + std::to_string(value) + "]";
  SetText(labels, 3, title);
}

void Store::UpdateMatchChest() {
  GameTimer* timer = Timer(kMatchChest);
  if (timer == nullptr) return;
  // While offline only the text changes; the button and the sprite keep the state of the last
  // synced update.
  if (!Brumel::DateTimeServerU::synced()) {
    SetText(labels, 1, "Offline!");
    return;
  }
  UIButton* button = disabledFreeChestButton.get();
  // The button and the sprite are opposites: the sprite covers the button while no chest is ready
  // and goes away from the first one on.
  if (timer->value() >= 1) {
    if (button != nullptr) button->set_isEnabled(true);
    SetActive(disabledFreeChestSprite, false);
  } else {
    if (button != nullptr) button->set_isEnabled(false);
    SetActive(disabledFreeChestSprite, true);
    SetText(labels, 1, Countdown(timer->remainingSpan()));
  }
}
