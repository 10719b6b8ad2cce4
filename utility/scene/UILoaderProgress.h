#pragma once

#include "platform/engine/core/Behaviour.h"

namespace Brumel {

// Left over from an older loader scene; kept so that scenes naming it still load.
class [[deprecated("UILoaderProgress is obsolete, please remove.")]] UILoaderProgress
    : public engine::Behaviour{
      ENGINE_COMPONENT(UILoaderProgress, engine::Behaviour)

          public : void Start() override{}
    };

}  // namespace Brumel
