#pragma once

namespace Brumel {

// Keeps the library's small scene behaviours that content files may name in the link.
void LinkBehaviourComponents();

}  // namespace Brumel
