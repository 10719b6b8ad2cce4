#pragma once

namespace Brumel {

// Keeps every component of the library that content files may name in the
// link, with those of the layers below (toolkit, engine). The executable calls
// it once before it loads content.
void LinkUtilityComponents();

}  // namespace Brumel
