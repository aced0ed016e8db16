// The prefab preview panel: one figure in the interface or its own preview scale with a
// mirrored backdrop, each show replacing the last; several figures keeping their world
// offsets scaled by the first one's factor, ordered by their parents' sorting groups and given
// consecutive sorting orders; the scene slot it holds and gives up; and the failures the panel
// reports as null references.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "Tarv.UI/Kit/Widgets/PrefabPreviewPanel.h"
#include "engine/anim/Animator.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Engine::Ref;
using Engine::Vector3;

class PrefabPreviewPanelTest : public testing::Test {
 protected:
  // The panel's object is inactive while its parts are wired and active afterwards, without a
  // step; the first test expects the panel to hold its scene slot from then on. root_ is switched
  // off separately, so a show is visible as root_ turning active.
  PrefabPreviewPanelTest() {
    Ref<Engine::GameObject> object = world_.CreateObject("PreviewPanel");
    object->SetActive(false);
    panel_ = object->AddComponent<PrefabPreviewPanel>();
    panel_->root_ = Child(object, "Root");
    panel_->backdropAnchor_ = Child(panel_->root_, "Backdrop");
    panel_->previewAnchor_ = Child(panel_->root_, "Previews");
    panel_->titleText_ = Child(panel_->root_, "Title")->AddComponent<Engine::Text>();
    panel_->subtitleText_ = Child(panel_->root_, "Subtitle")->AddComponent<Engine::Text>();
    panel_->root_->SetActive(false);
    object->SetActive(true);
  }
  Ref<Engine::GameObject> Child(const Ref<Engine::GameObject>& parent, std::string name) {
    Ref<Engine::GameObject> child = world_.CreateObject(std::move(name));
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }
  // A figure with its behaviour (base scale 0.5, preview scale 80), an animator and a sprite.
  Ref<Engine::GameObject> Figure(std::string name, int rendererOrder = 0) {
    Ref<Engine::GameObject> figure = world_.CreateObject(std::move(name));
    Ref<DataGame::UnitBehaviour> unit = figure->AddComponent<DataGame::UnitBehaviour>();
    // The negative x stands for a figure that faces the other way; code that takes a factor from
    // it has to use its absolute value. The preview scale has different x and y, so mixed-up axes
    // would show.
    unit->SetDisplayScale(-0.5f, 0.5f);
    *unit->FindField<Vector3>("secondVector") = Vector3(80, 70, 1);
    figure->AddComponent<Engine::Animator>();
    // The sprite sits on a child, so the panel has to search below the figure to find its
    // renderer.
    Child(figure, "Body")->AddComponent<Engine::SpriteRenderer>()->SetSortingOrder(rendererOrder);
    return figure;
  }
  std::vector<std::string> PreviewNames() const {
    std::vector<std::string> names;
    for (const auto& preview : panel_->Previews()) names.push_back(preview->Name());
    return names;
  }

  Orlith::Testing::TestWorld world_;
  Ref<PrefabPreviewPanel> panel_;
};

// The last argument picks the scale: true gives the fixed 100 at height 64, false gives the
// figure's own (80, 70, 1) at the origin. The panel shows copies, so the originals survive both
// calls.
TEST_F(PrefabPreviewPanelTest, ShowOnePlacesOneFrozenFigureAndEachShowReplacesTheLast) {
  ASSERT_TRUE(Core::SceneReferenceRegistry::GetSlot10().Holds(panel_.Get()));
  Ref<Engine::GameObject> backdropA = Figure("BackdropA");
  Ref<Engine::GameObject> backdropB = Figure("BackdropB");
  Ref<Engine::GameObject> first = Figure("First");
  Ref<Engine::GameObject> second = Figure("Second");

  panel_->ShowOne(backdropA, first, "Title", "Sub", true);
  EXPECT_TRUE(panel_->root_->ActiveSelf());
  EXPECT_EQ(panel_->titleText_->GetText(), "Title");
  EXPECT_EQ(panel_->subtitleText_->GetText(), "Sub");
  ASSERT_EQ(panel_->Previews().size(), 1u);
  Ref<Engine::GameObject> shown = panel_->Previews().front();
  EXPECT_EQ(shown->GetTransform()->Parent(), panel_->previewAnchor_->GetTransform());
  EXPECT_EQ(shown->GetTransform()->LocalPosition(), Vector3(0, 64, 0));
  EXPECT_EQ(shown->GetTransform()->LocalScale(), Vector3(100, 100, 1));
  EXPECT_FALSE(shown->GetComponent<Engine::Animator>()->Enabled()) << "prefab pose";
  Ref<Engine::GameObject> oldBackdrop = panel_->Backdrop();
  ASSERT_TRUE(oldBackdrop);
  EXPECT_EQ(oldBackdrop->GetTransform()->Parent(), panel_->backdropAnchor_->GetTransform());
  EXPECT_EQ(oldBackdrop->GetTransform()->LocalScale(), Vector3(-100, 100, 1)) << "mirrored";
  EXPECT_FALSE(oldBackdrop->GetComponent<Engine::Animator>()->Enabled());

  panel_->ShowOne(backdropB, second, std::nullopt, std::nullopt, false);
  // Objects replaced by a show are gone after the step, and references to them then test false.
  world_.Step();
  EXPECT_FALSE(oldBackdrop) << "the first backdrop is destroyed";
  EXPECT_FALSE(shown) << "the first figure is destroyed";
  ASSERT_EQ(panel_->Previews().size(), 1u);
  Ref<Engine::GameObject> now = panel_->Previews().front();
  EXPECT_EQ(now->GetTransform()->LocalPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(now->GetTransform()->LocalScale(), Vector3(80, 70, 1)) << "its own preview scale";
  // Absent texts clear the labels; "Title" from the first show must not remain.
  EXPECT_EQ(panel_->titleText_->GetText(), "");
  EXPECT_TRUE(first && second) << "the originals are left alone";

  panel_->Hide();
  EXPECT_FALSE(panel_->root_->ActiveSelf());
  EXPECT_TRUE(now) << "hiding keeps the previews";
}

// The first figure in the list, A, is the origin and supplies the factor; the sorting groups of
// the parents decide the order of the copies. Every figure has its own group order, renderer order
// and layer, so a value taken from the wrong one is noticed.
TEST_F(PrefabPreviewPanelTest, ShowManyKeepsRelativePlacesScaledAndOrdersBySortingGroups) {
  // Parents with sorting groups 5, 2 and 9; factor = 80 x 2 / |-0.5| = 320.
  std::vector<Ref<Engine::GameObject>> figures;
  const struct {
    const char* name;
    int groupOrder;
    Vector3 position;
    Vector3 scale;
    int rendererOrder;
  } parts[] = {{"A", 5, Vector3(1, 2, 0), Vector3(1, 1, 1), 7},
               {"B", 2, Vector3(1.5f, 2.25f, 0), Vector3(-2, 1, 1), 3},
               {"C", 9, Vector3(0.5f, 1, 0), Vector3(1, -0.5f, 1), 4}};
  for (const auto& part : parts) {
    Ref<Engine::GameObject> parent = world_.CreateObject(std::string("Group") + part.name);
    parent->AddComponent<Engine::SortingGroup>()->SetSortingOrder(part.groupOrder);
    Ref<Engine::GameObject> figure = Figure(part.name, part.rendererOrder);
    figure->GetTransform()->SetParent(parent->GetTransform(), false);
    // World positions, since the panel works from the distances between figures in the world and
    // not from their places under their parents.
    figure->GetTransform()->SetPosition(part.position);
    figure->GetTransform()->SetLocalScale(part.scale);
    figure->GetComponentInChildren<Engine::SpriteRenderer>()->SetSortingLayerName(
        std::string("Layer") + part.name);
    figures.push_back(figure);
  }
  // The options multiply the scale by 2 and shift all copies by (10, -5), so A itself lands at
  // (10, -5).
  panel_->ShowMany({}, figures, "Team", PreviewOptions{"Three", 2.0f, 10.0f, -5.0f});

  EXPECT_EQ(PreviewNames(), (std::vector<std::string>{"B(Clone)", "A(Clone)", "C(Clone)"}));
  const std::vector<Ref<Engine::GameObject>>& previews = panel_->Previews();
  ASSERT_EQ(previews.size(), 3u);
  // Listed in display order B, A, C. B is (0.5, 0.25) away from A, so it lands at (170, 75); C is
  // (-0.5, -1) away and lands at (-150, -325). Scales are the absolute local scales times 320: B's
  // -2 becomes 640 and C's -0.5 becomes 160.
  const struct {
    Vector3 position, scale;
  } expected[] = {{Vector3(0.5f * 320 + 10, 0.25f * 320 - 5, 0), Vector3(640, 320, 320)},
                  {Vector3(10, -5, 0), Vector3(320, 320, 320)},
                  {Vector3(-0.5f * 320 + 10, -1 * 320 - 5, 0), Vector3(320, 160, 320)}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(previews[i]->Name());
    const Vector3 position = previews[i]->GetTransform()->LocalPosition();
    EXPECT_NEAR(position.x, expected[i].position.x, 1e-3f);
    EXPECT_NEAR(position.y, expected[i].position.y, 1e-3f);
    EXPECT_EQ(previews[i]->GetTransform()->LocalScale(), expected[i].scale);
    Ref<Engine::SortingGroup> group = previews[i]->GetComponent<Engine::SortingGroup>();
    ASSERT_TRUE(group);
    // The lowest renderer order is B's 3, so the copies get 3, 4 and 5, and all of them take B's
    // layer.
    EXPECT_EQ(group->SortingOrder(), 3 + static_cast<int>(i)) << "from the lowest renderer order";
    EXPECT_EQ(group->SortingLayerName(), "LayerB") << "the lowest renderer's layer";
  }
  EXPECT_EQ(panel_->subtitleText_->GetText(), "Three");
  EXPECT_TRUE(panel_->root_->ActiveSelf());
  EXPECT_EQ(PrefabPreviewPanel::GetParentSortingOrder(figures[0]), 5);
  // An object without a parent sorts as 0.
  EXPECT_EQ(PrefabPreviewPanel::GetParentSortingOrder(world_.CreateObject("Loose")), 0);
}

// A bare object has no unit behaviour, so its own preview scale cannot be read and the show fails
// before a copy is made. An empty list fails as well, having no first figure to take the factor
// from.
TEST_F(PrefabPreviewPanelTest, MissingPartsAreNullReferencesAndEmptyPrefabsShowNone) {
  Ref<Engine::GameObject> bare = world_.CreateObject("Bare");
  EXPECT_THROW(panel_->ShowOne({}, bare, "T", "S", false), Engine::NullReferenceError);
  EXPECT_TRUE(panel_->Previews().empty()) << "no copy of a figure whose scale cannot be read";
  EXPECT_THROW(panel_->ShowMany({}, {}, "T", PreviewOptions{}), Engine::NullReferenceError);

  // The same bare object works as a backdrop here, where the fixed scale is asked for and no
  // behaviour is needed.
  panel_->ShowOne(bare, {}, "Only texts", std::nullopt, true);
  EXPECT_TRUE(panel_->Previews().empty());
  EXPECT_TRUE(panel_->Backdrop());
  EXPECT_TRUE(panel_->root_->ActiveSelf());
  // An empty backdrop also removes the one left by the show before.
  panel_->ShowOne({}, {}, "Again", std::nullopt, true);
  EXPECT_FALSE(panel_->Backdrop());

  panel_->previewAnchor_ = {};
  EXPECT_THROW(panel_->ShowOne({}, Figure("F"), "T", "S", true), Engine::NullReferenceError);
}

// Other code reaches the panel through the slot's interface, so the calls go through the slot and
// the results are read from the panel. The second show replaces the single figure with two, and
// Close switches off root_.
TEST_F(PrefabPreviewPanelTest, TheSceneSlotShowsAndClosesThePanelAndIsGivenUpOnDestroy) {
  Core::SlotRef<Core::IPrefabPreviewPanelSlot> slot = Core::SceneReferenceRegistry::GetSlot10();
  ASSERT_TRUE(slot);
  slot->ShowOne(Figure("Party"), Figure("Opponent"), "Leader", std::nullopt, false);
  EXPECT_TRUE(panel_->root_->ActiveSelf());
  EXPECT_EQ(panel_->titleText_->GetText(), "Leader");
  ASSERT_EQ(panel_->Previews().size(), 1u);
  slot->ShowMany({}, {Figure("One"), Figure("Two")}, "Both", {});
  EXPECT_EQ(panel_->Previews().size(), 2u);
  slot->Close();
  EXPECT_FALSE(panel_->root_->ActiveSelf());

  // Destroying the panel has to empty the slot at once, or the registry would go on handing out a
  // dead panel.
  Engine::Object::DestroyImmediate(panel_->GetGameObject());
  EXPECT_FALSE(Core::SceneReferenceRegistry::GetSlot10().IsAssigned());
}

}  // namespace
}  // namespace Tarv::UI
