/*
 * Builds a type's message table on the first request and keeps it; without a declare function the
 * table is default-constructed.
 */
#include "platform/engine/TypeInfo.h"

#include "platform/engine/Message.h"

namespace engine {

TypeInfo::TypeInfo(TypeInfo&&) noexcept = default;
TypeInfo::~TypeInfo() = default;

const MessageTable& TypeInfo::messages() const {
  if (!messages_) {
    messages_ = std::make_unique<MessageTable>();
    if (declare_ != nullptr) declare_(*messages_);
  }
  return *messages_;
}

}  // namespace engine
