#pragma once

#include <string>

#include "utility/iap/PurchaseRecord.h"

namespace Brumel::IAP {

// A purchase from a store other than Google Play: the receipt's payload is kept
// whole as the token.
class NonGooglePurchase : public PurchaseRecord {};

}  // namespace Brumel::IAP
