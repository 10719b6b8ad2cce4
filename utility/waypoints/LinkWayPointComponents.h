#pragma once

namespace Brumel {

// Keeps the library's waypoint components that content files may name in the link.
void LinkWayPointComponents();

}  // namespace Brumel
