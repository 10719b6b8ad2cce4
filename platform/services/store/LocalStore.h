#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/MainLoopQueue.h"
#include "platform/services/store/StoreService.h"

namespace services {

// A store where no real one runs. It lists every registered product that has an
// id for its store (except those made unlisted), at the price set for that id or
// 0.99 USD, and sells it: each paid purchase comes with a receipt signed, as a
// live store signs it, with the private key of the setting
// "store_receipt_private_key". Answers come on the main loop; tests script them.
class LocalStore : public StoreService {
 public:
  // How the next purchases end, in order; once the script is used up they are paid.
  // Silent: no answer ever comes. NotPurchased: a receipt whose purchase data says
  // the purchase is not (yet) paid. Tampered: one byte of the signed purchase data
  // changed after signing. Duplicate: paid, and the same receipt comes again.
  enum class Answer {
    Paid,
    Cancelled,
    Unavailable,
    Declined,
    Silent,
    NotPurchased,
    Tampered,
    Duplicate
  };

  void Initialize(StoreListener* listener, const std::string& storeName,
                  const std::vector<ProductRegistration>& products) override;
  const Product* WithID(const std::string& productId) const override;
  std::vector<Product> all() const override { return products_; }
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& productId) override;

  // ---- test controls ----
  void SetPrice(const std::string& storeSpecificId, ProductMetadata metadata);
  void SetUnlisted(const std::string& storeSpecificId) { unlisted_.push_back(storeSpecificId); }
  void FailInitialization(InitializationFailureReason reason) { initFailure_ = reason; }
  void Script(Answer answer) { script_.push_back(answer); }
  // Real seconds before each later answer to a purchase (0: the next frame).
  void SetAnswerDelay(double seconds) { answerDelay_ = seconds; }
  // A paid purchase the game did not start now (bought elsewhere, or left from a
  // run that ended before it answered), delivered in the next frame.
  void DeliverUnasked(const std::string& productId);

  // Purchases left pending are kept in "store.json" in the player's data folder,
  // as a live store keeps them, and delivered again after the next start.
  static std::string PendingFile();
  // From now on the store does not hear the game's "complete": every purchase
  // stays pending, as when the process ends before its answer reached the store.
  void ForgetCompletions() { forgetCompletions_ = true; }

  // What the listener answered for each paid purchase, in order.
  const std::vector<PurchaseProcessingResult>& processed() const { return processed_; }
  // Products whose purchase the listener left pending.
  const std::vector<std::string>& pending() const { return pending_; }
  // "Initialize <store>", "InitiatePurchase <id>", "ConfirmPendingPurchase <id>".
  const std::vector<std::string>& asked() const { return asked_; }

 private:
  struct Kept {
    std::string productId;
    std::string transactionID;
    std::string receipt;
  };

  Product* Find(const std::string& productId);
  void Deliver(const std::string& productId, Answer answer);
  void Hand(Product& product, const Kept& purchase);
  std::string MakeReceipt(const Product& product, const std::string& orderId, int32_t purchaseState,
                          bool tamper) const;
  void LoadKept();
  void SaveKept() const;

  StoreListener* listener_ = nullptr;
  std::string storeName_;
  bool initialized_ = false;
  std::optional<InitializationFailureReason> initFailure_;
  std::vector<Product> products_;
  std::map<std::string, ProductMetadata> prices_;
  std::vector<std::string> unlisted_;
  std::deque<Answer> script_;
  std::vector<PurchaseProcessingResult> processed_;
  std::vector<std::string> pending_;
  std::vector<std::string> asked_;
  int64_t orders_ = 0;
  double answerDelay_ = 0.0;
  bool forgetCompletions_ = false;
  std::vector<Kept> kept_;
  Answerer answers_;
};

}  // namespace services
