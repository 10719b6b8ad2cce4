/*
 * Picks the next scene from two saved preferences, whichever level was reported as loaded.
 */
#include "game/dungeon/flow/LoadLevel.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(LoadLevel);

void LoadLevel::OnLevelWasLoaded(int32_t level) {
  (void)level;
  // Missing keys read as 0, so with nothing saved this ends at scene 0.
  if (engine::PlayerPrefs::GetInt("LoadMenu", 0) == 1) {
    engine::SceneManager::LoadScene(0);
  } else {
    engine::SceneManager::LoadScene(engine::PlayerPrefs::GetInt("MainScene", 0));
  }
}
