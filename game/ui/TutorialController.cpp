/*
 * Keeps the static reference to the current tutorial controller: each Awake takes it over, and the
 * registered reset clears it together with the tutorialOn flag.
 */
#include "game/ui/TutorialController.h"

#include "platform/engine/Statics.h"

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
