/*
 * Holds the fields of one purchase behind the read-only purchase interface. ReceiptReader fills it
 * through the setters, and callers then get copies from the getters. The setters check nothing, so
 * a reader that stops midway leaves a partly filled record, which BuildPurchase discards. A record
 * that nobody fills reports no receipt.
 */
#pragma once

#include <string>
#include <utility>

#include "utility/iap/IPurchaseData.h"

namespace Brumel::IAP {

// What every store's purchase holds, kept as read from its receipt; the kinds
// of purchase differ only in what they read besides.
class PurchaseRecord : public IPurchaseData {
 public:
  std::string store() const override { return m_store; }
  std::string transactionId() const override { return m_transactionId; }
  std::string signature() const override { return m_signature; }
  std::string productId() const override { return m_productId; }
  std::string storeProductId() const override { return m_storeProductId; }
  services::ProductType type() const override { return m_type; }
  std::string purchaseToken() const override { return m_purchaseToken; }
  std::string originalJson() const override { return m_originalJson; }
  bool hasReceipt() const override { return m_hasReceipt; }

  void set_store(std::string value) { m_store = std::move(value); }
  void set_transactionId(std::string value) { m_transactionId = std::move(value); }
  void set_signature(std::string value) { m_signature = std::move(value); }
  void set_productId(std::string value) { m_productId = std::move(value); }
  // Takes the registered key, while set_productId takes the store's own id. Swapping them would
  // break the match with the pending purchase.
  void set_storeProductId(std::string value) { m_storeProductId = std::move(value); }
  void set_type(services::ProductType value) { m_type = value; }
  void set_purchaseToken(std::string value) { m_purchaseToken = std::move(value); }
  void set_hasReceipt(bool value) { m_hasReceipt = value; }
  // For Google Play this is the signed purchase data; for other stores it is the whole receipt.
  void set_originalJson(std::string value) { m_originalJson = std::move(value); }

 private:
  std::string m_store;
  std::string m_transactionId;
  std::string m_signature;
  std::string m_productId;
  std::string m_storeProductId;
  services::ProductType m_type = services::ProductType::Consumable;
  std::string m_purchaseToken;
  bool m_hasReceipt = false;
  std::string m_originalJson;
};

}  // namespace Brumel::IAP
