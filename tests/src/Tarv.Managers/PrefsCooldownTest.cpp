#include "Tarv.Managers/PrefsCooldown.h"

#include <gtest/gtest.h>

#include "Tarv.Managers/ManagerTexts.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/PlayerPrefs.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Managers {
namespace {

class PrefsCooldownTest : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Clock::SetSource([this] { return now_; });
    cooldown_ = PrefsCooldown::Instance();
  }
  void Advance(double days) { now_ = now_.AddDays(days); }

  Orlith::Testing::TestWorld world_;
  Engine::DateTime now_{2024, 6, 1, 12, 0, 0, Engine::DateTimeKind::Utc};
  Engine::Ref<PrefsCooldown> cooldown_;
};

TEST_F(PrefsCooldownTest, ElapsedWithoutAMomentAndWithOneThatDoesNotReadBack) {
  EXPECT_EQ(cooldown_->ThresholdDays, 15);
  EXPECT_TRUE(cooldown_->IsElapsed());
  Engine::PlayerPrefs::SetString(ManagerTexts::kCooldownPrefsKey, "06/01/2024 12:00:00");
  EXPECT_TRUE(cooldown_->IsElapsed());
}

TEST_F(PrefsCooldownTest, ElapsedFromFifteenDaysAfterTheMarkedMoment) {
  cooldown_->MarkNow();
  EXPECT_FALSE(cooldown_->IsElapsed());
  Advance(14.0 + 23.0 / 24.0);
  EXPECT_FALSE(cooldown_->IsElapsed());
  Advance(1.0 / 24.0);
  EXPECT_TRUE(cooldown_->IsElapsed());
}

TEST_F(PrefsCooldownTest, AMomentInTheFutureIsNotElapsedUntilFifteenDaysAfterIt) {
  Advance(10.0);
  cooldown_->MarkNow();
  Advance(-10.0);  // the clock was set back
  EXPECT_FALSE(cooldown_->IsElapsed());
  Advance(24.0);
  EXPECT_FALSE(cooldown_->IsElapsed());
  Advance(1.0);
  EXPECT_TRUE(cooldown_->IsElapsed());
}

}  // namespace
}  // namespace Tarv::Managers
