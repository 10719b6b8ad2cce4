#include "game/ui/tutorial/TutorialController.h"

#include "platform/engine/core/Statics.h"

namespace {

const engine::StaticsRegistration kReset{"TutorialController", [] {
                                           TutorialController::instance = nullptr;
                                           TutorialController::tutorialOn = false;
                                         }};

}  // namespace

void TutorialController::UnequipTutorialItems() {}

void TutorialController::Awake() {
  instance = this;
}
