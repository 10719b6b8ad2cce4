/*
 * Marks its own game object on waking to survive scene loads.
 */
#include "platform/services/ads/AdEventDispatcher.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"

namespace services {

void AdEventDispatcher::Awake() {
  engine::Object::DontDestroyOnLoad(gameObject());
}

}  // namespace services
