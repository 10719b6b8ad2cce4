#pragma once

namespace Brumel {

// A component that wants to know when its pooled object is taken into use and
// put back.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void OnSpawn() = 0;
  virtual void OnDespawn() = 0;
};

}  // namespace Brumel
