#pragma once

namespace Brumel {

// Keeps the timer manager, which scenes name, in the link with its registration.
void LinkTimerComponents();

}  // namespace Brumel
