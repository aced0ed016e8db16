/*
 * Checks how the spawner fills board slots: showing the view already in a slot, cloning the unit
 * view prefab into a slot, and placing a clone at a placeholder. A fake site answers the spawner's
 * questions from plain fields and records what it was asked to clear. The fake views finish their
 * loads at once unless a test sets the static gate or failure flag, so most tasks are complete
 * without a frame step. After a failure or a destroyed view, the tests step the world and count
 * the clones that remain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/Board/BoardSlotInstances.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Board/UnitViewSpawner.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.Game/Board/Parts/PartsFakeViews.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game::Board {
namespace {

using BattlePrep::BattleSideKeys;
using Engine::Ref;
using Engine::Vector3;
using PartsTest::PartsSlotView;
using PartsTest::PartsUnitView;

const std::string kFirst(BoardTexts::kFirstSideKey);
const std::string kSecond(BoardTexts::kSecondSideKey);

// A battle setup's slots as the spawner sees them: three slot objects per side (the first
// side's slot 2 has a sorting group of order 40), one placeholder and one slot view, and an
// inactive unit view prefab with a sorting group.
class FakeSite final : public UnitViewSpawnSite {
 public:
  Ref<SlotUnitView> SlotViewAt(const std::string& side, std::int32_t slot) override {
    // Called for its check, not its result: a side that is neither of the two raises an error
    // here, which is how the "middle" case at the end of the file comes to fail.
    BoardSlotInstances::SlotKey(side, slot);
    return slotView;
  }
  Ref<Engine::Transform> PlaceholderAt(const std::string& side, std::int32_t slot) override {
    BoardSlotInstances::SlotKey(side, slot);
    return placeholder;
  }
  // Slots are numbered from 1 while the array starts at 0, so slot 3 is index 2. Numbers outside 1
  // to 3 give an empty reference, which the spawner has to treat as "no slot".
  Ref<Engine::Transform> SlotAt(bool secondSide, std::int32_t slot) override {
    lastSecondSide = secondSide;
    if (slot < 1 || slot > 3) return {};
    return slots[secondSide ? 1 : 0][slot - 1];
  }
  Ref<Engine::SortingGroup> SlotSortingGroup(const std::string& side, std::int32_t slot) override {
    // Goes through SlotAt, so it writes lastSecondSide as well. Any side other than the first
    // counts as the second; the name is not checked here.
    Ref<Engine::Transform> at = SlotAt(side != kFirst, slot);
    // Null when the slot has no sorting group, in which case the expected order comes from the
    // slot number instead.
    return at ? at->GetGameObject()->GetComponent<Engine::SortingGroup>() : nullptr;
  }
  Ref<Engine::GameObject> UnitViewPrefab() override { return prefab; }
  // Records the slot without removing anything, so clones from earlier cases of a loop stay under
  // their slots.
  void ClearSlotViews(const Ref<Engine::Transform>& slot) override { cleared = slot; }

  Ref<SlotUnitView> slotView;
  Ref<Engine::Transform> placeholder;
  // First index is the side (0 for the first, 1 for the second), second index is the slot number
  // minus one.
  Ref<Engine::Transform> slots[2][3];
  Ref<Engine::GameObject> prefab;
  Ref<Engine::Transform> cleared;
  bool lastSecondSide = false;
};

class UnitViewSpawnerTest : public testing::Test {
 protected:
  UnitViewSpawnerTest() {
    for (int side = 0; side < 2; ++side) {
      for (int slot = 0; slot < 3; ++slot) {
        site_.slots[side][slot] =
            world_.CreateObject("Slot " + std::to_string(side) + std::to_string(slot))
                ->GetTransform();
      }
    }
    // Indices [0][1] mean the first side's slot 2. The order 40 lies far from the orders that come
    // from slot numbers, so a test can see which source was used.
    site_.slots[0][1]->GetGameObject()->AddComponent<Engine::SortingGroup>()->SetSortingOrder(40);
    Ref<Engine::GameObject> placeholderParent = world_.CreateObject("Placeholders");
    Ref<Engine::GameObject> placeholder = world_.CreateObject("Placeholder");
    placeholder->GetTransform()->SetParent(placeholderParent->GetTransform(), false);
    // An offset and a mirrored scale, so that a view which copies the placeholder's placement can
    // be told from one left at its defaults.
    placeholder->GetTransform()->SetLocalPosition(Vector3(3, 1, 0));
    placeholder->GetTransform()->SetLocalScale(Vector3(-1, 1, 1));
    site_.placeholder = placeholder->GetTransform();
    slotView_ = world_.CreateWith<PartsSlotView>("Slot view");
    // Off at first, so a test can see that showing the slot view switches it on.
    slotView_->GetGameObject()->SetActive(false);
    site_.slotView = slotView_;

    Ref<Engine::GameObject> prefab = world_.CreateObject("View prefab");
    // The prefab stays inactive while spawned views are expected to be active, so switching them
    // on is the spawner's work.
    prefab->SetActive(false);
    prefab->AddComponent<PartsUnitView>();
    prefab->AddComponent<Engine::SortingGroup>();
    site_.prefab = prefab;
    prefab_ = prefab;

    // Statics survive from test to test, so they are reset here and again in the destructor. A
    // gate left behind would hold up the next test's loads.
    PartsUnitView::failLoads = false;
    PartsUnitView::gate = nullptr;
    spawner_ = world_.CreateWith<UnitViewSpawner>("Spawner");
    spawner_->SetSite(&site_);
  }

  // The views made from the prefab so far (live ones).
  std::vector<Ref<PartsUnitView>> Spawned() const {
    // Includes inactive views, because a clone may not be shown yet while it loads. The prefab
    // carries the same component and is left out, or the count would be one too high.
    std::vector<Ref<PartsUnitView>> found;
    for (const Ref<PartsUnitView>& view :
         Engine::Object::FindObjectsByType<PartsUnitView>(Engine::FindObjectsInactive::Include)) {
      if (view->GetGameObject() != prefab_) found.push_back(view);
    }
    return found;
  }

  ~UnitViewSpawnerTest() override {
    PartsUnitView::failLoads = false;
    PartsUnitView::gate = nullptr;
  }

  Orlith::Testing::TestWorld world_;
  FakeSite site_;
  Ref<PartsSlotView> slotView_;
  Ref<Engine::GameObject> prefab_;
  Ref<UnitViewSpawner> spawner_;
};

TEST_F(UnitViewSpawnerTest, SlotViewGetsItsUnitSideAndSlotAndIsLoadedWithTheProfile) {
  auto profile = std::make_shared<Managers::UnitProfile>();
  Engine::Task<Ref<SlotUnitView>> task = spawner_->ShowSlotViewAsync(kFirst, "u1", 2, profile);
  ASSERT_TRUE(task.IsCompleted());
  // The result is the site's own instance, not a clone.
  EXPECT_EQ(task.Result(), Ref<SlotUnitView>(slotView_));
  EXPECT_EQ(slotView_->unitId, "u1");
  EXPECT_EQ(slotView_->side, kFirst);
  EXPECT_EQ(slotView_->slot, 2);
  EXPECT_EQ(slotView_->loadedProfile, profile);
  EXPECT_TRUE(slotView_->GetGameObject()->ActiveSelf());
}

TEST_F(UnitViewSpawnerTest, SortingOrderComesFromTheSlotOrTheSlotNumberAndCompanionsDrawBehind) {
  // Without a group, slots 1, 2 and 3 give the orders 6, 2 and 11; a group on the slot overrides
  // that with its own order. A companion then gets one less, so it draws behind: 11 becomes 10 and
  // 40 becomes 39.
  const struct {
    const char* name;
    std::string side;
    std::int32_t slot;
    std::string kind;
    std::int32_t order;
  } cases[] = {
      {"slot 1, no group", kFirst, 1, "hero", 6},
      {"slot 2 with its own group", kFirst, 2, "hero", 40},
      {"slot 2, no group", kSecond, 2, "hero", 2},
      {"slot 3, no group", kSecond, 3, "hero", 11},
      {"slot 3, a companion", kSecond, 3, std::string(BattleSideKeys::ModelKindKey), 10},
      {"slot 2 with its group, a companion", kFirst, 2, std::string(BattleSideKeys::ModelKindKey),
       39},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UnitViewRequest request{"id-" + std::to_string(c.slot), c.kind, nullptr, nullptr, 0};
    // The 7 has no effect on sorting; it is there to show that the option reaches the view's load
    // unchanged.
    Engine::Task<Ref<UnitView>> task = spawner_->SpawnInSlotAsync(request, c.side, c.slot, 7);
    ASSERT_TRUE(task.IsCompleted());
    Ref<UnitView> view = task.Result();
    ASSERT_TRUE(view);
    Ref<Engine::SortingGroup> group = view->GetComponent<Engine::SortingGroup>();
    EXPECT_EQ(group->SortingOrder(), c.order);
    EXPECT_TRUE(group->SortAtRoot());
    EXPECT_EQ(group->SortingLayerName(), BoardTexts::kUnitSortingLayer);
    EXPECT_EQ(site_.lastSecondSide, c.side != kFirst);
    EXPECT_EQ(site_.cleared, site_.slots[c.side == kFirst ? 0 : 1][c.slot - 1]);
    // The slot that was cleared and the slot that received the view must be the same one.
    EXPECT_EQ(view->GetTransform()->Parent(), site_.cleared);
    EXPECT_EQ(view->GetGameObject()->Name(),
              std::string(BoardTexts::kSpawnViewNamePrefix) + request.unitId);
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
    // The recorded fields exist only on the fake type, so the base reference is cast back to it.
    auto* fake = dynamic_cast<PartsUnitView*>(view.Get());
    EXPECT_EQ(fake->side, c.side);
    EXPECT_EQ(fake->slot, c.slot);
    EXPECT_EQ(fake->loadedOption, 7);
  }
}

TEST_F(UnitViewSpawnerTest, PlaceholderSpawnsUnderAnActivePlaceholderAndBesideAnInactiveOne) {
  Engine::Task<Ref<UnitView>> under =
      spawner_->SpawnAtPlaceholderAsync(kSecond, "p1", 1, nullptr, nullptr, 3);
  ASSERT_TRUE(under.IsCompleted());
  // Under an active placeholder the clone has zero position and unit scale of its own, so it takes
  // its place and mirroring from the parent.
  EXPECT_EQ(under.Result()->GetTransform()->Parent(), site_.placeholder);
  EXPECT_EQ(under.Result()->GetTransform()->LocalPosition(), Vector3::Zero());
  EXPECT_EQ(under.Result()->GetTransform()->LocalScale(), Vector3::One());
  // The call names no kind, so the opponent kind is one the spawner fills in itself.
  EXPECT_EQ(dynamic_cast<PartsUnitView*>(under.Result().Get())->loadedKind,
            BattleSideKeys::OpponentSideKey);

  // A child of an inactive object would stay hidden. The clone therefore goes beside the
  // placeholder, under the same parent, and copies its local position (3, 1, 0) and scale (-1, 1,
  // 1) to stand in the same place.
  site_.placeholder->GetGameObject()->SetActive(false);
  Engine::Task<Ref<UnitView>> beside =
      spawner_->SpawnAtPlaceholderAsync(kSecond, "p2", 1, nullptr, nullptr, 3);
  ASSERT_TRUE(beside.IsCompleted());
  EXPECT_EQ(beside.Result()->GetTransform()->Parent(), site_.placeholder->Parent());
  EXPECT_EQ(beside.Result()->GetTransform()->LocalPosition(), Vector3(3, 1, 0));
  EXPECT_EQ(beside.Result()->GetTransform()->LocalScale(), Vector3(-1, 1, 1));
}

TEST_F(UnitViewSpawnerTest, AViewDestroyedDuringItsLoadEndsCancelledAndLeavesNoObject) {
  // The test keeps its own pointer to the gate so that it can complete it later, after the view is
  // gone.
  auto gate = std::make_shared<Engine::TaskCompletionSource<>>();
  PartsUnitView::gate = gate;
  Engine::Task<Ref<UnitView>> task =
      spawner_->SpawnInSlotAsync({"u9", "hero", nullptr, nullptr, 0}, kFirst, 3, 0);
  ASSERT_FALSE(task.IsCompleted());
  // The clone exists before its load has finished, which is what makes destroying it midway
  // possible.
  ASSERT_EQ(Spawned().size(), 1u);
  Engine::Object::Destroy(Spawned().front()->GetGameObject());
  // Lets the destruction take effect before the gate opens, so the spawner resumes with a view
  // that no longer exists.
  world_.Step();
  gate->SetResult();
  world_.Step();
  ASSERT_TRUE(task.IsCompleted());
  // Cancelled, not faulted: losing the view during its load is no error.
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_TRUE(Spawned().empty());
}

TEST_F(UnitViewSpawnerTest, FailuresLeaveNoViewBehind) {
  // A load that fails.
  PartsUnitView::failLoads = true;
  Engine::Task<Ref<UnitView>> failed =
      spawner_->SpawnInSlotAsync({"u1", "hero", nullptr, nullptr, 0}, kFirst, 1, 0);
  ASSERT_TRUE(failed.IsCompleted());
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.Result(), Engine::InvalidOperationError);
  // A frame has to pass before counting, so that a clone destroyed after the failed load is really
  // gone.
  world_.Step();
  EXPECT_TRUE(Spawned().empty());

  // No slot: an error naming side and slot; nothing spawned, nothing cleared.
  PartsUnitView::failLoads = false;
  // Indices [1][2] are the second side's slot 3, the one asked for below.
  site_.slots[1][2] = nullptr;
  // Emptied first, so that finding it still empty afterwards proves that no slot was cleared for
  // the failed spawn.
  site_.cleared = nullptr;
  Engine::Task<Ref<UnitView>> noSlot =
      spawner_->SpawnInSlotAsync({"u2", "hero", nullptr, nullptr, 0}, kSecond, 3, 0);
  ASSERT_TRUE(noSlot.IsFaulted());
  try {
    noSlot.Result();
    ADD_FAILURE();
  } catch (const Engine::InvalidOperationError& error) {
    // The message has to contain the side key, a space and the slot number, so the missing slot
    // can be found from the error text.
    EXPECT_NE(std::string(error.what()).find(kSecond + " 3"), std::string::npos);
  }
  EXPECT_FALSE(site_.cleared);

  // No prefab.
  site_.prefab = nullptr;
  EXPECT_TRUE(
      spawner_->SpawnInSlotAsync({"u3", "hero", nullptr, nullptr, 0}, kFirst, 1, 0).IsFaulted());
  // A side that is neither side: the setup's argument error.
  EXPECT_TRUE(spawner_->ShowSlotViewAsync("middle", "u4", 1, nullptr).IsFaulted());
  world_.Step();
  EXPECT_TRUE(Spawned().empty());
}

}  // namespace
}  // namespace Tarv::Game::Board
