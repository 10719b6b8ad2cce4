/*
 * Lists the agent's speed as its one declared field; the destination is set only at run time.
 */
#include "utility/waypoints/NavMeshAgent.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

namespace Brumel {

void NavMeshAgent::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_speed", &NavMeshAgent::m_speed);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::NavMeshAgent);
