#include "game/ui/screens/EndLevelScreen.h"

#include "platform/engine/content/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(EndLevelScreen);

void EndLevelScreen::ShowVictory(int32_t levelStars) {
  (void)levelStars;
}

void EndLevelScreen::ShowDefeat() {}
