/*
 * Turns a store value into its enumerator's name.
 */
#include "utility/iap/AndroidStoreU.h"

namespace Brumel::IAP {

const char* ToString(AndroidStoreU store) {
  switch (store) {
    case AndroidStoreU::GooglePlay:
      return "GooglePlay";
    case AndroidStoreU::AmazonAppStore:
      return "AmazonAppStore";
    case AndroidStoreU::CloudMoolah:
      return "CloudMoolah";
    case AndroidStoreU::SamsungApps:
      return "SamsungApps";
    case AndroidStoreU::NotSpecified:
      return "NotSpecified";
  }
  // A value outside the enumerators, such as 9 cast to the type, ends here.
  return "NotSpecified";
}

}  // namespace Brumel::IAP
