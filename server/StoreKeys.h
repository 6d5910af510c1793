// The store's word that it was paid. The store signs each payment that it settles with a key of its own (Ed25519),
// and the game server grants only a settlement that the store's public key verifies: a payment key travels through
// the player's device, so by itself it proves nothing.
//
// A real store keeps its signing key to itself. The sandbox store has none of its own, so the local servers make the
// pair in their folder at their first start: the server reads the verifying half, and the store the signing half,
// which only the folder's owner may read.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace server::store {

inline constexpr const char* kSigningKeyFile = "store-signing.key";
inline constexpr const char* kVerifyingKeyFile = "store-verifying.key";

// The verifying key kept in the folder, after making a new pair there where it has none.
std::string verifyingKeyIn(const std::filesystem::path& folder);
// The key that a file holds, as hexadecimal digits; empty when there is no such file or it holds no key.
std::string readKey(const std::filesystem::path& file);

// The store's signature of its settlement of that payment key for that product, as hexadecimal digits; empty when
// the signing key is no key.
std::string sign(std::string_view signingKey, std::string_view paymentKey, std::string_view product);
// Whether the signature is the store's for that payment key and that product. Never with no verifying key.
bool isSigned(std::string_view verifyingKey, std::string_view paymentKey, std::string_view product,
              std::string_view signature);

}  // namespace server::store
