#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Core/Crypto/SessionCryptoTexts.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Hex.h"
#include "tests/src/Tarv.Core/Crypto/GcmKnownVectors.h"

namespace {

using Tarv::Core::Bytes;
using Tarv::Core::ByteSpan;
using Tarv::Core::EnvelopeCipher;
using Tarv::Core::SessionCrypto;
namespace Texts = Tarv::Core::SessionCryptoTexts;

Bytes H(std::string_view hex) { return Engine::Hex::Decode(hex); }
Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }
Bytes NonceOf(const Bytes& sealed) { return Bytes(sealed.begin(), sealed.begin() + 12); }

const Bytes kKey = H("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

// A context reused across messages must start each one clean: the same vectors open on
// one cipher again and again, and after a message that failed authentication.
TEST(EnvelopeCipherTest, OneCipherOpensKnownVectorsAgainAndAfterAFailure) {
  for (const auto& c : Tarv::Core::TestVectors::kGcmCases) {
    SCOPED_TRACE(c.tag);
    EnvelopeCipher cipher(H(c.key));
    const Bytes sealed = SessionCrypto::Concat({H(c.nonce), H(c.cipher), H(c.tag)});
    Bytes altered = sealed;
    altered.back() ^= 1;
    EXPECT_EQ(cipher.Open(sealed, H(c.ad)), H(c.plain));
    EXPECT_EQ(cipher.Open(sealed, H(c.ad)), H(c.plain));
    EXPECT_THROW(cipher.Open(altered, H(c.ad)), Engine::CryptoAuthenticationError);
    EXPECT_EQ(cipher.Open(sealed, H(c.ad)), H(c.plain));
    EXPECT_THROW(cipher.Open(sealed, B("other data")), Engine::CryptoAuthenticationError);
    EXPECT_EQ(cipher.Open(sealed, H(c.ad)), H(c.plain));
  }
}

// The cipher and the one-off forms are one format: each opens what the other sealed, and
// every seal draws a nonce of its own, well past the many a single draw hands out.
TEST(EnvelopeCipherTest, SealsOpenBothWaysAndNeverRepeatANonce) {
  EnvelopeCipher cipher(kKey);
  const Bytes ad = B("bound data");
  std::set<Bytes> nonces;
  constexpr int kSeals = 200;
  for (int i = 0; i < kSeals; ++i) {
    const Bytes plain = B("body " + std::string(static_cast<std::size_t>(i % 40), 'x'));
    const Bytes sealed = cipher.Seal(plain, ad);
    ASSERT_EQ(sealed.size(), 12 + plain.size() + 16);
    nonces.insert(NonceOf(sealed));
    EXPECT_EQ(SessionCrypto::Open(kKey, sealed, ad), plain);
    EXPECT_EQ(cipher.Open(SessionCrypto::Seal(kKey, plain, ad), ad), plain);
  }
  EXPECT_EQ(nonces.size(), static_cast<std::size_t>(kSeals));
  EXPECT_EQ(cipher.Open(cipher.Seal({}, {}), {}), Bytes{});

  const std::string envelope = cipher.SealEnvelope("session", 7, "reply text");
  const auto opened = SessionCrypto::OpenEnvelope(kKey, "session", envelope);
  EXPECT_EQ(opened.Counter, 7);
  EXPECT_EQ(opened.Plain, "reply text");
  const auto reopened =
      cipher.OpenEnvelope("session", SessionCrypto::SealEnvelope(kKey, "session", -2, "request"));
  EXPECT_EQ(reopened.Counter, -2);
  EXPECT_EQ(reopened.Plain, "request");
  EXPECT_THROW(cipher.OpenEnvelope("other session", envelope), Engine::CryptoAuthenticationError);
}

// Failures read as those of the one-off forms, every time (no context is kept for a key
// the library was never given).
TEST(EnvelopeCipherTest, BadKeysAndShortInputsFailAsTheOneOffFormsDo) {
  auto messageOf = [](auto&& call) -> std::string {
    try {
      call();
    } catch (const Engine::ArgumentError& e) {
      return e.what();
    }
    return "no error";
  };
  const Bytes shortKey(16, 1);
  EnvelopeCipher badKey(shortKey);
  EnvelopeCipher cipher(kKey);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(messageOf([&] { badKey.Seal(B("x"), {}); }),
              messageOf([&] { SessionCrypto::Seal(shortKey, B("x"), {}); }));
    EXPECT_EQ(messageOf([&] { badKey.Open(Bytes(40, 0), {}); }),
              messageOf([&] { SessionCrypto::Open(shortKey, Bytes(40, 0), {}); }));
    // Too short is named before the key's size.
    EXPECT_EQ(messageOf([&] { badKey.Open(Bytes(27, 0), {}); }), Texts::kSealedTooShort);
    EXPECT_EQ(messageOf([&] { cipher.Open(Bytes(27, 0), {}); }), Texts::kSealedTooShort);
    EXPECT_EQ(messageOf([&] {
                cipher.OpenEnvelope("s", Engine::Base64::Encode(Bytes{1, 0}));
              }),
              Texts::kEnvelopeTooShort);
  }
  EXPECT_NE(messageOf([&] { badKey.Seal(B("x"), {}); }), "no error");
}

// Seals and opens on many threads at once on one cipher: every result is the right one.
TEST(EnvelopeCipherTest, ManyThreadsSealAndOpenOnOneCipher) {
  EnvelopeCipher cipher(kKey);
  constexpr int kThreads = 4;
  constexpr int kPerThread = 300;
  std::vector<std::string> openerInput;
  for (int i = 0; i < kPerThread; ++i) {
    openerInput.push_back(
        SessionCrypto::SealEnvelope(kKey, "threads", i, "reply " + std::to_string(i)));
  }
  std::vector<std::vector<std::string>> sealed(kThreads);
  std::vector<int> openFailures(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        sealed[t].push_back(cipher.SealEnvelope("threads", i, "t" + std::to_string(t)));
      }
    });
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        const auto opened = cipher.OpenEnvelope("threads", openerInput[i]);
        if (opened.Counter != i || opened.Plain != "reply " + std::to_string(i)) ++openFailures[t];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  std::set<Bytes> nonces;
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(openFailures[t], 0);
    for (int i = 0; i < kPerThread; ++i) {
      const auto opened = SessionCrypto::OpenEnvelope(kKey, "threads", sealed[t][i]);
      EXPECT_EQ(opened.Counter, i);
      EXPECT_EQ(opened.Plain, "t" + std::to_string(t));
      const Bytes raw = Engine::Base64::Decode(sealed[t][i]);
      nonces.insert(Bytes(raw.begin() + SessionCrypto::kNonceOffset,
                          raw.begin() + SessionCrypto::kNonceOffset + 12));
    }
  }
  EXPECT_EQ(nonces.size(), static_cast<std::size_t>(kThreads * kPerThread));
}

// Nonces are drawn ahead; a forked child must not seal with the ones its parent will use.
TEST(EnvelopeCipherTest, AForkedChildNeverSealsWithItsParentsNextNonce) {
  EnvelopeCipher cipher(kKey);
  cipher.Seal(B("before the fork"), {});
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    const Bytes nonce = NonceOf(cipher.Seal(B("in the child"), {}));
    const bool written =
        write(pipeEnds[1], nonce.data(), nonce.size()) == static_cast<ssize_t>(nonce.size());
    _exit(written ? 0 : 1);
  }
  close(pipeEnds[1]);
  std::array<std::uint8_t, 12> childNonce{};
  std::size_t got = 0;
  while (got < childNonce.size()) {
    const ssize_t n = read(pipeEnds[0], childNonce.data() + got, childNonce.size() - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(got, childNonce.size());
  const Bytes parentNonce = NonceOf(cipher.Seal(B("in the parent"), {}));
  EXPECT_NE(parentNonce, Bytes(childNonce.begin(), childNonce.end()));
}

}  // namespace
