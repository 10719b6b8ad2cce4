/*
 * Names the timer manager as a template argument so its registration stays linked in.
 */
#include "utility/timers/LinkTimerComponents.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "utility/timers/GameTimerManager.h"

namespace Brumel {

void LinkTimerComponents() {
  engine::LinkComponents<Game::GameTimerManager>();
}

}  // namespace Brumel
