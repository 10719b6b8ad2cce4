#pragma once

namespace Brumel {

// A component that can be paused and resumed as a whole.
class IPauseable {
 public:
  virtual ~IPauseable() = default;
  virtual void SetPaused(bool value) = 0;

 protected:
  IPauseable() = default;
  IPauseable(const IPauseable&) = default;
  IPauseable& operator=(const IPauseable&) = default;
};

}  // namespace Brumel
