#pragma once

#include <cstdint>
#include <string>

#include "game/core/GAME_MODE.h"
#include "platform/engine/core/Behaviour.h"

// The game scene's hub on "_Main Camera". Only the scene-wide state and the
// operations that the hero, its equipment and the pickups call are here.
class Globals : public engine::Behaviour {
  ENGINE_COMPONENT(Globals, engine::Behaviour)

 public:
  static inline GAME_MODE gameMode = GAME_MODE::DUNGEON;
  static inline bool paused = false;
  static inline bool lost = false;
  static inline int32_t levelGold = 0;

  // Pauses the game (time scale 0) for the revive screen.
  static void PlayerDied();
  static void ShowOverlayText(const std::string& text, float duration);
  static void ShowOverlayText(const std::string& text);
  static void RemoveOverlayText();
  static void AddGold(int32_t amount, bool source);
  static void AddGem(int32_t amount, bool source);
};
