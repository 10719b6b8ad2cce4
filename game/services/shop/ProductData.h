/*
 * Holds one product's key, type and store ids as plain fields and answers the IProductData getters
 * from them, which is how IAP::Awake hands its list to IAPManager. DeclareFields lists the same
 * members by name for the field table.
 */
#pragma once

#include <string>

#include "platform/engine/content/FieldTable.h"
#include "utility/iap/IProductData.h"

// The editor's record of one real-money product: the key the game buys it by,
// its type and its id in each store.
struct ProductData : public Brumel::IAP::IProductData {
  std::string m_key;
  // A record that names no type counts as consumable.
  Brumel::IAP::ProductTypeU m_type = Brumel::IAP::ProductTypeU::Consumable;
  std::string m_googleKey;
  std::string m_amazonKey;
  std::string m_samsungKey;
  std::string m_tizenKey;
  std::string m_iosKey;
  std::string m_macKey;
  std::string m_windowsKey;
  bool m_exclude = false;

  // The getters return copies, so a caller may keep the text after the record is gone.
  std::string key() const override { return m_key; }
  Brumel::IAP::ProductTypeU type() const override { return m_type; }
  std::string googleKey() const override { return m_googleKey; }
  std::string amazonKey() const override { return m_amazonKey; }
  std::string samsungKey() const override { return m_samsungKey; }
  std::string tizenKey() const override { return m_tizenKey; }
  std::string iosKey() const override { return m_iosKey; }
  std::string macKey() const override { return m_macKey; }
  std::string windowsKey() const override { return m_windowsKey; }
  bool exclude() const override { return m_exclude; }

  // The entry names are plain strings that do not follow a renamed member. A new store id needs a
  // field, a getter and an entry here.
  static void DeclareFields(engine::FieldTable& fields) {
    fields.Add("m_key", &ProductData::m_key);
    fields.Add("m_type", &ProductData::m_type);
    fields.Add("m_googleKey", &ProductData::m_googleKey);
    fields.Add("m_amazonKey", &ProductData::m_amazonKey);
    fields.Add("m_samsungKey", &ProductData::m_samsungKey);
    fields.Add("m_tizenKey", &ProductData::m_tizenKey);
    fields.Add("m_iosKey", &ProductData::m_iosKey);
    fields.Add("m_macKey", &ProductData::m_macKey);
    fields.Add("m_windowsKey", &ProductData::m_windowsKey);
    fields.Add("m_exclude", &ProductData::m_exclude);
  }
};
