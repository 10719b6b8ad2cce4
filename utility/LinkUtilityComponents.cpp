/*
 * Calls the link function of each utility subfolder in turn, so that one call from the executable
 * reaches all of these groups. A new component group under utility joins the link by getting its
 * include and its call here.
 */
#include "utility/LinkUtilityComponents.h"

#include "utility/behaviours/LinkBehaviourComponents.h"
#include "utility/camera/LinkCameraComponents.h"
#include "utility/debug/LinkDebugComponents.h"
#include "utility/input/LinkInputComponents.h"
#include "utility/orientation/LinkOrientationComponents.h"
#include "utility/pool/LinkPoolComponents.h"
#include "utility/scene/LinkSceneComponents.h"
#include "utility/tween/LinkTweenComponents.h"
#include "utility/waypoints/LinkWayPointComponents.h"

namespace Brumel {

void LinkUtilityComponents() {
  LinkTweenComponents();
  LinkBehaviourComponents();
  LinkCameraComponents();
  LinkDebugComponents();
  LinkInputComponents();
  LinkOrientationComponents();
  LinkPoolComponents();
  LinkSceneComponents();
  LinkWayPointComponents();
}

}  // namespace Brumel
