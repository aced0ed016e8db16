#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "Tarv.UI/Crafting/IngredientIconView.h"
#include "Tarv.UI/Kit/Cells/EntryIconView.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/src/Tarv.UI/Shop/Offers/OfferTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Tarv::UI::EntryIconView;
using Tarv::UI::IngredientIconView;

// One slot of the kind, its parts assigned as a document would.
template <class Slot>
Ref<Slot> MakeSlot(Orlith::Testing::TestWorld& world) {
  Ref<Engine::GameObject> object = world.CreateObject("Slot");
  object->AddComponent<Engine::RectTransform>();
  object->SetActive(false);
  Ref<Slot> view = object->AddComponent<Slot>();
  Ref<Engine::GameObject> content = CellParts::Child(world, object, "Content");
  CellParts::Assign(view, "contentObject", content);
  CellParts::Assign(view, "icon", CellParts::ChildWith<Engine::Image>(world, content, "Icon"));
  CellParts::Assign(view, "ownedText", CellParts::ChildWith<Engine::Text>(world, content, "Owned"));
  CellParts::Assign(view, "amountText",
                    CellParts::ChildWith<Engine::Text>(world, content, "Amount"));
  object->SetActive(true);
  return view;
}

// What one kind of requirement slot does on its own: its cleared text, whether a loaded icon
// keeps its aspect, and what a fill does to a slot destroyed while its icon loads.
struct Kind {
  const char* name;
  std::function<Ref<EntryIconView>(Orlith::Testing::TestWorld&)> make;
  std::function<Engine::Task<void>(Ref<EntryIconView>, std::string, std::int64_t, std::int64_t)>
      fill;
  const char* clearedText;
  bool preservesAspect;
  bool faultsOnADestroyedSlot;
  const char* lateIcon;
};

const Kind kKinds[] = {
    {"list slot", [](auto& world) { return Ref<EntryIconView>(MakeSlot<EntryIconView>(world)); },
     [](Ref<EntryIconView> view, std::string id, std::int64_t required, std::int64_t owned) {
       return EntryIconView::SetIconAsync(view, std::move(id), required, owned);
     },
     "0", true, true, "gem"},
    {"ingredient row",
     [](auto& world) { return Ref<EntryIconView>(MakeSlot<IngredientIconView>(world)); },
     [](Ref<EntryIconView> view, std::string id, std::int64_t required, std::int64_t owned) {
       return IngredientIconView::SetIconAsync(view.As<IngredientIconView>(), std::move(id),
                                               required, owned);
     },
     "", false, false, "ore"},
};

TEST(RequirementSlotKindsTest, EachKindKeepsItsClearedTextItsAspectAndItsDestroyedSlotRule) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    Orlith::Testing::TestWorld world;
    Tarv::UI::OfferTesting::ItemContent content;
    // Each kind's late fill loads an icon not loaded before, so the load is still running.
    content.Serve({"shard", kind.lateIcon});
    Ref<EntryIconView> view = kind.make(world);

    Engine::Task<void> fill = kind.fill(view, "shard", 6, 5);
    ASSERT_TRUE(world.RunUntilRealTime([&] { return fill.IsCompleted(); }, 10));
    EXPECT_FALSE(fill.IsFaulted());
    EXPECT_EQ(view->AmountText()->GetText(), "6");
    EXPECT_EQ(view->Icon()->PreserveAspect(), kind.preservesAspect);

    view->ClearTexts();
    EXPECT_EQ(view->AmountText()->GetText(), kind.clearedText);
    EXPECT_EQ(view->OwnedText()->GetText(), kind.clearedText);

    // The slot's list is rebuilt while its icon loads.
    Engine::Task<void> late = kind.fill(view, kind.lateIcon, 1, 1);
    ASSERT_FALSE(late.IsCompleted());
    Engine::Object::DestroyImmediate(view->GetGameObject());
    ASSERT_TRUE(world.RunUntilRealTime([&] { return late.IsCompleted(); }, 10));
    EXPECT_EQ(late.IsFaulted(), kind.faultsOnADestroyedSlot);
  }
}

}  // namespace
