/*
 * Publishes the tutorial component through a static reference and clears the lent-skill flag that
 * the skill shop tests when it opens.
 */
#include "game/ui/tutorial/TutorialController.h"

#include "game/core/Constants.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Statics.h"

ENGINE_REGISTER_COMPONENT(TutorialController);

namespace {

// These values repeat the starting values in the class, an empty instance and tutorialOn true, so
// both places must change together.
const engine::StaticsRegistration kReset{"TutorialController", [] {
                                           TutorialController::instance = nullptr;
                                           TutorialController::tutorialOn = true;
                                         }};

}  // namespace

void TutorialController::DeclareMessages(engine::MessageTable& table) {
  table.Add({{"ShowTutorial", &TutorialController::ShowTutorial}});
}

void TutorialController::UnequipTutorialItems() {}

void TutorialController::UnequipTutorialSkills() {
  Constants::tutorialSkillEquiped = false;
}

void TutorialController::ShowTutorial(int32_t step) {
  (void)step;
}

void TutorialController::ShowTutorialChest() {}

void TutorialController::Awake() {
  // A later Awake replaces the earlier instance.
  instance = this;
}
