#include "game/ui/popup/PopUpManager.h"

#include <array>
#include <utility>

#include "game/core/Constants.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Statics.h"

namespace {

const engine::StaticsRegistration kReset{"PopUpManager", [] {
                                           PopUpManager::instance = nullptr;
                                           PopUpManager::action = nullptr;
                                         }};

// The smallest pack that covers `missing`, or `previous` when none does.
int32_t ChoosePack(const std::array<int32_t, 6>& packs, int32_t missing, int32_t previous) {
  for (size_t i = 0; i < packs.size(); ++i) {
    if (packs[i] >= missing) return static_cast<int32_t>(i);
  }
  return previous;
}

}  // namespace

void PopUpManager::Awake() {
  instance = this;
  // It starts hidden: with no cancel action yet, dismissing only hides.
  Hide();
}

void PopUpManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void PopUpManager::Show(const std::string& _title, const std::string& _message,
                        PopUpButtons buttonsToShow, std::shared_ptr<ButtonAction> _action,
                        std::shared_ptr<ButtonAction> _actionCancel, float _timeout) {
  action = nullptr;
  inScreen = true;
  shownTitle_ = _title;
  shownMessage_ = _message;
  gameObject()->SetActive(true);
  action = std::move(_action);
  timeout = _timeout;
  actionCancel = std::move(_actionCancel);
  shownButtons_ = buttonsToShow;
  shownPackLabel_.clear();
  if (buttonsToShow == PopUpButtons::BUYGOLD) {
    shownPackLabel_ = "+ " + std::to_string(Constants::IAP_GOLD_PACK_VALUE.at(iapPack));
  } else if (buttonsToShow == PopUpButtons::BUYGEMS) {
    shownPackLabel_ = "+ " + std::to_string(Constants::IAP_GEM_PACK_VALUE.at(iapPack));
  }
}

void PopUpManager::ShowBuyGoldIap(const std::string& _title, const std::string& _message,
                                  std::shared_ptr<ButtonAction> _action,
                                  std::shared_ptr<ButtonAction> _actionCancel,
                                  int32_t missingValue) {
  iapPack = ChoosePack(Constants::IAP_GOLD_PACK_VALUE, missingValue, iapPack);
  Show(_title, _message, PopUpButtons::BUYGOLD, std::move(_action), std::move(_actionCancel), 0.0f);
}

void PopUpManager::ShowBuyGemIap(const std::string& _title, const std::string& _message,
                                 std::shared_ptr<ButtonAction> _action,
                                 std::shared_ptr<ButtonAction> _actionCancel,
                                 int32_t missingValue) {
  iapPack = ChoosePack(Constants::IAP_GEM_PACK_VALUE, missingValue, iapPack);
  Show(_title, _message, PopUpButtons::BUYGEMS, std::move(_action), std::move(_actionCancel), 0.0f);
}

void PopUpManager::Hide() {
  timeout = 0.0f;
  gameObject()->SetActive(false);
  inScreen = false;
}

void PopUpManager::ShowChallengeMessage(const std::string& c_title, const std::string& c_message,
                                        PopUpButtons c_buttonsToShow,
                                        std::shared_ptr<ButtonAction> c_action,
                                        const std::string& c_objective, int32_t c_reward,
                                        int32_t c_rType) {
  (void)c_objective;
  (void)c_reward;
  (void)c_rType;
  Show(c_title, c_message, c_buttonsToShow, std::move(c_action), nullptr, 0.0f);
}

void PopUpManager::ShowReview() {}

void PopUpManager::Dismiss() {
  Hide();
}
