#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Core/CoreRecordTexts.h"
#include "Tarv.Core/VersionedStore.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"

namespace Tarv::Core {

// A stand-in for the player-state record: id text, an object member and two lists.
struct TestModel {
  std::optional<std::string> Id;
  std::shared_ptr<int> Data;
  std::vector<int> ListA;
  std::vector<int> ListB;
};

template <>
struct VersionedStoreTraits<TestModel> {
  using Field = std::shared_ptr<int>;
  using ListElement = int;
  static std::shared_ptr<TestModel> CloneState(const TestModel& model) {
    return std::make_shared<TestModel>(model);
  }
  static const std::optional<std::string>& Key(const TestModel& model) { return model.Id; }
  static void SetField(TestModel& model, Field data) { model.Data = std::move(data); }
  static void SetList(TestModel& model, std::vector<int> list) { model.ListA = std::move(list); }
};

namespace {

using Store = VersionedStore<TestModel>;
using ModelPtr = std::shared_ptr<TestModel>;

ModelPtr Model(std::string id, int data = 0) {
  auto model = std::make_shared<TestModel>();
  model->Id = std::move(id);
  model->Data = std::make_shared<int>(data);
  model->ListA = {1, 2};
  return model;
}

// A loader whose answers the test hands out one at a time.
class ScriptedLoader {
 public:
  Store::Loader Get() {
    return [this]() -> Engine::Task<ModelPtr> {
      ++calls;
      pending.emplace_back();
      return pending.back().GetTask();
    };
  }
  void Answer(std::size_t index, ModelPtr value) {
    pending.at(index).SetResult(std::move(value));
    Engine::Dispatcher::RunPending();
  }
  void Fail(std::size_t index, std::exception_ptr error) {
    pending.at(index).SetException(std::move(error));
    Engine::Dispatcher::RunPending();
  }

  int calls = 0;
  std::vector<Engine::TaskCompletionSource<ModelPtr>> pending;
};

class VersionedStoreTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Dispatcher::SetMainThread(); }

  Store store;
  ScriptedLoader loader;
};

TEST_F(VersionedStoreTest, AStartsEmptyInvalidStoreAndACurrentCommitStoresAClone) {
  EXPECT_EQ(store.GetToken(), (StoreToken{0, 0}));
  EXPECT_FALSE(store.IsValid());
  EXPECT_EQ(store.GetValueClone(), nullptr);

  auto model = Model("a", 5);
  EXPECT_TRUE(store.TryCommit(store.GetToken(), model));
  EXPECT_TRUE(store.IsValid());
  EXPECT_EQ(store.Version(), 1);
  model->Id = "changed after the commit";
  model->ListA.push_back(3);
  auto first = store.GetValueClone();
  auto second = store.GetValueClone();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Id, "a");
  EXPECT_EQ(first->ListA, (std::vector<int>{1, 2}));
  first->ListA.clear();
  EXPECT_EQ(store.GetValueClone()->ListA, (std::vector<int>{1, 2}));

  EXPECT_TRUE(store.TryCommit(store.GetToken(), nullptr));  // none is a valid answer too
  EXPECT_TRUE(store.IsValid());
  EXPECT_EQ(store.GetValueClone(), nullptr);
}

TEST_F(VersionedStoreTest, ALateCommitWithAStaleTokenLosesAndEmptiesTheStore) {
  const StoreToken slow = store.GetToken();
  const StoreToken fast = store.GetToken();
  EXPECT_TRUE(store.TryCommit(fast, Model("new")));
  EXPECT_FALSE(store.TryCommit(slow, Model("old")));
  EXPECT_EQ(store.GetValueClone(), nullptr);
  EXPECT_FALSE(store.IsValid());
  EXPECT_EQ(store.Version(), 2);
}

TEST_F(VersionedStoreTest, TokensOfAnEarlierOwnerChangeNothingAndFailEnsureOwner) {
  const StoreToken old = store.GetToken();
  store.Invalidate();
  ASSERT_TRUE(store.TryCommit(store.GetToken(), Model("a")));
  const StoreToken before = store.GetToken();

  EXPECT_FALSE(store.TryCommit(old, Model("b")));
  EXPECT_FALSE(store.CheckToken(old));
  store.TryCommitIfKey(old, "a");
  store.SetFieldIfKey(old, "a", std::make_shared<int>(9));
  store.SetListIfKey(old, "a", std::nullopt);
  EXPECT_EQ(store.GetToken(), before);
  EXPECT_TRUE(store.IsValid());
  EXPECT_EQ(*store.GetValueClone()->Data, 0);
  EXPECT_EQ(store.GetValueClone()->ListA, (std::vector<int>{1, 2}));

  try {
    store.EnsureOwner(old);
    FAIL() << "EnsureOwner accepted a token of an earlier owner";
  } catch (const Engine::OperationCanceledError& error) {
    EXPECT_EQ(error.what(), std::string(CoreRecordTexts::kStaleOwner));
  }
  EXPECT_NO_THROW(store.EnsureOwner(StoreToken{store.Owner(), 0}));  // owner only
}

TEST_F(VersionedStoreTest, CheckTokenOfAStaleVersionDropsTheValue) {
  ASSERT_TRUE(store.TryCommit(store.GetToken(), Model("a")));
  const StoreToken current = store.GetToken();
  EXPECT_TRUE(store.CheckToken(current));
  EXPECT_EQ(store.GetToken(), current);
  EXPECT_FALSE(store.CheckToken({current.Owner, current.Version - 1}));
  EXPECT_FALSE(store.IsValid());
  EXPECT_EQ(store.GetValueClone(), nullptr);
  EXPECT_EQ(store.Version(), current.Version + 1);
}

TEST_F(VersionedStoreTest, PatchesActInPlaceOnAMatchingKeyAndAlwaysAdvanceTheVersion) {
  ASSERT_TRUE(store.TryCommit(store.GetToken(), Model("a")));
  const StoreToken older = store.GetToken();

  store.SetFieldIfKey(store.GetToken(), "b", std::make_shared<int>(7));  // other key
  EXPECT_EQ(*store.GetValueClone()->Data, 0);
  EXPECT_EQ(store.Version(), older.Version + 1);
  EXPECT_TRUE(store.IsValid());
  EXPECT_FALSE(store.TryCommit(older, Model("late")));  // the patch made it stale
  EXPECT_EQ(store.GetValueClone(), nullptr);

  ASSERT_TRUE(store.TryCommit(store.GetToken(), Model("a")));
  auto data = std::make_shared<int>(7);
  store.SetFieldIfKey(store.GetToken(), "a", data);
  EXPECT_EQ(store.GetValueClone()->Data, data);
  store.SetListIfKey(store.GetToken(), "a", std::vector<int>{4, 5, 6});
  EXPECT_EQ(store.GetValueClone()->ListA, (std::vector<int>{4, 5, 6}));
  store.SetListIfKey(store.GetToken(), "a", std::nullopt);
  EXPECT_EQ(store.GetValueClone()->ListA, std::vector<int>{});
  store.SetFieldIfKey(store.GetToken(), "A", nullptr);  // keys compare exactly
  EXPECT_EQ(store.GetValueClone()->Data, data);

  // A stale patch drops the value.
  store.SetFieldIfKey({store.Owner(), store.Version() - 1}, "a", nullptr);
  EXPECT_FALSE(store.IsValid());
  EXPECT_EQ(store.GetValueClone(), nullptr);
}

TEST_F(VersionedStoreTest, TryCommitIfKeyRecordsThatTheRecordIsGone) {
  ASSERT_TRUE(store.TryCommit(store.GetToken(), Model("a")));
  store.TryCommitIfKey(store.GetToken(), "b");  // another record: only the version moves
  ASSERT_NE(store.GetValueClone(), nullptr);
  store.TryCommitIfKey(store.GetToken(), "a");
  EXPECT_TRUE(store.IsValid());
  EXPECT_EQ(store.GetValueClone(), nullptr);

  auto task = store.GetAsync(loader.Get());
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), nullptr);
  EXPECT_EQ(loader.calls, 0);

  Store empty;  // a missing value has the key none
  empty.TryCommitIfKey(empty.GetToken(), std::nullopt);
  EXPECT_TRUE(empty.IsValid());
  Store other;
  other.TryCommitIfKey(other.GetToken(), "a");
  EXPECT_FALSE(other.IsValid());
}

TEST_F(VersionedStoreTest, ConcurrentGetsShareOneLoadAndGetDistinctClones) {
  auto first = store.GetAsync(loader.Get());
  auto second = store.GetAsync(loader.Get());
  EXPECT_EQ(loader.calls, 1);
  EXPECT_FALSE(first.IsCompleted());
  loader.Answer(0, Model("a", 3));
  ASSERT_TRUE(first.IsCompleted());
  ASSERT_TRUE(second.IsCompleted());
  ModelPtr a = first.Result();
  ModelPtr b = second.Result();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->Id, "a");
  EXPECT_EQ(b->Id, "a");
  EXPECT_TRUE(store.IsValid());

  auto third = store.GetAsync(loader.Get());  // valid now: no backend call
  ASSERT_TRUE(third.IsCompleted());
  EXPECT_EQ(third.Result()->Id, "a");
  EXPECT_EQ(loader.calls, 1);
}

TEST_F(VersionedStoreTest, ALoadThatWentStaleStoresNothingAndTheWaiterLoadsAgain) {
  auto waiting = store.GetAsync(loader.Get());
  store.SetFieldIfKey(store.GetToken(), "x", nullptr);  // advances the version
  loader.Answer(0, Model("old"));
  EXPECT_FALSE(waiting.IsCompleted());
  EXPECT_EQ(loader.calls, 2);
  EXPECT_FALSE(store.IsValid());
  loader.Answer(1, Model("new"));
  ASSERT_TRUE(waiting.IsCompleted());
  EXPECT_EQ(waiting.Result()->Id, "new");
}

TEST_F(VersionedStoreTest, InvalidateWhileWaitingFailsTheWaiterEvenWhenTheLoadSucceeds) {
  auto waiting = store.GetAsync(loader.Get());
  store.Invalidate();
  loader.Answer(0, Model("a"));
  ASSERT_TRUE(waiting.IsCompleted());
  EXPECT_THROW(waiting.Result(), Engine::OperationCanceledError);
  EXPECT_FALSE(store.IsValid());
  EXPECT_EQ(store.GetValueClone(), nullptr);

  auto next = store.GetAsync(loader.Get());  // the new owner loads afresh
  EXPECT_EQ(loader.calls, 2);
  loader.Answer(1, Model("b"));
  EXPECT_EQ(next.Result()->Id, "b");
}

TEST_F(VersionedStoreTest, ALoaderFailureReachesEveryWaiterAndLeavesTheStoreAsItWas) {
  auto first = store.GetAsync(loader.Get());
  auto second = store.GetAsync(loader.Get());
  const StoreToken before = store.GetToken();
  loader.Fail(0, std::make_exception_ptr(std::runtime_error("backend down")));
  ASSERT_TRUE(first.IsCompleted());
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_THROW(first.Result(), std::runtime_error);
  EXPECT_THROW(second.Result(), std::runtime_error);
  EXPECT_EQ(store.GetToken(), before);

  auto retry = store.GetAsync(loader.Get());
  EXPECT_EQ(loader.calls, 2);
  loader.Answer(1, Model("a"));
  EXPECT_EQ(retry.Result()->Id, "a");
}

TEST_F(VersionedStoreTest, AStaleLoadAsyncDropsItsAnswerWithoutClearingTheStore) {
  ASSERT_TRUE(store.TryCommit(store.GetToken(), Model("kept")));
  const StoreToken old{store.Owner(), store.Version() - 1};
  auto load = store.LoadAsync(loader.Get(), old);
  loader.Answer(0, Model("dropped"));
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_NO_THROW(load.Result());
  EXPECT_TRUE(store.IsValid());
  EXPECT_EQ(store.GetValueClone()->Id, "kept");

  auto current = store.LoadAsync(loader.Get(), store.GetToken());
  loader.Answer(1, Model("loaded"));
  EXPECT_EQ(store.GetValueClone()->Id, "loaded");
}

TEST_F(VersionedStoreTest, ALoadInFlightEndsSafelyAfterTheStoreIsGone) {
  auto owned = std::make_unique<Store>();
  auto waiting = owned->GetAsync(loader.Get());
  owned.reset();
  loader.Answer(0, Model("a"));
  ASSERT_TRUE(waiting.IsCompleted());
  EXPECT_EQ(waiting.Result()->Id, "a");
}

}  // namespace
}  // namespace Tarv::Core
