/*
 * Runs the popup that informs, asks and sells. The other methods that put up content go through
 * the long Show, which stores the two answers, hides the buttons and boxes and turns on those of
 * the chosen set. Confirm and Dismiss pass the stored answer to Answer, which hides the popup
 * before sending, except between review steps. An offer sets `iapPack` before Show, which prints
 * that pack's amount, and BuyGold or BuyGems later buys the same index. A purchase wait runs as a
 * coroutine until a result popup replaces it or its time runs out.
 */
#include "game/ui/popup/PopUpManager.h"

#include <array>

#include "game/core/Constants.h"
#include "game/core/Profile.h"
#include "game/services/shop/IAP.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Require.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UIButtonMessage.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

namespace {

// Both are static and outlive a single popup object, so they are set back to null here and not by
// a constructor.
const engine::StaticsRegistration kReset{"PopUpManager", [] {
                                           PopUpManager::instance = nullptr;
                                           PopUpManager::action = nullptr;
                                         }};

constexpr const char* kTimedRoutine = "TimedPopupRoutine";
constexpr const char* kReviewKey = "ShowReview";

// The smallest pack that covers `missing`, or `previous` when none does.
int32_t ChoosePack(const std::array<int32_t, 6>& packs, int32_t missing, int32_t previous) {
  // Returns an index, not an amount. With packs of 100, 250, 600 and up, a shortage of 300 gives
  // index 2 and one of exactly 250 gives index 1. The first match is the smallest pack only while
  // the table ascends.
  for (size_t i = 0; i < packs.size(); ++i) {
    if (packs[i] >= missing) return static_cast<int32_t>(i);
  }
  return previous;
}

// A widget the scene did not bind is left alone.
void SetShown(engine::GameObject* go, bool shown) {
  if (go != nullptr) go->SetActive(shown);
}
template <typename W>
void SetShown(const engine::Ref<W>& widget, bool shown) {
  if (W* w = widget.get()) SetShown(w->gameObject(), shown);
}
void SetText(const engine::Ref<UILabel>& label, std::string text) {
  if (UILabel* l = label.get()) l->set_text(std::move(text));
}

// The challenge box's icon by reward kind; none leaves the icon as it was.
const char* RewardSprite(int32_t kind) {
  switch (kind) {
    case 0:
      return "icon_coin";
    case 1:
      return "Spinel Crystal01";
    case 2:
      return "Spinel Crystal04";
    case 3:
      return "Spinel Crystal03";
    case 4:
      return "icon_gem";
    default:
      return nullptr;
  }
}

// An index outside the table, such as -1 or 6, yields an empty product name instead of a read past
// the array.
std::string ProductAt(const std::array<std::string, 6>& products, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= products.size()) return {};
  return products[static_cast<size_t>(index)];
}

}  // namespace

void PopUpManager::Awake() {
  // The popup that woke last is the one other code reaches through `instance`.
  instance = this;
  // It starts hidden: with no cancel action yet, dismissing only hides.
  Dismiss();
}

void PopUpManager::OnDestroy() {
  // If another popup has woken since, `instance` already points to it and must survive the end of
  // this one.
  if (instance == this) instance = nullptr;
}

void PopUpManager::Show(const std::string& _title, const std::string& _message,
                        PopUpButtons buttonsToShow, std::shared_ptr<ButtonAction> _action,
                        std::shared_ptr<ButtonAction> _actionCancel, float _timeout) {
  // Emptied until the new texts are in and the object is active, so that a Confirm arriving in
  // between cannot send the previous popup's answer.
  action = nullptr;
  inScreen = true;
  SetText(title, _title);
  SetText(message, _message);
  gameObject()->SetActive(true);

  action = std::move(_action);
  timeout = _timeout;
  actionCancel = std::move(_actionCancel);

  // One object serves every kind of popup, so whatever the last one turned on is cleared before
  // the switch turns on its own set. A new optional button has to join this list, or it stays
  // visible in the next popup.
  for (const engine::Ref<UIButtonMessage>* button :
       {&confirmationButton, &cancelButton, &freeGoldButton, &freeGemsButton,
        &confirmationButtonCenter, &buyGoldButton, &buyGemsButton}) {
    SetShown(*button, false);
  }
  SetShown(challengeBox.get(), false);
  SetShown(starterPackBox.get(), false);
  SetShown(ratingHero.get(), false);

  switch (buttonsToShow) {
    case PopUpButtons::YES:
    case PopUpButtons::REVIEW_YES:
    case PopUpButtons::REVIEW_NO:
      SetShown(confirmationButtonCenter, true);
      break;
    case PopUpButtons::BUYGOLD:
      SetShown(buyGoldButton, true);
      SetShown(cancelButton, true);
      // `at` throws for an index outside the table, and a negative `iapPack` turns into a huge
      // index in the cast and throws too. A pack of 500 reads "+ 500".
      SetText(
          buyGoldLabel,
          "+ " + std::to_string(Constants::IAP_GOLD_PACK_VALUE.at(static_cast<size_t>(iapPack))));
      break;
    case PopUpButtons::BUYGEMS:
      SetShown(buyGemsButton, true);
      SetShown(cancelButton, true);
      SetText(
          buyGemsLabel,
          "+ " + std::to_string(Constants::IAP_GEM_PACK_VALUE.at(static_cast<size_t>(iapPack))));
      break;
    case PopUpButtons::FREEGEMS:
      SetShown(confirmationButton, true);
      SetShown(freeGemsButton, true);
      SetShown(cancelButton, true);
      break;
    // No button at all: such a popup leaves the screen only when code hides or replaces it, as the
    // purchase wait does.
    case PopUpButtons::NONE:
      break;
    case PopUpButtons::CHALLENGE:
      SetShown(challengeObjectiveLabel, true);
      SetShown(challengeBox.get(), true);
      break;
    case PopUpButtons::DAILY_BONUS:
      // Shares the box with CHALLENGE, so the objective line is switched explicitly in both cases;
      // the clearing above does not touch it.
      SetShown(challengeObjectiveLabel, false);
      SetShown(challengeBox.get(), true);
      break;
    case PopUpButtons::STARTERPACK:
      // While no price is known the label keeps the text it has, rather than going blank.
      if (!Constants::IAP_STARTERPACK_PRICE.empty()) {
        SetText(buyStarterPackButton, Constants::IAP_STARTERPACK_PRICE);
      }
      SetShown(starterPackBox.get(), true);
      break;
    case PopUpButtons::REVIEW:
      // Unlike the widgets passed to SetShown, this one is not optional here: a missing binding is
      // not skipped.
      engine::Require(ratingHero.get(), "PopUpManager.ratingHero")->SetActive(true);
      SetShown(confirmationButton, true);
      SetShown(cancelButton, true);
      break;
    case PopUpButtons::GOLD:
    default:
      SetShown(confirmationButton, true);
      SetShown(cancelButton, true);
      break;
  }
}

void PopUpManager::Show(const std::string& _title, const std::string& _message,
                        const std::string& _cancelButton, const std::string& _okButton,
                        PopUpButtons buttonsToShow, std::shared_ptr<ButtonAction> _action,
                        std::shared_ptr<ButtonAction> _actionCancel, float _timeout) {
  SetButtonsText(_cancelButton, _okButton);
  Show(_title, _message, buttonsToShow, std::move(_action), std::move(_actionCancel), _timeout);
}

void PopUpManager::SetButtonsText(const std::string&, const std::string&) {}

void PopUpManager::ShowBuyGoldIap(const std::string& _title, const std::string& _message,
                                  std::shared_ptr<ButtonAction> _action,
                                  std::shared_ptr<ButtonAction> _actionCancel,
                                  int32_t missingValue) {
  // Must come before Show, which reads `iapPack` for the amount on the button.
  iapPack = ChoosePack(Constants::IAP_GOLD_PACK_VALUE, missingValue, iapPack);
  Show(_title, _message, PopUpButtons::BUYGOLD, std::move(_action), std::move(_actionCancel), 0.0f);
}

void PopUpManager::ShowBuyGemIap(const std::string& _title, const std::string& _message,
                                 std::shared_ptr<ButtonAction> _action,
                                 std::shared_ptr<ButtonAction> _actionCancel,
                                 int32_t missingValue) {
  // Gold and gem offers share `iapPack`. When no gem pack covers the shortage, the index that
  // stays may therefore come from an earlier gold offer.
  iapPack = ChoosePack(Constants::IAP_GEM_PACK_VALUE, missingValue, iapPack);
  Show(_title, _message, PopUpButtons::BUYGEMS, std::move(_action), std::move(_actionCancel), 0.0f);
}

void PopUpManager::ShowChallengeMessage(const std::string& c_title, const std::string& c_message,
                                        PopUpButtons c_buttonsToShow,
                                        std::shared_ptr<ButtonAction> c_action,
                                        const std::string& c_objective, int32_t c_reward,
                                        int32_t c_rType) {
  // The box is filled while it may still be hidden; Show then reveals it, provided the button set
  // is CHALLENGE or DAILY_BONUS. There is no cancel action, so Dismiss merely closes it.
  SetText(challengeObjectiveLabel, c_objective);
  SetText(challengeRewardLabel, std::to_string(c_reward));
  if (const char* sprite = RewardSprite(c_rType)) {
    if (UISprite* icon = challengeRewardIcon.get()) icon->set_spriteName(sprite);
  }
  Show(c_title, c_message, c_buttonsToShow, std::move(c_action), nullptr, 0.0f);
}

void PopUpManager::ShowBuyStarterPack() {
  Show(Localization::Get("STR_STARTERPACK_TITLE"), Localization::Get("STR_STARTERPACK_MESSAGE"),
       PopUpButtons::STARTERPACK, nullptr, nullptr, 0.0f);
}

// Asks for a review in two steps. Either answer is sent back to this object and swaps in a second
// popup, whose single button sends the final message to "_Main Camera".
void PopUpManager::ShowReview() {
  if (engine::PlayerPrefs::GetInt(kReviewKey, 0) > 0) return;
  // Recorded and saved before the popup shows, so quitting without an answer still counts as
  // asked. With cheats on nothing is recorded and the question can return.
  if (!Constants::CHEATS_ON) {
    engine::PlayerPrefs::SetInt(kReviewKey, 1);
    engine::PlayerPrefs::Save();
  }
  Show(Localization::Get("STR_REVIEW_TITLE"), Localization::Get("STR_REVIEW_MESSAGE"),
       PopUpButtons::REVIEW, std::make_shared<ButtonAction>(gameObject(), "ShowReviewYes"),
       std::make_shared<ButtonAction>(gameObject(), "ShowReviewNo"), 0.0f);
}

// Show replaces both answers, and the cancel action becomes null: from here Confirm sends
// "ReviewYes", while Dismiss closes without sending. If no "_Main Camera" is found, the action has
// no target and its Send logs an error.
void PopUpManager::ShowReviewYes() {
  Show(Localization::Get("STR_REVIEW_YESNO_TITLE"), Localization::Get("STR_REVIEW_YES_MESSAGE"),
       PopUpButtons::REVIEW_YES,
       std::make_shared<ButtonAction>(engine::GameObject::Find("_Main Camera"), "ReviewYes"),
       nullptr, 0.0f);
}

void PopUpManager::ShowReviewNo() {
  Show(Localization::Get("STR_REVIEW_YESNO_TITLE"), Localization::Get("STR_REVIEW_NO_MESSAGE"),
       PopUpButtons::REVIEW_NO,
       std::make_shared<ButtonAction>(engine::GameObject::Find("_Main Camera"), "ReviewNo"),
       nullptr, 0.0f);
}

void PopUpManager::BuyProductPopup() {
  // Puts up the waiting message without buttons; PurchasedSucessPopup or PurchasedFailedPopup
  // takes it down.
  ShowTimedMessage(kPurchaseWaitSeconds, Localization::Get("STR_IAP_TITLE"),
                   Localization::Get("STR_IAP_PROCESSING"));
}

void PopUpManager::ShowTimedMessage(float, const std::string& _title, const std::string& _message) {
  // Show goes first because it activates the object the coroutine runs on.
  Show(_title, _message, PopUpButtons::NONE, nullptr, nullptr, 0.0f);
  // An earlier wait is ended before the new one starts; otherwise its time-out would report a
  // failure in the middle of this wait.
  StopCoroutine(kTimedRoutine);
  StartCoroutine(kTimedRoutine, TimedPopupRoutine(kPurchaseWaitSeconds));
}

engine::Routine PopUpManager::TimedPopupRoutine(float duration) {
  // Real time, so that a paused game does not hold the wait open.
  const float began = engine::Time::realtimeSinceStartup();
  while (engine::Time::realtimeSinceStartup() - began < duration) co_await engine::NextFrame{};
  // Reached only when nothing stopped the routine in time, so silence from the shop is shown as a
  // failed purchase.
  PurchasedFailedPopup({});
}

void PopUpManager::PurchasedSucessPopup() {
  // Without this the wait could still run out and put the failure message over the success.
  StopCoroutine(kTimedRoutine);
  // Goes through the cancel path, so a cancel action still stored is sent before the result
  // appears. The waiting popup stores none and is just hidden.
  Dismiss();
  Show(Localization::Get("STR_IAP_SUCCESS_TITLE"), Localization::Get("STR_IAP_SUCCESS"),
       PopUpButtons::YES, nullptr, nullptr, 0.0f);
  // The receiver is optional here, since the purchase is reported whether or not this scene has
  // gold to redraw.
  if (engine::GameObject* hub = engine::GameObject::Find("_Main Camera")) {
    hub->SendMessage("UpdateGoldUI", engine::SendMessageOptions::DontRequireReceiver);
  }
}

// The text is the same for every failure, whatever string comes in; the time-out passes an empty
// one.
void PopUpManager::PurchasedFailedPopup(const std::string&) {
  StopCoroutine(kTimedRoutine);
  Dismiss();
  Show(Localization::Get("STR_IAP_FAIL_TITLE"), Localization::Get("STR_IAP_FAIL"),
       PopUpButtons::YES, nullptr, nullptr, 0.0f);
}

// Hide precedes Send because the receiver may call Show, and hiding afterwards would take its new
// popup away. In the review, "ShowReviewYes" goes out with the popup still up, while the next
// answer, "ReviewYes", lacks the prefix and hides it first. A method whose name starts with
// "ShowReview" must therefore replace or hide the popup itself.
void PopUpManager::Answer(const std::shared_ptr<ButtonAction>& answer) {
  if (answer == nullptr) {
    Hide();
    return;
  }
  // A review step replaces the popup's content itself, so the popup stays.
  if (!answer->method.starts_with("ShowReview")) Hide();
  answer->Send();
}

void PopUpManager::Confirm() {
  // Held here: the receiver may show a new popup, which replaces `action`.
  const std::shared_ptr<ButtonAction> answer = action;
  Answer(answer);
}

void PopUpManager::Dismiss() {
  // A copy for the same reason as in Confirm: a receiver that calls Show replaces `actionCancel`
  // while this answer is still being sent.
  const std::shared_ptr<ButtonAction> answer = actionCancel;
  Answer(answer);
}

// Buys the pack the popup offered, by the index left in `iapPack`. Without a shop instance the
// product name is empty, but the request still goes to Profile.
void PopUpManager::BuyGold() {
  const IAP* shop = IAP::instance.get();
  Profile::BuyIAPItem(ItemCost::CURRENCY_TYPE::Gold, iapPack,
                      shop != nullptr ? ProductAt(shop->m_productsGoldRegular, iapPack) : "");
}

void PopUpManager::BuyGems() {
  const IAP* shop = IAP::instance.get();
  Profile::BuyIAPItem(ItemCost::CURRENCY_TYPE::Gem, iapPack,
                      shop != nullptr ? ProductAt(shop->m_productsGemRegular, iapPack) : "");
}

void PopUpManager::BuyStarterPack() {
  Profile::BuyStarterPack();
}

// Leaves `action` and `actionCancel` in place; the next Show overwrites them.
void PopUpManager::Hide() {
  timeout = 0.0f;
  // Also ends the purchase wait's time-out, which runs on this object.
  gameObject()->SetActive(false);
  inScreen = false;
}

// ButtonAction finds its handlers by these strings. "ShowReviewYes" and "ShowReviewNo" must match
// the names ShowReview passes, as those sends require a receiver.
void PopUpManager::DeclareMessages(engine::MessageTable& table) {
  table.Add({
      {"Confirm", &PopUpManager::Confirm},
      {"Dismiss", &PopUpManager::Dismiss},
      {"BuyGold", &PopUpManager::BuyGold},
      {"BuyGems", &PopUpManager::BuyGems},
      {"BuyStarterPack", &PopUpManager::BuyStarterPack},
      {"ShowReview", &PopUpManager::ShowReview},
      {"ShowReviewYes", &PopUpManager::ShowReviewYes},
      {"ShowReviewNo", &PopUpManager::ShowReviewNo},
      {"ShowBuyStarterPack", &PopUpManager::ShowBuyStarterPack},
      {"BuyProductPopup", &PopUpManager::BuyProductPopup},
      {"PurchasedSucessPopup", &PopUpManager::PurchasedSucessPopup},
      {"Hide", &PopUpManager::Hide},
  });
}

// `timeout` and the two actions are absent because Show sets them each time. `iapPack` is listed,
// so the fallback used by ChoosePack can have a configured start value.
void PopUpManager::DeclareFields(engine::FieldTable& fields) {
  fields.Add("iapPack", &PopUpManager::iapPack);
  fields.Add("confirmationButton", &PopUpManager::confirmationButton);
  fields.Add("confirmationButtonCenter", &PopUpManager::confirmationButtonCenter);
  fields.Add("cancelButton", &PopUpManager::cancelButton);
  fields.Add("freeGoldButton", &PopUpManager::freeGoldButton);
  fields.Add("freeGemsButton", &PopUpManager::freeGemsButton);
  fields.Add("buyGoldButton", &PopUpManager::buyGoldButton);
  fields.Add("buyStarterPackButton", &PopUpManager::buyStarterPackButton);
  fields.Add("buyGoldLabel", &PopUpManager::buyGoldLabel);
  fields.Add("buyGemsButton", &PopUpManager::buyGemsButton);
  fields.Add("buyGemsLabel", &PopUpManager::buyGemsLabel);
  fields.Add("challengeRewardLabel", &PopUpManager::challengeRewardLabel);
  fields.Add("challenegeConfirmationButton", &PopUpManager::challenegeConfirmationButton);
  fields.Add("challengeBox", &PopUpManager::challengeBox);
  fields.Add("starterPackBox", &PopUpManager::starterPackBox);
  fields.Add("challengeObjectiveLabel", &PopUpManager::challengeObjectiveLabel);
  fields.Add("challengeRewardIcon", &PopUpManager::challengeRewardIcon);
  fields.Add("ratingHero", &PopUpManager::ratingHero);
  fields.Add("message", &PopUpManager::message);
  fields.Add("title", &PopUpManager::title);
}

ENGINE_REGISTER_COMPONENT(PopUpManager);
