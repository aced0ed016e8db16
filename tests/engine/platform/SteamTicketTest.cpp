#include <gtest/gtest.h>

#include "engine/platform/SteamTicket.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Hex.h"

namespace Engine {
namespace {

constexpr std::string_view kSecret = "shared-test-secret";
constexpr std::string_view kIdentity = "orlith-backend";

SteamTicketClaims Claims() {
  SteamTicketClaims claims;
  claims.steamId = 76561198000000042ull;
  claims.identity = std::string(kIdentity);
  claims.issuedAtUnixSeconds = 1'700'000'000;
  claims.serial = 7;
  return claims;
}

TEST(SteamTicketTest, AnIssuedTicketVerifiesWithItsClaims) {
  const auto ticket = SteamTicket::Issue(Claims(), kSecret);
  const SteamTicketCheck check = SteamTicket::Verify(ticket, kSecret, kIdentity);
  ASSERT_TRUE(check.valid) << check.failure;
  EXPECT_EQ(check.claims.steamId, 76561198000000042ull);
  EXPECT_EQ(check.claims.identity, kIdentity);
  EXPECT_EQ(check.claims.issuedAtUnixSeconds, 1'700'000'000);
  EXPECT_EQ(check.claims.serial, 7u);
  // The client sends upper-case hex; the checker takes either case.
  EXPECT_TRUE(SteamTicket::VerifyHex(Hex::EncodeUpper(ticket), kSecret, kIdentity).valid);
  EXPECT_TRUE(SteamTicket::VerifyHex(Hex::EncodeLower(ticket), kSecret, kIdentity).valid);
}

TEST(SteamTicketTest, EveryAlteredOrMisdirectedTicketIsRefusedWithItsReason) {
  const auto good = SteamTicket::Issue(Claims(), kSecret);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> ticket;
    std::string_view secret;
    std::string_view identity;
    const char* reason;
  };
  auto flipped = [&](std::size_t at) {
    auto copy = good;
    copy[at] ^= 0x01;
    return copy;
  };
  const std::vector<Case> cases = {
      {"user id changed", flipped(3), kSecret, kIdentity, "signature check failed"},
      {"MAC changed", flipped(good.size() - 1), kSecret, kIdentity, "signature check failed"},
      {"other secret", good, "another-secret", kIdentity, "signature check failed"},
      {"other service", good, kSecret, "another-service", "issued for 'orlith-backend'"},
      {"truncated", std::vector<std::uint8_t>(good.begin(), good.end() - 1), kSecret, kIdentity,
       "does not match"},
      {"empty", {}, kSecret, kIdentity, "too short"},
      {"no secret", good, "", kIdentity, "no secret"},
  };
  for (const Case& c : cases) {
    const SteamTicketCheck check = SteamTicket::Verify(c.ticket, c.secret, c.identity);
    EXPECT_FALSE(check.valid) << c.name;
    EXPECT_NE(check.failure.find(c.reason), std::string::npos) << c.name << ": " << check.failure;
  }
  EXPECT_NE(SteamTicket::VerifyHex("0G", kSecret, kIdentity).failure.find("verify ticket"),
            std::string::npos);
}

TEST(SteamTicketTest, IssuingNeedsASecretAndAShortIdentity) {
  EXPECT_THROW(SteamTicket::Issue(Claims(), ""), ArgumentError);
  SteamTicketClaims longIdentity = Claims();
  longIdentity.identity.assign(256, 'x');
  EXPECT_THROW(SteamTicket::Issue(longIdentity, kSecret), ArgumentError);
}

}  // namespace
}  // namespace Engine
