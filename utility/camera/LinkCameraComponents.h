#pragma once

namespace Brumel {

// Keeps the library's 2D camera components that content files may name in the link.
void LinkCameraComponents();

}  // namespace Brumel
