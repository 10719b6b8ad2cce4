#include "game/core/boot/InitPlugins.h"

#include "game/core/Constants.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(InitPlugins);

void InitPlugins::Start() {
  LoadGame();
}

void InitPlugins::LoadGame() {
  engine::PlayerPrefs::SetInt(Constants::TOURNAMENT_DRAW_LOCKED_KEY, 0);
  const bool firstGame = engine::PlayerPrefs::GetInt(Constants::FIRST_GAME_KEY, 0) == 0;
  engine::SceneManager::LoadScene(firstGame ? "dungeon 1" : "menu_new");
}
