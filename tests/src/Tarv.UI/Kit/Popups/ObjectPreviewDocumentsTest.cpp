// The object preview as it ships: the popup made from its document by the popup registry, the
// stage document it names, the unit document, and the window that shows the stage's camera. A
// preview played through them shows the stage in the window, the object on the unit and the
// replay button afterwards; closing takes the stage away and leaves the window empty. The
// profile and content loads are the test's own (the shipped unit, a test preview object).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.UI/Kit/Popups/ObjectPreviewPopup.h"
#include "Tarv.UI/Kit/Popups/OverlayShopPopupEntries.h"
#include "Tarv.UI/Kit/Popups/PreviewPerformer.h"
#include "Tarv.UI/Kit/Popups/PreviewStage.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CameraTargetImage.h"
#include "engine/ui/RawImage.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Engine::GameObject;
using Engine::Ref;

class ObjectPreviewDocumentsTest : public ::testing::Test {
 protected:
  ObjectPreviewDocumentsTest() {
    Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR);
    registry_ = world_.CreateWith<PopupRegistry>("Registry");
    AddOverlayShopPopupEntries(*registry_);
    unit_ = Engine::Resources::Load<GameObject>("UI/Preview/Unit");
    preview_ = world_.CreateObject("PreviewPrefab");
    preview_->AddComponent<PreviewPerformer>()->SetDuration(2.0f);
    preview_->SetActive(false);
  }

  Ref<ObjectPreviewPopup> OpenPopup() {
    Ref<ObjectPreviewPopup> popup = registry_->Get<ObjectPreviewPopup>();
    if (!popup) return popup;
    ObjectPreviewPopup::Sources sources;
    sources.BuildProfile = [] { return Engine::FromResult(ObjectPreviewPopup::ProfilePtr()); };
    sources.Prepare = [](const Core::ContentKeySet&, Engine::CancellationToken, std::string) {
      return Engine::FromResult(false);
    };
    sources.Load = [this](std::string key) {
      if (key == ObjectPreviewPopup::kUnitPrefabKey) return Engine::FromResult(unit_);
      return Engine::FromResult(key == ObjectPreviewPopup::PreviewKey("gilded") ? preview_
                                                                                : Ref<GameObject>());
    };
    sources.Dress = [](Ref<DataGame::CharacterAppearance>, ObjectPreviewPopup::ProfilePtr) {
      return Engine::CompletedTask();
    };
    popup->SetSources(sources);
    return popup;
  }

  Ref<Engine::CameraTargetImage> Window(const Ref<ObjectPreviewPopup>& popup) {
    Ref<Engine::Transform> view = popup->GetTransform()->Find("Panel/View");
    return view ? view->GetComponent<Engine::CameraTargetImage>() : nullptr;
  }

  Orlith::Testing::TestWorld world_;
  Ref<PopupRegistry> registry_;
  Ref<GameObject> unit_;
  Ref<GameObject> preview_;
  std::shared_ptr<Data::DataDefinition> definition_ = [] {
    auto definition = Engine::ScriptableObject::CreateInstance<Data::DataDefinition>();
    definition->Id = "gilded";
    definition->KindKey = "";
    return definition;
  }();
};

TEST_F(ObjectPreviewDocumentsTest, TheShippedStageIsCompleteAndItsCameraShipsOff) {
  Ref<GameObject> prefab =
      Engine::Resources::Load<GameObject>(std::string(PopupNames::kPreviewStagePrefab));
  ASSERT_TRUE(prefab);
  Ref<PreviewStage> stage = prefab->GetComponent<PreviewStage>();
  ASSERT_TRUE(stage);
  stage->SetKind("any");
  EXPECT_TRUE(stage->HolderC());
  EXPECT_TRUE(stage->TargetHolder());
  EXPECT_TRUE(stage->UnitRoot());
  ASSERT_TRUE(stage->Appearance());
  // The appearance is the character screens' figure, with all its sockets.
  for (std::int32_t k = 1; k <= 15; ++k) EXPECT_TRUE(stage->Appearance()->PartSocket(k)) << k;
  Ref<Engine::Camera> camera = prefab->GetComponentInChildren<Engine::Camera>(true);
  ASSERT_TRUE(camera);
  EXPECT_FALSE(camera->Enabled());
  // Only the stage's own layer is drawn by it, and every object of the stage is on that layer.
  EXPECT_EQ(camera->CullingMask(), 1 << prefab->Layer());
  EXPECT_NE(prefab->Layer(), 0);
  ASSERT_TRUE(unit_);
  EXPECT_TRUE(unit_->GetComponent<DataGame::UnitBehaviour>());
  EXPECT_EQ(unit_->Layer(), prefab->Layer());

  Ref<ObjectPreviewPopup> popup = registry_->Get<ObjectPreviewPopup>();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(Window(popup));
  EXPECT_EQ(Window(popup)->CameraTag(), camera->GetGameObject()->Tag());
}

TEST_F(ObjectPreviewDocumentsTest, APreviewShowsTheStageInTheWindowUntilThePopupCloses) {
  Ref<ObjectPreviewPopup> popup = OpenPopup();
  ASSERT_TRUE(popup);
  popup->Show(definition_);
  world_.StepFrames(3);
  EXPECT_TRUE(popup->GetGameObject()->ActiveInHierarchy());
  ASSERT_TRUE(popup->Stage());
  EXPECT_FALSE(popup->ReplayShown());
  EXPECT_EQ(popup->StageObject()->GetTransform()->Position(), ObjectPreviewPopup::kStagePosition);
  // The unit stands under its root; the window shows what the stage's camera sees.
  EXPECT_EQ(popup->Stage()->UnitRoot()->GetTransform()->ChildCount(), 1);
  Ref<Engine::CameraTargetImage> window = Window(popup);
  ASSERT_TRUE(window->Source());
  EXPECT_TRUE(window->Source()->GetTransform()->IsChildOf(popup->StageObject()->GetTransform()));
  EXPECT_TRUE(window->Source()->Enabled());
  EXPECT_EQ(window->GetComponent<Engine::RawImage>()->Texture().Get(), window->Target().Get());

  // A second after the stage stands, the object performs under holder C, the appearance away.
  world_.StepFrames(61);
  ASSERT_TRUE(popup->PreviewObject());
  EXPECT_EQ(popup->PreviewObject()->GetTransform()->Parent().Get(),
            popup->Stage()->HolderC()->GetTransform().Get());
  EXPECT_FALSE(popup->Stage()->GetAppearanceObject()->ActiveSelf());
  // Two seconds of performance, one more, and the replay button is offered.
  world_.StepFrames(3 * 60 + 20);
  EXPECT_TRUE(popup->ReplayShown());
  EXPECT_TRUE(popup->Stage()->GetAppearanceObject()->ActiveSelf());

  // The close button: the stage goes, and the window shows nothing of it.
  Ref<Engine::Transform> close = popup->GetTransform()->Find("Panel/CloseButton");
  ASSERT_TRUE(close);
  close->GetComponent<Engine::Button>()->OnClick().Invoke();
  world_.StepFrames(60);
  EXPECT_FALSE(popup->StageObject());
  for (const auto& stage : Engine::Object::FindObjectsByType<PreviewStage>())
    EXPECT_NE(stage->GetGameObject()->Name(), ObjectPreviewPopup::kStageName);
  EXPECT_FALSE(window->Source());
  EXPECT_FALSE(window->GetComponent<Engine::RawImage>()->Texture());
}

}  // namespace
}  // namespace Tarv::UI
