/*
 * Drives ItemVisualView through its states: a sprite icon, a loading or failed status, and a
 * visual spawned under the anchor. SetUp replaces the view's loader with one that records each
 * request in loads_, so a test chooses when, and in what order, loads finish by passing an index
 * to Succeed or Fail. Both helpers step the world, so the waiting run can go on before anything is
 * checked. The lease scope captured with a request then shows whether the loaded assets ended up
 * with the view or were given back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.UI/Kit/Visuals/ItemVisualView.h"
#include "Tarv.UI/Kit/Visuals/SpawnedVisualHost.h"
#include "Tarv.UI/Kit/Visuals/VisualsTexts.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Tarv::UI::ItemVisualView;

// A behaviour that stands for the cell's frame (the "extra behaviour") and for the status
// object's animation.
class Marker final : public Engine::Behaviour {
  ENGINE_COMPONENT(Marker, Engine::Behaviour)
};

// Loads that the test completes by hand, one per call, with the lease that was ambient when
// the view asked.
struct PendingLoad {
  std::string key;
  Engine::TaskCompletionSource<Ref<GameObject>> source;
  // This shared pointer keeps the scope object alive after the view lets go of it, so a test can
  // still ask IsDisposed().
  std::shared_ptr<Tarv::Core::AssetLeaseScope> ambient;
};

class ItemVisualViewTest : public testing::Test {
 protected:
  void SetUp() override {
    // The loader is set on the class, not on one view, so it is in place before GetOrAdd creates
    // view_ below.
    ItemVisualView::SetLoader([this](const std::string& key) {
      PendingLoad load{key, {}, Tarv::Core::AssetCache::AmbientScope()};
      // The task must be taken before the push_back, because that moves load and its source away.
      Engine::Task<Ref<GameObject>> task = load.source.GetTask();
      loads_.push_back(std::move(load));
      return task;
    });
    cell_ = world_.CreateObject("Cell");
    icon_ = MakeChild("Icon")->AddComponent<Engine::Image>();
    anchor_ = MakeChild("Anchor");
    status_ = MakeChild("Status");
    Ref<GameObject> label = world_.CreateObject("Label");
    label->GetTransform()->SetParent(status_->GetTransform(), false);
    // Setup receives just status_, so the view has to reach this text on the child, and the Marker
    // on status_ itself, from that one object.
    statusText_ = label->AddComponent<Engine::Text>();
    statusAnimation_ = status_->AddComponent<Marker>();
    frame_ = cell_->AddComponent<Marker>();
    prefab_ = world_.CreateObject("VisualPrefab");
    prefab_->SetActive(false);
    sprite_ = MakeSprite();
    view_ = ItemVisualView::GetOrAdd(cell_);
  }

  Ref<GameObject> MakeChild(const std::string& name) {
    Ref<GameObject> child = world_.CreateObject(name);
    child->GetTransform()->SetParent(cell_->GetTransform(), false);
    return child;
  }

  // textures_ and sprites_ hold the shared pointers until the fixture goes, so the sprite behind
  // the returned Ref lasts through the test.
  Ref<Engine::Sprite> MakeSprite() {
    auto texture = Engine::Texture2D::Create(4, 4);
    textures_.push_back(texture);
    auto sprite =
        Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f));
    sprites_.push_back(sprite);
    return Ref<Engine::Sprite>(sprite);
  }

  // The direct prefab is null here, which leaves the key as the sole source of a visual.
  void SetupKeyed(const std::string& key) {
    view_->Setup(icon_, anchor_, sprite_, nullptr, key, status_, frame_);
  }

  // Completes the load at index with the prefab (or a failure) and lets it resume.
  void Succeed(std::size_t index) {
    // at() throws if the view never made this request, where operator[] would be undefined
    // behaviour.
    loads_.at(index).source.SetResult(prefab_);
    world_.Step();
  }
  // This ends the load with an exception, a different path from a load that completes with a null
  // object.
  void Fail(std::size_t index) {
    loads_.at(index).source.SetException(
        std::make_exception_ptr(Engine::InvalidOperationError("bundle missing")));
    world_.Step();
  }

  // Counts what really hangs under the anchor, which would reveal a second, leftover visual that
  // SpawnedVisual() alone could not show.
  std::size_t VisualChildren() const {
    return static_cast<std::size_t>(anchor_->GetTransform()->ChildCount());
  }

  Orlith::Testing::TestWorld world_;
  std::vector<PendingLoad> loads_;
  std::vector<std::shared_ptr<Engine::Texture2D>> textures_;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
  Ref<GameObject> cell_;
  Ref<Engine::Image> icon_;
  Ref<GameObject> anchor_;
  Ref<GameObject> status_;
  Ref<Engine::Text> statusText_;
  Ref<Marker> statusAnimation_;
  Ref<Marker> frame_;
  Ref<GameObject> prefab_;
  Ref<Engine::Sprite> sprite_;
  Ref<ItemVisualView> view_;
};

TEST_F(ItemVisualViewTest, AnItemWithoutVisualShowsOnlyItsSpriteAndLoadsNothing) {
  view_->Setup(icon_, anchor_, sprite_, nullptr, std::nullopt, status_, frame_);
  EXPECT_TRUE(icon_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(icon_->Sprite(), sprite_);
  EXPECT_TRUE(frame_->Enabled());
  EXPECT_FALSE(anchor_->ActiveSelf());
  EXPECT_FALSE(status_->ActiveSelf());
  EXPECT_TRUE(loads_.empty());

  // Without a sprite the icon's object hides.
  view_->Setup(icon_, anchor_, nullptr, nullptr, std::nullopt, nullptr, nullptr);
  // This second Setup also passes null for the status and the frame, so both are optional.
  EXPECT_FALSE(icon_->GetGameObject()->ActiveSelf());
}

TEST_F(ItemVisualViewTest, AKeyedItemShowsItsSpriteAtOnceThenTheLoadedVisual) {
  SetupKeyed("Items/Sword");
  ASSERT_EQ(loads_.size(), 1u);
  EXPECT_EQ(loads_[0].key, "Items/Sword");
  EXPECT_TRUE(icon_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(frame_->Enabled());  // disabled while a visual loads
  EXPECT_TRUE(status_->ActiveSelf());
  EXPECT_EQ(statusText_->GetText(), Tarv::UI::VisualsTexts::kVisualLoading);
  EXPECT_TRUE(statusAnimation_->Enabled());
  EXPECT_TRUE(view_->Loading());
  // The load is leased to the run, not to whatever was ambient outside it.
  ASSERT_NE(loads_[0].ambient, nullptr);

  // Completing the load swaps the whole cell over: the anchor takes the icon's place, the status
  // hides and the frame comes back on.
  Succeed(0);
  ASSERT_TRUE(view_->SpawnedVisual());
  EXPECT_EQ(view_->SpawnedVisual()->GetTransform()->Parent(), anchor_->GetTransform());
  EXPECT_TRUE(anchor_->ActiveSelf());
  EXPECT_FALSE(icon_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(status_->ActiveSelf());
  EXPECT_TRUE(frame_->Enabled());
  EXPECT_FALSE(view_->Loading());
  // The run's lease went to the view with the visual.
  EXPECT_EQ(view_->Lease(), loads_[0].ambient);
  EXPECT_FALSE(view_->Lease()->IsDisposed());
}

TEST_F(ItemVisualViewTest, OnlyTheLastSetupIsShownAndTheStaleRunGivesBackItsLease) {
  SetupKeyed("Items/First");
  SetupKeyed("Items/Second");
  ASSERT_EQ(loads_.size(), 2u);

  // The first load finishes last but for an older version: it changes nothing.
  Succeed(1);
  Succeed(0);
  // Both loads deliver the same prefab_, so the child count and the lease are what tell the
  // winning run from the stale one.
  EXPECT_EQ(VisualChildren(), 1u);
  EXPECT_EQ(view_->Lease(), loads_[1].ambient);
  EXPECT_TRUE(loads_[0].ambient->IsDisposed());
  EXPECT_FALSE(loads_[1].ambient->IsDisposed());
  EXPECT_FALSE(status_->ActiveSelf());
}

TEST_F(ItemVisualViewTest, AStaleFailureNeitherLogsNorTouchesTheStatus) {
  SetupKeyed("Items/First");
  SetupKeyed("Items/Second");
  Fail(0);
  world_.StepFrames(30);  // past the retry pause: a stale run does not retry
  // A retry of the first key would have added a third request.
  EXPECT_EQ(loads_.size(), 2u);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
  EXPECT_FALSE(view_->Failed());
  EXPECT_TRUE(status_->ActiveSelf());  // still the second item's loading state
  EXPECT_EQ(statusText_->GetText(), Tarv::UI::VisualsTexts::kVisualLoading);
}

TEST_F(ItemVisualViewTest, AFirstFailureIsRetriedOnceAfterThreeTenthsOfASecond) {
  SetupKeyed("Items/Flaky");
  Fail(0);
  // No second attempt before the pause has passed.
  world_.Step(0.1);
  EXPECT_EQ(loads_.size(), 1u);
  // The pause runs on stepped time: 0.1 is short of 0.3, while 0.1 + 0.25 = 0.35 is past it.
  world_.Step(0.25);
  ASSERT_EQ(loads_.size(), 2u);
  // The retry is a fresh call to the loader with its own source, hence index 1; the source at
  // index 0 is already used up.
  Succeed(1);
  EXPECT_TRUE(view_->SpawnedVisual());
  EXPECT_FALSE(view_->Failed());
  // A failure that the retry makes good leaves no trace in the log.
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

TEST_F(ItemVisualViewTest, TwoFailuresShowTheFailureStateAndLogOneException) {
  SetupKeyed("Items/Broken");
  Fail(0);
  world_.Step(0.35);
  ASSERT_EQ(loads_.size(), 2u);
  Fail(1);
  EXPECT_TRUE(view_->Failed());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 1u);
  EXPECT_TRUE(status_->ActiveSelf());
  EXPECT_EQ(statusText_->GetText(), Tarv::UI::VisualsTexts::kVisualFailed);
  EXPECT_FALSE(statusAnimation_->Enabled());
  // The frame is off just for the time of loading, so it returns here even though no visual came.
  EXPECT_TRUE(frame_->Enabled());
  EXPECT_TRUE(icon_->GetGameObject()->ActiveSelf());  // the icon is kept
  world_.ClearLog();

  // A failed item does not reload when enabled again; Retry does.
  cell_->SetActive(false);
  cell_->SetActive(true);
  EXPECT_EQ(loads_.size(), 2u);
  // Retry asks the loader at once: the third request is there without a step in between.
  view_->Retry();
  ASSERT_EQ(loads_.size(), 3u);
  Succeed(2);
  EXPECT_TRUE(view_->SpawnedVisual());
  EXPECT_FALSE(view_->Failed());
}

TEST_F(ItemVisualViewTest, ALoadThatFindsNothingShowsTheFailureStateWithoutLogging) {
  SetupKeyed("Items/Missing");
  loads_[0].source.SetResult(nullptr);
  world_.Step();
  // A null result leads to the failed state within the step that delivers it, without waiting out
  // the retry pause.
  EXPECT_TRUE(view_->Failed());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
  EXPECT_TRUE(loads_[0].ambient->IsDisposed());
}

TEST_F(ItemVisualViewTest, DisablingMidLoadDropsThatLoadAndEnablingLoadsAgain) {
  SetupKeyed("Items/Shield");
  cell_->SetActive(false);
  // The load still completes after the disable, and its result must not spawn anything on the
  // inactive cell.
  Succeed(0);
  EXPECT_FALSE(view_->SpawnedVisual());
  EXPECT_EQ(VisualChildren(), 0u);
  EXPECT_TRUE(loads_[0].ambient->IsDisposed());

  // No new Setup is needed, because the view remembers the key and asks for it again.
  cell_->SetActive(true);
  ASSERT_EQ(loads_.size(), 2u);
  EXPECT_EQ(loads_[1].key, "Items/Shield");
  Succeed(1);
  EXPECT_TRUE(view_->SpawnedVisual());
}

TEST_F(ItemVisualViewTest, DisablingAKeyedItemGivesBackItsVisualAndKeepsTheSprite) {
  SetupKeyed("Items/Helm");
  Succeed(0);
  // Copied before the disable, so the scope can still be checked after the view has given it up.
  const std::shared_ptr<Tarv::Core::AssetLeaseScope> lease = view_->Lease();
  cell_->SetActive(false);
  world_.Step();  // deferred destroy
  EXPECT_FALSE(view_->SpawnedVisual());
  EXPECT_EQ(VisualChildren(), 0u);
  EXPECT_TRUE(lease->IsDisposed());
  EXPECT_TRUE(icon_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(view_->Key(), "Items/Helm");

  // A prefab given directly keeps its visual through a disable.
  view_->Setup(icon_, anchor_, sprite_, prefab_, std::nullopt, status_, frame_);
  // The Setup above ran while the cell was inactive; the visual is expected once the cell is
  // active again.
  cell_->SetActive(true);
  ASSERT_TRUE(view_->SpawnedVisual());
  cell_->SetActive(false);
  cell_->SetActive(true);
  world_.Step();
  EXPECT_TRUE(view_->SpawnedVisual());
}

TEST_F(ItemVisualViewTest, ALoadThatNeverAnswersEndsWhenItsSourceIsDropped) {
  SetupKeyed("Items/Lost");
  // Taken first, because clearing loads_ also drops the ambient pointer stored there.
  const std::shared_ptr<Tarv::Core::AssetLeaseScope> lease = loads_[0].ambient;
  loads_.clear();  // the only source goes: the waiting run's frame is dropped
  world_.Step();
  EXPECT_TRUE(lease->IsDisposed());
  // The dropped run counts neither as loaded nor as still loading, and the status must not stay on
  // screen.
  EXPECT_FALSE(view_->Loading());
  EXPECT_FALSE(status_->ActiveSelf());
}

TEST_F(ItemVisualViewTest, PreferImageSwapsAShownVisualForTheIcon) {
  SetupKeyed("Items/Bow");
  Succeed(0);
  // Takes effect at once in both directions, with no step and no further load: the visual stays
  // spawned and the anchor and icon objects trade places.
  view_->SetPreferImage(true);
  EXPECT_FALSE(anchor_->ActiveSelf());
  EXPECT_TRUE(icon_->GetGameObject()->ActiveSelf());
  view_->SetPreferImage(false);
  EXPECT_TRUE(anchor_->ActiveSelf());
  EXPECT_FALSE(icon_->GetGameObject()->ActiveSelf());
}

TEST_F(ItemVisualViewTest, AHostThatAdoptsTheVisualKeepsPreferImageOff) {
  Ref<GameObject> viewport = world_.CreateObject("Viewport");
  viewport->AddComponent<Engine::RectTransform>();
  Ref<Engine::Camera> camera = world_.CreateWith<Engine::Camera>("Camera");
  Ref<Tarv::UI::SpawnedVisualHost> host = viewport->AddComponent<Tarv::UI::SpawnedVisualHost>();
  host->SetCamera(camera);
  // This parenting is the only link between the view and the host, and it is made before Setup so
  // that the host is above the cell when the visual spawns.
  cell_->GetTransform()->SetParent(viewport->GetTransform(), false);

  SetupKeyed("Items/Staff");
  Succeed(0);
  ASSERT_TRUE(view_->SpawnedVisual());
  EXPECT_TRUE(view_->Adopted());
  view_->SetPreferImage(true);
  // The setter does not throw for an adopted visual; the request is ignored and the property still
  // reads false.
  EXPECT_FALSE(view_->PreferImage());
  EXPECT_TRUE(anchor_->ActiveSelf());
}

TEST_F(ItemVisualViewTest, GetOrAddAddsOnceAndRefusesNoObject) {
  // SetUp has already added the view, so this call has to return that one.
  EXPECT_EQ(ItemVisualView::GetOrAdd(cell_), view_);
  EXPECT_EQ(cell_->GetComponents<ItemVisualView>().size(), 1u);
  EXPECT_THROW(ItemVisualView::GetOrAdd(nullptr), Engine::NullReferenceError);
}

}  // namespace
