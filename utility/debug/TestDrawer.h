#pragma once

#include <string>
#include <utility>

#include "utility/debug/FieldAttribute.h"

namespace Brumel {

// A drawer for trying out the editor's field drawing.
class TestDrawer final : public FieldAttribute {
 public:
  explicit TestDrawer(std::string attributeName) : attributeName(std::move(attributeName)) {}

  std::string attributeName;
};

}  // namespace Brumel
