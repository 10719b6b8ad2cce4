/*
 * Refers to the component types by name from one function, so that calling it ties their object
 * files, and the registrations in them, into the executable. A linker may leave out a static
 * library's object file that nothing refers to, and its static registration would then never run.
 */
#include "platform/widgets/LinkWidgetComponents.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/core/LinkEngineComponents.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/TweenLighting.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenRotation.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UIAnchor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIButtonColor.h"
#include "platform/widgets/UIButtonMessage.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIFollowTarget.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIJoystick.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILocalize.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UIWidget.h"

void LinkWidgetComponents() {
  engine::LinkEngineComponents();
  // A new widget that content files name needs its include above and its type in this list.
  // Without them it can compile and still be unknown when content is loaded, depending on how the
  // program is linked.
  engine::LinkComponents<UIRoot, UIPanel, UIWidget, UILabel, UISprite, UIButtonColor, UIButton,
                         UIButtonMessage, UIEventListener, UILocalize, TweenAlpha, TweenColor,
                         TweenPosition, TweenRotation, TweenScale, UIGrid, UITable, UIScrollView,
                         UIProgressBar, UISlider, UIAnchor, UIFollowTarget, UIJoystick, UIFont,
                         SpringPanel, TweenLighting>();
}
