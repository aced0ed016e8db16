#pragma once
// The server's Ed25519 verification key (Base64 of 32 bytes) for the key exchange.
// Owned by: static state, reset by the static-reset list.
// Thread: any (locked); set it through the seam before the first key exchange.

// The key is a build setting, not a secret: a deployment defines
// TARV_SERVER_VERIFICATION_KEY (the Base64 text) when it compiles ServerKeyConfig.cpp.
// Without it the key is kPlaceholder and IsConfigured() is false, so no session can be
// set up until a real key is given. A run gives its key through the environment
// (ORLITH_SERVER_VERIFICATION_KEY, read by the run settings hook into SetVerificationKey);
// tests install their own key through SetVerificationKeyForTesting.

#include <string>
#include <string_view>

namespace Tarv::Config {

class ServerKeyConfig {
 public:
  ServerKeyConfig() = delete;

  // Marks a key that has not been configured. Not Base64 (it has hyphens), so it can
  // never pass for a key.
  static constexpr std::string_view kPlaceholder = "UNCONFIGURED-SERVER-VERIFICATION-KEY";

  // The Base64 text of the verification key (empty stands for none).
  static std::string VerificationKey();

  // False for an empty text, for a text that starts with kPlaceholder, and for one that
  // does not decode from Base64 to exactly 32 bytes. Never throws.
  static bool IsConfigured();
  // The same test for any text.
  static bool IsUsableKey(std::string_view base64Key);

  // The run's key (the run settings read it from the environment): replaces the key when
  // it is usable and answers true; an unusable one changes nothing and answers false.
  static bool SetVerificationKey(std::string base64Key);

  // The seam for tests and the local backend: replaces the compiled-in key until the
  // next static reset.
  static void SetVerificationKeyForTesting(std::string base64Key);

  // Back to the compiled-in key.
  static void Reset();
};

}  // namespace Tarv::Config
