/*
 * Checks that one boolean drives the active flags of three objects, two shown for true and one for
 * false, and that absent objects do no harm. Each test builds its own TestWorld, so no object
 * carries over between them.
 */
#include <gtest/gtest.h>

#include "Tarv.Game/Visuals/ToggleStateView.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

using Engine::GameObject;
using Engine::Ref;

TEST(ToggleStateView, SetShowsTheTwoOnObjectsClearShowsTheOffObjectAndTheStateIsKept) {
  Orlith::Testing::TestWorld world;
  Ref<GameObject> view = world.InstantiateJson(R"({"objects": [{"name": "Card", "components": [
      {"type": "ToggleStateView", "fields": {
        "onObjectA": {"ref": 2}, "onObjectB": {"ref": 3}, "offObject": {"ref": 4}}}],
      "children": [{"name": "Art", "id": 2}, {"name": "Label", "id": 3},
                   {"name": "Lock", "id": 4}]}]})");
  Ref<ToggleStateView> toggle = view->GetComponent<ToggleStateView>();
  auto active = [&](const char* name) {
    return view->GetTransform()->Find(name)->GetGameObject()->ActiveSelf();
  };
  EXPECT_FALSE(toggle->State());

  // The state already reads false, so the flags must be right even after a call that changes
  // nothing.
  toggle->SetState(false);
  EXPECT_FALSE(active("Art"));
  EXPECT_FALSE(active("Label"));
  EXPECT_TRUE(active("Lock"));

  toggle->SetState(true);
  EXPECT_TRUE(toggle->State());
  EXPECT_TRUE(active("Art"));
  EXPECT_TRUE(active("Label"));
  EXPECT_FALSE(active("Lock"));
}

TEST(ToggleStateView, ObjectsThatAreNotSetOrAreGoneAreSkipped) {
  Orlith::Testing::TestWorld world;
  Ref<ToggleStateView> toggle = world.CreateWith<ToggleStateView>();
  Ref<GameObject> lock = world.CreateObject("Lock");
  Ref<GameObject> gone = world.CreateObject("Gone");
  toggle->SetObjects(nullptr, gone, lock);
  // Destroyed after it was assigned, this object is a different case from the null in the first
  // slot.
  Engine::Object::DestroyImmediate(gone);
  toggle->SetState(true);
  EXPECT_TRUE(toggle->State());
  // The two skipped slots must not keep the third from being handled.
  EXPECT_FALSE(lock->ActiveSelf());
  EXPECT_EQ(world.FailureCount(), 0u);
}

}  // namespace
}  // namespace Tarv::Game
