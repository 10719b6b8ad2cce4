#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/popup/ButtonAction.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"

class UIButtonMessage;
class UILabel;
class UISprite;

// The one modal popup of a scene: a title, a message, one of twelve button sets
// and up to two deferred calls, one for confirm and one for cancel. Every
// message to the player goes through it, and so does the wait for a store
// purchase. Its widgets are bound in the scene; their buttons call the public
// handlers below by name.
class PopUpManager : public engine::Behaviour {
  ENGINE_COMPONENT(PopUpManager, engine::Behaviour)

 public:
  static void DeclareFields(engine::FieldTable& fields);
  static void DeclareMessages(engine::MessageTable& table);

  enum class PopUpButtons : int32_t {
    YES = 1,
    GOLD = 2,
    BUYGOLD = 3,
    BUYGEMS = 4,
    FREEGEMS = 5,
    NONE = 6,
    CHALLENGE = 7,
    DAILY_BONUS = 8,
    STARTERPACK = 9,
    REVIEW = 10,
    REVIEW_YES = 11,
    REVIEW_NO = 12,
  };

  // How long the purchase wait lasts, in real seconds, whatever its caller asks.
  static constexpr float kPurchaseWaitSeconds = 25.0f;

  PopUpManager() = default;
  PopUpManager(const PopUpManager&) = default;

  // The popup of the current scene: set on creation, none once it is destroyed.
  static inline engine::Ref<PopUpManager> instance;
  static PopUpManager* GetInstance() { return instance.get(); }

  // What confirm sends; one for all popups.
  static inline std::shared_ptr<ButtonAction> action;
  // What cancel sends.
  std::shared_ptr<ButtonAction> actionCancel;
  // From Show until Hide; other screens wait on it before showing their own.
  bool inScreen = false;
  // The pack offered by the last buy-gold or buy-gems popup.
  int32_t iapPack = 0;
  float timeout = 0.0f;

  // The widgets, bound in the scene. Any may be missing but the rating picture
  // of the review question.
  engine::Ref<UIButtonMessage> confirmationButton;
  engine::Ref<UIButtonMessage> confirmationButtonCenter;
  engine::Ref<UIButtonMessage> cancelButton;
  engine::Ref<UIButtonMessage> freeGoldButton;
  engine::Ref<UIButtonMessage> freeGemsButton;
  engine::Ref<UIButtonMessage> buyGoldButton;
  engine::Ref<UILabel> buyStarterPackButton;
  engine::Ref<UILabel> buyGoldLabel;
  engine::Ref<UIButtonMessage> buyGemsButton;
  engine::Ref<UILabel> buyGemsLabel;
  engine::Ref<UILabel> challengeRewardLabel;
  engine::Ref<UIButtonMessage> challenegeConfirmationButton;
  engine::Ref<engine::GameObject> challengeBox;
  engine::Ref<engine::GameObject> starterPackBox;
  engine::Ref<UILabel> challengeObjectiveLabel;
  engine::Ref<UISprite> challengeRewardIcon;
  engine::Ref<engine::GameObject> ratingHero;
  engine::Ref<UILabel> message;
  engine::Ref<UILabel> title;

  // Title and message are texts already looked up. Replaces whatever showed;
  // either action may be none. The time-out has no effect.
  void Show(const std::string& _title, const std::string& _message, PopUpButtons buttonsToShow,
            std::shared_ptr<ButtonAction> _action, std::shared_ptr<ButtonAction> _actionCancel,
            float _timeout);
  // The same; the button texts are not used.
  void Show(const std::string& _title, const std::string& _message,
            const std::string& _cancelButton, const std::string& _okButton,
            PopUpButtons buttonsToShow, std::shared_ptr<ButtonAction> _action,
            std::shared_ptr<ButtonAction> _actionCancel, float _timeout);
  void SetButtonsText(const std::string& _cancelButton, const std::string& _okButton);

  // Offer the smallest pack that covers `missingValue` (the previous offer when
  // none does), with a buy button labelled with its amount and a cancel button.
  void ShowBuyGoldIap(const std::string& _title, const std::string& _message,
                      std::shared_ptr<ButtonAction> _action,
                      std::shared_ptr<ButtonAction> _actionCancel, int32_t missingValue);
  void ShowBuyGemIap(const std::string& _title, const std::string& _message,
                     std::shared_ptr<ButtonAction> _action,
                     std::shared_ptr<ButtonAction> _actionCancel, int32_t missingValue);

  // The challenge or daily-bonus box: its objective, its reward and the reward's icon.
  void ShowChallengeMessage(const std::string& c_title, const std::string& c_message,
                            PopUpButtons c_buttonsToShow, std::shared_ptr<ButtonAction> c_action,
                            const std::string& c_objective, int32_t c_reward, int32_t c_rType);
  void ShowBuyStarterPack();

  // The review question, once per installation, and its second steps.
  void ShowReview();
  void ShowReviewYes();
  void ShowReviewNo();

  // The purchase wait: a message without buttons that turns into the failure
  // message after 25 s of real time unless the purchase answers first.
  void BuyProductPopup();
  void ShowTimedMessage(float time, const std::string& _title, const std::string& _message);
  engine::Routine TimedPopupRoutine(float duration);
  void PurchasedSucessPopup();
  void PurchasedFailedPopup(const std::string& errorCode);

  // The buttons' handlers.
  void Confirm();
  void Dismiss();
  void BuyGold();
  void BuyGems();
  void BuyStarterPack();

  // Closes the popup without sending anything.
  void Hide();

  void Awake() override;
  void OnDestroy() override;

 private:
  // Hides unless the action replaces the popup's content itself, then sends it.
  void Answer(const std::shared_ptr<ButtonAction>& answer);
};
