#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace services {

// Signatures of purchase data, as a store signs the receipts it hands out:
// Ed25519 over the exact bytes of the purchase data text. Keys and signatures
// travel as base64 (a key is its 32 raw bytes). The private key belongs to the
// store; the game needs only the public key to verify.
class ReceiptSignature {
 public:
  // The base64 signature, or none when the key is not a base64 Ed25519 key.
  static std::optional<std::string> Sign(std::string_view privateKeyBase64, std::string_view data);
  // False for a bad key or signature as well as for data that was changed.
  static bool Verify(std::string_view publicKeyBase64, std::string_view data,
                     std::string_view signatureBase64);
  // The public key that belongs to a private key, or none for a bad key.
  static std::optional<std::string> PublicKeyOf(std::string_view privateKeyBase64);
};

}  // namespace services
