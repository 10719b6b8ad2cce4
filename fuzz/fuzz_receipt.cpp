// A store receipt, read from the input, as the purchase manager reads and checks it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/services/store/StoreService.h"
#include "utility/iap/GooglePurchase.h"
#include "utility/iap/NonGooglePurchase.h"
#include "utility/iap/ReceiptReader.h"

// Feeds the same bytes to the Google reader, the other reader and the verification. Results are
// discarded, since only a crash or an escaping exception counts as a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  services::Product product;
  product.id = "kx_gold_pack_01";
  product.storeSpecificId = "kx_gold_pack_01";
  product.hasReceipt = true;
  // Assigning with an explicit size keeps zero bytes inside the input, and accepts an empty input
  // as an empty receipt.
  product.receipt.assign(reinterpret_cast<const char*>(data), size);
  Brumel::IAP::GooglePurchase google;
  (void)Brumel::IAP::ReceiptReader::ReadGoogle(product, google);
  Brumel::IAP::NonGooglePurchase other;
  (void)Brumel::IAP::ReceiptReader::ReadOther(product, other);
  std::string transaction;
  (void)Brumel::IAP::ReceiptReader::Verify(
      product.receipt, "/Eo//jFvx0Nb4GHTU/TX+PODg5uIvPZmfe6bx5rUY1M=", product.storeSpecificId,
      "com.example", transaction);
  return 0;
}
