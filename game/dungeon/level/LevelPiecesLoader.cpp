/*
 * Equips the object it sits on when it awakes, with the object tagged "Player" as hero; a failure
 * is logged and does not stop the scene.
 */
#include "game/dungeon/level/LevelPiecesLoader.h"

#include "game/dungeon/level/LevelPieces.h"
#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

ENGINE_REGISTER_COMPONENT(LevelPiecesLoader);

void LevelPiecesLoader::Awake() {
  if (!LevelPieces::EquipDungeon(*gameObject(), engine::GameObject::FindWithTag("Player"))) {
    engine::Debug::LogError("The level pieces are incomplete: no level can be built", this);
  }
}
