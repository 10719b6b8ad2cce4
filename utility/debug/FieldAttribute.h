#pragma once

namespace Brumel {

// A marker that a stored field carries for the editor, which draws such fields
// its own way. The running game never reads one.
class FieldAttribute {
 public:
  virtual ~FieldAttribute() = default;

 protected:
  FieldAttribute() = default;
  FieldAttribute(const FieldAttribute&) = default;
  FieldAttribute& operator=(const FieldAttribute&) = default;
};

}  // namespace Brumel
