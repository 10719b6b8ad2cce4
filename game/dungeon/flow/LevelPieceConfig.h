#pragma once

#include "platform/engine/core/Behaviour.h"

// Marks an object as a level piece of the piece-connecting builder.
class LevelPieceConfig : public engine::Behaviour {
  ENGINE_COMPONENT(LevelPieceConfig, engine::Behaviour)
};
