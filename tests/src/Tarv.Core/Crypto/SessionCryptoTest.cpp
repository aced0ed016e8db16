#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/ServerKeyConfig.h"
#include "Tarv.Core/Crypto/Ed25519Signer.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Core/Crypto/SessionCryptoTexts.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Hex.h"
#include "tests/src/Tarv.Core/Crypto/GcmKnownVectors.h"

namespace {

using Tarv::Core::Bytes;
using Tarv::Core::ByteSpan;
using Tarv::Core::Ed25519Signer;
using Tarv::Core::EnvelopeCipher;
using Tarv::Core::ExchangeKeyPair;
using Tarv::Core::SessionCrypto;
namespace Texts = Tarv::Core::SessionCryptoTexts;

Bytes H(std::string_view hex) { return Engine::Hex::Decode(hex); }
Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }
template <std::size_t N>
Bytes B(const std::array<std::uint8_t, N>& a) {
  return Bytes(a.begin(), a.end());
}

const Bytes kKey = H("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

// ---------------------------------------------------------------- known answers

TEST(SessionCryptoPrimitives, X25519MatchesRfc7748) {
  // Section 5.2: scalar times u-coordinate.
  struct Case {
    const char* scalar;
    const char* u;
    const char* out;
  };
  const Case cases[] = {
      {"a546e36bf0527c9d3b16154b82465edd62144c0ac1fc5a18506a2244ba449ac4",
       "e6db6867583030db3594c1a424b15f7c726624ec26b3353b10a903a6d0ab1c4c",
       "c3da55379de9c6908e94ea4df28d084f32eccf03491c71f754b4075577a28552"},
      {"4b66e9d4d1b4673c5ad22691957d6af5c11b6421e0ea01d42ca4169e7918ba0d",
       "e5210f12786811d3f4b7959d0538ae2c31dbe7106fc03c3efc4cd549c715a493",
       "95cbde9476e8907d7aade45cb4b873f88b595a68799fa152e6f8f7647aac7957"},
  };
  for (const auto& c : cases) {
    auto pair = ExchangeKeyPair::FromPrivateKey(H(c.scalar));
    EXPECT_EQ(Engine::Hex::EncodeLower(SessionCrypto::ComputeSharedSecret(pair, H(c.u))), c.out);
  }

  // Section 6.1: the Diffie-Hellman example.
  auto alice = ExchangeKeyPair::FromPrivateKey(
      H("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a"));
  auto bob = ExchangeKeyPair::FromPrivateKey(
      H("5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb"));
  EXPECT_EQ(Engine::Hex::EncodeLower(alice.PublicKey),
            "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a");
  EXPECT_EQ(Engine::Hex::EncodeLower(bob.PublicKey),
            "de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f");
  const char* shared = "4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742";
  EXPECT_EQ(Engine::Hex::EncodeLower(SessionCrypto::ComputeSharedSecret(alice, bob.PublicKey)),
            shared);
  EXPECT_EQ(Engine::Hex::EncodeLower(SessionCrypto::ComputeSharedSecret(bob, alice.PublicKey)),
            shared);
}

TEST(SessionCryptoPrimitives, KeyAgreementRejectsLowOrderAndMisSizedPeerKeys) {
  auto pair = SessionCrypto::GenerateKeyPair();
  EXPECT_THROW(SessionCrypto::ComputeSharedSecret(pair, Bytes(32, 0)), Engine::ArgumentError);
  Bytes one(32, 0);
  one[0] = 1;  // u = 1 has order 4
  EXPECT_THROW(SessionCrypto::ComputeSharedSecret(pair, one), Engine::ArgumentError);
  EXPECT_THROW(SessionCrypto::ComputeSharedSecret(pair, Bytes(31, 9)), Engine::ArgumentError);
  auto other = SessionCrypto::GenerateKeyPair();
  EXPECT_EQ(SessionCrypto::ComputeSharedSecret(pair, other.PublicKey),
            SessionCrypto::ComputeSharedSecret(other, pair.PublicKey));
  EXPECT_NE(pair.PublicKey, other.PublicKey);
}

TEST(SessionCryptoPrimitives, Ed25519MatchesRfc8032AndRejectsAlterations) {
  struct Case {
    const char* secret;
    const char* publicKey;
    const char* message;
    const char* signature;
  };
  const Case cases[] = {
      {"9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
       "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
       "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf"
       "9"
       "b46bd25bf5f0595bbe24655141438e7a100b"},
      {"4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb",
       "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
       "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f"
       "1"
       "1d8c387b2eaeb4302aeeb00d291612bb0c00"},
  };
  for (const auto& c : cases) {
    Bytes secret = H(c.secret), publicKey = H(c.publicKey), message = H(c.message);
    Bytes signature = H(c.signature);
    EXPECT_EQ(B(Ed25519Signer::PublicKeyOf(secret)), publicKey);
    EXPECT_EQ(B(Ed25519Signer::Sign(secret, message)), signature);
    EXPECT_TRUE(SessionCrypto::VerifySignature(publicKey, message, signature));

    Bytes badSignature = signature;
    badSignature[10] ^= 0x01;
    EXPECT_FALSE(SessionCrypto::VerifySignature(publicKey, message, badSignature));
    Bytes longerMessage = message;
    longerMessage.push_back(0);
    EXPECT_FALSE(SessionCrypto::VerifySignature(publicKey, longerMessage, signature));
    Bytes badKey = publicKey;
    badKey[0] ^= 0x80;
    EXPECT_FALSE(SessionCrypto::VerifySignature(badKey, message, signature));
    EXPECT_FALSE(SessionCrypto::VerifySignature(Bytes(31, 1), message, signature));
    EXPECT_FALSE(SessionCrypto::VerifySignature(publicKey, message, Bytes(63, 1)));
  }
}

TEST(SessionCryptoPrimitives, HkdfMatchesRfc5869TestCase1) {
  Bytes ikm(22, 0x0b);
  Bytes salt = H("000102030405060708090a0b0c");
  std::string info = "\xf0\xf1\xf2\xf3\xf4\xf5\xf6\xf7\xf8\xf9";
  EXPECT_EQ(Engine::Hex::EncodeLower(SessionCrypto::DeriveKey(ikm, salt, info, 42)),
            "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865");
  EXPECT_THROW(SessionCrypto::DeriveKey(ikm, salt, info, 0), Engine::ArgumentError);
  EXPECT_THROW(SessionCrypto::DeriveKey(ikm, salt, info, 8161), Engine::ArgumentError);
}

TEST(SessionCryptoPrimitives, AesGcmOpensKnownVectors) {
  for (const auto& c : Tarv::Core::TestVectors::kGcmCases) {
    Bytes sealed = SessionCrypto::Concat({H(c.nonce), H(c.cipher), H(c.tag)});
    EXPECT_EQ(SessionCrypto::Open(H(c.key), sealed, H(c.ad)), H(c.plain));
    sealed.back() ^= 1;
    EXPECT_THROW(SessionCrypto::Open(H(c.key), sealed, H(c.ad)), Engine::CryptoAuthenticationError);
  }
}

TEST(SessionCryptoPrimitives, SealDrawsAFreshNonceAndRoundTrips) {
  Bytes plain = B("a body of some length");
  Bytes ad = B("bound data");
  Bytes first = SessionCrypto::Seal(kKey, plain, ad);
  Bytes second = SessionCrypto::Seal(kKey, plain, ad);
  ASSERT_EQ(first.size(), 12 + plain.size() + 16);
  EXPECT_NE(Bytes(first.begin(), first.begin() + 12), Bytes(second.begin(), second.begin() + 12));
  EXPECT_EQ(SessionCrypto::Open(kKey, first, ad), plain);
  EXPECT_EQ(SessionCrypto::Open(kKey, second, ad), plain);
  EXPECT_THROW(SessionCrypto::Open(kKey, first, B("other data")),
               Engine::CryptoAuthenticationError);
  EXPECT_THROW(SessionCrypto::Seal(Bytes(16, 1), plain, ad), Engine::ArgumentError);
  EXPECT_THROW(SessionCrypto::Open(kKey, Bytes(27, 0), ad), Engine::ArgumentError);
  EXPECT_EQ(SessionCrypto::Open(kKey, SessionCrypto::Seal(kKey, {}, {}), {}), Bytes{});
}

// ---------------------------------------------------------------- byte layouts

TEST(SessionCryptoLayout, AssociatedDataForSessionAbcAndCounterOne) {
  auto counter = SessionCrypto::WriteCounter(1);
  EXPECT_EQ(Engine::Hex::EncodeLower(SessionCrypto::BuildAssociatedData("abc", counter)),
            "0100036162630000000000000001");
  EXPECT_EQ(Engine::Hex::EncodeLower(SessionCrypto::BuildAssociatedData("", counter)),
            "0100000000000000000001");
}

TEST(SessionCryptoLayout, SessionIdLengthIsTwoBigEndianBytesOfItsLowSixteenBits) {
  struct Case {
    std::size_t length;
    std::uint8_t high, low;
  };
  const Case cases[] = {
      {300, 0x01, 0x2C}, {255, 0x00, 0xFF}, {65535, 0xFF, 0xFF}, {65541, 0x00, 0x05}};
  for (const auto& c : cases) {
    Bytes ad = SessionCrypto::BuildAssociatedData(std::string(c.length, 'x'),
                                                  SessionCrypto::WriteCounter(7));
    ASSERT_EQ(ad.size(), 3 + c.length + 8);
    EXPECT_EQ(ad[1], c.high) << c.length;
    EXPECT_EQ(ad[2], c.low) << c.length;
    EXPECT_EQ(ad.back(), 7);
  }
  // A two-byte character counts two.
  Bytes ad = SessionCrypto::BuildAssociatedData("\xC3\xA9", SessionCrypto::WriteCounter(0));
  EXPECT_EQ(ad[2], 2);
}

TEST(SessionCryptoLayout, CountersAreEightBigEndianTwosComplementBytes) {
  struct Case {
    std::int64_t value;
    const char* hex;
  };
  const Case cases[] = {{0, "0000000000000000"},
                        {1, "0000000000000001"},
                        {0x0102030405060708, "0102030405060708"},
                        {-1, "ffffffffffffffff"},
                        {INT64_MIN, "8000000000000000"},
                        {INT64_MAX, "7fffffffffffffff"}};
  for (const auto& c : cases) {
    auto bytes = SessionCrypto::WriteCounter(c.value);
    EXPECT_EQ(Engine::Hex::EncodeLower(bytes), c.hex);
    EXPECT_EQ(SessionCrypto::ReadCounter(bytes), c.value);
  }
  EXPECT_EQ(SessionCrypto::ReadCounter(H("0102")), 0x0102);
  EXPECT_EQ(SessionCrypto::ReadCounter({}), 0);
}

// ---------------------------------------------------------------- envelopes

// The backend's side of a session: it seals replies with its own counters.
class SessionFixture : public ::testing::Test {
 protected:
  static constexpr const char* kSessionId = "abc";
  void SetUp() override { SessionCrypto::SetSession(kSessionId, kKey); }

  static std::string ServerEnvelope(std::int64_t counter, std::string_view plain,
                                    std::string_view sessionId = kSessionId,
                                    const Bytes& key = kKey) {
    return SessionCrypto::SealEnvelope(key, sessionId, counter, plain);
  }
  static Bytes Raw(const std::string& envelope) { return Engine::Base64::Decode(envelope); }
  static std::int64_t CounterOf(const std::string& envelope) {
    Bytes raw = Raw(envelope);
    return SessionCrypto::ReadCounter(ByteSpan(raw).subspan(1, 8));
  }
};

// An envelope's sealed part is bound to exactly the associated data the layout above gives,
// for every length of session id (short ones are built in place, long ones on the heap),
// through the one-off key and through a kept cipher alike, and opens under no other id.
TEST(SessionCryptoLayout, EnvelopesBindTheAssociatedDataOfTheirSessionIdAtAnyLength) {
  const EnvelopeCipher cipher(kKey);
  for (std::size_t length : {0u, 1u, 36u, 84u, 85u, 86u, 87u, 300u}) {
    std::string id(length, 'q');
    if (length > 0) id.back() = 'z';
    for (bool kept : {false, true}) {
      SCOPED_TRACE(testing::Message() << "id length " << length << (kept ? ", kept" : ", one-off"));
      const std::string envelope = kept ? cipher.SealEnvelope(id, 5, "{\"a\":1}")
                                        : SessionCrypto::SealEnvelope(kKey, id, 5, "{\"a\":1}");
      const Bytes raw = Engine::Base64::Decode(envelope);
      ASSERT_GT(raw.size(), SessionCrypto::kNonceOffset);
      const Bytes sealed(raw.begin() + SessionCrypto::kNonceOffset, raw.end());
      const Bytes ad = SessionCrypto::BuildAssociatedData(id, SessionCrypto::WriteCounter(5));
      EXPECT_EQ(SessionCrypto::Open(kKey, sealed, ad), B("{\"a\":1}"));
      EXPECT_EQ(cipher.OpenEnvelope(id, envelope).Plain, "{\"a\":1}");
      if (length == 0) continue;
      std::string other = id;
      other.back() = 'y';
      EXPECT_THROW(cipher.OpenEnvelope(other, envelope), Engine::CryptoAuthenticationError);
      EXPECT_THROW(SessionCrypto::OpenEnvelope(kKey, id + "q", envelope),
                   Engine::CryptoAuthenticationError);
    }
  }
}

// An envelope of any body size has the layout's bytes and opens to exactly its body: around
// the cipher's 16-byte blocks (the open runs in place, over the ciphertext's own bytes) and
// across the size up to which a seal builds the envelope's bytes on the stack (4096 bytes
// of envelope, a body of 4059), through the one-off key and a kept cipher, each opened by
// the other and by the building blocks from the raw bytes.
TEST(SessionCryptoLayout, EnvelopesOfEveryBodySizeHoldTheLayoutAndOpenToTheirBody) {
  const EnvelopeCipher cipher(kKey);
  const std::string id = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
  for (std::size_t size :
       {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 1300u, 4058u, 4059u, 4060u, 4096u, 20000u}) {
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + (i * 7) % 26);
    for (bool kept : {false, true}) {
      SCOPED_TRACE(testing::Message() << "body of " << size << (kept ? ", kept" : ", one-off"));
      const std::int64_t counter = static_cast<std::int64_t>(size) + 1;
      const std::string envelope = kept ? cipher.SealEnvelope(id, counter, body)
                                        : SessionCrypto::SealEnvelope(kKey, id, counter, body);
      const Bytes raw = Engine::Base64::Decode(envelope);
      ASSERT_EQ(raw.size(), SessionCrypto::kNonceOffset + SessionCrypto::kMinSealedSize + size);
      EXPECT_EQ(raw[0], 1);
      EXPECT_EQ(SessionCrypto::ReadCounter(ByteSpan(raw).subspan(1, 8)), counter);
      const Bytes sealed(raw.begin() + SessionCrypto::kNonceOffset, raw.end());
      EXPECT_EQ(SessionCrypto::Open(
                    kKey, sealed,
                    SessionCrypto::BuildAssociatedData(id, SessionCrypto::WriteCounter(counter))),
                B(body));
      for (bool keptOpen : {false, true}) {
        const Tarv::Core::OpenedEnvelope opened =
            keptOpen ? cipher.OpenEnvelope(id, envelope)
                     : SessionCrypto::OpenEnvelope(kKey, id, envelope);
        EXPECT_EQ(opened.Counter, counter);
        EXPECT_EQ(opened.Plain, body) << (keptOpen ? "kept open" : "one-off open");
      }
    }
  }
}

TEST_F(SessionFixture, EnvelopesCountFromOneAndRestartWithEachSession) {
  std::string first = SessionCrypto::EncryptPayload("{}");
  Bytes raw = Raw(first);
  EXPECT_EQ(Engine::Hex::EncodeLower(ByteSpan(raw).first(9)), "010000000000000001");
  EXPECT_EQ(raw.size(), 1 + 8 + 12 + 2 + 16u);
  EXPECT_EQ(CounterOf(SessionCrypto::EncryptPayload("{}")), 2);
  EXPECT_EQ(CounterOf(SessionCrypto::EncryptPayload("{}")), 3);

  SessionCrypto::Clear();
  SessionCrypto::SetSession("abc", kKey);
  EXPECT_EQ(CounterOf(SessionCrypto::EncryptPayload("{}")), 1);
  SessionCrypto::SetSession("def", kKey);  // replacing an active session restarts too
  EXPECT_EQ(CounterOf(SessionCrypto::EncryptPayload("{}")), 1);
}

TEST_F(SessionFixture, ServerEnvelopesOpenOnceAndInAnyOrderInsideTheWindow) {
  std::string body = "{\"name\":\"caf\xC3\xA9\"}";
  EXPECT_EQ(SessionCrypto::DecryptPayload(ServerEnvelope(1, body)), body);
  std::string third = ServerEnvelope(3, "three");
  EXPECT_EQ(SessionCrypto::DecryptPayload(third), "three");
  EXPECT_EQ(SessionCrypto::DecryptPayload(ServerEnvelope(2, "two")), "two");
  EXPECT_THROW(
      {
        try {
          SessionCrypto::DecryptPayload(third);
        } catch (const Engine::InvalidOperationError& e) {
          EXPECT_EQ(std::string(e.what()), Texts::kReplay);
          throw;
        }
      },
      Engine::InvalidOperationError);
  EXPECT_EQ(SessionCrypto::DecryptPayload(ServerEnvelope(4, "")), "");
}

TEST_F(SessionFixture, OwnRequestsReopenAnyNumberOfTimesWithoutTouchingTheWindow) {
  std::string envelope = SessionCrypto::EncryptPayload("request body");
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(SessionCrypto::TryDecryptOwnRequest(envelope), "request body");
  // The window saw nothing: the server may still use counter 1.
  EXPECT_EQ(SessionCrypto::DecryptPayload(ServerEnvelope(1, "reply")), "reply");

  EXPECT_EQ(SessionCrypto::TryDecryptOwnRequest(""), std::nullopt);
  EXPECT_EQ(SessionCrypto::TryDecryptOwnRequest("not base64!"), std::nullopt);
  EXPECT_EQ(
      SessionCrypto::TryDecryptOwnRequest(Engine::Base64::Encode(std::string_view("\x02"
                                                                                  "12345678x"))),
      std::nullopt);
  EXPECT_EQ(SessionCrypto::TryDecryptOwnRequest(ServerEnvelope(9, "x", "other")), std::nullopt);
  SessionCrypto::Clear();
  EXPECT_EQ(SessionCrypto::TryDecryptOwnRequest(envelope), std::nullopt);
}

TEST_F(SessionFixture, PlainTextThatIsNotUtf8OpensWithReplacementCharacters) {
  EXPECT_EQ(SessionCrypto::DecryptPayload(ServerEnvelope(1,
                                                         "a\xFF"
                                                         "b")),
            "a\xEF\xBF\xBD"
            "b");
}

TEST_F(SessionFixture, AnyAlteredByteFailsAndLeavesTheWindowAlone) {
  const std::string plain = "{\"amount\":100}";
  const std::string envelope = ServerEnvelope(5, plain);
  const Bytes raw = Raw(envelope);
  struct Region {
    const char* name;
    std::size_t offset;
  };
  const Region regions[] = {{"counter", 1},
                            {"counter low byte", 8},
                            {"nonce", 9},
                            {"nonce end", 20},
                            {"ciphertext", 21},
                            {"ciphertext end", 21 + plain.size() - 1},
                            {"tag", 21 + plain.size()},
                            {"tag end", raw.size() - 1}};
  for (const auto& region : regions) {
    Bytes altered = raw;
    altered[region.offset] ^= 0x01;
    EXPECT_THROW(SessionCrypto::DecryptPayload(Engine::Base64::Encode(altered)),
                 Engine::CryptoAuthenticationError)
        << region.name;
  }
  // Wrong session id or key: the same failure.
  EXPECT_THROW(SessionCrypto::DecryptPayload(ServerEnvelope(5, plain, "abd")),
               Engine::CryptoAuthenticationError);
  Bytes otherKey = kKey;
  otherKey[31] ^= 0xFF;
  EXPECT_THROW(SessionCrypto::DecryptPayload(ServerEnvelope(5, plain, "abc", otherKey)),
               Engine::CryptoAuthenticationError);
  // None of the failures reached the window: counter 5 is still unused.
  EXPECT_EQ(SessionCrypto::DecryptPayload(envelope), plain);
}

TEST_F(SessionFixture, MalformedEnvelopesFailWithTheirOwnErrors) {
  const Bytes raw = Raw(ServerEnvelope(1, "body"));
  auto text = [](Bytes bytes) { return Engine::Base64::Encode(bytes); };
  auto message = [](const std::string& envelope) {
    try {
      SessionCrypto::DecryptPayload(envelope);
    } catch (const Engine::ArgumentError& e) {
      return std::string(e.what());
    }
    return std::string("no ArgumentError");
  };

  EXPECT_EQ(message(text(Bytes(raw.begin(), raw.begin() + 9))), Texts::kEnvelopeTooShort);
  EXPECT_EQ(message(text({})), Texts::kEnvelopeTooShort);
  EXPECT_EQ(message(text(Bytes(raw.begin(), raw.begin() + 10))), Texts::kSealedTooShort);
  EXPECT_EQ(message(text(Bytes(raw.begin(), raw.begin() + 36))), Texts::kSealedTooShort);
  Bytes version2 = raw;
  version2[0] = 2;
  EXPECT_EQ(message(text(version2)), "envelope: unsupported version 2");
  EXPECT_THROW(SessionCrypto::DecryptPayload("AQ=*"), Engine::FormatError);
  // 37 bytes is the smallest envelope that can open: an empty body.
  Bytes empty = Raw(ServerEnvelope(2, ""));
  EXPECT_EQ(empty.size(), 37u);
  EXPECT_EQ(SessionCrypto::DecryptPayload(text(empty)), "");
}

TEST_F(SessionFixture, ANegativeCounterAuthenticatesButIsRejected) {
  std::string envelope = ServerEnvelope(-1, "x");
  Bytes raw = Raw(envelope);
  EXPECT_EQ(raw[1], 0xFF);
  EXPECT_THROW(SessionCrypto::DecryptPayload(envelope), Engine::InvalidOperationError);
  EXPECT_THROW(SessionCrypto::DecryptPayload(ServerEnvelope(INT64_MIN, "x")),
               Engine::InvalidOperationError);
  EXPECT_THROW(SessionCrypto::DecryptPayload(ServerEnvelope(0, "x")),
               Engine::InvalidOperationError);
}

TEST_F(SessionFixture, AnEnvelopeOfSessionADoesNotOpenUnderSessionBWithTheSameKey) {
  std::string envelope = ServerEnvelope(1, "for abc");
  SessionCrypto::SetSession("other", kKey);
  EXPECT_THROW(SessionCrypto::DecryptPayload(envelope), Engine::CryptoAuthenticationError);
  // SetSessionId alone changes the bound id too, without resetting anything.
  SessionCrypto::SetSessionId("abc");
  EXPECT_EQ(SessionCrypto::DecryptPayload(envelope), "for abc");
}

TEST(SessionCryptoState, WithoutAnActiveSessionNothingSealsOrOpens) {
  auto expectNoSession = [](auto&& call) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const Engine::InvalidOperationError& e) {
      EXPECT_EQ(std::string(e.what()), Texts::kNoSession);
    }
  };
  // Without an active session there is no active id, and nothing is "another" session.
  auto expectInactive = [&](const char* state) {
    EXPECT_FALSE(SessionCrypto::IsActive()) << state;
    EXPECT_EQ(SessionCrypto::ActiveSessionId(), std::nullopt) << state;
    EXPECT_FALSE(SessionCrypto::IsActiveUnderAnotherId("s")) << state;
    EXPECT_FALSE(SessionCrypto::IsActiveUnderAnotherId(std::nullopt)) << state;
    expectNoSession([] { SessionCrypto::EncryptPayload("x"); });
    std::string sealedUnder = "untouched";
    expectNoSession([&] { SessionCrypto::EncryptPayload("x", sealedUnder); });
    EXPECT_EQ(sealedUnder, "untouched") << state;
  };
  expectInactive("nothing installed");
  expectNoSession([] { SessionCrypto::DecryptPayload("not even base64"); });

  SessionCrypto::SetSession("", kKey);  // a key without an id is no session
  expectInactive("an empty id");
  SessionCrypto::SetSession(std::nullopt, kKey);
  expectInactive("no id");

  SessionCrypto::SetSession("s", kKey);
  EXPECT_TRUE(SessionCrypto::IsActive());
  EXPECT_EQ(SessionCrypto::GetKey(), kKey);
  EXPECT_EQ(SessionCrypto::GetSessionId(), "s");
  EXPECT_EQ(SessionCrypto::ActiveSessionId(), "s");
  EXPECT_FALSE(SessionCrypto::IsActiveUnderAnotherId("s"));
  EXPECT_TRUE(SessionCrypto::IsActiveUnderAnotherId("t"));
  EXPECT_TRUE(SessionCrypto::IsActiveUnderAnotherId(std::nullopt));
  std::string sealedUnder;
  const std::string envelope = SessionCrypto::EncryptPayload("x", sealedUnder);
  EXPECT_EQ(sealedUnder, "s");
  EXPECT_EQ(SessionCrypto::TryDecryptOwnRequest(envelope), "x");
  SessionCrypto::Clear();
  EXPECT_EQ(SessionCrypto::GetKey(), std::nullopt);
  EXPECT_EQ(SessionCrypto::GetSessionId(), std::nullopt);
  expectInactive("cleared");
}

TEST(SessionCryptoState, SessionChangedCarriesTheNewIdOrNone) {
  std::vector<std::optional<std::string>> seen;
  auto token = SessionCrypto::AddSessionChanged([&](const auto& id) { seen.push_back(id); });
  SessionCrypto::SetSession("one", kKey);
  SessionCrypto::SetSessionId("renamed");  // no event
  SessionCrypto::Clear();
  SessionCrypto::RemoveSessionChanged(token);
  SessionCrypto::SetSession("two", kKey);
  EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{"one", std::nullopt}));
}

TEST(SessionCryptoState, ConcurrentSealsNeverReuseACounter) {
  SessionCrypto::SetSession("threads", kKey);
  constexpr int kThreads = 8;
  constexpr int kPerThread = 300;
  std::vector<std::vector<std::int64_t>> counters(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &counters] {
      for (int i = 0; i < kPerThread; ++i) {
        std::string envelope = SessionCrypto::EncryptPayload("payload " + std::to_string(i));
        Bytes raw = Engine::Base64::Decode(envelope);
        counters[t].push_back(SessionCrypto::ReadCounter(ByteSpan(raw).subspan(1, 8)));
      }
    });
  }
  for (auto& thread : threads) thread.join();
  std::set<std::int64_t> all;
  for (const auto& list : counters) all.insert(list.begin(), list.end());
  EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kPerThread));
  EXPECT_EQ(*all.begin(), 1);
  EXPECT_EQ(*all.rbegin(), kThreads * kPerThread);
}

TEST(SessionCryptoState, ConcurrentOpensOfOneEnvelopeAcceptItExactlyOnce) {
  SessionCrypto::SetSession("threads", kKey);
  constexpr int kEnvelopes = 64;
  std::vector<std::string> envelopes;
  for (int i = 1; i <= kEnvelopes; ++i) {
    envelopes.push_back(SessionCrypto::SealEnvelope(kKey, "threads", i, "reply"));
  }
  std::atomic<int> opened{0}, replayed{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (const auto& envelope : envelopes) {
        try {
          SessionCrypto::DecryptPayload(envelope);
          ++opened;
        } catch (const Engine::InvalidOperationError&) {
          ++replayed;
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(opened.load(), kEnvelopes);
  EXPECT_EQ(replayed.load(), 3 * kEnvelopes);
}

// ---------------------------------------------------------------- key exchange

// The backend's side of the key exchange, with a test signing key.
class KeyExchangeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    signingKey_ = Ed25519Signer::GeneratePrivateKey();
    Tarv::Config::ServerKeyConfig::SetVerificationKeyForTesting(
        Engine::Base64::Encode(Ed25519Signer::PublicKeyOf(signingKey_)));
  }

  struct Answer {
    std::string serverKey, signature, sessionId;
    Bytes sessionKey;  // what the server derived
  };

  Answer Respond(const Tarv::Core::HandshakeStart& start, const std::string& sessionId) {
    Bytes clientKey = Engine::Base64::Decode(start.PublicKey);
    Bytes nonce = Engine::Base64::Decode(start.Nonce);
    ExchangeKeyPair server = SessionCrypto::GenerateKeyPair();
    Bytes message =
        SessionCrypto::Concat({server.PublicKey, clientKey, nonce, ByteSpan(B(sessionId))});
    Answer answer;
    answer.serverKey = Engine::Base64::Encode(server.PublicKey);
    answer.signature = Engine::Base64::Encode(Ed25519Signer::Sign(signingKey_, message));
    answer.sessionId = sessionId;
    answer.sessionKey =
        SessionCrypto::DeriveKey(SessionCrypto::ComputeSharedSecret(server, clientKey), nonce,
                                 Tarv::Config::ProtocolTexts::kSessionKeyInfo, 32);
    return answer;
  }

  Tarv::Core::InstallResult Install(const Answer& a) {
    return SessionCrypto::InstallSession(a.serverKey, a.signature, a.sessionId);
  }

  std::array<std::uint8_t, 32> signingKey_{};
};

TEST_F(KeyExchangeFixture, ASignedAnswerInstallsTheKeyBothSidesDerive) {
  auto start = SessionCrypto::BeginHandshake();
  EXPECT_EQ(Engine::Base64::Decode(start.PublicKey).size(), 32u);
  EXPECT_EQ(Engine::Base64::Decode(start.Nonce).size(), 16u);
  Answer answer = Respond(start, "session-1");
  std::vector<std::optional<std::string>> seen;
  SessionCrypto::AddSessionChanged([&](const auto& id) { seen.push_back(id); });

  auto result = Install(answer);
  ASSERT_TRUE(result) << result.Error.value_or("");
  EXPECT_EQ(result.Error, std::nullopt);
  EXPECT_TRUE(SessionCrypto::IsActive());
  EXPECT_EQ(SessionCrypto::GetSessionId(), "session-1");
  EXPECT_EQ(SessionCrypto::GetKey(), answer.sessionKey);
  EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{"session-1"}));

  // Both directions work under the new session.
  std::string reply = SessionCrypto::SealEnvelope(answer.sessionKey, "session-1", 1, "hello");
  EXPECT_EQ(SessionCrypto::DecryptPayload(reply), "hello");
  auto opened = SessionCrypto::OpenEnvelope(answer.sessionKey, "session-1",
                                            SessionCrypto::EncryptPayload("ping"));
  EXPECT_EQ(opened.Plain, "ping");
  EXPECT_EQ(opened.Counter, 1);
}

TEST_F(KeyExchangeFixture, OneHandshakeServesOneInstall) {
  auto result = SessionCrypto::InstallSession("a", "b", "c");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Error, Texts::kNoHandshake);

  Answer answer = Respond(SessionCrypto::BeginHandshake(), "s");
  ASSERT_TRUE(Install(answer));
  result = Install(answer);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Error, Texts::kNoHandshake);

  // A failed install uses the handshake up as well.
  Answer another = Respond(SessionCrypto::BeginHandshake(), "t");
  another.signature = Engine::Base64::Encode(Bytes(64, 0));
  EXPECT_FALSE(Install(another));
  another = Respond(SessionCrypto::BeginHandshake(), "t");
  SessionCrypto::BeginHandshake();  // replaces the pending pair: the answer no longer fits
  EXPECT_EQ(Install(another).Error, Texts::kBadSignature);
}

TEST_F(KeyExchangeFixture, BadAnswersFailWithTheirReasonAndKeepTheOldSession) {
  SessionCrypto::SetSession("old", kKey);
  const std::string lowOrderKey = Engine::Base64::Encode(Bytes(32, 0));
  struct Case {
    const char* name;
    std::function<void(Answer&)> spoil;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"no server key", [](Answer& a) { a.serverKey.clear(); },
       "missing parts: server key present false, signature present true, session id present true"},
      {"no parts at all", [](Answer& a) { a = Answer{}; },
       "missing parts: server key present false, signature present false, session id present "
       "false"},
      {"31-byte server key", [](Answer& a) { a.serverKey = Engine::Base64::Encode(Bytes(31, 7)); },
       "bad sizes: server key 31 bytes, signature 64 bytes, verification key 32 bytes (32, 64 and "
       "32 expected)"},
      {"server key not Base64", [](Answer& a) { a.serverKey = "%%%%"; },
       "decode server key: Base64 decode: invalid character 0x25 at offset 0"},
      {"signature not Base64", [](Answer& a) { a.signature = "abc"; },
       "decode signature: Base64 decode: length 3 is not a multiple of 4"},
      {"signature of another session id", [](Answer& a) { a.sessionId = "other"; },
       std::string(Texts::kBadSignature)},
      {"altered server key",
       [](Answer& a) {
         Bytes key = Engine::Base64::Decode(a.serverKey);
         key[3] ^= 1;
         a.serverKey = Engine::Base64::Encode(key);
       },
       std::string(Texts::kBadSignature)},
  };
  for (const auto& c : cases) {
    Answer answer = Respond(SessionCrypto::BeginHandshake(), "new");
    c.spoil(answer);
    auto result = Install(answer);
    EXPECT_FALSE(result) << c.name;
    EXPECT_EQ(result.Error, c.error) << c.name;
    EXPECT_EQ(SessionCrypto::GetSessionId(), "old") << c.name;
    EXPECT_EQ(SessionCrypto::GetKey(), kKey) << c.name;
  }
}

TEST_F(KeyExchangeFixture, ALowOrderServerKeyFailsInTheKeyAgreementStep) {
  auto start = SessionCrypto::BeginHandshake();
  Bytes lowOrder(32, 0);
  Bytes message = SessionCrypto::Concat({lowOrder, Engine::Base64::Decode(start.PublicKey),
                                         Engine::Base64::Decode(start.Nonce), ByteSpan(B("s"))});
  auto result = SessionCrypto::InstallSession(
      Engine::Base64::Encode(lowOrder),
      Engine::Base64::Encode(Ed25519Signer::Sign(signingKey_, message)), "s");
  EXPECT_FALSE(result);
  ASSERT_TRUE(result.Error);
  EXPECT_TRUE(result.Error->starts_with("key agreement: ")) << *result.Error;
  EXPECT_FALSE(SessionCrypto::IsActive());
}

TEST_F(KeyExchangeFixture, WithoutAConfiguredVerificationKeyNoSessionIsInstalled) {
  Tarv::Config::ServerKeyConfig::Reset();  // the placeholder
  auto result = Install(Respond(SessionCrypto::BeginHandshake(), "s"));
  EXPECT_FALSE(result);
  ASSERT_TRUE(result.Error);
  EXPECT_TRUE(result.Error->starts_with("decode verification key: ")) << *result.Error;

  // A verification key of another server: the signature does not verify.
  Tarv::Config::ServerKeyConfig::SetVerificationKeyForTesting(
      Engine::Base64::Encode(Ed25519Signer::PublicKeyOf(Ed25519Signer::GeneratePrivateKey())));
  EXPECT_EQ(Install(Respond(SessionCrypto::BeginHandshake(), "s")).Error, Texts::kBadSignature);
  EXPECT_FALSE(SessionCrypto::IsActive());
}

TEST_F(KeyExchangeFixture, AThrowingSessionChangedHandlerFailsTheInstallInItsLastStep) {
  SessionCrypto::AddSessionChanged(
      [](const auto&) { throw Engine::InvalidOperationError("boom"); });
  auto result = Install(Respond(SessionCrypto::BeginHandshake(), "s"));
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Error, "install session: boom");
  EXPECT_TRUE(SessionCrypto::IsActive());  // the session was installed before the event
}

}  // namespace
