#pragma once

#include "utility/debug/FieldAttribute.h"

namespace Brumel {

// Marks an enumeration field as a set of flags.
class EnumFlag final : public FieldAttribute {};

}  // namespace Brumel
