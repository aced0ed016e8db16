// The session values' reset: the store's tokens go stale (owner and version advance once per
// reset), the session's values go back to their start, and the sign-in survives it.

#include <gtest/gtest.h>

#include "Tarv.Managers/SessionValues.h"
#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Managers {
namespace {

TEST(SessionValuesTest, BeforeAnySignInTheStoreExistsEmptyAndInvalid) {
  Orlith::Testing::TestWorld world;
  SessionValues::StateStore& store = SessionValues::Store();
  EXPECT_FALSE(store.IsValid());
  EXPECT_EQ(store.GetValueClone(), nullptr);
}

TEST(SessionValuesTest, TwoResetsStaleEveryEarlierTokenAndKeepTheSignIn) {
  Orlith::Testing::TestWorld world;
  SessionValues::SetSignedIn(true);
  SessionValues::SetLoginName("pat");
  SessionValues::SetPlayerId("77");
  SessionValues::SetProfileValue(12);
  SessionValues::SetSelectionNumber(3);
  SessionValues::SetSelectionKey("stage_3");
  SessionValues::SetAlternateMode(true);
  SessionValues::SetGuidedBattle(true);
  SessionValues::SetGuidedFinish(true);
  SessionValues::SetKeepUnitsAlive(true);

  SessionValues::StateStore& store = SessionValues::Store();
  const Core::StoreToken before = store.GetToken();
  SessionValues::Reset();
  SessionValues::Reset();
  EXPECT_EQ(store.Owner(), before.Owner + 2);
  EXPECT_EQ(store.Version(), before.Version + 2);
  EXPECT_THROW(store.EnsureOwner(before), Engine::OperationCanceledError);
  EXPECT_FALSE(store.TryCommit(before, SessionValues::StateStore::RecordPtr()));
  EXPECT_EQ(store.Owner(), before.Owner + 2) << "a stale commit changes nothing";

  EXPECT_TRUE(SessionValues::SignedIn());
  EXPECT_EQ(SessionValues::LoginName(), "pat");
  EXPECT_EQ(SessionValues::PlayerId(), "");
  EXPECT_EQ(SessionValues::ProfileValue(), 0);
  EXPECT_EQ(SessionValues::SelectionNumber(), 0);
  EXPECT_EQ(SessionValues::SelectionKey(), "");
  EXPECT_FALSE(SessionValues::AlternateMode());
  EXPECT_FALSE(SessionValues::GuidedBattle());
  EXPECT_FALSE(SessionValues::GuidedFinish());
  EXPECT_TRUE(SessionValues::KeepUnitsAlive()) << "the battle switches are not session values";
}

}  // namespace
}  // namespace Tarv::Managers
