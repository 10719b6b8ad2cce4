/*
 * Names the five camera components as template arguments of one engine call; a new component has
 * to be added to this list for the call to cover it.
 */
#include "utility/camera/LinkCameraComponents.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "utility/camera/CameraDrawBorder2D.h"
#include "utility/camera/LetterBox.h"
#include "utility/camera/PixelPerfectCamera2D.h"
#include "utility/camera/SmoothFollow2D.h"
#include "utility/camera/TiledBg2D.h"

namespace Brumel {

void LinkCameraComponents() {
  engine::LinkComponents<PixelPerfectCamera2D, TiledBg2D, SmoothFollow2D, LetterBox,
                         CameraDrawBorder2D>();
}

}  // namespace Brumel
