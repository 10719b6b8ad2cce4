/*
 * Pulls in the widget layer's components and then names the tween kinds, which keeps their
 * registrations in the program.
 */
#include "utility/tween/LinkTweenComponents.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/widgets/LinkWidgetComponents.h"
#include "utility/tween/TweenColorUGUI.h"
#include "utility/tween/TweenFillUGUI.h"
#include "utility/tween/TweenLight.h"
#include "utility/tween/TweenPositionU.h"
#include "utility/tween/TweenRotationU.h"
#include "utility/tween/TweenScaleU.h"

namespace Brumel {

void LinkTweenComponents() {
  LinkWidgetComponents();
  // A new kind that content files name belongs in this list.
  engine::LinkComponents<TweenLight, TweenColorUGUI, TweenFillUGUI, TweenPositionU, TweenRotationU,
                         TweenScaleU>();
}

}  // namespace Brumel
