/*
 * Checks RewardPreviewSlot with loads that the tests finish by hand. The fixture sends both of the
 * slot's loaders to one ControllableLoader, so a test calls Show, looks at the placeholder,
 * answers the oldest queued load and looks again. Between those steps a test can replace, disable
 * or destroy the slot and see what a late answer does. Results are read from the slot's cells, its
 * lease and the world's log, which is cleared wherever a count must start from zero.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/SharedIcons.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Maps/MapTexts.h"
#include "Tarv.UI/Maps/RewardPreviewSlot.h"
#include "engine/content/ScriptableObject.h"
#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using namespace Tarv::UI;
using Definition = RewardPreviewSlot::Definition;
namespace KeyTexts = Tarv::Config::KeyTexts;

// Loads that the test completes: every call is queued until the test answers it, unless a
// mode answers at once.
struct ControllableLoader {
  // FailOnce goes by the total number of calls, so it fails the first load only if it is set
  // before any load was made.
  enum class Mode { Deferred, FailOnce, FailAlways };
  Mode mode = Mode::Deferred;
  int calls = 0;
  std::deque<Engine::TaskCompletionSource<Definition>> pending;

  // A failing load is returned already faulted and never enters the queue, so there is nothing to
  // answer for it. A deferred one is queued as a copy of the source that shares its task:
  // completing the copy ends the task the slot holds.
  Engine::Task<Definition> Load() {
    ++calls;
    Engine::TaskCompletionSource<Definition> source;
    if (mode == Mode::FailAlways || (mode == Mode::FailOnce && calls == 1)) {
      source.TrySetException(std::make_exception_ptr(Engine::InvalidOperationError("no content")));
    } else {
      pending.push_back(source);
    }
    return source.GetTask();
  }
  // Finishes the oldest waiting load, so the queue must not be empty. The entry is removed before
  // the result is set, which keeps the queue correct if the slot starts another load in response.
  void Answer(Definition value) {
    Engine::TaskCompletionSource<Definition> source = pending.front();
    pending.pop_front();
    source.SetResult(std::move(value));
  }
};

class RewardPreviewSlotTest : public testing::Test {
 protected:
  RewardPreviewSlotTest() {
    RewardPreviewSlot::SetLoaders({[this](std::string) { return loader_.Load(); },
                                   [this](std::string, std::string) { return loader_.Load(); }});
    Ref<Engine::GameObject> canvasObject = world_.CreateObject("Canvas");
    canvas_ = canvasObject->AddComponent<Engine::Canvas>();
    // The sorting test counts on this value: it expects groups inside the cells to end up one
    // above it, at 6.
    canvas_->SetSortingOrder(5);
    slot_ = MakeSlot();
    // Drops whatever building the slot logged, so that tests counting warnings or errors see only
    // their own.
    world_.ClearLog();
  }

  Ref<RewardPreviewSlot> MakeSlot() {
    Ref<Engine::GameObject> object = CellParts::Child(world_, canvas_->GetGameObject(), "Slot");
    // Inactive until its cells and count text are assigned, so that the slot does not start with
    // parts missing.
    object->SetActive(false);
    Ref<RewardPreviewSlot> slot = object->AddComponent<RewardPreviewSlot>();
    slot->cell_ = CellParts::MakeRewardCell(world_);
    Ref<ItemIconCell> itemCell = world_.CreateWith<ItemIconCell>("DefinitionCell");
    itemCell->GetGameObject()->AddComponent<Engine::Button>();
    *itemCell->FindField<Ref<ItemIconView>>("icon") = CellParts::MakeIconView(world_, material_);
    slot->definitionCell_ = itemCell;
    slot->countText_ = world_.CreateWith<Engine::Text>("Count");
    object->SetActive(true);
    return slot;
  }
  Definition MakeItem(const std::string& id) {
    auto item = Engine::ScriptableObject::CreateInstance<Tarv::Data::DataDefinition>();
    item->Id = id;
    item->Icon = sprites_.Make();
    item->Image2 = Ref<Engine::Object>(sprites_.Make());  // a visual: no warning
    return item;
  }
  bool CellActive() const { return slot_->cell_->GetGameObject()->ActiveSelf(); }
  bool DefinitionActive() const { return slot_->definitionCell_->GetGameObject()->ActiveSelf(); }
  bool CountActive() const { return slot_->countText_->GetGameObject()->ActiveSelf(); }
  const Tarv::Data::DataDefinition* ShownItem() const { return slot_->cell_->Definition().Get(); }

  // Members are destroyed in reverse order, so the world, declared first, outlives the loader and
  // the references below it.
  Orlith::Testing::TestWorld world_;
  ControllableLoader loader_;
  CellParts::Sprites sprites_;
  std::shared_ptr<Engine::Material> material_;
  Ref<Engine::Canvas> canvas_;
  Ref<RewardPreviewSlot> slot_;
};

TEST_F(RewardPreviewSlotTest, CurrencyKindsAreDrawnBeforeShowReturns) {
  Ref<Engine::Sprite> icons[3];
  // The shared icon at position i belongs to the currency kind at position i. The array holds
  // three icons, so the kind table must not be longer than that.
  for (std::size_t i = 0; i < 3; ++i) {
    icons[i] = sprites_.Make();
    Tarv::Core::SharedIcons::Set(i, icons[i]);
  }
  for (std::size_t i = 0; i < KeyTexts::kPreviewCurrencyKinds.size(); ++i) {
    const std::string kind(KeyTexts::kPreviewCurrencyKinds[i]);
    SCOPED_TRACE(kind);
    slot_->Show(kind, "", 250);
    EXPECT_TRUE(CellActive());
    EXPECT_FALSE(DefinitionActive());
    EXPECT_TRUE(slot_->cell_->Slot()->IconImage()->Sprite() == icons[i]);
  }
  // Currencies never reach the loaders, which is why the right icon is there as soon as Show
  // returns.
  EXPECT_EQ(loader_.calls, 0);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(RewardPreviewSlotTest, AnItemLoadShowsThePlaceholderThenTheItem) {
  slot_->Show("sword", "s1", 3);
  EXPECT_TRUE(CellActive());  // the placeholder
  EXPECT_EQ(ShownItem(), nullptr);
  const Definition item = MakeItem("s1");
  loader_.Answer(item);
  EXPECT_EQ(ShownItem(), item.get());
  // The amount of 3 is not written on the cell for an item of this kind.
  EXPECT_FALSE(slot_->cell_->ValueText()->GetGameObject()->ActiveSelf());
  // The lease must stay open while the item is on display, since it holds what the load brought
  // in.
  EXPECT_FALSE(slot_->Lease()->IsDisposed());

  // Not found: a warning, the placeholder stays.
  slot_->Show("sword", "gone", 1);
  loader_.Answer(nullptr);
  EXPECT_TRUE(CellActive());
  EXPECT_EQ(ShownItem(), nullptr);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "no item of kind 'sword' with id 'gone'"));
}

// A load that went stale (another reward, a disable, a destroy) draws nothing and logs
// nothing when it ends, and its lease is gone; the case's answer order does not matter.
TEST_F(RewardPreviewSlotTest, AStaleLoadDrawsNothingAndItsLeaseIsDisposed) {
  enum class Stale { Replaced, Disabled, Destroyed };
  for (const Stale reason : {Stale::Replaced, Stale::Disabled, Stale::Destroyed}) {
    for (const bool failing : {false, true}) {
      // Gives each combination its own number, for example 1 * 2 + 1 = 3 for a disabled slot whose
      // load fails.
      SCOPED_TRACE(static_cast<int>(reason) * 2 + (failing ? 1 : 0));
      world_.ClearLog();
      // A new slot for each combination, since the one before may have been destroyed or disabled.
      slot_ = MakeSlot();
      slot_->Show("sword", "old", 1);
      // Holding the lease here keeps the object readable after the slot has let go of it or is
      // gone itself.
      const std::shared_ptr<Tarv::Core::AssetLeaseScope> oldLease = slot_->Lease();
      switch (reason) {
        case Stale::Replaced:
          slot_->Show("sword", "new", 1);
          break;
        case Stale::Disabled:
          slot_->GetGameObject()->SetActive(false);
          break;
        case Stale::Destroyed:
          Engine::Object::DestroyImmediate(Ref<Engine::Object>(slot_->GetGameObject()));
          break;
      }
      // The lease must go at the moment the load becomes stale, not when its answer finally
      // arrives.
      EXPECT_TRUE(oldLease->IsDisposed());
      // Takes the old load out of the queue directly, because Answer can only complete a load with
      // a value and half of these must fail.
      Engine::TaskCompletionSource<Definition> first = loader_.pending.front();
      loader_.pending.pop_front();
      if (failing) {
        first.TrySetException(std::make_exception_ptr(Engine::InvalidOperationError("late")));
      } else {
        first.SetResult(MakeItem("old"));
      }
      EXPECT_EQ(world_.FailureCount(), 0u);
      EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 0u);
      EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
      if (reason == Stale::Destroyed) continue;
      EXPECT_EQ(ShownItem(), nullptr);
      // The load of the replacing reward is still queued. Answering it shows that dropping the old
      // one did not harm the new one, and leaves the queue empty for the next combination.
      if (reason == Stale::Replaced) {
        const Definition item = MakeItem("new");
        loader_.Answer(item);
        EXPECT_EQ(ShownItem(), item.get());
        EXPECT_FALSE(slot_->Lease()->IsDisposed());
      }
    }
  }
}

TEST_F(RewardPreviewSlotTest, LoadFailuresAreLoggedAndTheNextShowLoadsAgain) {
  loader_.mode = ControllableLoader::Mode::FailOnce;
  slot_->Show("sword", "s1", 1);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "loading kind 'sword', id 's1' failed"));
  EXPECT_TRUE(CellActive());  // the placeholder stays
  world_.ClearLog();
  // The same reward is asked for again, so the slot must not treat a failed load as already done.
  slot_->Show("sword", "s1", 1);
  const Definition item = MakeItem("s1");
  loader_.Answer(item);
  EXPECT_EQ(ShownItem(), item.get());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);

  loader_.mode = ControllableLoader::Mode::FailAlways;
  // Three shows of the same reward give three errors, one for each attempt.
  for (int i = 0; i < 3; ++i) slot_->Show(std::string(KeyTexts::kPreviewDefinitionKind), "d", 2);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 3u);
  EXPECT_FALSE(DefinitionActive());
}

TEST_F(RewardPreviewSlotTest, TheDefinitionKindShowsItsCountOnlyAboveOne) {
  const std::string kind(KeyTexts::kPreviewDefinitionKind);
  struct Case {
    std::int32_t amount;
    bool countShown;
  };
  // Amounts of 1 and 0 both hide the count; 2 is the first that shows it, as the prefix followed
  // by the number.
  for (const Case c : {Case{1, false}, Case{0, false}, Case{2, true}}) {
    SCOPED_TRACE(c.amount);
    slot_->Show(kind, "d1", c.amount);
    loader_.Answer(MakeItem("d1"));
    EXPECT_FALSE(CellActive());
    EXPECT_TRUE(DefinitionActive());
    EXPECT_EQ(CountActive(), c.countShown);
    if (c.countShown) {
      EXPECT_EQ(slot_->countText_->GetText(), std::string(MapTexts::kSlotCountPrefix) + "2");
    }
  }
  // None found: a warning; the placeholder stays and the definition cell hidden.
  slot_->Show(kind, "missing", 1);
  loader_.Answer(nullptr);
  EXPECT_TRUE(CellActive());
  EXPECT_FALSE(DefinitionActive());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "no definition for id 'missing'"));
}

TEST_F(RewardPreviewSlotTest, BlankKindsAndMissingPartsShowNothing) {
  for (const char* kind : {"", "   ", "\t"}) {
    world_.ClearLog();
    slot_->Show(kind, "x", 4);
    EXPECT_FALSE(CellActive());
    EXPECT_FALSE(DefinitionActive());
    EXPECT_FALSE(CountActive());
    // The log is cleared in each pass, so this means exactly one warning for each blank kind.
    EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);
  }
  EXPECT_EQ(loader_.calls, 0);

  // With a part unassigned Show must give up before it changes anything. The unchanged generation
  // and the loader's zero calls prove it.
  const std::int32_t generation = slot_->Generation();
  slot_->countText_ = {};
  slot_->Show("sword", "s1", 1);
  EXPECT_EQ(slot_->Generation(), generation);  // no state change
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "is not assigned"));
  EXPECT_EQ(loader_.calls, 0);
}

TEST_F(RewardPreviewSlotTest, SortingGroupsInsideTheCellsAreLiftedAboveTheCanvas) {
  Ref<Engine::SortingGroup> group =
      CellParts::ChildWith<Engine::SortingGroup>(world_, slot_->cell_->GetGameObject(), "Visual");
  group->GetGameObject()->SetActive(false);  // inactive ones count too
  // The load is left unanswered: the lift already happens when the placeholder is shown.
  slot_->Show("sword", "s1", 1);
  EXPECT_TRUE(group->SortAtRoot());
  // The canvas has order 5, so the group gets 5 + 1 = 6.
  EXPECT_EQ(group->SortingOrder(), 6);
  EXPECT_EQ(group->SortingLayerID(), canvas_->SortingLayerID());
}

}  // namespace
