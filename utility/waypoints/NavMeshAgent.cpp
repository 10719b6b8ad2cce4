#include "utility/waypoints/NavMeshAgent.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldTable.h"

namespace Brumel {

void NavMeshAgent::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_speed", &NavMeshAgent::m_speed);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::NavMeshAgent);
