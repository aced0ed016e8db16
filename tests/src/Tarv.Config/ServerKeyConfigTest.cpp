#include <gtest/gtest.h>

#include <string>

#include "Tarv.Config/ServerKeyConfig.h"
#include "engine/runtime/StaticReset.h"

namespace {

using Tarv::Config::ServerKeyConfig;

TEST(ServerKeyConfig, TheCompiledInPlaceholderIsNotConfigured) {
  EXPECT_EQ(ServerKeyConfig::VerificationKey(), ServerKeyConfig::kPlaceholder);
  EXPECT_FALSE(ServerKeyConfig::IsConfigured());
}

TEST(ServerKeyConfig, OnlyBase64OfExactly32BytesIsConfigured) {
  struct Case {
    std::string key;
    bool configured;
  };
  const std::string thirtyTwo = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";  // bytes 0..31
  const Case cases[] = {
      {thirtyTwo, true},
      {"", false},
      {"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHg==", false},          // 31 bytes
      {"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8g", false},          // 33 bytes
      {"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8", false},           // bad padding
      {"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh!=", false},          // bad character
      {std::string(ServerKeyConfig::kPlaceholder) + thirtyTwo, false},  // placeholder first
  };
  for (const auto& c : cases) {
    ServerKeyConfig::SetVerificationKeyForTesting(c.key);
    EXPECT_EQ(ServerKeyConfig::IsConfigured(), c.configured) << c.key;
    EXPECT_EQ(ServerKeyConfig::VerificationKey(), c.key);
  }
}

TEST(ServerKeyConfig, StaticResetRestoresTheCompiledInKey) {
  ServerKeyConfig::SetVerificationKeyForTesting("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=");
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(ServerKeyConfig::VerificationKey(), ServerKeyConfig::kPlaceholder);
}

}  // namespace
