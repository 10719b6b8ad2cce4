#pragma once

#include "utility/debug/FieldAttribute.h"

namespace Brumel {

// Draws an enumeration field as a multiple choice of its flags.
class EnumFlagDrawer final : public FieldAttribute {};

}  // namespace Brumel
