#pragma once

#include <cstdint>

namespace Brumel::IAP {

// The Android store a build sells through.
enum class AndroidStoreU : uint8_t {
  GooglePlay = 0,
  AmazonAppStore = 1,
  CloudMoolah = 2,
  SamsungApps = 3,
  // Taken as GooglePlay on a device.
  NotSpecified = 4,
};

const char* ToString(AndroidStoreU store);

}  // namespace Brumel::IAP
