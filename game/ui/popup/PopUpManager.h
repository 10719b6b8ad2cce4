#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/popup/ButtonAction.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

// The one modal popup of a scene: a title, a message, a button set and up to
// two deferred calls. Every message to the player goes through it.
class PopUpManager : public engine::Behaviour {
  ENGINE_COMPONENT(PopUpManager, engine::Behaviour)

 public:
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

  // Title and message are texts already looked up. Replaces whatever showed;
  // either action may be none. The time-out has no effect.
  void Show(const std::string& _title, const std::string& _message, PopUpButtons buttonsToShow,
            std::shared_ptr<ButtonAction> _action, std::shared_ptr<ButtonAction> _actionCancel,
            float _timeout);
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
  // The review question, once per installation.
  void ShowReview();
  // The cancel button: hides, then sends the cancel action.
  void Dismiss();
  // Closes the popup without sending anything.
  void Hide();

  // What the popup shows, as its labels would read.
  const std::string& shownTitle() const { return shownTitle_; }
  const std::string& shownMessage() const { return shownMessage_; }
  PopUpButtons shownButtons() const { return shownButtons_; }
  // The amount label of the buy-gold or buy-gems button, "+ " and the pack's amount.
  const std::string& shownPackLabel() const { return shownPackLabel_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  std::string shownTitle_;
  std::string shownMessage_;
  PopUpButtons shownButtons_ = PopUpButtons::YES;
  std::string shownPackLabel_;
};
