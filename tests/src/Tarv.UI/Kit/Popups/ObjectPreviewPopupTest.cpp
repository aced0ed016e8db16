// The object preview popup: a preview built from its loads onto a stage far to the side, the
// performance and the replay, and the newest preview winning over older ones that a second
// Show, a close, a replay or the popup's destruction superseded while their loads were out.
// The loads are the test's own, completed by hand.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.UI/Kit/Popups/ObjectPreviewPopup.h"
#include "Tarv.UI/Kit/Popups/PreviewPerformer.h"
#include "Tarv.UI/Kit/Popups/PreviewStage.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "Tarv.UI/Kit/Popups/PanelPopAnimation.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::TaskCompletionSource;
using Engine::Vector3;
using ProfilePtr = ObjectPreviewPopup::ProfilePtr;

// Drives the object preview popup through hand-completed loads, so a test decides when a preview
// may move on and in what order two previews finish. SetUp builds the popup and its prefabs, then
// hands the popup sources that call back into the fixture. Show asks for a profile, which opens a
// new Flow in flows_. Completing that profile leads to the preparation, and completing the
// preparation leads to the assets, the stage and the dressing recorded in dressed_. The waits
// after that run on world frames, so tests step the world between checks.
class ObjectPreviewPopupTest : public ::testing::Test {
 protected:
  // One started preview's loads, completed by the test.
  struct Flow {
    // Both sources stay pending until a test completes them, which lets a case stop a preview
    // before its profile arrives or between profile and preparation.
    TaskCompletionSource<ProfilePtr> profile;
    TaskCompletionSource<bool> prepared;
    // Filled in when the popup asks for the preparation. Before that it is a default token, so
    // check it for cancellation only on a flow whose profile has been completed.
    Engine::CancellationToken token;
    std::vector<std::string> keys;
  };

  void SetUp() override {
    // Must run before BuildPrefabs, which fills in the stage prefab object created here.
    BuildPopup();
    BuildPrefabs();
    ObjectPreviewPopup::Sources sources;
    sources.BuildProfile = [this] {
      // Each call opens a new flow, so flows_.size() also tells how many times a preview build was
      // started.
      flows_.push_back(std::make_shared<Flow>());
      return flows_.back()->profile.GetTask();
    };
    sources.Prepare = [this](const Core::ContentKeySet& keys, Engine::CancellationToken token,
                             std::string) {
      // The preparation is booked on the newest flow, not on the one whose profile led to it. This
      // holds as long as a superseded preview stops before preparing; otherwise it would overwrite
      // the newer flow's token and keys.
      const auto& flow = flows_.back();
      flow->token = token;
      flow->keys = keys.Keys();
      return flow->prepared.GetTask();
    };
    sources.Load = [this](std::string key) {
      const auto found = assets_.find(key);
      // An unknown key gives a finished task with an empty reference instead of a failed one,
      // which is how the "ghost" definition plays missing content.
      return Engine::FromResult(found == assets_.end() ? Ref<GameObject>() : found->second);
    };
    sources.Dress = [this](Ref<DataGame::CharacterAppearance> appearance, ProfilePtr profile) {
      // Recording the profile on each call lets a test count how many previews got as far as
      // dressing a unit.
      dressed_.push_back(profile);
      EXPECT_TRUE(appearance);
      return Engine::CompletedTask();
    };
    popup_->SetSources(sources);
  }

  Ref<GameObject> Child(const Ref<GameObject>& parent, std::string name) {
    Ref<GameObject> child = world_.CreateObject(std::move(name));
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }

  void BuildPopup() {
    host_ = world_.CreateObject("PreviewPopup");
    // The host stays inactive while its components are added and wired, and is activated as the
    // last step, after SetParts. New parts belong between the two calls.
    host_->SetActive(false);
    host_->AddComponent<Engine::RectTransform>()->SetSizeDelta({1280, 720});
    host_->AddComponent<Engine::Canvas>();
    Ref<GameObject> panel = Child(host_, "Panel");
    panel->AddComponent<Engine::RectTransform>()->SetSizeDelta({400, 300});
    Ref<GameObject> close = Child(panel, "Close");
    Ref<PanelPopAnimation> animation = host_->AddComponent<PanelPopAnimation>();
    animation->SetPanel(panel);
    animation->SetBackdrop(Child(host_, "Backdrop"));
    animation->SetCloseButton(close->AddComponent<Engine::Button>());
    showHide_ = host_->AddComponent<AnimatedShowHide>();
    showHide_->SetAnimation(animation);
    replay_ = Child(panel, "Replay")->AddComponent<Engine::Button>();
    // Still an empty object when the popup receives it. BuildPrefabs later adds the holders and
    // the PreviewStage to this same object.
    stagePrefab_ = world_.CreateObject("StagePrefab");
    popup_ = host_->AddComponent<ObjectPreviewPopup>();
    popup_->SetParts(showHide_, replay_, stagePrefab_);
    host_->SetActive(true);
  }

  void BuildPrefabs() {
    Ref<GameObject> root = stagePrefab_;
    Ref<GameObject> holderA = Child(root, "HolderA");
    Ref<GameObject> holderB = Child(root, "HolderB");
    Ref<GameObject> holderC = Child(root, "HolderC");
    Ref<GameObject> unitRoot = Child(root, "UnitRoot");
    auto appearance = Child(root, "Appearance")->AddComponent<DataGame::CharacterAppearance>();
    // The argument order matters to the tests: the first holder is the one TargetHolder answers
    // for the primary kind, and the third is the one used for the third kind.
    root->AddComponent<PreviewStage>()->SetObjects(holderA, holderB, holderC, unitRoot,
                                                   appearance);
    // The value itself is arbitrary here, but the first test expects the same 5 on the spawned
    // preview object and on its child.
    root->SetLayer(5);

    Ref<GameObject> unit = world_.CreateObject("UnitPrefab");
    unit->AddComponent<DataGame::UnitBehaviour>();
    unit->SetActive(false);
    assets_[std::string(ObjectPreviewPopup::kUnitPrefabKey)] = unit;

    Ref<GameObject> preview = world_.CreateObject("PreviewPrefab");
    // Half a second is shorter than the one-second waits around it, so 32 frames outlast the
    // performance while 62 frames are needed for a wait.
    preview->AddComponent<PreviewPerformer>()->SetDuration(0.5f);
    // A child object, there so that the layer can be checked below the preview's root too.
    Child(preview, "Sparkle");
    preview->SetActive(false);
    assets_[ObjectPreviewPopup::PreviewKey("hat")] = preview;
    // Both ids share one prefab, so "hat" and "crown" previews differ by their definition and not
    // by their content.
    assets_[ObjectPreviewPopup::PreviewKey("crown")] = preview;
    Ref<GameObject> still = world_.CreateObject("StillPrefab");  // no performer
    still->SetActive(false);
    assets_[ObjectPreviewPopup::PreviewKey("statue")] = still;
  }

  std::shared_ptr<Data::DataDefinition> Definition(std::string id, std::string kind) {
    auto definition = Engine::ScriptableObject::CreateInstance<Data::DataDefinition>();
    definition->Id = std::move(id);
    definition->KindKey = std::move(kind);
    // Holds a share of every definition made, so it stays alive for the whole test even if the
    // popup lets go of it.
    definitions_.push_back(definition);
    return definition;
  }

  // Completes a flow's profile and preparation.
  void Complete(const std::shared_ptr<Flow>& flow) {
    // The order follows the popup's own: the profile's completion runs on into the preparation
    // without a frame step, so the keys are recorded by the time this returns. The Try form
    // tolerates a flow whose profile the test has already completed.
    flow->profile.TrySetResult(profile_);
    flow->prepared.TrySetResult(true);
  }

  // The stages and preview objects alive in the scene (the prefabs left out).
  static std::size_t Count(std::string_view name) {
    std::size_t n = 0;
    // Goes by the PreviewStage component, which the stage prefab carries as well; comparing the
    // name is what keeps that prefab out of the count.
    for (const auto& stage : Engine::Object::FindObjectsByType<PreviewStage>())
      if (stage->GetGameObject()->Name() == name) ++n;
    return n;
  }

  Orlith::Testing::TestWorld world_;
  Ref<GameObject> host_;
  Ref<AnimatedShowHide> showHide_;
  Ref<Engine::Button> replay_;
  Ref<GameObject> stagePrefab_;
  Ref<ObjectPreviewPopup> popup_;
  std::map<std::string, Ref<GameObject>> assets_;
  std::vector<std::shared_ptr<Flow>> flows_;
  std::vector<ProfilePtr> dressed_;
  std::vector<std::shared_ptr<Data::DataDefinition>> definitions_;
  // Default-made, so it has no appearance items and adds no part keys to the preparation.
  ProfilePtr profile_ = std::make_shared<Managers::UnitProfile>();
};

TEST_F(ObjectPreviewPopupTest, APreviewPerformsOnItsStageAndCanBeReplayed) {
  popup_->Show(Definition("hat", std::string(PreviewStage::kThirdKind)));
  EXPECT_TRUE(host_->ActiveSelf());
  EXPECT_FALSE(popup_->ReplayShown()) << "hidden while the preview builds";
  ASSERT_EQ(flows_.size(), 1u);
  Complete(flows_[0]);
  EXPECT_EQ(flows_[0]->keys,
            (std::vector<std::string>{"Preview/hat/hat", std::string(ObjectPreviewPopup::kUnitPrefabKey)}))
      << "no part keys for a profile without appearance items";

  // The stage far to the side with the player's unit, dressed in the profile.
  Ref<PreviewStage> stage = popup_->Stage();
  ASSERT_TRUE(stage);
  EXPECT_EQ(popup_->StageObject()->Name(), ObjectPreviewPopup::kStageName);
  EXPECT_EQ(popup_->StageObject()->GetTransform()->Position(), Vector3(500, 0, 0));
  // Exactly one child shows that the unit was placed once under the stage's unit root.
  EXPECT_EQ(stage->UnitRoot()->GetTransform()->ChildCount(), 1);
  ASSERT_EQ(dressed_.size(), 1u);
  EXPECT_EQ(dressed_[0], profile_);

  // A second later the preview object performs under holder C, the appearance hidden.
  world_.StepFrames(30);
  // 30 frames are about half of the one-second wait, so nothing may have been spawned yet; the
  // next 32 bring the total to 62 and pass the second.
  EXPECT_FALSE(popup_->PreviewObject());
  world_.StepFrames(32);
  Ref<GameObject> preview = popup_->PreviewObject();
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->GetTransform()->Parent(), stage->HolderC()->GetTransform());
  EXPECT_EQ(preview->Layer(), 5) << "on the stage's layer, children included";
  EXPECT_EQ(preview->GetTransform()->GetChild(0)->GetGameObject()->Layer(), 5);
  // The stage is also reachable through the shared registry while its preview is up.
  EXPECT_TRUE(Core::SceneReferenceRegistry::GetSlot3().Holds(stage.Get()));
  EXPECT_FALSE(stage->GetAppearanceObject()->ActiveSelf());
  auto performer = preview->GetComponent<PreviewPerformer>();
  EXPECT_EQ(performer->KindKey(), PreviewStage::kThirdKind);
  EXPECT_EQ(performer->FirstTarget()->Object(), stage->HolderC());
  EXPECT_EQ(performer->FirstTarget()->Profile(), profile_);
  EXPECT_EQ(performer->SecondTarget()->Object(), stage->UnitRoot());
  // Only the first target carries the player's profile; the second is given its object alone.
  EXPECT_FALSE(performer->SecondTarget()->Profile());

  // The performance ends: the object goes, the appearance returns, the replay button a second
  // later.
  world_.StepFrames(32);
  // The local reference turns empty once the object is destroyed, so this checks the object itself
  // and not just what the popup remembers.
  EXPECT_FALSE(preview);
  EXPECT_TRUE(stage->GetAppearanceObject()->ActiveSelf());
  EXPECT_FALSE(popup_->ReplayShown());
  world_.StepFrames(62);
  EXPECT_TRUE(popup_->ReplayShown());

  // Replay: at once, no second of waiting; the appearance hides during the performance.
  replay_->OnClick().Invoke();
  // Checked without stepping a frame, which proves that the replay skips the opening wait.
  ASSERT_TRUE(popup_->PreviewObject());
  EXPECT_FALSE(popup_->ReplayShown());
  EXPECT_FALSE(stage->GetAppearanceObject()->ActiveSelf());
  EXPECT_EQ(flows_.size(), 1u) << "the stage is reused";
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(ObjectPreviewPopupTest, ThePrimaryKindPerformsUnderTheTargetHolder) {
  popup_->Show(Definition("crown", std::string(PreviewStage::kPrimaryKind)));
  Complete(flows_[0]);
  // 62 frames pass the one-second wait but not the half-second performance after it, so the object
  // is still there to be checked.
  world_.StepFrames(62);
  ASSERT_TRUE(popup_->PreviewObject());
  EXPECT_EQ(popup_->PreviewObject()->GetTransform()->Parent(),
            popup_->Stage()->TargetHolder()->GetTransform());
  EXPECT_EQ(popup_->Stage()->TargetHolder()->Name(), "HolderA");
}

// Each case supersedes the first preview while its loads are out, then completes them late.
TEST_F(ObjectPreviewPopupTest, AnOlderPreviewStopsAtItsNextCheck) {
  enum class By { SecondShow, Close, Destroyed };
  struct Case {
    const char* name;
    By by;
    bool firstPrepared;  // the first flow got as far as its preparation
  };
  const std::vector<Case> cases = {
      {"a second Show, profile pending", By::SecondShow, false},
      {"a second Show, preparation pending", By::SecondShow, true},
      {"closed, profile pending", By::Close, false},
      {"closed, preparation pending", By::Close, true},
      {"destroyed, preparation pending", By::Destroyed, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh popup for each case.
    if (popup_) popup_->ClearPreview();
    if (host_) Engine::Object::Destroy(host_);
    // Lets the destruction finish before the new popup is built.
    world_.Step();
    flows_.clear();
    dressed_.clear();
    world_.ClearLog();
    SetUp();
    popup_->Show(Definition("hat", "aura"));
    ASSERT_EQ(flows_.size(), 1u);
    const auto first = flows_[0];
    // Moves the first preview on to its preparation, which hands over its token. Without this the
    // preview is still waiting for its profile.
    if (c.firstPrepared) first->profile.SetResult(profile_);

    switch (c.by) {
      case By::SecondShow: popup_->Show(Definition("crown", "aura")); break;
      case By::Close: showHide_->OnClose.Invoke(); break;
      case By::Destroyed: Engine::Object::Destroy(host_); world_.Step(); break;
    }
    if (c.firstPrepared) {
      EXPECT_TRUE(first->token.IsCancellationRequested());
    }
    if (c.by == By::SecondShow) {
      ASSERT_EQ(flows_.size(), 2u);
      Complete(flows_[1]);  // the newer preview finishes first
    }
    // The late answer arrives after the newer preview is complete. If the older one carried on, it
    // would add a second entry to dressed_ or leave a stage behind.
    Complete(first);
    // 70 frames run past the newer preview's one-second wait but end before its half-second
    // performance does, so its object can still be found.
    world_.StepFrames(70);

    const std::size_t stages = Count(ObjectPreviewPopup::kStageName);
    // Closing or destroying must leave no stage at all, while a second Show leaves just the newer
    // one's.
    EXPECT_EQ(stages, c.by == By::SecondShow ? 1u : 0u);
    if (c.by == By::SecondShow) {
      ASSERT_TRUE(popup_->Definition());
      EXPECT_EQ(popup_->Definition()->Id, "crown");
      EXPECT_TRUE(popup_->PreviewObject());
      EXPECT_EQ(dressed_.size(), 1u) << "only the newest preview dressed a unit";
    }
    EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
  }
}

TEST_F(ObjectPreviewPopupTest, MissingContentLeavesThePreviewEmptyAndTheReplayRebuildsIt) {
  // No preview asset: a warning, nothing spawned, the replay offered.
  popup_->Show(Definition("ghost", "aura"));
  Complete(flows_[0]);
  EXPECT_FALSE(popup_->StageObject());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "preview object present False"));
  // Offered at once, with no frame stepped, unlike the second of waiting after a finished
  // performance.
  EXPECT_TRUE(popup_->ReplayShown());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);

  // The replay without a stage rebuilds the whole preview.
  replay_->OnClick().Invoke();
  // This second flow is left pending on purpose of the next Show, which supersedes it and so opens
  // the flow at index 2.
  ASSERT_EQ(flows_.size(), 2u);

  // A preview object that cannot perform: logged, cleared, the replay offered again.
  popup_->Show(Definition("statue", "aura"));
  Complete(flows_[2]);
  // The missing performer comes to light when the object is due to perform, so the opening second
  // has to pass first.
  world_.StepFrames(62);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 1u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, "statue"));
  EXPECT_FALSE(popup_->StageObject());
  EXPECT_TRUE(popup_->ReplayShown());
  // The popup drops its stage at once, but the object needs a step to leave the scene before it
  // can be counted as gone.
  world_.Step();
  EXPECT_EQ(Count(ObjectPreviewPopup::kStageName), 0u);

  // No definition at all: a warning and nothing loaded.
  world_.ClearLog();
  popup_->Show(Ref<Data::DataDefinition>());
  // Still the three flows from before: without a definition not even a profile is requested.
  EXPECT_EQ(flows_.size(), 3u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, ObjectPreviewPopup::kNoDefinition));
}

TEST_F(ObjectPreviewPopupTest, PartKeysSkipBlankIds) {
  struct Case {
    std::optional<std::string> id;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {std::nullopt, {}},
      {"", {}},
      {"  \t", {}},
      {"b7", {"Preview/Body/b7/b7"}},
  };
  for (const Case& c : cases) {
    Core::ContentKeySet keys;
    // The id appears twice in a key, so "b7" gives Preview/Body/b7/b7, the same shape as
    // Preview/hat/hat. A missing, empty or whitespace-only id adds nothing.
    ObjectPreviewPopup::AddPartKey(keys, ObjectPreviewPopup::kPartBody, c.id);
    ObjectPreviewPopup::AddPartKey(keys, ObjectPreviewPopup::kPartBody, c.id);  // once only
    EXPECT_EQ(keys.Keys(), c.keys) << c.id.value_or("(none)");
  }
}

}  // namespace
}  // namespace Tarv::UI
