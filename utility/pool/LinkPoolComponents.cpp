#include "utility/pool/LinkPoolComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "utility/pool/SimpleObjectPool.h"

namespace Brumel {

void LinkPoolComponents() {
  engine::LinkComponents<SimpleObjectPool>();
}

}  // namespace Brumel
