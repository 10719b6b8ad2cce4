#pragma once

namespace Brumel {

// An object that keeps its state in saved data of its own.
class ILoadAndSaveable {
 public:
  virtual ~ILoadAndSaveable() = default;
  virtual void LoadData() = 0;
  virtual void SaveData() = 0;

 protected:
  ILoadAndSaveable() = default;
  ILoadAndSaveable(const ILoadAndSaveable&) = default;
  ILoadAndSaveable& operator=(const ILoadAndSaveable&) = default;
};

}  // namespace Brumel
