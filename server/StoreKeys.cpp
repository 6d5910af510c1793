#include "server/StoreKeys.h"

#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/osrng.h>
#include <cryptopp/xed25519.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "server/core/Database.h"

namespace server::store {
namespace {

using CryptoPP::byte;
using Signer = CryptoPP::ed25519::Signer;
using Verifier = CryptoPP::ed25519::Verifier;

// What a signature covers: each field after its length, so that no two settlements read alike, behind a name that
// no other text the key might sign begins with.
std::string settlement(std::string_view paymentKey, std::string_view product) {
    std::string text = "purrloft store settlement";
    for (const std::string_view field : {paymentKey, product}) {
        text += '\n' + std::to_string(field.size()) + ':';
        text += field;
    }
    return text;
}

const byte* bytesOf(std::string_view text) { return reinterpret_cast<const byte*>(text.data()); }

std::string hexOf(const byte* bytes, std::size_t size) {
    std::string digits;
    CryptoPP::StringSource(bytes, size, true,
                           new CryptoPP::HexEncoder(new CryptoPP::StringSink(digits), /*uppercase=*/false));
    return digits;
}

// Empty unless the digits are hexadecimal and exactly that many bytes' worth.
std::string unhex(std::string_view digits, std::size_t size) {
    if (digits.size() != 2 * size || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return {};
    std::string bytes;
    CryptoPP::StringSource(bytesOf(digits), digits.size(), true,
                           new CryptoPP::HexDecoder(new CryptoPP::StringSink(bytes)));
    return bytes;
}

// Written whole under another name first, so that a key is never found half written, and never through a link.
void writeKey(const std::filesystem::path& file, const std::string& digits, mode_t mode) {
    const std::filesystem::path partial = file.string() + ".new";
    std::filesystem::remove(partial);
    const int descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    const std::string line = digits + '\n';
    const bool isWritten = descriptor >= 0 && ::write(descriptor, line.data(), line.size()) == std::ssize(line) &&
                           ::fchmod(descriptor, mode) == 0 && ::fsync(descriptor) == 0;
    const int error = errno;
    if (descriptor >= 0) ::close(descriptor);
    if (!isWritten) throw std::runtime_error("cannot write " + partial.string() + ": " + std::strerror(error));
    std::filesystem::rename(partial, file);
}

// The verifying half is written last: where it is, the pair is whole.
void makePair(const std::filesystem::path& folder) {
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    constexpr mode_t kReadable = kOwnerOnly | S_IRGRP | S_IROTH;
    CryptoPP::AutoSeededRandomPool random;
    const Signer signer(random);
    const auto& key = dynamic_cast<const CryptoPP::ed25519PrivateKey&>(signer.GetPrivateKey());
    writeKey(folder / kSigningKeyFile, hexOf(key.GetPrivateKeyBytePtr(), Signer::SECRET_KEYLENGTH), kOwnerOnly);
    writeKey(folder / kVerifyingKeyFile, hexOf(key.GetPublicKeyBytePtr(), Signer::PUBLIC_KEYLENGTH), kReadable);
}

}  // namespace

std::string verifyingKeyIn(const std::filesystem::path& folder) {
    const std::filesystem::path verifying = folder / kVerifyingKeyFile;
    if (!std::filesystem::exists(verifying)) {
        makePrivateFolder(folder);
        // Two servers each making a pair could leave halves of different pairs; one that waited takes the pair made.
        const FolderLock lock(folder);
        if (!std::filesystem::exists(verifying)) makePair(folder);
    }
    return readKey(verifying);
}

std::string readKey(const std::filesystem::path& file) {
    constexpr std::size_t kKeyBytes = 32;
    std::ifstream stream(file);
    std::string digits;
    stream >> digits;
    return unhex(digits, kKeyBytes).empty() ? std::string() : digits;
}

std::string sign(std::string_view signingKey, std::string_view paymentKey, std::string_view product) {
    const std::string key = unhex(signingKey, Signer::SECRET_KEYLENGTH);
    if (key.empty()) return {};
    const std::string message = settlement(paymentKey, product);
    byte signature[Signer::SIGNATURE_LENGTH];
    // The signature follows from the key and the message alone.
    Signer(bytesOf(key)).SignMessage(CryptoPP::NullRNG(), bytesOf(message), message.size(), signature);
    return hexOf(signature, sizeof signature);
}

bool isSigned(std::string_view verifyingKey, std::string_view paymentKey, std::string_view product,
              std::string_view signature) {
    const std::string key = unhex(verifyingKey, Signer::PUBLIC_KEYLENGTH);
    const std::string proof = unhex(signature, Signer::SIGNATURE_LENGTH);
    if (key.empty() || proof.empty()) return false;
    const std::string message = settlement(paymentKey, product);
    try {
        return Verifier(bytesOf(key)).VerifyMessage(bytesOf(message), message.size(), bytesOf(proof), proof.size());
    } catch (const CryptoPP::Exception&) {
        return false;
    }
}

}  // namespace server::store
