/*
 * Signs and verifies text with Ed25519 through OpenSSL, taking and giving keys and signatures as
 * base64. Each public method decodes its key into an owned OpenSSL handle, runs one operation and
 * reports any failure as an empty result or false. No state is kept between calls.
 */
#include "platform/services/store/ReceiptSignature.h"

#include <openssl/evp.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace services {

namespace {

// With padding, a 32-byte key takes 44 base64 characters and a 64-byte signature takes 88.
constexpr size_t kKeyBytes = 32;
constexpr size_t kSignatureBytes = 64;

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

// Refuses empty text and lengths that are not a multiple of four. The upper limit also keeps the
// size within the int that OpenSSL takes.
std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text) {
  if (text.empty() || text.size() % 4 != 0 || text.size() > (1u << 20)) return std::nullopt;
  std::vector<unsigned char> bytes(text.size() / 4 * 3);
  const int written =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  // The block decoder counts the padding as zero bytes.
  size_t padding = 0;
  // For a 32-byte key, 44 characters decode to 33 bytes, and the single '=' takes off the extra
  // one.
  if (text.back() == '=') ++padding;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
  bytes.resize(static_cast<size_t>(written) - padding);
  return bytes;
}

std::string EncodeBase64(const unsigned char* bytes, size_t size) {
  // Every started group of three bytes takes four characters, so 64 bytes need 4 * 22 = 88. The
  // encoder's closing zero byte lands on the string's own terminator.
  std::string text(4 * ((size + 2) / 3), '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes, static_cast<int>(size));
  text.resize(static_cast<size_t>(written));
  return text;
}

Key PrivateKey(std::string_view base64) {
  const auto raw = DecodeBase64(base64);
  // The exact length is checked here so that a wrong-sized key gives null, which callers treat as
  // a bad key.
  if (!raw || raw->size() != kKeyBytes) return nullptr;
  return Key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, raw->data(), raw->size()));
}

Key PublicKey(std::string_view base64) {
  const auto raw = DecodeBase64(base64);
  if (!raw || raw->size() != kKeyBytes) return nullptr;
  return Key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw->data(), raw->size()));
}

}  // namespace

std::optional<std::string> ReceiptSignature::Sign(std::string_view privateKeyBase64,
                                                  std::string_view data) {
  const Key key = PrivateKey(privateKeyBase64);
  if (!key) return std::nullopt;
  const Context context(EVP_MD_CTX_new());
  // No digest is named because Ed25519 does its own hashing; it also needs the whole message in
  // one call.
  if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
    return std::nullopt;
  }
  unsigned char signature[kSignatureBytes];
  size_t length = sizeof signature;
  if (EVP_DigestSign(context.get(), signature, &length,
                     reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1) {
    return std::nullopt;
  }
  return EncodeBase64(signature, length);
}

bool ReceiptSignature::Verify(std::string_view publicKeyBase64, std::string_view data,
                              std::string_view signatureBase64) {
  const Key key = PublicKey(publicKeyBase64);
  const auto signature = DecodeBase64(signatureBase64);
  if (!key || !signature || signature->size() != kSignatureBytes) return false;
  const Context context(EVP_MD_CTX_new());
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
    return false;
  }
  // Only 1 means a match; OpenSSL uses 0 for a mismatch and may return other values for errors.
  return EVP_DigestVerify(context.get(), signature->data(), signature->size(),
                          reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

std::optional<std::string> ReceiptSignature::PublicKeyOf(std::string_view privateKeyBase64) {
  const Key key = PrivateKey(privateKeyBase64);
  if (!key) return std::nullopt;
  unsigned char raw[kKeyBytes];
  size_t length = sizeof raw;
  // OpenSSL derives the public half when it loads the private key, so it only has to be read out.
  if (EVP_PKEY_get_raw_public_key(key.get(), raw, &length) != 1) return std::nullopt;
  return EncodeBase64(raw, length);
}

}  // namespace services
