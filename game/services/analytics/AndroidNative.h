#pragma once

#include <string>

namespace Brumel::Native {

// The device's native calls that the game makes. Only class-wide members.
class AndroidNative {
 public:
  AndroidNative() = delete;

  static inline const std::string defaultImageName = "screenshot.png";

  // The installing store's package name: a marker inside the editor, "Unknown"
  // off Android or when the device names no store.
  static std::string GetInstallerPackageName();
};

}  // namespace Brumel::Native
