/*
 * Encrypts a secret with libsodium's secret box under a fresh random key, and opens it again. The
 * nonce travels at the front of the box, so the key and the box together are all that opening
 * needs.
 */
#include "Engine/Desktop/Sealed.h"

#include <sodium.h> // IWYU pragma: keep

namespace Engine {
namespace {

/// A box is the nonce, then the authentication tag, then the cipher text.
constexpr std::size_t nonceSize = crypto_secretbox_NONCEBYTES;
// With a nonce of 24 bytes and a tag of 16, a secret of 5 bytes makes a box of 45.
constexpr std::size_t overhead = nonceSize + crypto_secretbox_MACBYTES;

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writable(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

std::optional<Sealed> Sealed::of(std::string_view secret) {
    if (sodium_init() < 0)
        return std::nullopt;
    Sealed sealed{.key = std::string(crypto_secretbox_KEYBYTES, '\0'),
                  .box = std::string(overhead + secret.size(), '\0')};
    crypto_secretbox_keygen(writable(sealed.key));
    randombytes_buf(sealed.box.data(), nonceSize);
    crypto_secretbox_easy(writable(sealed.box) + nonceSize, bytes(secret), secret.size(), bytes(sealed.box),
                          bytes(sealed.key));
    return sealed;
}

std::optional<std::string> Sealed::open() const {
    // The sizes are checked first: a shorter box would make the unsigned subtraction below wrap
    // around. sodium_init may be repeated, and returns 1 then.
    if (sodium_init() < 0 || key.size() != crypto_secretbox_KEYBYTES || box.size() < overhead)
        return std::nullopt;
    std::string secret(box.size() - overhead, '\0');
    if (crypto_secretbox_open_easy(writable(secret), bytes(box) + nonceSize, box.size() - nonceSize, bytes(box),
                                   bytes(key)) != 0)
        return std::nullopt;
    return secret;
}

} // namespace Engine
