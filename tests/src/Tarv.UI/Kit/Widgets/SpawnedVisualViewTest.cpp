// The spawned visual view with a loader and a variant step the test finishes by hand: the
// shown visual (placed, restarted, holding the run's lease), shared and repeated requests,
// newer requests and clears that make an older run drop its result and its lease, the
// failure state with its retry button, a disabled view, and the set-up checks of Require.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Game/BattleView/StageParts.h"
#include "Tarv.UI/Kit/Widgets/SpawnedVisualView.h"
#include "engine/content/ContentPackager.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Engine::Ref;

// A unit visual that counts its restarts.
class CountingVisual final : public Game::BattleView::UnitVisual {
  ENGINE_COMPONENT(CountingVisual, Game::BattleView::UnitVisual)

 public:
  void Restart() override {
    ++restarts;
    UnitVisual::Restart();
  }
  int restarts = 0;
};

constexpr const char* kViewJson = R"({"objects": [{"name": "Figure",
  "components": [
    {"type": "SortingGroup"},
    {"type": "SpawnedVisualView", "fields": {"statusPanel": {"ref": 1},
      "busyIndicator": {"ref": 2}, "statusText": {"ref": 3}, "retryButton": {"ref": 4}}}],
  "children": [
    {"name": "Status", "id": 1, "transform": {"type": "RectTransform"}, "children": [
      {"name": "Busy", "id": 2},
      {"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 3}]},
      {"name": "Retry", "transform": {"type": "RectTransform"}, "components": [{"type": "Button", "id": 4}]}]}]}]})";

constexpr const char* kVisualJson =
    R"({"objects": [{"name": "Model", "components": [{"type": "CountingVisual"}]}]})";
constexpr const char* kPlainJson = R"({"objects": [{"name": "Plain"}]})";

// Every load and every variant step waits until the test finishes it; each load records the
// lease scope that was ambient when it started.
class SpawnedVisualViewTest : public testing::Test {
 protected:
  struct Load {
    std::string key;
    std::shared_ptr<Core::AssetLeaseScope> scope;
    Engine::TaskCompletionSource<Ref<Engine::GameObject>> source;
  };
  struct VariantStep {
    Ref<Engine::GameObject> instance;
    bool wasActive = true;
    std::string key;
    std::string variant;
    Engine::TaskCompletionSource<void> source;
  };

  void SetUp() override {
    SpawnedVisualView::SetLoader([this](const std::string& key) {
      loads_.push_back(Load{key, Core::AssetCache::AmbientScope(), {}});
      return loads_.back().source.GetTask();
    });
    SpawnedVisualView::SetVariantApplier([this](const Ref<Engine::GameObject>& instance,
                                                const std::string& key,
                                                const std::string& variant) {
      variants_.push_back(VariantStep{instance, instance->ActiveSelf(), key, variant, {}});
      return variants_.back().source.GetTask();
    });
    host_ = world_.InstantiateJson(kViewJson);
    view_ = SpawnedVisualView::Require(host_->GetTransform(), "Figures", 7);
    visualPrefab_ = world_.LoadPrefab(kVisualJson)->Root();
    plainPrefab_ = world_.LoadPrefab(kPlainJson)->Root();
  }

  // Finishes load i with the prefab and lets a frame run.
  void Finish(std::size_t i, const Ref<Engine::GameObject>& prefab) {
    ASSERT_LT(i, loads_.size());
    Engine::TaskCompletionSource<Ref<Engine::GameObject>> source = loads_[i].source;
    source.SetResult(prefab);
    world_.Step();
  }
  // The shown visuals under the view, inactive ones and those waiting for the frame's end
  // to be destroyed included.
  std::size_t LiveVisuals() const {
    return host_->GetComponentsInChildren<CountingVisual>(true).size();
  }
  bool PanelShown() const { return view_->statusPanel_->ActiveSelf(); }

  Orlith::Testing::TestWorld world_;
  std::vector<Load> loads_;
  std::vector<VariantStep> variants_;
  Ref<Engine::GameObject> host_;
  Ref<SpawnedVisualView> view_;
  Ref<Engine::GameObject> visualPrefab_;
  Ref<Engine::GameObject> plainPrefab_;
};

TEST_F(SpawnedVisualViewTest, ALoadShowsThePlacedRestartedVisualAndHoldsItsLease) {
  Engine::Task<bool> shown = view_->LoadAsync("m1", 2.5f, {3.0f, -4.0f, 0.0f});
  ASSERT_EQ(loads_.size(), 1u);
  EXPECT_EQ(loads_[0].key, "m1");
  // Loading: the panel with the loading text and the busy indicator, no retry.
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(view_->statusText_->GetText(), view_->loadingText_);
  EXPECT_TRUE(view_->busyIndicator_->ActiveSelf());
  EXPECT_FALSE(view_->retryButton_->Interactable());
  // The load ran inside a scope of its own, not the ambient one of the caller.
  ASSERT_TRUE(loads_[0].scope);
  EXPECT_NE(loads_[0].scope, Core::AssetCache::AmbientScope());

  Finish(0, visualPrefab_);
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_TRUE(shown.Result());
  EXPECT_FALSE(PanelShown());
  const Ref<Engine::GameObject> visual = view_->Visual();
  ASSERT_TRUE(visual);
  EXPECT_EQ(visual->GetTransform()->Parent(), host_->GetTransform());
  EXPECT_EQ(visual->GetTransform()->LocalPosition(), (Engine::Vector3{3.0f, -4.0f, 0.0f}));
  EXPECT_EQ(visual->GetTransform()->LocalScale(), (Engine::Vector3{2.5f, 2.5f, 2.5f}));
  EXPECT_EQ(visual->GetComponent<CountingVisual>()->restarts, 1);
  EXPECT_EQ(view_->Lease(), loads_[0].scope);
  EXPECT_FALSE(loads_[0].scope->IsDisposed());

  // The same request again answers at once, whatever its placement, and loads nothing.
  for (const std::optional<std::string>& variant :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>("  ")}) {
    Engine::Task<bool> again = view_->LoadAsync("m1", 9.0f, {}, variant);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.Result());
  }
  EXPECT_EQ(loads_.size(), 1u);
  EXPECT_EQ(view_->Visual(), visual);
  EXPECT_EQ(visual->GetTransform()->LocalScale().x, 2.5f);

  // Clearing gives the visual and its lease back.
  view_->Clear();
  world_.Step();
  EXPECT_FALSE(view_->Visual());
  EXPECT_FALSE(visual);  // destroyed
  EXPECT_TRUE(loads_[0].scope->IsDisposed());
  EXPECT_FALSE(view_->Lease());
  EXPECT_FALSE(view_->Key());
}

TEST_F(SpawnedVisualViewTest, RequestsDuringALoadShareItOrMakeItStale) {
  // The same key and variant while loading share the one load.
  Engine::Task<bool> first = view_->LoadAsync("m1", 1.0f, {}, std::string("red"));
  Engine::Task<bool> second = view_->LoadAsync("m1", 1.0f, {}, std::string("red"));
  EXPECT_EQ(loads_.size(), 1u);
  // Another variant of the same key is another request: the first run becomes stale.
  Engine::Task<bool> third = view_->LoadAsync("m1", 1.0f, {}, std::string("blue"));
  ASSERT_EQ(loads_.size(), 2u);
  // So is another key.
  Engine::Task<bool> fourth = view_->LoadAsync("m2", 1.0f, {});
  ASSERT_EQ(loads_.size(), 3u);

  // The stale runs finish without showing anything and let their leases go.
  Finish(0, visualPrefab_);
  Finish(1, visualPrefab_);
  ASSERT_TRUE(first.IsCompleted() && second.IsCompleted() && third.IsCompleted());
  EXPECT_FALSE(first.Result());
  EXPECT_FALSE(second.Result());
  EXPECT_FALSE(third.Result());
  EXPECT_TRUE(loads_[0].scope->IsDisposed());
  EXPECT_TRUE(loads_[1].scope->IsDisposed());
  EXPECT_EQ(LiveVisuals(), 0u);
  EXPECT_TRUE(variants_.empty());
  EXPECT_TRUE(PanelShown());  // still loading the newest

  Finish(2, visualPrefab_);
  ASSERT_TRUE(fourth.IsCompleted());
  EXPECT_TRUE(fourth.Result());
  EXPECT_EQ(LiveVisuals(), 1u);
  EXPECT_EQ(view_->Lease(), loads_[2].scope);
  EXPECT_FALSE(loads_[2].scope->IsDisposed());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(SpawnedVisualViewTest, TheVariantStepRunsOnTheInactiveInstance) {
  Engine::Task<bool> shown = view_->LoadAsync("m1", 1.0f, {}, std::string(" red"));
  Finish(0, visualPrefab_);
  ASSERT_EQ(variants_.size(), 1u);
  EXPECT_FALSE(variants_[0].wasActive);
  EXPECT_EQ(variants_[0].key, "m1");
  EXPECT_EQ(variants_[0].variant, " red");
  EXPECT_FALSE(shown.IsCompleted());
  EXPECT_EQ(variants_[0].instance->GetComponent<CountingVisual>()->restarts, 0);

  Engine::TaskCompletionSource<void> step = variants_[0].source;
  step.SetResult();
  world_.Step();
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_TRUE(shown.Result());
  EXPECT_TRUE(view_->Visual()->ActiveSelf());
  EXPECT_EQ(view_->Visual()->GetComponent<CountingVisual>()->restarts, 1);
  EXPECT_FALSE(PanelShown());
}

TEST_F(SpawnedVisualViewTest, AClearDuringTheVariantStepEndsTheRunWithNothingShown) {
  Engine::Task<bool> shown = view_->LoadAsync("m1", 1.0f, {}, std::string("red"));
  Finish(0, visualPrefab_);
  ASSERT_EQ(variants_.size(), 1u);
  const Ref<Engine::GameObject> instance = variants_[0].instance;

  view_->Clear();
  world_.Step();
  EXPECT_FALSE(instance);  // destroyed
  EXPECT_FALSE(PanelShown());

  Engine::TaskCompletionSource<void> step = variants_[0].source;
  step.SetResult();
  world_.Step();
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_FALSE(shown.Result());
  EXPECT_TRUE(loads_[0].scope->IsDisposed());
  EXPECT_FALSE(view_->Visual());
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(SpawnedVisualViewTest, FailuresShowTheRetryStateAndRetryLoadsAgain) {
  const struct {
    const char* name;
    // Finishes load 0 (and a variant step, when the request has a variant) badly.
    std::function<void()> fail;
    std::optional<std::string> variant;
    const char* logged;
  } cases[] = {
      {"no such prefab", [this] { Finish(0, {}); }, std::nullopt, "no visual prefab"},
      {"a prefab without a unit visual", [this] { Finish(0, plainPrefab_); }, std::nullopt,
       "has no UnitVisual"},
      {"a failed load",
       [this] {
         Engine::TaskCompletionSource<Ref<Engine::GameObject>> source = loads_[0].source;
         source.SetException(
             std::make_exception_ptr(Engine::InvalidOperationError("the store is gone")));
         world_.Step();
       },
       std::nullopt, "the store is gone"},
      {"a failed variant",
       [this] {
         Finish(0, visualPrefab_);
         ASSERT_EQ(variants_.size(), 1u);
         Engine::TaskCompletionSource<void> step = variants_[0].source;
         step.SetException(std::make_exception_ptr(Engine::InvalidOperationError("no set red")));
         world_.Step();
       },
       std::string("red"), "no set red"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    loads_.clear();
    variants_.clear();
    view_->Clear();
    world_.Step();
    world_.ClearLog();

    Engine::Task<bool> shown = view_->LoadAsync("m7", 1.0f, {}, c.variant);
    c.fail();
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.Result());  // never a fault
    world_.Step();
    EXPECT_FALSE(view_->Visual());
    EXPECT_EQ(LiveVisuals(), 0u);
    EXPECT_TRUE(loads_[0].scope->IsDisposed());
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(view_->statusText_->GetText(), view_->failureText_);
    EXPECT_FALSE(view_->busyIndicator_->ActiveSelf());
    EXPECT_TRUE(view_->retryButton_->Interactable());
    EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);
    EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "m7"));
    EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, c.logged));

    // The retry button loads the same request again.
    view_->retryButton_->OnClick().Invoke();
    ASSERT_EQ(loads_.size(), 2u);
    EXPECT_EQ(loads_[1].key, "m7");
    EXPECT_EQ(view_->statusText_->GetText(), view_->loadingText_);
    Finish(1, visualPrefab_);
    if (c.variant) {
      ASSERT_EQ(variants_.size(), 2u);
      EXPECT_EQ(variants_[1].variant, *c.variant);
      Engine::TaskCompletionSource<void> step = variants_[1].source;
      step.SetResult();
      world_.Step();
    }
    EXPECT_TRUE(view_->Visual());
    EXPECT_FALSE(PanelShown());
  }
}

TEST_F(SpawnedVisualViewTest, AViewDisabledOrDestroyedBeforeThePrefabArrivesSpawnsNothing) {
  Engine::Task<bool> disabled = view_->LoadAsync("m1", 1.0f, {});
  view_->SetEnabled(false);
  Finish(0, visualPrefab_);
  ASSERT_TRUE(disabled.IsCompleted());
  EXPECT_FALSE(disabled.Result());
  EXPECT_EQ(LiveVisuals(), 0u);
  EXPECT_TRUE(loads_[0].scope->IsDisposed());

  view_->SetEnabled(true);
  Engine::Task<bool> shown = view_->LoadAsync("m2", 1.0f, {});
  Finish(1, visualPrefab_);
  ASSERT_TRUE(shown.Result());
  Engine::Task<bool> destroyed = view_->LoadAsync("m3", 1.0f, {});
  // The newer request gave the shown visual's lease back already.
  EXPECT_TRUE(loads_[1].scope->IsDisposed());
  Engine::Object::DestroyImmediate(host_);
  Finish(2, visualPrefab_);
  ASSERT_TRUE(destroyed.IsCompleted());
  EXPECT_FALSE(destroyed.Result());
  EXPECT_TRUE(loads_[2].scope->IsDisposed());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(SpawnedVisualViewTest, DestroyingTheViewGivesTheShownVisualsLeaseBack) {
  Engine::Task<bool> shown = view_->LoadAsync("m1", 1.0f, {});
  Finish(0, visualPrefab_);
  ASSERT_TRUE(shown.Result());
  Engine::Object::Destroy(host_);
  world_.Step();
  EXPECT_TRUE(loads_[0].scope->IsDisposed());
}

TEST_F(SpawnedVisualViewTest, RequireChecksTheHostAndTheSetUpOnce) {
  // The fixture's view: sorting set, panel hidden.
  const Ref<Engine::SortingGroup> sorting = host_->GetComponent<Engine::SortingGroup>();
  EXPECT_EQ(sorting->SortingLayerName(), "Figures");
  EXPECT_EQ(sorting->SortingOrder(), 7);
  EXPECT_TRUE(view_->Initialised());
  EXPECT_FALSE(PanelShown());
  // Once only: a second Require returns the view and leaves the sorting alone.
  EXPECT_EQ(SpawnedVisualView::Require(host_->GetTransform(), "Other", 1), view_);
  EXPECT_EQ(sorting->SortingOrder(), 7);
  // The retry button is wired once: one press, one load.
  view_->LoadAsync("m1", 1.0f, {}).Forget();
  Finish(0, {});
  view_->retryButton_->OnClick().Invoke();
  EXPECT_EQ(loads_.size(), 2u);

  EXPECT_THROW(SpawnedVisualView::Require(Ref<Engine::Component>(), "Default", 0),
               Engine::ArgumentNullError);
  const Ref<Engine::GameObject> bare = world_.CreateObject("Bare Panel");
  try {
    SpawnedVisualView::Require(bare->GetTransform(), "Default", 0);
    ADD_FAILURE() << "no error for an object without the view";
  } catch (const Engine::InvalidOperationError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.substr(message.size() - std::string("Bare Panel").size()), "Bare Panel");
  }

  const struct {
    const char* name;
    std::function<void(const Ref<Engine::GameObject>&)> breakIt;
  } broken[] = {
      {"no status panel",
       [](const Ref<Engine::GameObject>& o) {
         o->GetComponent<SpawnedVisualView>()->statusPanel_ = {};
       }},
      {"no busy indicator",
       [](const Ref<Engine::GameObject>& o) {
         o->GetComponent<SpawnedVisualView>()->busyIndicator_ = {};
       }},
      {"no status text",
       [](const Ref<Engine::GameObject>& o) {
         o->GetComponent<SpawnedVisualView>()->statusText_ = {};
       }},
      {"no retry button",
       [](const Ref<Engine::GameObject>& o) {
         o->GetComponent<SpawnedVisualView>()->retryButton_ = {};
       }},
      {"no sorting group",
       [](const Ref<Engine::GameObject>& o) {
         Engine::Object::DestroyImmediate(o->GetComponent<Engine::SortingGroup>());
       }},
  };
  for (const auto& c : broken) {
    SCOPED_TRACE(c.name);
    const Ref<Engine::GameObject> object = world_.InstantiateJson(kViewJson);
    c.breakIt(object);
    EXPECT_THROW(SpawnedVisualView::Require(object->GetTransform(), "Default", 0),
                 Engine::InvalidOperationError);
    EXPECT_FALSE(object->GetComponent<SpawnedVisualView>()->Initialised());
  }
}

// The view as screens use it: the model family's prefabs from served content, leased to the
// shown visual; the variant through the sprite swap sets.
class ServedVisualViewTest : public ContentFixtures::ContentTest {
 protected:
  ServedVisualViewTest() {
    Engine::ContentPackager packager;
    packager.AddBundle("models");
    packager.AddTextFile("models", "m1.prefab.json",
                         R"({"objects":[{"name":"Model","components":[{"type":"UnitVisual"}]}]})",
                         "Units/m1/m1");
    packager.AddTextFile("models", "plain.prefab.json", R"({"objects":[{"name":"Plain"}]})",
                         "Units/plain/plain");
    Serve(packager);
    host_ = world_.InstantiateJson(kViewJson);
    view_ = SpawnedVisualView::Require(host_->GetTransform(), "Default", 0);
  }

  bool Load(const std::string& key, std::optional<std::string> variant = std::nullopt) {
    Engine::Task<bool> shown = view_->LoadAsync(key, 1.0f, {}, std::move(variant));
    EXPECT_TRUE(Await(shown));
    return shown.IsCompleted() && shown.Result();
  }

  Ref<Engine::GameObject> host_;
  Ref<SpawnedVisualView> view_;
};

TEST_F(ServedVisualViewTest, AModelIsShownWhileItsLeaseHoldsItAndBadRequestsShowTheRetryState) {
  ASSERT_TRUE(Load("m1"));
  ASSERT_TRUE(view_->Visual());
  EXPECT_TRUE(view_->Visual()->GetComponent<Game::BattleView::UnitVisual>());
  const std::shared_ptr<Core::AssetLeaseScope> lease = view_->Lease();
  ASSERT_TRUE(lease);
  EXPECT_GE(lease->Count(), 1u) << "the loaded prefab is leased to the shown visual";
  EXPECT_FALSE(view_->statusPanel_->ActiveSelf());
  view_->Clear();
  EXPECT_TRUE(lease->IsDisposed());

  const struct {
    const char* key;
    std::optional<std::string> variant;
  } bad[] = {
      {"plain", std::nullopt},             // no unit visual on the prefab
      {"nobody", std::nullopt},            // no such model
      {"m1", std::string("no_such_set")},  // a variant the content does not have
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(std::string(c.key) + " " + c.variant.value_or("-"));
    world_.ClearLog();
    EXPECT_FALSE(Load(c.key, c.variant));
    world_.Step();
    EXPECT_FALSE(view_->Visual());
    EXPECT_FALSE(view_->Lease());
    EXPECT_TRUE(view_->statusPanel_->ActiveSelf());
    EXPECT_TRUE(view_->retryButton_->Interactable());
    EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, std::string("could not show ") + c.key));
    EXPECT_EQ(host_->GetComponentsInChildren<Game::BattleView::UnitVisual>(true).size(), 0u);
  }
}

}  // namespace
}  // namespace Tarv::UI
