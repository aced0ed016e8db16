#include "engine/platform/SteamTicket.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Hex.h"

namespace Engine {
namespace {

// version(1) | steamId(8, big-endian) | issuedAt(8, big-endian) | serial(4, big-endian)
// | identity length(1) | identity | HMAC-SHA256 over everything before it (32)
constexpr std::size_t kFixedHeader = 1 + 8 + 8 + 4 + 1;

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t GetBigEndian(std::span<const std::uint8_t> in, std::size_t offset, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | in[offset + static_cast<std::size_t>(i)];
  return value;
}

std::array<std::uint8_t, SteamTicket::kMacSize> Mac(std::span<const std::uint8_t> data,
                                                    std::string_view secret) {
  std::array<std::uint8_t, SteamTicket::kMacSize> mac{};
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), data.data(), data.size(),
           mac.data(), &length) == nullptr ||
      length != mac.size()) {
    throw InvalidOperationError("ticket MAC: HMAC-SHA256 failed");
  }
  return mac;
}

SteamTicketCheck Fail(std::string reason) {
  SteamTicketCheck check;
  check.failure = std::move(reason);
  return check;
}

}  // namespace

std::vector<std::uint8_t> SteamTicket::Issue(const SteamTicketClaims& claims,
                                             std::string_view secret) {
  if (secret.empty()) throw ArgumentError("issue ticket: the secret is empty");
  if (claims.identity.size() > 255) {
    throw ArgumentError("issue ticket: the identity is longer than 255 bytes");
  }
  std::vector<std::uint8_t> out;
  out.reserve(kFixedHeader + claims.identity.size() + kMacSize);
  out.push_back(kVersion);
  PutBigEndian(out, claims.steamId, 8);
  PutBigEndian(out, static_cast<std::uint64_t>(claims.issuedAtUnixSeconds), 8);
  PutBigEndian(out, claims.serial, 4);
  out.push_back(static_cast<std::uint8_t>(claims.identity.size()));
  out.insert(out.end(), claims.identity.begin(), claims.identity.end());
  const auto mac = Mac(out, secret);
  out.insert(out.end(), mac.begin(), mac.end());
  return out;
}

SteamTicketCheck SteamTicket::Verify(std::span<const std::uint8_t> ticket, std::string_view secret,
                                     std::string_view expectedIdentity) {
  if (secret.empty()) return Fail("verify ticket: no secret configured");
  if (ticket.size() < kFixedHeader + kMacSize) {
    return Fail("verify ticket: " + std::to_string(ticket.size()) + " bytes is too short");
  }
  const std::size_t identityLength = ticket[kFixedHeader - 1];
  const std::size_t signedLength = kFixedHeader + identityLength;
  if (ticket.size() != signedLength + kMacSize) {
    return Fail("verify ticket: length " + std::to_string(ticket.size()) + " does not match " +
                std::to_string(signedLength + kMacSize));
  }
  const auto expected = Mac(ticket.first(signedLength), secret);
  if (CRYPTO_memcmp(expected.data(), ticket.data() + signedLength, kMacSize) != 0) {
    return Fail("verify ticket: signature check failed");
  }
  if (ticket[0] != kVersion) {
    return Fail("verify ticket: version " + std::to_string(ticket[0]) + " is not supported");
  }
  SteamTicketCheck check;
  check.claims.steamId = GetBigEndian(ticket, 1, 8);
  check.claims.issuedAtUnixSeconds = static_cast<std::int64_t>(GetBigEndian(ticket, 9, 8));
  check.claims.serial = static_cast<std::uint32_t>(GetBigEndian(ticket, 17, 4));
  check.claims.identity.assign(reinterpret_cast<const char*>(ticket.data() + kFixedHeader),
                               identityLength);
  if (check.claims.identity != expectedIdentity) {
    return Fail("verify ticket: issued for '" + check.claims.identity + "', not for '" +
                std::string(expectedIdentity) + "'");
  }
  check.valid = true;
  return check;
}

SteamTicketCheck SteamTicket::VerifyHex(std::string_view ticketHex, std::string_view secret,
                                        std::string_view expectedIdentity) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = Hex::Decode(ticketHex);
  } catch (const FormatError& error) {
    return Fail(std::string("verify ticket: ") + error.what());
  }
  return Verify(bytes, secret, expectedIdentity);
}

}  // namespace Engine
