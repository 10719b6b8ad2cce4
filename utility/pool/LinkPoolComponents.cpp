/*
 * Names SimpleObjectPool to LinkComponents so that its registration stays in the link.
 */
#include "utility/pool/LinkPoolComponents.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "utility/pool/SimpleObjectPool.h"

namespace Brumel {

void LinkPoolComponents() {
  engine::LinkComponents<SimpleObjectPool>();
}

}  // namespace Brumel
