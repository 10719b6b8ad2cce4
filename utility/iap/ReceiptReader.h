#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/store/StoreService.h"
#include "utility/iap/GooglePurchase.h"
#include "utility/iap/NonGooglePurchase.h"

namespace Brumel::IAP {

// Reads the store's receipts: {"Store", "TransactionID", "Payload"}, the payload
// {"json", "signature"} and the purchase data inside "json". Outside input: every
// text is bounded in size and nesting before it is parsed.
class ReceiptReader {
 public:
  static constexpr size_t kMaxReceiptBytes = 16 * 1024;
  static constexpr int kMaxDepth = 8;
  static constexpr size_t kMaxTransactionIdBytes = 64;

  // Why a receipt does not prove a paid purchase of the product.
  enum class Fault {
    None,
    Unreadable,        // not the receipt's form, or over the limits
    BadSignature,      // the purchase data is not what the store signed
    NotPurchased,      // signed, but its state is not "purchased"
    OtherProduct,      // signed for another product
    OtherPackage,      // signed for another application
    OtherTransaction,  // the receipt's transaction is not the signed order
  };
  static const char* ToString(Fault fault);

  // A JSON object's members in their text form (a text as it stands, anything
  // else as JSON); none when the text is no object or is over the limits.
  static std::optional<std::map<std::string, std::string>> ReadObject(std::string_view text);

  // False when the receipt cannot be read or lacks a field; `purchase` is then
  // left part filled.
  static bool ReadGoogle(const services::Product& product, GooglePurchase& purchase);
  static bool ReadOther(const services::Product& product, NonGooglePurchase& purchase);

  // Checks that the receipt proves a paid purchase of the product with store id
  // `storeId` for the application `packageName`, signed by the key's owner.
  // `transactionId` gets the receipt's transaction id whenever it can be read
  // (cut to a loggable form), verified or not.
  static Fault Verify(std::string_view receipt, std::string_view publicKeyBase64,
                      std::string_view storeId, std::string_view packageName,
                      std::string& transactionId);
};

}  // namespace Brumel::IAP
