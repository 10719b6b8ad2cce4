#include "utility/scene/UILoaderProgress.h"

#include "platform/engine/content/ComponentRegistry.h"

// Scenes that still name it must keep loading until they are cleaned up.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
ENGINE_REGISTER_COMPONENT(Brumel::UILoaderProgress);
#pragma GCC diagnostic pop
