/*
 * Loads additively on start, so the scene that holds this component stays loaded.
 */
#include "game/dungeon/flow/LoadBaseScene.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/Scene.h"

ENGINE_REGISTER_COMPONENT(LoadBaseScene);

void LoadBaseScene::Start() {
  engine::SceneManager::LoadScene("dungeon 1", engine::LoadSceneMode::Additive);
}
