/*
 * Makes random tokens and hashes them with libsodium, both as lowercase hex. Both paths first make
 * sure that the library is initialised.
 */
#include "standin/Tokens.h"

#include <mutex>
#include <stdexcept>
#include <vector>

#include <sodium.h>

namespace standin {

namespace {

constexpr size_t tokenBytes = 32;

void ready() {
    static std::once_flag once;
    // If the start throws, the flag stays unset and the next call tries again.
    std::call_once(once, [] {
        if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    });
}

std::string hex(const unsigned char* bytes, size_t size) {
    // The extra byte holds the terminating zero that sodium_bin2hex writes; it is left out of the
    // result.
    std::vector<char> text(size * 2 + 1);
    sodium_bin2hex(text.data(), text.size(), bytes, size);
    return std::string(text.data(), size * 2);
}

}  // namespace

std::string newToken() {
    ready();
    unsigned char bytes[tokenBytes];
    randombytes_buf(bytes, sizeof bytes);
    return hex(bytes, sizeof bytes);
}

std::string tokenHash(std::string_view token) {
    ready();
    unsigned char hash[crypto_generichash_BYTES];
    // No key is used, so equal tokens hash alike and can be looked up.
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr,
                       0);
    return hex(hash, sizeof hash);
}

}  // namespace standin
