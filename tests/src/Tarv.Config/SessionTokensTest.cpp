#include <gtest/gtest.h>

#include "Tarv.Config/ConfigTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Config {
namespace {

TEST(SessionTokensTest, StartsWithoutTokensAndWithTheDefaultKeyNames) {
  EXPECT_FALSE(SessionTokens::Token().has_value());
  EXPECT_FALSE(SessionTokens::SignInToken().has_value());
  EXPECT_EQ(SessionTokens::PrefsKeyA(), std::string(ConfigTexts::kPrefsKeyA));
  EXPECT_EQ(SessionTokens::PrefsKeyB(), std::string(ConfigTexts::kPrefsKeyB));
  EXPECT_NE(*SessionTokens::PrefsKeyA(), *SessionTokens::PrefsKeyB());
}

TEST(SessionTokensTest, ValuesSetStayUntilTheStaticReset) {
  SessionTokens::SetToken("tok-1");
  SessionTokens::SetSignInToken("tok-1");
  SessionTokens::SetPrefsKeyB(std::nullopt);
  EXPECT_EQ(SessionTokens::Token(), "tok-1");
  EXPECT_EQ(SessionTokens::SignInToken(), "tok-1");
  EXPECT_FALSE(SessionTokens::PrefsKeyB().has_value());

  SessionTokens::SetSignInToken(std::nullopt);  // the sign-out flow
  EXPECT_FALSE(SessionTokens::SignInToken().has_value());
  EXPECT_EQ(SessionTokens::Token(), "tok-1");

  Engine::StaticReset::ResetAll();
  EXPECT_FALSE(SessionTokens::Token().has_value());
  EXPECT_EQ(SessionTokens::PrefsKeyB(), std::string(ConfigTexts::kPrefsKeyB));
}

}  // namespace
}  // namespace Tarv::Config
