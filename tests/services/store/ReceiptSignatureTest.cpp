/*
 * Checks signing and verifying of receipts with the key pair found in the settings. Each test
 * signs a short text with the private key, then alters the text, the signature or the key and
 * expects verification to fail.
 */
#include "platform/services/store/ReceiptSignature.h"

#include <string>
#include <vector>

#include "platform/engine/content/Settings.h"
#include "tests/support/RuntimeFixture.h"

namespace {

using services::ReceiptSignature;

class ReceiptSignatures : public testing_support::RuntimeFixture {
 protected:
  std::string privateKey = engine::Settings::GetString("store_receipt_private_key", "");
  std::string publicKey = engine::Settings::GetString("store_receipt_public_key", "");
};

TEST_F(ReceiptSignatures, TheDevelopmentKeysAreAPair) {
  ASSERT_FALSE(privateKey.empty());
  EXPECT_EQ(ReceiptSignature::PublicKeyOf(privateKey), publicKey);
}

TEST_F(ReceiptSignatures, OneChangedByteFailsVerification) {
  const std::string data = R"({"orderId":"LOCAL.0000-0001","productId":"gold_pack_01"})";
  const std::string signature = ReceiptSignature::Sign(privateKey, data).value();
  EXPECT_TRUE(ReceiptSignature::Verify(publicKey, data, signature));
  for (size_t i = 0; i < data.size(); ++i) {
    std::string changed = data;
    // Flipping the lowest bit changes any byte, so no round compares equal data: '{' (0x7B)
    // becomes 'z' (0x7A).
    changed[i] = static_cast<char>(changed[i] ^ 0x01);
    EXPECT_FALSE(ReceiptSignature::Verify(publicKey, changed, signature)) << "byte " << i;
  }
  std::string forged = signature;
  // Picks a letter that is sure to differ from the one there: 'A' becomes 'B', anything else
  // becomes 'A'.
  forged[0] = forged[0] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(ReceiptSignature::Verify(publicKey, data, forged));
}

TEST_F(ReceiptSignatures, BadKeysAndSignaturesAreRefusedNotTrusted) {
  const std::string data = "purchase";
  const std::string signature = ReceiptSignature::Sign(privateKey, data).value();
  // A malformed key must give an empty optional from Sign and false from Verify, not an exception.
  // The last key is the real one without its first four characters.
  for (const std::string& key :
       std::vector<std::string>{"", "not base64!", "AAAA", publicKey.substr(4)}) {
    EXPECT_FALSE(ReceiptSignature::Sign(key, data).has_value()) << key;
    EXPECT_FALSE(ReceiptSignature::Verify(key, data, signature)) << key;
  }
  EXPECT_FALSE(ReceiptSignature::Verify(publicKey, data, ""));
  EXPECT_FALSE(ReceiptSignature::Verify(publicKey, data, signature.substr(0, 40)));
  // The private key does not verify: only a public key does.
  EXPECT_FALSE(ReceiptSignature::Verify(privateKey, data, signature));
}

}  // namespace
