#pragma once
// The Web API tickets of the game-store stand-in: issued as bytes by the stand-in and checked
// by whoever holds the same secret (the loopback backend, the local backend tool). A ticket
// names the user, the backend service it was issued for and when; an HMAC-SHA256 over those
// bytes makes it unforgeable without the secret. Layout in docs/platform.md.
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct SteamTicketClaims {
  std::uint64_t steamId = 0;
  std::string identity;  // the backend service the ticket is for
  std::int64_t issuedAtUnixSeconds = 0;
  std::uint32_t serial = 0;  // the stand-in's ticket handle
};

// The outcome of a check: valid with the claims, or the reason it failed.
struct SteamTicketCheck {
  bool valid = false;
  std::string failure;  // empty when valid
  SteamTicketClaims claims;
};

class SteamTicket {
 public:
  SteamTicket() = delete;

  static constexpr std::uint8_t kVersion = 1;
  static constexpr std::size_t kMacSize = 32;

  // The ticket bytes. ArgumentError for an empty secret or an identity over 255 bytes.
  static std::vector<std::uint8_t> Issue(const SteamTicketClaims& claims, std::string_view secret);

  // Checks the bytes against the secret and the identity the checker serves. The MAC is
  // compared in constant time, before any claim is believed.
  static SteamTicketCheck Verify(std::span<const std::uint8_t> ticket, std::string_view secret,
                                 std::string_view expectedIdentity);
  // The same for the hexadecimal text the client sends (either case).
  static SteamTicketCheck VerifyHex(std::string_view ticketHex, std::string_view secret,
                                    std::string_view expectedIdentity);
};

}  // namespace Engine
