/*
 * Holds what a component class declares about itself, and builds its message and field tables on
 * the first request, keeping them for later calls. A class that declares nothing gets an empty
 * table, so callers always have one to read.
 */
#include "platform/engine/core/TypeInfo.h"

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Message.h"

namespace engine {

TypeInfo::TypeInfo(std::string_view name, const TypeInfo* base,
                   std::optional<ClassAttribute> attribute, void (*declare)(MessageTable&),
                   void (*declareFields)(FieldTable&))
    : name_(name),
      base_(base),
      attribute_(attribute),
      declare_(declare),
      declareFields_(declareFields) {}

// Defaulted here, where MessageTable and FieldTable are complete, as their unique_ptr members
// need.
TypeInfo::TypeInfo(TypeInfo&&) noexcept = default;
TypeInfo::~TypeInfo() = default;

const MessageTable& TypeInfo::messages() const {
  if (!messages_) {
    messages_ = std::make_unique<MessageTable>();
    if (declare_ != nullptr) declare_(*messages_);
  }
  return *messages_;
}

const FieldTable& TypeInfo::fields() const {
  if (!fields_) {
    fields_ = std::make_unique<FieldTable>();
    if (declareFields_ != nullptr) declareFields_(*fields_);
  }
  return *fields_;
}

}  // namespace engine
