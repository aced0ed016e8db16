/*
 * Swaps a cell's static icon for a spawned prefab instance, loaded by a coroutine when it is given
 * by key. Setup and OnEnable lead to StartLoad, which launches LoadRun unless a visual, a failure
 * or a current run stands in the way; LoadRun then spawns the visual or ends in ShowFailed. The
 * culler's wish (preferImage_) and the host's hold (adopted_) together decide whether icon or
 * anchor is active. Reset is the common teardown for rebinding, disabling a keyed view and
 * destruction.
 */
#include "Tarv.UI/Kit/Visuals/ItemVisualView.h"

#include <exception>
#include <utility>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.UI/Kit/Visuals/ItemVisualCuller.h"
#include "Tarv.UI/Kit/Visuals/SpawnedVisualHost.h"
#include "Tarv.UI/Kit/Visuals/VisualsTexts.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

namespace Tarv::UI {
namespace {

// The retry pause after a first failed load.
constexpr double kRetryDelaySeconds = 0.3;

Engine::Task<Engine::Ref<Engine::GameObject>> LoadFromCache(const std::string& key) {
  return Core::AssetCache::LoadAsync<Engine::GameObject>(key);
}

ItemVisualView::PrefabLoader& Loader() {
  static ItemVisualView::PrefabLoader loader = LoadFromCache;
  return loader;
}

// The first behaviour among the status object's children (inactive ones too) that is not a
// graphic: the one that animates while loading.
Engine::Ref<Engine::Behaviour> FindStatusAnimation(const Engine::Ref<Engine::GameObject>& status) {
  for (const Engine::Ref<Engine::Behaviour>& behaviour :
       status->GetComponentsInChildren<Engine::Behaviour>(true)) {
    if (!behaviour.As<Engine::Graphic>()) return behaviour;
  }
  return {};
}

}  // namespace

ENGINE_STATIC_RESET("Tarv.UI.ItemVisualView loader", { Loader() = LoadFromCache; })

Engine::Ref<ItemVisualView> ItemVisualView::GetOrAdd(
    const Engine::Ref<Engine::GameObject>& object) {
  Engine::Ref<ItemVisualView> view = object->GetComponent<ItemVisualView>();
  if (view) return view;
  return object->AddComponent<ItemVisualView>();
}

void ItemVisualView::SetLoader(PrefabLoader loader) {
  Loader() = loader ? std::move(loader) : PrefabLoader(LoadFromCache);
}

void ItemVisualView::Setup(Engine::Ref<Engine::Image> iconImage,
                           Engine::Ref<Engine::GameObject> anchor,
                           Engine::Ref<Engine::Sprite> sprite,
                           Engine::Ref<Engine::GameObject> prefab, std::optional<std::string> key,
                           Engine::Ref<Engine::GameObject> statusObject,
                           Engine::Ref<Engine::Behaviour> extraBehaviour) {
  // Must come before the new parts are stored: it releases the old visual through the old host,
  // hides the old status object and anchor, and clears prefab_, key_ and extraBehaviour_.
  Reset();
  iconImage_ = std::move(iconImage);
  extraBehaviour_ = std::move(extraBehaviour);
  anchor_ = std::move(anchor);
  // Needs the new anchor_, since the search falls back to the anchor's parents.
  host_ = FindHost();
  statusObject_ = std::move(statusObject);
  if (statusObject_) {
    statusText_ = statusObject_->GetComponentInChildren<Engine::Text>(true);
    statusAnimation_ = FindStatusAnimation(statusObject_);
  } else {
    statusText_ = {};
    statusAnimation_ = {};
  }
  prefab_ = std::move(prefab);
  key_ = key.value_or(std::string());

  // Taken before the sprite is moved from in the next statement.
  const bool hasSprite = static_cast<bool>(sprite);
  iconImage_->SetSprite(std::move(sprite));
  iconImage_->GetGameObject()->SetActive(hasSprite);
  if (extraBehaviour_) extraBehaviour_->SetEnabled(!prefab_ && key_.empty());
  if (anchor_) anchor_->SetActive(false);
  if (statusObject_) statusObject_->SetActive(false);
  // A cell that is inactive now starts its load from OnEnable.
  if (IsActiveAndEnabled()) StartLoad();
}

void ItemVisualView::Reset() {
  // Makes a run that is still waiting stale: IsCurrent turns false for it, and its RunEnd leaves
  // this view's state alone.
  ++version_;
  loadingVersion_ = -1;
  failed_ = false;
  if (spawned_) {
    if (host_) host_->Release(spawned_);
    spawned_->SetActive(false);
    Engine::Object::Destroy(spawned_);
  }
  spawned_ = {};
  adopted_ = false;
  // The lease goes after the instance that uses its asset. A run that has not handed its lease
  // over disposes of it itself.
  if (lease_) lease_->Dispose();
  lease_.reset();
  prefab_ = {};
  key_.clear();
  extraBehaviour_ = {};
  if (statusObject_) statusObject_->SetActive(false);
  if (anchor_) anchor_->SetActive(false);
}

// While nothing is spawned the wish is just stored; LoadRun applies it once the visual exists.
void ItemVisualView::SetPreferImage(bool value) {
  const bool effective = adopted_ ? false : value;
  if (effective == preferImage_) return;
  preferImage_ = effective;
  ApplyPreference();
}

void ItemVisualView::ApplyPreference() {
  if (!spawned_) return;
  anchor_->SetActive(!preferImage_);
  iconImage_->GetGameObject()->SetActive(preferImage_ && iconImage_->Sprite());
}

void ItemVisualView::Retry() {
  if (!failed_ || !IsActiveAndEnabled()) return;
  // Cleared first, because StartLoad refuses to run while failed_ is set.
  failed_ = false;
  StartLoad();
}

void ItemVisualView::StartLoad() {
  // Equal versions mean that a run is under way. On a fresh view, Setup's Reset makes version_ 1
  // and LoadRun raises it to 2 and copies it to loadingVersion_, so a second call returns here
  // until RunEnd puts back -1.
  if (spawned_ || !anchor_ || failed_ || loadingVersion_ == version_) return;
  if (!prefab_ && key_.empty()) return;
  LoadRun().Forget();
}

void ItemVisualView::ShowFailed() {
  // RunEnd reads this flag: without it the status object would be hidden again as the run ends.
  failed_ = true;
  if (extraBehaviour_) extraBehaviour_->SetEnabled(true);
  if (!statusObject_) return;
  if (statusAnimation_) statusAnimation_->SetEnabled(false);
  if (statusText_) statusText_->SetText(std::string(VisualsTexts::kVisualFailed));
  statusObject_->SetActive(true);
}

Engine::Ref<SpawnedVisualHost> ItemVisualView::FindHost() {
  Engine::Ref<SpawnedVisualHost> host = GetComponentInParent<SpawnedVisualHost>();
  if (!host && anchor_) host = anchor_->GetComponentInParent<SpawnedVisualHost>(true);
  return host;
}

bool ItemVisualView::IsCurrent(std::int32_t runVersion) const {
  return IsAlive() && version_ == runVersion && IsActiveAndEnabled();
}

Engine::Task<void> ItemVisualView::LoadRun() {
  // Holds a reference to the view while the coroutine is suspended.
  const Engine::Ref<ItemVisualView> self(this);
  const std::int32_t run = ++version_;
  loadingVersion_ = run;
  if (extraBehaviour_) extraBehaviour_->SetEnabled(false);

  // The end of the run, on every path (its frame may also be dropped while it waits on a
  // load that never completes): the run's lease goes unless the shown visual holds it.
  struct RunEnd {
    Engine::Ref<ItemVisualView> view;
    std::int32_t run;
    std::shared_ptr<Core::AssetLeaseScope> lease;
    bool handedOver = false;
    ~RunEnd() {
      // A stale run must not clear the loading mark or hide the status object of the run that
      // replaced it.
      if (view && view->version_ == run) {
        view->loadingVersion_ = -1;
        if (!view->failed_ && view->statusObject_) view->statusObject_->SetActive(false);
      }
      if (!handedOver) lease->Dispose();
    }
  };
  RunEnd end{self, run, Core::AssetLeaseScope::Create()};

  Engine::Ref<Engine::GameObject> chosen = prefab_;
  std::exception_ptr failure;
  // A key takes precedence: its load result replaces a prefab that was given as well.
  if (!key_.empty()) {
    // A copy, because Reset may clear key_ while the load still refers to the string.
    const std::string key = key_;
    if (statusObject_) {
      if (statusText_) statusText_->SetText(std::string(VisualsTexts::kVisualLoading));
      if (statusAnimation_) statusAnimation_->SetEnabled(true);
      statusObject_->SetActive(true);
    }
    // At most two attempts. If both throw, the second exception is the one reported; a load that
    // returns no object without throwing is not repeated and ends in ShowFailed.
    for (int attempt = 0; attempt < 2; ++attempt) {
      std::exception_ptr error;
      try {
        Engine::Task<Engine::Ref<Engine::GameObject>> load;
        {
          // The load is leased to this run: the scope flows into the task it starts.
          Core::LeaseScopeRestorer entered = end.lease->Enter();
          // Only starting the load happens inside the scope; it is left again before the coroutine
          // suspends, so it does not stay entered across frames.
          load = Loader()(key);
        }
        chosen = co_await load;
      } catch (...) {
        // Kept for later, since C++ does not allow co_await inside a catch handler and the retry
        // has to wait.
        error = std::current_exception();
      }
      if (!error) break;
      if (attempt == 0 && IsCurrent(run)) {
        co_await Engine::Delay(kRetryDelaySeconds);
        if (!IsCurrent(run)) co_return;  // stale meanwhile: nothing to show or report
        continue;
      }
      failure = error;
      break;
    }
  }

  if (!failure) {
    try {
      // The view may have been reset or disabled during the load; then nothing is spawned and
      // RunEnd disposes of the lease.
      if (IsCurrent(run)) {
        if (!chosen) {
          ShowFailed();
        } else {
          spawned_ = Engine::Object::Instantiate(chosen, anchor_->GetTransform());
          Core::AssetLeaseScope::ForGameObject(spawned_)->AddObject(chosen);
          if (host_) {
            adopted_ = host_->Adopt(spawned_);
            // An adopted visual must stay visible, so a wish for the icon stored during the load
            // is dropped before ApplyPreference reads it.
            if (adopted_) preferImage_ = false;
          }
          lease_ = end.lease;
          // Without this, RunEnd would dispose of the lease that the shown visual now depends on.
          end.handedOver = true;
          ApplyPreference();
          if (extraBehaviour_) extraBehaviour_->SetEnabled(true);
        }
      }
    } catch (...) {
      failure = std::current_exception();
    }
  }
  // Failures of a superseded run are neither logged nor shown.
  if (failure && self && version_ == run) {
    Engine::Debug::LogException(failure, this);
    ShowFailed();
  }
}

void ItemVisualView::OnEnable() {
  // Looked up again, as the cell may have been moved to another parent while disabled. A visual
  // that survived OnDisable is then offered to the host anew.
  host_ = FindHost();
  if (spawned_ && host_) adopted_ = host_->Adopt(spawned_);
  // Starts out with the visual; registering with the culler below schedules the check that may
  // switch to the icon.
  SetPreferImage(false);
  culler_ = GetComponentInParent<ItemVisualCuller>();
  if (culler_) culler_->Register(Engine::Ref<ItemVisualView>(this));
  StartLoad();
}

void ItemVisualView::OnDisable() {
  if (host_ && spawned_) host_->Release(spawned_);
  adopted_ = false;
  if (culler_) culler_->Unregister(Engine::Ref<ItemVisualView>(this));
  culler_ = {};
  SetPreferImage(false);
  // A prefab given directly keeps its visual; a keyed one is given back until enabled again.
  // A failed one holds nothing heavy and keeps its failure state, so that enabling it again
  // does not reload it (Retry, or a click on the cell, does).
  if (key_.empty() || failed_) return;
  // Reset clears these three, so they are carried across it for the next OnEnable to load from.
  Engine::Ref<Engine::GameObject> prefab = prefab_;
  std::string key = key_;
  Engine::Ref<Engine::Behaviour> extra = extraBehaviour_;
  Reset();
  prefab_ = std::move(prefab);
  key_ = std::move(key);
  extraBehaviour_ = std::move(extra);
  if (extraBehaviour_) extraBehaviour_->SetEnabled(false);
  // The spawned visual may have hidden the icon; with the visual gone, the icon has to return.
  if (iconImage_) iconImage_->GetGameObject()->SetActive(static_cast<bool>(iconImage_->Sprite()));
}

// Also raises the version, so a run still waiting on its load finds itself stale.
void ItemVisualView::OnDestroy() { Reset(); }

}  // namespace Tarv::UI
