/*
 * Offers m_type and m_wayPoints to content under those names and registers the component so that
 * content can name it.
 */
#include "utility/waypoints/BWayPointDefiner.h"

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"

namespace Brumel {

void BWayPointDefiner::DeclareFields(engine::FieldTable& fields) {
  fields.Add("m_type", &BWayPointDefiner::m_type);
  fields.Add("m_wayPoints", &BWayPointDefiner::m_wayPoints);
}

}  // namespace Brumel

ENGINE_REGISTER_COMPONENT(Brumel::BWayPointDefiner);
