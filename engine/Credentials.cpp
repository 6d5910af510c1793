/*
 * Keeps each named secret as a sealed file of its own in the opened directory. One key file serves
 * the entries: `set` creates it when it finds no usable one, and `get` needs the same key and the
 * same name to open an entry again. Until a directory is given, reading finds nothing, writing
 * fails and removal does nothing.
 */
#include "engine/Credentials.h"

#include <cryptopp/aes.h>
#include <cryptopp/gcm.h>
#include <cryptopp/osrng.h>

#include <cstdio>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

// An entry is the nonce, the secret under AES-GCM, and the tag. The tag covers the entry's name too.
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;

CryptoPP::byte* bytesOf(std::string& text) { return reinterpret_cast<CryptoPP::byte*>(text.data()); }

const CryptoPP::byte* bytesOf(const std::string& text) { return reinterpret_cast<const CryptoPP::byte*>(text.data()); }

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    CryptoPP::OS_GenerateRandomBlock(false, bytesOf(bytes), count);
    return bytes;
}

std::optional<std::string> readKey(const std::string& path) {
    auto key = readFile(path);
    // A key file of any other length counts as no key at all.
    return key && key->size() == kKeyBytes ? key : std::nullopt;
}

}  // namespace

std::string Credentials::keyPath() const { return m_directory + "/install.key"; }

// Spelt in hexadecimal, so that any name makes a plain file name.
std::string Credentials::pathOf(const std::string& name) const {
    std::string path = m_directory + '/';
    // The name "ab" gives "6162.entry". The bytes are unsigned, so that those above 127 also take
    // two digits.
    for (const unsigned char c : name) path += format("%02x", c);
    return path + ".entry";
}

std::optional<std::string> Credentials::get(const std::string& name) const {
    if (m_directory.empty()) return std::nullopt;
    const auto key = readKey(keyPath());
    const auto entry = readFile(pathOf(name));
    // An entry with an empty secret is exactly 28 bytes, the nonce and the tag, so anything
    // shorter cannot be an entry.
    if (!key || !entry || entry->size() < kNonceBytes + kTagBytes) return std::nullopt;

    // In an entry of 40 bytes the secret takes 12: it starts at byte 12, and the tag at byte 24.
    std::string secret(entry->size() - kNonceBytes - kTagBytes, '\0');
    const CryptoPP::byte* nonce = bytesOf(*entry);
    const CryptoPP::byte* sealed = nonce + kNonceBytes;
    CryptoPP::GCM<CryptoPP::AES>::Decryption cipher;
    cipher.SetKeyWithIV(bytesOf(*key), kKeyBytes, nonce, kNonceBytes);
    // The name is authenticated along with the secret, so an entry copied to another name's file
    // fails here just as a damaged one does.
    const bool genuine = cipher.DecryptAndVerify(bytesOf(secret), sealed + secret.size(), kTagBytes, nonce, kNonceBytes,
                                                 bytesOf(name), name.size(), sealed, secret.size());
    return genuine ? std::optional(secret) : std::nullopt;
}

bool Credentials::set(const std::string& name, const std::string& secret) {
    if (m_directory.empty()) return false;
    auto key = readKey(keyPath());
    if (!key) {
        key = randomBytes(kKeyBytes);
        // The key must be on disk before anything is sealed with it, or the entry could not be
        // opened again. Entries sealed under an earlier key do not open under a new one.
        if (!writeFile(keyPath(), *key, FileAccess::OwnerOnly)) return false;
    }

    // A fresh nonce for each write, even of the same name: GCM must not see one twice under the
    // same key. The zeros make room for the sealed secret and the tag.
    std::string entry = randomBytes(kNonceBytes) + std::string(secret.size() + kTagBytes, '\0');
    CryptoPP::byte* nonce = bytesOf(entry);
    CryptoPP::byte* sealed = nonce + kNonceBytes;
    CryptoPP::GCM<CryptoPP::AES>::Encryption cipher;
    cipher.SetKeyWithIV(bytesOf(*key), kKeyBytes, nonce, kNonceBytes);
    cipher.EncryptAndAuthenticate(sealed, sealed + secret.size(), kTagBytes, nonce, kNonceBytes, bytesOf(name),
                                  name.size(), bytesOf(secret), secret.size());
    return writeFile(pathOf(name), entry, FileAccess::OwnerOnly);
}

void Credentials::remove(const std::string& name) {
    if (!m_directory.empty()) std::remove(pathOf(name).c_str());
}

Credentials& credentials() {
    static auto& instance = *new Credentials;
    return instance;
}

}  // namespace engine
