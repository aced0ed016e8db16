/*
 * These tests drive the cache that clones a side's template into a numbered board slot and hands
 * back the requested component of the clone. The fixture supplies two callbacks, one that picks
 * the template and one that records each placement, and the tests request instances under a shared
 * parent. They check the key of a slot, the state of a new clone, its reuse on a second request,
 * and what is left behind after a refused one. The static list helper is tested without the cache.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Game/Board/BoardSlotInstances.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game::Board {
namespace {

using Engine::Ref;

const std::string kFirst(BoardTexts::kFirstSideKey);
const std::string kSecond(BoardTexts::kSecondSideKey);

// One template per side (a sprite renderer, moved and scaled, without a sorting group) and a
// parent the instances go under. The placement step records what it saw.
class BoardSlotInstancesTest : public testing::Test {
 protected:
  // The callbacks capture this and read the templates only when they run, so the templates can be
  // assigned after instances_ has been built.
  BoardSlotInstancesTest()
      : instances_(
            [this](const std::string& side, std::int32_t) -> Ref<Engine::GameObject> {
              // Every side but the first gets the second template, so the refusal of "middle"
              // further down cannot come from a missing template.
              return side == kFirst ? firstTemplate_ : secondTemplate_;
            },
            [this](const Ref<Engine::GameObject>& instance, const std::string& side,
                   std::int32_t slot) {
              // Recorded during the call, because the instance is already active by the time the
              // requester receives it.
              placedActive_.push_back(instance->ActiveSelf());
              placed_.push_back(side + " " + std::to_string(slot));
            }) {
    firstTemplate_ = MakeTemplate("First template");
    secondTemplate_ = MakeTemplate("Second template");
    parent_ = world_.CreateObject("Slots")->GetTransform();
  }

  Ref<Engine::GameObject> MakeTemplate(const std::string& name) {
    Ref<Engine::GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::SpriteRenderer>();
    // Neither this position nor the scale is a default, so a clone found at zero and one must have
    // been reset.
    object->GetTransform()->SetLocalPosition(Engine::Vector3(5, 5, 0));
    object->GetTransform()->SetLocalScale(Engine::Vector3(2, 2, 2));
    return object;
  }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::GameObject> firstTemplate_;
  Ref<Engine::GameObject> secondTemplate_;
  Ref<Engine::Transform> parent_;
  std::vector<bool> placedActive_;
  std::vector<std::string> placed_;
  // Declared last, so it is destroyed before the templates and the world that its callbacks reach.
  BoardSlotInstances instances_;
};

// Keys start at zero and run through the first side before the second: slot 3 of the second side
// gives 3 + (3 - 1) = 5. An unknown side and a slot outside 1 to 3 raise different error types.
TEST_F(BoardSlotInstancesTest, SlotKeysFollowSideAndNumberAndRefuseTheRest) {
  EXPECT_EQ(BoardSlotInstances::SlotKey(kFirst, 1), 0);
  EXPECT_EQ(BoardSlotInstances::SlotKey(kFirst, 3), 2);
  EXPECT_EQ(BoardSlotInstances::SlotKey(kSecond, 1), 3);
  EXPECT_EQ(BoardSlotInstances::SlotKey(kSecond, 3), 5);
  EXPECT_THROW(BoardSlotInstances::SlotKey("middle", 1), Engine::ArgumentError);
  EXPECT_THROW(BoardSlotInstances::SlotKey(kFirst, 0), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(BoardSlotInstances::SlotKey(kSecond, 4), Engine::ArgumentOutOfRangeError);
}

TEST_F(BoardSlotInstancesTest, NewInstancesArePlacedSortedAndNamedThenKept) {
  const struct {
    std::string side;
    std::int32_t slot;
    std::int32_t order;
  } cases[] = {{kFirst, 1, 6}, {kFirst, 2, 2}, {kSecond, 3, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side + std::to_string(c.slot));
    Ref<Engine::SpriteRenderer> made =
        instances_.GetOrCreateSlotInstance<Engine::SpriteRenderer>(parent_, c.side, c.slot);
    ASSERT_TRUE(made);
    Ref<Engine::GameObject> object = made->GetGameObject();
    EXPECT_NE(object, firstTemplate_);
    EXPECT_NE(object, secondTemplate_);
    EXPECT_EQ(object->GetTransform()->Parent(), parent_);
    EXPECT_EQ(object->GetTransform()->LocalPosition(), Engine::Vector3::Zero());
    EXPECT_EQ(object->GetTransform()->LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(object->Name(), "SpriteRenderer " + c.side + " " + std::to_string(c.slot));
    // The template has no sorting group, so this one was added to the clone.
    Ref<Engine::SortingGroup> group = object->GetComponent<Engine::SortingGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->SortingOrder(), c.order);
    EXPECT_TRUE(group->SortAtRoot());
    EXPECT_EQ(group->SortingLayerName(), BoardTexts::kUnitSortingLayer);
    EXPECT_TRUE(object->ActiveSelf());
    // Asked again: the same instance.
    EXPECT_EQ(instances_.GetOrCreateSlotInstance<Engine::SpriteRenderer>(parent_, c.side, c.slot),
              made);
  }
  // The placement step ran once per instance, on the still inactive clone.
  EXPECT_EQ(placed_, (std::vector<std::string>{kFirst + " 1", kFirst + " 2", kSecond + " 3"}));
  EXPECT_EQ(placedActive_, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(BoardSlotInstancesTest, TheTemplatesActiveStateIsRestoredWhateverHappens) {
  const struct {
    const char* name;
    bool active;
    bool fails;
  } cases[] = {{"active", true, false},
               {"inactive", false, false},
               {"active, the clone lacks the type", true, true},
               {"inactive, the clone lacks the type", false, true}};
  std::int32_t slot = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ++slot;
    // The four cases use slots 1, 2, 3 and 1 again, which keeps the number inside the range
    // SlotKey accepts.
    if (slot > 3) slot = 1;
    // A new cache for each case, so none is answered with an instance kept from an earlier one. It
    // is built without a placement callback, which shows that the callback is optional.
    BoardSlotInstances fresh([this](const std::string&, std::int32_t) { return firstTemplate_; });
    firstTemplate_->SetActive(c.active);
    if (c.fails) {
      EXPECT_THROW(fresh.GetOrCreateSlotInstance<Engine::SortingGroup>(parent_, kFirst, slot),
                   Engine::InvalidOperationError);
      // InstanceAt takes the zero-based key, which on the first side is the slot minus one. A
      // failed clone must not be kept, or a later request would find it.
      EXPECT_FALSE(fresh.InstanceAt(slot - 1));
    } else {
      EXPECT_TRUE(fresh.GetOrCreateSlotInstance<Engine::SpriteRenderer>(parent_, kFirst, slot));
    }
    EXPECT_EQ(firstTemplate_->ActiveSelf(), c.active);
  }
  // The children are counted after a frame step, which leaves room for destruction that completes
  // only at the end of a frame.
  world_.Step();
  // Only the two good clones are left under the parent.
  EXPECT_EQ(parent_->ChildCount(), 2);
}

TEST_F(BoardSlotInstancesTest, WrongTypeMissingParentAndMissingTemplateCreateNothing) {
  ASSERT_TRUE(instances_.GetOrCreateSlotInstance<Engine::SpriteRenderer>(parent_, kFirst, 1));
  // The instance in slot 1 does carry a sorting group, as the placement test shows, so the refusal
  // concerns the component kept for the slot and not what else sits on its object.
  EXPECT_THROW(instances_.GetOrCreateSlotInstance<Engine::SortingGroup>(parent_, kFirst, 1),
               Engine::InvalidOperationError);

  EXPECT_THROW(instances_.GetOrCreateSlotInstance<Engine::SpriteRenderer>(nullptr, kFirst, 2),
               Engine::InvalidOperationError);
  // Unlike the null parent above, this reference is still assigned but its object is destroyed;
  // both must be refused.
  Ref<Engine::Transform> gone = world_.CreateObject("Gone")->GetTransform();
  Engine::Object::DestroyImmediate(gone->GetGameObject());
  EXPECT_THROW(instances_.GetOrCreateSlotInstance<Engine::SpriteRenderer>(gone, kFirst, 2),
               Engine::InvalidOperationError);

  BoardSlotInstances noTemplates(
      [](const std::string&, std::int32_t) { return Ref<Engine::GameObject>(); });
  EXPECT_THROW(noTemplates.GetOrCreateSlotInstance<Engine::SpriteRenderer>(parent_, kFirst, 1),
               Engine::InvalidOperationError);
  EXPECT_THROW(instances_.GetOrCreateSlotInstance<Engine::SpriteRenderer>(parent_, "middle", 1),
               Engine::ArgumentError);
  // The one child is the instance from the first request.
  EXPECT_EQ(parent_->ChildCount(), 1);
}

TEST_F(BoardSlotInstancesTest, SetSlotEntryPadsToThreeAndRefusesSlotsOutside) {
  std::vector<Ref<Engine::GameObject>> list;
  Ref<Engine::GameObject> third = world_.CreateObject("Third");
  // Slot 3 lands at index 2, so an empty list first has to grow to three entries, with the two in
  // front left unassigned.
  BoardSlotInstances::SetSlotEntry(list, 3, third);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_FALSE(list[0].IsAssigned());
  EXPECT_FALSE(list[1].IsAssigned());
  EXPECT_EQ(list[2], third);

  BoardSlotInstances::SetSlotEntry(list, 1, third);
  EXPECT_EQ(list[0], third);
  EXPECT_THROW(BoardSlotInstances::SetSlotEntry(list, 4, third), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(BoardSlotInstances::SetSlotEntry(list, 0, third), Engine::ArgumentOutOfRangeError);
  // A refused slot must not grow the list before it throws.
  EXPECT_EQ(list.size(), 3u);
}

}  // namespace
}  // namespace Tarv::Game::Board
