#pragma once

#include <string>
#include <utility>

#include "utility/debug/FieldAttribute.h"

namespace Brumel {

// Draws a text field that shows `helpMessage` while its text does not match `pattern`.
class RegexStringFieldDrawer final : public FieldAttribute {
 public:
  RegexStringFieldDrawer(std::string pattern, std::string helpMessage)
      : pattern(std::move(pattern)), helpMessage(std::move(helpMessage)) {}

  std::string pattern;
  std::string helpMessage;
};

}  // namespace Brumel
