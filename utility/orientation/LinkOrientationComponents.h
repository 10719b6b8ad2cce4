#pragma once

namespace Brumel {

// Keeps the orientation manager, which scenes may name, in the link with its registration.
void LinkOrientationComponents();

}  // namespace Brumel
