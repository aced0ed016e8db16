// The shared player-state store of the endpoints and the store traits of DataModel.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/DataModel.h"
#include "Tarv.Http/Endpoints/SessionStateStore.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Http {
namespace {

using Traits = Core::VersionedStoreTraits<Dto::DataModel>;

TEST(SessionStateStoreTest, AStoreIsThereUntilRemovedAndTheResetBringsAFreshOne) {
  const auto first = SessionStateStore::Require();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SessionStateStore::Current(), first);

  SessionStateStore::Install(nullptr);
  EXPECT_EQ(SessionStateStore::Current(), nullptr);
  EXPECT_THROW((void)SessionStateStore::Require(), Engine::NullReferenceError);

  Engine::StaticReset::ResetAll();
  const auto fresh = SessionStateStore::Require();
  EXPECT_NE(fresh, first);
  EXPECT_EQ(fresh->Owner(), 0);
  EXPECT_FALSE(fresh->IsValid());
}

TEST(SessionStateStoreTest, TheCloneCopiesBothArraysAndMakesAbsentOnesEmpty) {
  Dto::DataModel state;
  state.Id = "k";
  state.ListA = std::vector<std::optional<std::string>>{"a"};
  const auto clone = Traits::CloneState(state);
  ASSERT_TRUE(clone->ListB.has_value());
  EXPECT_TRUE(clone->ListB->empty());
  clone->ListA->push_back("b");
  EXPECT_EQ(state.ListA->size(), 1u);
  EXPECT_FALSE(state.ListB.has_value());
}

}  // namespace
}  // namespace Tarv::Http
