#pragma once

namespace Brumel {

// Keeps the object pool's components that content files may name in the link.
void LinkPoolComponents();

}  // namespace Brumel
