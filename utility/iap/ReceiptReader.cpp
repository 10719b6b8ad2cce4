/*
 * Unpacks store receipts, which are JSON objects carried as text inside one another, and judges
 * whether one proves a paid purchase. ReadGoogle and ReadOther copy members into a record and
 * report only whether the receipt had the expected form; Verify checks signature, payment,
 * product, application and order. All three parse through ReadObject, which limits size and
 * nesting first. A successful read is therefore no proof of payment without Verify.
 */
#include "utility/iap/ReceiptReader.h"

#include <charconv>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/services/store/ReceiptSignature.h"

namespace Brumel::IAP {

namespace {

// The deepest nesting of objects and arrays outside strings; stops counting
// once over the limit, so a deep text costs one pass.
bool WithinDepth(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // A backslash shields just the next character. Without this an escaped quote would seem to
      // end the string, and brackets in the text after it would be counted: {"a":"\"[["} has depth
      // 1, not 3.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return false;
    } else if (c == '}' || c == ']') {
      // Stray closers can take the depth below zero, but such text is not valid JSON and the
      // parser rejects it.
      --depth;
    }
  }
  return true;
}

// Accepts the text only if the whole of it is a number that fits Int: "12" passes, while "",
// "12.5" and "12 " fail, and so does "3000000000" for int32_t.
template <typename Int>
bool WholeNumber(const std::string& text, Int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && ptr == end && !text.empty();
}

bool Take(const std::map<std::string, std::string>& members, const char* name, std::string& value) {
  const auto it = members.find(name);
  if (it == members.end()) return false;
  value = it->second;
  return true;
}

// Printable, without blanks, and short: safe to log and to keep as a key.
std::string Loggable(const std::string& text) {
  std::string out;
  for (const char c : text.substr(0, ReceiptReader::kMaxTransactionIdBytes)) {
    // Replaced rather than dropped, so the length stays the same: "A 1" becomes "A?1".
    out += (c > ' ' && c < 127) ? c : '?';
  }
  return out;
}

}  // namespace

const char* ReceiptReader::ToString(Fault fault) {
  switch (fault) {
    case Fault::None:
      return "verified";
    case Fault::Unreadable:
      return "the receipt cannot be read";
    case Fault::BadSignature:
      return "the signature does not match the purchase data";
    case Fault::NotPurchased:
      return "the purchase is not paid";
    case Fault::OtherProduct:
      return "the receipt is for another product";
    case Fault::OtherPackage:
      return "the receipt is for another application";
    case Fault::OtherTransaction:
      return "the transaction is not the signed order";
  }
  return "unknown";
}

std::optional<std::map<std::string, std::string>> ReceiptReader::ReadObject(std::string_view text) {
  // Checked before parsing, so oversized or deeply nested text never reaches the parser.
  if (text.size() > kMaxReceiptBytes || !WithinDepth(text, kMaxDepth)) return std::nullopt;
  // With false as the last argument a syntax error yields a discarded value instead of an
  // exception, and the is_object test then turns it away.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  std::map<std::string, std::string> members;
  for (const auto& [name, value] : parsed.items()) {
    // Strings lose their quotes and other values become JSON text, so a state of 0 and of "0" both
    // read as "0", and a nested object can go through ReadObject again.
    members[name] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return members;
}

bool ReceiptReader::ReadOther(const services::Product& product, NonGooglePurchase& purchase) {
  purchase.set_hasReceipt(product.hasReceipt);
  // A product without a receipt is a valid result, not a failure; the other fields stay at their
  // defaults.
  if (!product.hasReceipt) return true;
  const auto receipt = ReadObject(product.receipt);
  std::string store, transaction, payload;
  if (!receipt || !Take(*receipt, "Store", store) ||
      !Take(*receipt, "TransactionID", transaction) || !Take(*receipt, "Payload", payload)) {
    return false;
  }
  purchase.set_store(store);
  purchase.set_transactionId(transaction);
  purchase.set_purchaseToken(payload);
  purchase.set_productId(product.storeSpecificId);
  purchase.set_storeProductId(product.id);
  purchase.set_type(product.type);
  purchase.set_originalJson(product.receipt);
  return true;
}

// Opens three layers in turn: the receipt, its Payload, and the json inside that. Fields are set
// as each layer opens, so after false the record may be partly filled and must be dropped.
bool ReceiptReader::ReadGoogle(const services::Product& product, GooglePurchase& purchase) {
  purchase.set_hasReceipt(product.hasReceipt);
  if (!product.hasReceipt) return true;
  purchase.set_storeProductId(product.id);
  purchase.set_type(product.type);
  const auto receipt = ReadObject(product.receipt);
  std::string store, transaction, payloadText;
  if (!receipt || !Take(*receipt, "Store", store) ||
      !Take(*receipt, "TransactionID", transaction) || !Take(*receipt, "Payload", payloadText)) {
    return false;
  }
  purchase.set_store(store);
  purchase.set_transactionId(transaction);
  const auto payload = ReadObject(payloadText);
  std::string json, signature;
  if (!payload || !Take(*payload, "signature", signature) || !Take(*payload, "json", json)) {
    return false;
  }
  purchase.set_signature(signature);
  purchase.set_originalJson(json);
  const auto data = ReadObject(json);
  std::string packageName, productId, token, time, state;
  if (!data || !Take(*data, "packageName", packageName) || !Take(*data, "productId", productId) ||
      !Take(*data, "purchaseToken", token) || !Take(*data, "purchaseTime", time) ||
      !Take(*data, "purchaseState", state)) {
    return false;
  }
  purchase.packageName = packageName;
  purchase.set_productId(productId);
  purchase.set_purchaseToken(token);
  return WholeNumber(time, purchase.purchaseTime) && WholeNumber(state, purchase.purchaseState);
}

ReceiptReader::Fault ReceiptReader::Verify(std::string_view receiptText,
                                           std::string_view publicKeyBase64,
                                           std::string_view storeId, std::string_view packageName,
                                           std::string& transactionId) {
  // Cleared first, so an early refusal can't leave the caller with an id from a previous call.
  transactionId.clear();
  const auto receipt = ReadObject(receiptText);
  std::string transaction, payloadText;
  if (!receipt || !Take(*receipt, "TransactionID", transaction) ||
      !Take(*receipt, "Payload", payloadText)) {
    return Fault::Unreadable;
  }
  // Filled before the signature check so that refusals can be logged. Until the result is None it
  // is an unproven claim and must not be used as a credited key.
  transactionId = Loggable(transaction);
  const auto payload = ReadObject(payloadText);
  std::string json, signature;
  if (!payload || !Take(*payload, "json", json) || !Take(*payload, "signature", signature)) {
    return Fault::Unreadable;
  }
  // On the exact bytes the store signed, before anything in them is believed.
  if (!services::ReceiptSignature::Verify(publicKeyBase64, json, signature)) {
    return Fault::BadSignature;
  }
  const auto data = ReadObject(json);
  std::string order, product, package, state;
  if (!data || !Take(*data, "orderId", order) || !Take(*data, "productId", product) ||
      !Take(*data, "packageName", package) || !Take(*data, "purchaseState", state)) {
    return Fault::Unreadable;
  }
  // Only a state of exactly 0 passes. A state that is no whole number counts as not paid, while a
  // missing one is Unreadable.
  int32_t purchaseState = -1;
  if (!WholeNumber(state, purchaseState) || purchaseState != 0) return Fault::NotPurchased;
  // Compared with the store's id for the product, not the key the game registered it under.
  if (product != storeId) return Fault::OtherProduct;
  if (package != packageName) return Fault::OtherPackage;
  // The outer transaction id is not signed: it must be the signed order, so that
  // one paid order cannot be presented again under new ids.
  if (order != transaction || order.empty() || order.size() > kMaxTransactionIdBytes ||
      Loggable(order) != order) {
    return Fault::OtherTransaction;
  }
  return Fault::None;
}

}  // namespace Brumel::IAP
