// UiBuilder: its trees are plain prefab documents (instantiate, dump, read back), and its
// rect presets place children where their names say.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabData.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/engine/ui/UiTestComponents.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {
namespace {

using Spec = UiBuilder::RectSpec;

TEST(UiBuilderTest, BuiltTreeInstantiatesDumpsAndReadsBackTheSame) {
  Orlith::Testing::TestWorld world;
  UiBuilder ui;
  UiBuilder::ObjectBuilder canvas = ui.AddCanvas("Canvas", 3);
  // Added before the button, because the button's listener takes this component's handle and the
  // name of the method to call.
  UiBuilder::ComponentBuilder receiver = canvas.Add("UiReceiver");
  ui.AddImage(canvas, "Backdrop", Spec::Stretch(), Color(0, 0, 0, 0.5f));
  ui.AddText(canvas, "Title", Spec::TopStretch(80), "Settings", 40);
  ui.AddButton(canvas, "Ok", Spec::BottomRight({200, 60}, {-20, 20}), "OK",
               {{receiver.GetHandle(), "Hit"}});
  UiBuilder::ScrollView list = ui.AddScrollView(canvas, "List", Spec::Centre({400, 300}), {400, 900});
  UiBuilder::AddLayoutGroup(list.content, UiBuilder::LayoutAxis::Vertical, 4, 8);
  ui.AddInputField(canvas, "Name", Spec::TopLeft({300, 50}, {20, -100}), "Ann");

  const Ref<GameObject> built = ui.Build("Settings")->InstantiateRoots().front();
  // The dump of the first instance is the reference. Both other routes have to give the same text,
  // so anything lost or reordered on reading shows up as a difference.
  const std::string dump = PrefabData::Dump(built);

  // Read back from its own dump and from the builder's JSON: the same tree both times.
  const Ref<GameObject> fromDump = world.LoadPrefab(dump)->InstantiateRoots().front();
  EXPECT_EQ(PrefabData::Dump(fromDump), dump);
  const Ref<GameObject> fromJson = world.LoadPrefab(ui.ToJson())->InstantiateRoots().front();
  EXPECT_EQ(PrefabData::Dump(fromJson), dump);

  // The persistent listener points into each copy.
  const Ref<Button> button = fromJson->GetTransform()->Find("Ok")->GetGameObject()->GetComponent<Button>();
  ASSERT_TRUE(button);
  ASSERT_EQ(button->OnClick().GetPersistentEventCount(), 1);
  EXPECT_EQ(button->OnClick().GetPersistentMethodName(0), "Hit");
  // The target has to be the receiver inside this copy. A listener still bound to the receiver of
  // the first instance would pass the name check and fail here.
  EXPECT_EQ(button->OnClick().GetPersistentTarget(0).Get(),
            fromJson->GetComponent<UiReceiver>().Get());
  EXPECT_EQ(world.LogCount(LogType::Exception), 0u);
}

struct PresetCase {
  const char* name;
  Spec spec;
  // In the parent's local space; the parent is 400 x 300 with its pivot at its centre.
  Rect expected;
};

TEST(UiBuilderTest, RectPresetsPlaceChildrenInTheParentRect) {
  // The parent spans -200 to 200 across and -150 to 150 up. Stretch takes left, bottom, right and
  // top insets: 400 - 10 - 30 = 360 wide and 300 - 20 - 40 = 240 high, starting at (-190, -130).
  // Corner presets take an offset from their corner, with y pointing up: TopLeft puts the top edge
  // at 150 - 5 = 145 and the lower edge at 95.
  const PresetCase cases[] = {
      {"Stretch", Spec::Stretch(10, 20, 30, 40), Rect(-190, -130, 360, 240)},
      {"Centre", Spec::Centre({100, 50}, {10, 5}), Rect(-40, -20, 100, 50)},
      {"TopLeft", Spec::TopLeft({100, 50}, {10, -5}), Rect(-190, 95, 100, 50)},
      {"TopRight", Spec::TopRight({100, 50}), Rect(100, 100, 100, 50)},
      {"BottomLeft", Spec::BottomLeft({100, 50}), Rect(-200, -150, 100, 50)},
      {"BottomRight", Spec::BottomRight({100, 50}, {-10, 10}), Rect(90, -140, 100, 50)},
      {"TopStretch", Spec::TopStretch(40), Rect(-200, 110, 400, 40)},
      {"BottomStretch", Spec::BottomStretch(40), Rect(-200, -150, 400, 40)},
  };
  Orlith::Testing::TestWorld world;
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new builder for each case, so the parent has a single Child to find.
    UiBuilder ui;
    UiBuilder::ObjectBuilder parent = ui.Prefab().Root("Parent");
    UiBuilder::SetRect(parent, Spec::Centre({400, 300}));
    ui.AddRect(parent, "Child", c.spec);
    const Ref<GameObject> root = Object::Instantiate(ui.Build()->Root());
    const Ref<RectTransform> child = root->GetTransform()->Find("Child").As<RectTransform>();
    ASSERT_TRUE(child);
    const Rect local = child->Rect();
    const Vector3 at = child->LocalPosition();
    // LocalPosition is where the pivot lies in the parent, and Rect is relative to the pivot.
    // Their sum is the lower left corner in the parent's space, whatever pivot the preset uses.
    EXPECT_FLOAT_EQ(at.x + local.X(), c.expected.X());
    EXPECT_FLOAT_EQ(at.y + local.Y(), c.expected.Y());
    EXPECT_FLOAT_EQ(local.Width(), c.expected.Width());
    EXPECT_FLOAT_EQ(local.Height(), c.expected.Height());
  }
}

}  // namespace
}  // namespace Engine::UiTests
