#pragma once

namespace Brumel {

// Keeps the library's tweeners that content files may name in the link, with
// their registrations, and the layers below (widgets, engine).
void LinkTweenComponents();

}  // namespace Brumel
