// The session envelope against its anchor in the same run: sealing and opening a body
// as an envelope (counter, associated data, AES-256-GCM, Base64, and on opening the
// replay window and the UTF-8 check) beside raw OpenSSL AES-256-GCM plus Base64 of the
// same bytes. The envelope's overhead over the anchor should stay under 25%.
// On a shared machine run with --benchmark_enable_random_interleaving=true
// --benchmark_repetitions=10 so that both sides see the same load.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "engine/runtime/Base64.h"

namespace {

using Tarv::Core::Bytes;
using Tarv::Core::SessionCrypto;

const Bytes kKey(32, 0x42);
constexpr const char* kSessionId = "3f6c2a1e-8d4b-4c1a-9e7f-2b5d8c0a1f34";

// A JSON-like ASCII body of the given size.
std::string Body(std::size_t size) {
  std::string body = "{\"items\":[";
  while (body.size() + 2 < size) body += "{\"id\":12345,\"n\":\"abc\"},";
  body.resize(size - 2);
  body += "]}";
  return body;
}

const EVP_CIPHER* Cipher() {
  static EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
  return cipher;
}

// ---- the anchor: what any AES-256-GCM body in Base64 costs

std::string RawSeal(const std::string& plain) {
  std::vector<std::uint8_t> out(12 + plain.size() + 16);
  if (RAND_bytes(out.data(), 12) != 1) throw std::runtime_error("RAND_bytes");
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int length = 0;
  bool ok = EVP_EncryptInit_ex2(ctx, Cipher(), kKey.data(), out.data(), nullptr) == 1 &&
            EVP_EncryptUpdate(ctx, out.data() + 12, &length,
                              reinterpret_cast<const std::uint8_t*>(plain.data()),
                              static_cast<int>(plain.size())) == 1 &&
            EVP_EncryptFinal_ex(ctx, out.data() + 12 + plain.size(), &length) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, out.data() + 12 + plain.size()) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) throw std::runtime_error("raw seal");
  return Engine::Base64::Encode(out);
}

std::string RawOpen(const std::string& text) {
  std::vector<std::uint8_t> in = Engine::Base64::Decode(text);
  std::size_t size = in.size() - 28;
  std::string plain(size, '\0');
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int length = 0;
  bool ok =
      EVP_DecryptInit_ex2(ctx, Cipher(), kKey.data(), in.data(), nullptr) == 1 &&
      EVP_DecryptUpdate(ctx, reinterpret_cast<std::uint8_t*>(plain.data()), &length, in.data() + 12,
                        static_cast<int>(size)) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, in.data() + 12 + size) == 1 &&
      EVP_DecryptFinal_ex(ctx, reinterpret_cast<std::uint8_t*>(plain.data()) + size, &length) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) throw std::runtime_error("raw open");
  return plain;
}

void BM_RawSeal(benchmark::State& state) {
  std::string body = Body(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(RawSeal(body));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_RawOpen(benchmark::State& state) {
  std::string text = RawSeal(Body(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(RawOpen(text));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// ---- the envelope

void BM_EnvelopeSeal(benchmark::State& state) {
  SessionCrypto::SetSession(kSessionId, kKey);
  std::string body = Body(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(SessionCrypto::EncryptPayload(body));
  state.SetBytesProcessed(state.iterations() * state.range(0));
  SessionCrypto::Clear();
}

void BM_EnvelopeOpen(benchmark::State& state) {
  // Every counter opens once: cycle through 64 envelopes and start a new session (an
  // empty window) after each round; that costs one SetSession per 64 opens.
  std::string body = Body(static_cast<std::size_t>(state.range(0)));
  std::vector<std::string> envelopes;
  for (int i = 1; i <= 64; ++i) {
    envelopes.push_back(SessionCrypto::SealEnvelope(kKey, kSessionId, i, body));
  }
  SessionCrypto::SetSession(kSessionId, kKey);
  std::size_t next = 0;
  for (auto _ : state) {
    if (next == envelopes.size()) {
      SessionCrypto::SetSession(kSessionId, kKey);
      next = 0;
    }
    benchmark::DoNotOptimize(SessionCrypto::DecryptPayload(envelopes[next++]));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  SessionCrypto::Clear();
}

BENCHMARK(BM_RawSeal)->Arg(1024)->Arg(64 * 1024);
BENCHMARK(BM_EnvelopeSeal)->Arg(1024)->Arg(64 * 1024);
BENCHMARK(BM_RawOpen)->Arg(1024)->Arg(64 * 1024);
BENCHMARK(BM_EnvelopeOpen)->Arg(1024)->Arg(64 * 1024);

}  // namespace

BENCHMARK_MAIN();
