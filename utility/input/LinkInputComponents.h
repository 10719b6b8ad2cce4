#pragma once

namespace Brumel {

// Keeps the library's input components that content files may name in the link.
void LinkInputComponents();

}  // namespace Brumel
