/*
 * Checks how a content scope loads, shares, keeps and releases the assets behind reactions, and
 * how a key such as "fun:smile" is resolved through the catalogue and its group. The test loader
 * stands in for real loading: keys listed in its ready map finish at once, and others wait until
 * the test finishes or fails them. Tests compare the loader's counts of loads and releases with
 * what the scope says it keeps. Order matters in the dispose tests, where a load may end before or
 * after the scope does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Board/ReactionContentScope.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Game/Board/Parts/ReactionContentTestLoader.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game::Board {
namespace {

using Engine::Ref;
using PartsTest::TestContentLoader;

const std::string kPrefab(BoardTexts::kReactionPrefabKey);
const std::string kCatalogue(BoardTexts::kReactionCatalogueKey);
// Group assets are named by content guids.
const std::string kGroupKey = "00112233445566778899aabbccddeeff";

class ReactionContentScopeTest : public testing::Test {
 protected:
  ReactionContentScopeTest() {
    prefab_ = world_.CreateObject("Reaction prefab");
    // Loader() calls shared_from_this(), so the loader must already be owned by a shared_ptr. It
    // is, because the member initialisers run before this body.
    scope_ = std::make_shared<ReactionContentScope>(loader_->Loader());
  }

  // A catalogue naming the group "fun" at kGroupKey and the group's definition with
  // the entries fun:smile (kind 2), fun:blank (no sprite) and fun:odd (kind 9).
  void AddContent(const std::string& groupId = "fun") {
    // Call it before the first load that needs the content, since the ready map is looked at when
    // a load starts. The groupId parameter changes only the definition's own id; the catalogue
    // keeps calling the group "fun", which lets a test make the two disagree.
    catalogue_ = std::make_shared<ReactionCatalogue>();
    catalogue_->groups.push_back({"fun", Engine::AssetReference(kGroupKey)});
    // A group that is listed but has no asset. Resolving "bad:smile" must then give nothing rather
    // than fail.
    catalogue_->groups.push_back({"bad", std::nullopt});
    group_ = std::make_shared<FlipbookDefinition>();
    group_->id = groupId;
    group_->entries.push_back({"fun:smile", nullptr, 2, Ref<Engine::Sprite>(sprite_)});
    group_->entries.push_back({"fun:blank", nullptr, 0, nullptr});
    // Has a sprite like fun:smile, so its kind of 9 is the one thing that can make it unshowable.
    group_->entries.push_back({"fun:odd", nullptr, 9, Ref<Engine::Sprite>(sprite_)});
    loader_->ready[kCatalogue] = Ref<Engine::Object>(catalogue_.get());
    loader_->ready[kGroupKey] = Ref<Engine::Object>(group_.get());
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<TestContentLoader> loader_ = std::make_shared<TestContentLoader>();
  std::shared_ptr<ReactionContentScope> scope_;
  Ref<Engine::GameObject> prefab_;
  std::shared_ptr<Engine::Texture2D> texture_ = Engine::Texture2D::Create(8, 8, "art");
  // Members are initialised in the order they are declared, so texture_ has to stay above this
  // line.
  std::shared_ptr<Engine::Sprite> sprite_ =
      Engine::Sprite::Create(texture_, Engine::Rect(0, 0, 8, 8), Engine::Vector2(0.5f, 0.5f), 8);
  std::shared_ptr<ReactionCatalogue> catalogue_;
  std::shared_ptr<FlipbookDefinition> group_;
};

TEST_F(ReactionContentScopeTest, OneLoadIsSharedAndAFailedOneIsStartedAgain) {
  Engine::Task<Ref<Engine::GameObject>> first = scope_->GetPrefabAsync();
  Engine::Task<Ref<Engine::GameObject>> second = scope_->GetPrefabAsync();
  // Two requests but one load: the second call joined the load still in progress.
  EXPECT_EQ(loader_->loads[kPrefab], 1);
  EXPECT_FALSE(first.IsCompleted());
  ASSERT_TRUE(loader_->Fail(kPrefab));
  ASSERT_TRUE(first.IsFaulted());
  // Both callers share the one load, so its failure reaches both of their tasks.
  EXPECT_TRUE(second.IsFaulted());
  EXPECT_THROW(first.Result(), Engine::InvalidOperationError);

  Engine::Task<Ref<Engine::GameObject>> retry = scope_->GetPrefabAsync();
  // The failed load was not remembered, so asking again started a second one. Had the failure been
  // cached, the count would stay at 1 and the retry would be faulted.
  EXPECT_EQ(loader_->loads[kPrefab], 2);
  ASSERT_TRUE(loader_->Finish(kPrefab, prefab_));
  ASSERT_TRUE(retry.IsCompleted());
  EXPECT_EQ(retry.Result(), prefab_);
  // Done: the finished load is reused.
  EXPECT_EQ(scope_->GetPrefabAsync().Result(), prefab_);
  EXPECT_EQ(loader_->loads[kPrefab], 2);
  // Two loads ran, but the failed one left nothing to keep.
  EXPECT_EQ(scope_->KeptCount(), 1u);
}

TEST_F(ReactionContentScopeTest, NothingOrTheWrongTypeIsAFailureAndIsReleasedAtOnce) {
  Engine::Task<Ref<Engine::GameObject>> nothing = scope_->GetPrefabAsync();
  ASSERT_TRUE(loader_->Finish(kPrefab, nullptr));
  ASSERT_TRUE(nothing.IsFaulted());
  try {
    nothing.Result();
    // Reached only if Result() did not throw; without it the test would pass with no error raised.
    ADD_FAILURE();
  } catch (const Engine::InvalidOperationError& error) {
    EXPECT_NE(std::string(error.what()).find(kPrefab), std::string::npos);
  }
  // Even an empty result comes with a release callback from the loader, and the scope must call it
  // although it keeps nothing.
  EXPECT_EQ(loader_->releases[kPrefab], 1);

  Engine::Task<Ref<ReactionCatalogue>> wrong = scope_->GetCatalogueAsync();
  ASSERT_TRUE(loader_->Finish(kCatalogue, prefab_));  // a GameObject, not a catalogue
  EXPECT_TRUE(wrong.IsFaulted());
  EXPECT_EQ(loader_->releases[kCatalogue], 1);
  EXPECT_EQ(scope_->KeptCount(), 0u);
}

TEST_F(ReactionContentScopeTest, DisposeReleasesOnceLastFirstAndALateLoadIsReleasedNotKept) {
  AddContent();
  ASSERT_TRUE(scope_->GetCatalogueAsync().IsCompleted());
  ASSERT_TRUE(scope_->GetGroupAsync(&catalogue_->groups[0]).IsCompleted());
  Engine::Task<Ref<Engine::GameObject>> late = scope_->GetPrefabAsync();
  // The catalogue and the group are kept; the prefab is still loading and does not count yet.
  EXPECT_EQ(scope_->KeptCount(), 2u);

  scope_->Dispose();
  // The second call must do nothing, or the keys would appear twice in the order checked below.
  scope_->Dispose();
  // The catalogue was loaded first and the group second, so the group is released first.
  EXPECT_EQ(loader_->releaseOrder, (std::vector<std::string>{kGroupKey, kCatalogue}));

  // The load that finishes after Dispose is cancelled and released there and then.
  ASSERT_TRUE(loader_->Finish(kPrefab, prefab_));
  ASSERT_TRUE(late.IsCompleted());
  EXPECT_TRUE(late.IsCanceled());
  EXPECT_EQ(loader_->releases[kPrefab], 1);
  EXPECT_EQ(scope_->KeptCount(), 0u);
  // Two kept assets plus the late prefab make three releases in total.
  EXPECT_EQ(loader_->releaseOrder.size(), 3u);

  // These two getters throw straight away, while LoadAsync below reports the same state through a
  // faulted task. Callers have to handle both ways.
  EXPECT_THROW((void)scope_->GetPrefabAsync(), Engine::InvalidOperationError);
  EXPECT_THROW((void)scope_->GetCatalogueAsync(), Engine::InvalidOperationError);
  EXPECT_TRUE(scope_->LoadAsync<Engine::GameObject>("x").IsFaulted());
  // No load reached the loader. Reading with [] adds a zero entry to the map, so an emptiness
  // check has to come before a lookup like this.
  EXPECT_EQ(loader_->loads["x"], 0);
}

TEST_F(ReactionContentScopeTest, ABadGroupReferenceIsAnArgumentErrorAndCachesNothing) {
  ReactionGroupReference noAsset{"bad", std::nullopt};
  ReactionGroupReference invalid{"empty", Engine::AssetReference("")};
  EXPECT_THROW((void)scope_->GetGroupAsync(nullptr), Engine::ArgumentError);
  EXPECT_THROW((void)scope_->GetGroupAsync(&noAsset), Engine::ArgumentError);
  EXPECT_THROW((void)scope_->GetGroupAsync(&invalid), Engine::ArgumentError);
  // The bad references are refused before the loader is asked for anything.
  EXPECT_TRUE(loader_->loads.empty());

  AddContent();
  // A separate object, not the catalogue's own entry, so a reference need not come from the
  // catalogue to be loaded.
  ReactionGroupReference good{"fun", Engine::AssetReference(kGroupKey)};
  EXPECT_TRUE(scope_->GetGroupAsync(&good).IsCompleted());
  EXPECT_TRUE(scope_->GetGroupAsync(&good).IsCompleted());
  EXPECT_EQ(loader_->loads[kGroupKey], 1);
}

TEST_F(ReactionContentScopeTest, ResolvingFindsOnlyAShowableEntryOfTheRightGroup) {
  AddContent();
  // Each miss has its own cause: no sprite, a kind that cannot be shown, an entry that is absent,
  // a group without an asset, a group not in the catalogue, no colon, and nothing before the
  // colon. None of them is an error; the task ends normally with an empty result.
  const struct {
    const char* key;
    bool found;
  } cases[] = {{"fun:smile", true}, {"fun:blank", false}, {"fun:odd", false},
               {"fun:none", false}, {"bad:smile", false}, {"other:smile", false},
               {"no colon", false}, {":smile", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    auto task = ReactionContentScope::ResolveReactionAsync(scope_, c.key);
    ASSERT_TRUE(task.IsCompleted());
    std::optional<FlipbookEntry> entry = task.Result();
    EXPECT_EQ(entry.has_value(), c.found);
    if (entry) {
      EXPECT_EQ(entry->id, c.key);
      EXPECT_EQ(entry->kind, 2);
    }
  }
}

TEST_F(ReactionContentScopeTest, AGroupOfAnotherIdResolvesToNothing) {
  // The definition still holds an entry called "fun:smile", so only the differing group id can
  // cause the empty result.
  AddContent("not-fun");
  auto task = ReactionContentScope::ResolveReactionAsync(scope_, "fun:smile");
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.Result().has_value());
}

TEST_F(ReactionContentScopeTest, DisposedBeforeResolvingFailsAndDuringItIsCancelled) {
  scope_->Dispose();
  auto before = ReactionContentScope::ResolveReactionAsync(scope_, "fun:smile");
  ASSERT_TRUE(before.IsFaulted());
  // A scope that was disposed before the call is a fault, not a cancellation; the second half
  // shows the opposite case.
  EXPECT_FALSE(before.IsCanceled());

  // A fresh scope on the same loader. AddContent was not called, so the catalogue load stays
  // pending and leaves room to dispose in the middle.
  auto other = std::make_shared<ReactionContentScope>(loader_->Loader());
  auto during = ReactionContentScope::ResolveReactionAsync(other, "fun:smile");
  EXPECT_FALSE(during.IsCompleted());
  other->Dispose();
  auto catalogue = std::make_shared<ReactionCatalogue>();
  // Finishes with an asset of the right type, so the cancellation comes from the disposal and not
  // from a failed type check.
  ASSERT_TRUE(loader_->Finish(kCatalogue, Ref<Engine::Object>(catalogue.get())));
  ASSERT_TRUE(during.IsCompleted());
  EXPECT_TRUE(during.IsCanceled());
  EXPECT_EQ(loader_->releases[kCatalogue], 1);
}

}  // namespace
}  // namespace Tarv::Game::Board
