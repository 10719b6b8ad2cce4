#pragma once

namespace Brumel {

// Keeps the scene loader and its transitions, which only loader scenes name, in
// the link with their registrations.
void LinkSceneComponents();

}  // namespace Brumel
