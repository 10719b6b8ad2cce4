/*
 * Names the scene loader component types in one template call, so that code refers to them.
 */
#include "utility/scene/LinkSceneComponents.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "utility/scene/SceneLoader.h"
#include "utility/scene/SceneLoaderTransitionFade.h"
#include "utility/scene/UILoaderProgress.h"

namespace Brumel {

void LinkSceneComponents() {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  engine::LinkComponents<SceneLoader, SceneLoaderTransitionFade, UILoaderProgress>();
#pragma GCC diagnostic pop
}

}  // namespace Brumel
