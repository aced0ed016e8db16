/*
 * Turns a content key into a visual under this view through a chain of asynchronous steps.
 * LoadAsync records the request and starts LoadRun, which loads the prefab, instantiates it,
 * applies the variant and then hands its lease to the view. Each run carries the version it
 * started with and compares it after every wait, because Clear or a newer request may have
 * replaced its state meanwhile. Callers get their answer from a completion source that the run
 * settles as it ends. Initialise, usually reached through Require, must come before loading.
 */
#include "Tarv.UI/Kit/Widgets/SpawnedVisualView.h"

#include <exception>
#include <string_view>
#include <utility>

#include "Tarv.DataGame/Figures/VisualVariants.h"
#include "Tarv.Game/BattleView/StageParts.h"
#include "Tarv.Services/ContentGetters.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {
namespace {

namespace SpawnedTexts {
constexpr std::string_view kLoading = "Loading...";
constexpr std::string_view kFailed = "Could not load. Try again.";
constexpr std::string_view kHostParameter = "host";
constexpr std::string_view kNoViewOn = "SpawnedVisualView: no view on the object ";
constexpr std::string_view kMissingParts =
    "SpawnedVisualView: the status panel, busy indicator, status text and retry button must "
    "all be set";
constexpr std::string_view kNoSortingGroup = "SpawnedVisualView: the object has no SortingGroup";
constexpr std::string_view kNoPrefab = "no visual prefab for ";
constexpr std::string_view kNoUnitVisual = "the visual prefab has no UnitVisual: ";
constexpr std::string_view kWarningPrefix = "SpawnedVisualView: could not show ";
constexpr std::string_view kWarningSeparator = ": ";
constexpr std::string_view kUnknownError = "unknown error";
}  // namespace SpawnedTexts

Engine::Task<Engine::Ref<Engine::GameObject>> LoadModelPrefab(const std::string& key) {
  return Services::ContentGetters::GetUnitPrefabAsync(key);
}

Engine::Task<void> ApplyVariant(const Engine::Ref<Engine::GameObject>& instance,
                                const std::string& key, const std::string& variant) {
  return DataGame::VisualVariants::ApplyAsync(instance, key, variant);
}

// One loader serves all views. It is a function-local static, so it is ready whenever it is first
// asked for, and the setter and the reset below assign through this reference.
SpawnedVisualView::PrefabLoader& Loader() {
  static SpawnedVisualView::PrefabLoader loader = LoadModelPrefab;
  return loader;
}

SpawnedVisualView::VariantApplier& Applier() {
  static SpawnedVisualView::VariantApplier applier = ApplyVariant;
  return applier;
}

// The stored exception has to be rethrown to reach its message. The pointer must not be empty;
// anything not derived from std::exception gives the fixed text.
std::string ErrorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    return caught.what();
  } catch (...) {
    return std::string(SpawnedTexts::kUnknownError);
  }
}

}  // namespace

ENGINE_STATIC_RESET("Tarv.UI.SpawnedVisualView seams", {
  Loader() = LoadModelPrefab;
  Applier() = ApplyVariant;
})

SpawnedVisualView::SpawnedVisualView()
    : loadingText_(SpawnedTexts::kLoading), failureText_(SpawnedTexts::kFailed) {}

Engine::Ref<SpawnedVisualView> SpawnedVisualView::Require(
    const Engine::Ref<Engine::Component>& host, const std::string& sortingLayerName,
    std::int32_t sortingOrder) {
  if (!host) throw Engine::ArgumentNullError(std::string(SpawnedTexts::kHostParameter));
  Engine::Ref<SpawnedVisualView> view = host->GetComponent<SpawnedVisualView>();
  if (!view) throw Engine::InvalidOperationError(std::string(SpawnedTexts::kNoViewOn) + host->Name());
  // A view that is already initialised ignores this, so the sorting from the first call stays.
  view->Initialise(sortingLayerName, sortingOrder);
  return view;
}

void SpawnedVisualView::SetLoader(PrefabLoader loader) {
  Loader() = loader ? std::move(loader) : PrefabLoader(LoadModelPrefab);
}

void SpawnedVisualView::SetVariantApplier(VariantApplier applier) {
  Applier() = applier ? std::move(applier) : VariantApplier(ApplyVariant);
}

void SpawnedVisualView::Initialise(const std::string& sortingLayerName, std::int32_t sortingOrder) {
  // Guards against wiring the retry button twice, which would run Retry twice for one click.
  if (initialised_) return;
  // Both checks come before any change, so a throw leaves no listener behind and the call can be
  // repeated once the parts are set.
  if (!statusPanel_ || !busyIndicator_ || !statusText_ || !retryButton_) {
    throw Engine::InvalidOperationError(std::string(SpawnedTexts::kMissingParts));
  }
  const Engine::Ref<Engine::SortingGroup> sorting = GetComponent<Engine::SortingGroup>();
  if (!sorting) throw Engine::InvalidOperationError(std::string(SpawnedTexts::kNoSortingGroup));
  sorting->SetSortingLayerName(sortingLayerName);
  sorting->SetSortingOrder(sortingOrder);
  retryButton_->OnClick().AddListener(
      Engine::UiEvent::Listener::Bind(this, &SpawnedVisualView::Retry));
  statusPanel_->SetActive(false);
  initialised_ = true;
}

// Takes its arguments by value because Clear empties the stored request before the new one is
// saved.
Engine::Task<bool> SpawnedVisualView::LoadAsync(std::string key, float scale,
                                                Engine::Vector3 offset,
                                                std::optional<std::string> variant) {
  // A blank variant counts as none, so " " and no variant are the same request in the comparison
  // below.
  if (variant && Engine::Utf8::IsNullOrWhiteSpace(*variant)) variant.reset();
  // Scale and offset are not compared: asking again with the same key and variant but another
  // scale keeps the existing visual or load as it is.
  if (key_ && *key_ == key && variant_ == variant) {
    if (visual_) return Engine::FromResult(true);
    // After a failure the source is still stored but completed, so the same request falls through
    // and loads again.
    if (pending_ && !pending_->GetTask().IsCompleted()) return pending_->GetTask();
  }
  // Must precede the assignments, as it empties the same fields, and it raises the version that
  // the new run is given.
  Clear();
  key_ = std::move(key);
  variant_ = std::move(variant);
  scale_ = scale;
  offset_ = offset;
  Engine::TaskCompletionSource<bool> done;
  // Stored before the run starts, because a run that finishes without waiting resets pending_
  // itself on success.
  pending_ = done;
  LoadRun(version_, done).Forget();
  return done.GetTask();
}

// A view that was switched off during the load also fails this check, so the loaded prefab is
// dropped and the caller gets false.
bool SpawnedVisualView::IsCurrent(std::uint32_t runVersion) const {
  return IsAlive() && version_ == runVersion && IsActiveAndEnabled();
}

Engine::Task<void> SpawnedVisualView::LoadRun(std::uint32_t runVersion,
                                              Engine::TaskCompletionSource<bool> done) {
  const Engine::Ref<SpawnedVisualView> self(this);
  // Copied into the run because key_ and variant_ can be reset or replaced while it waits, and the
  // loader and applier take references to these strings.
  const std::string key = *key_;
  const std::optional<std::string> variant = variant_;

  // The end of the run on every path, its frame dropped while it waits included: the
  // answer is given (false unless shown) and the run's lease goes unless the visual holds it.
  struct RunEnd {
    Engine::TaskCompletionSource<bool> done;
    std::shared_ptr<Core::AssetLeaseScope> lease;
    bool shown = false;
    ~RunEnd() {
      // The lease goes before the answer is given, so a caller resumed by false finds it already
      // released.
      if (!shown) lease->Dispose();
      done.TrySetResult(shown);
    }
  };
  RunEnd end{std::move(done), Core::AssetLeaseScope::Create()};

  ShowState(loadingText_, false);
  std::exception_ptr failure;
  try {
    Engine::Task<Engine::Ref<Engine::GameObject>> load;
    {
      // Whatever the load takes from the cache is leased to this run: the scope flows into
      // the task it starts, and only into it.
      Core::LeaseScopeRestorer entered = end.lease->Enter();
      load = Loader()(key);
    }
    // Waits outside the block above, when the former scope is back. Waiting inside would leave
    // this run's scope entered while unrelated code runs.
    const Engine::Ref<Engine::GameObject> prefab = co_await std::move(load);
    // Returns without touching the view, since its fields may belong to a newer request by now.
    if (!IsCurrent(runVersion)) co_return;
    // Caught below like a failed load, so a missing prefab also ends in the retry panel.
    if (!prefab) throw Engine::InvalidOperationError(std::string(SpawnedTexts::kNoPrefab) + key);

    // Stored at once, so that Clear during the variant's wait, or the failure path, can find and
    // destroy it.
    visual_ = Engine::Object::Instantiate(prefab, GetTransform(), false);
    const Engine::Ref<Engine::Transform> placed = visual_->GetTransform();
    placed->SetLocalPosition(offset_);
    placed->SetLocalScale(Engine::Vector3{scale_, scale_, scale_});
    const Engine::Ref<Game::BattleView::UnitVisual> unitVisual =
        visual_->GetComponent<Game::BattleView::UnitVisual>();
    if (!unitVisual) throw Engine::InvalidOperationError(std::string(SpawnedTexts::kNoUnitVisual) + key);

    if (variant) {
      const Engine::Ref<Engine::GameObject> instance = visual_;
      // Hidden during the wait, so the model is not seen without its variant.
      instance->SetActive(false);
      co_await Applier()(instance, key, *variant);
      // Unlike IsCurrent, this accepts a view that is switched off. It also compares the instance,
      // as DestroyVisual can remove the visual without raising the version.
      if (!IsAlive() || version_ != runVersion || !visual_ || visual_ != instance) co_return;
      instance->SetActive(true);
    }

    unitVisual->Restart();
    // From here the view owns the lease: setting shown stops the run's end from disposing it, and
    // DestroyVisual does so later.
    lease_ = end.lease;
    end.shown = true;
    statusPanel_->SetActive(false);
    pending_.reset();
  } catch (...) {
    // Kept for after the try block and not passed on. The caller sees false, and a failure of an
    // outdated run is dropped without a warning.
    failure = std::current_exception();
  }
  if (failure && IsCurrent(runVersion)) {
    // Not Clear: the key, variant, scale and offset must survive for Retry.
    DestroyVisual();
    ShowState(failureText_, true);
    Engine::Debug::LogWarning(std::string(SpawnedTexts::kWarningPrefix) + key +
                                  std::string(SpawnedTexts::kWarningSeparator) + ErrorText(failure),
                              this);
  }
}

// Raising the version turns any run in flight into an outdated one. That run has its own copy of
// the completion source, so its caller is still answered after pending_ is dropped.
void SpawnedVisualView::Clear() {
  ++version_;
  key_.reset();
  variant_.reset();
  pending_.reset();
  DestroyVisual();
  if (statusPanel_) statusPanel_->SetActive(false);
}

// The field is emptied before the visual is touched, so code reached from these calls finds no
// visual.
void SpawnedVisualView::DestroyVisual() {
  // A visual that went with its parent already is only forgotten.
  if (const Engine::Ref<Engine::GameObject> visual = std::exchange(visual_, {})) {
    visual->SetActive(false);
    if (Engine::Application::IsPlaying()) {
      Engine::Object::Destroy(visual);
    } else {
      Engine::Object::DestroyImmediate(visual);
    }
  }
  // Released after the visual is told to go, since the visual uses the assets that the lease
  // holds.
  if (lease_) std::exchange(lease_, {})->Dispose();
}

// One flag drives both controls, so the busy indicator and a clickable retry button exclude each
// other.
void SpawnedVisualView::ShowState(const std::string& text, bool retryable) {
  if (statusText_) statusText_->SetText(text);
  if (busyIndicator_) busyIndicator_->SetActive(!retryable);
  if (retryButton_) retryButton_->SetInteractable(retryable);
  if (statusPanel_) statusPanel_->SetActive(true);
}

void SpawnedVisualView::Retry() {
  // Nothing is stored after a Clear, so there is nothing to repeat.
  if (!key_) return;
  LoadAsync(*key_, scale_, offset_, variant_).Forget();  // copies: the load clears them first
}

void SpawnedVisualView::Awake() {
  if (statusPanel_) statusPanel_->SetActive(false);
}

// Also makes a load still in flight outdated, so it will not spawn a visual under the destroyed
// view.
void SpawnedVisualView::OnDestroy() { Clear(); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SpawnedVisualView)
