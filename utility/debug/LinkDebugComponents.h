#pragma once

namespace Brumel {

// Keeps the development display's component in the link with its registration.
void LinkDebugComponents();

}  // namespace Brumel
