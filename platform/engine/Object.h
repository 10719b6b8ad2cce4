#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The root of everything the runtime tracks by handle: scene objects and their
// components.
class Object {
 public:
  virtual ~Object() = default;

  virtual const std::string& name() const { return name_; }
  virtual void set_name(std::string name) { name_ = std::move(name); }

 protected:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;

  std::string name_;
};

}  // namespace engine
