/*
 * Loads the visuals for a list of slot ids, shows them beside an anchor and announces the slot the
 * player picks. Showing and preloading both set the id list first and then go through LoadAsync,
 * which hands out a kept result, joins the build in flight or starts a new one. BuildAsync works
 * on its own copies and reports through a completion source, so it can outlive the list that
 * started it. After each await the generation numbers decide whether the outcome may still touch
 * the panel.
 */
#include "Tarv.UI/Live/QuickSlotPanel.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Visuals/SpriteFlipbook.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Live/QuickSlotTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace {

// Absent, empty and whitespace-only ids all count as blank. The lambda takes unsigned char because
// std::isspace is undefined for negative char values.
bool IsBlank(const std::optional<std::string>& id) {
  return !id || std::all_of(id->begin(), id->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

using ResultSource = Engine::TaskCompletionSource<std::shared_ptr<QuickSlotLoadResult>>;

}  // namespace

const QuickSlotPanel::Ids* QuickSlotPanel::PlayerSlotIds() {
  const auto manager = Managers::PlayerStateManager::TryGetInstance();
  if (!manager || !manager->Loadout()) return nullptr;
  return &manager->Loadout()->SlotIds();
}

void QuickSlotPanel::Awake() {
  OverlayPopupBase::Awake();
  EnsureInit();
}

// Called from Awake and also from showing and preloading, so it does not matter which comes first.
// The flag keeps the two event subscriptions from being added twice.
void QuickSlotPanel::EnsureInit() {
  if (initialised_) return;
  if (!placer_) placer_ = GetComponent<AnchoredPanelPlacer>();
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
  const Engine::Ref<QuickSlotPanel> self(this);
  if (showHide_) {
    closeToken_ = showHide_->OnClose.Add([self] {
      if (self) self->Hide();
    });
  }
  if (placer_) {
    clickToken_ = placer_->SlotClicked().Add([self](std::int32_t index) {
      if (self) self->OnSlotClicked(index);
    });
  }
  initialised_ = true;
}

void QuickSlotPanel::OnDestroy() {
  if (!initialised_) return;
  if (showHide_) showHide_->OnClose.Remove(closeToken_);
  if (placer_) placer_->SlotClicked().Remove(clickToken_);
  Reset();
}

void QuickSlotPanel::SetSource(const Ids* ids) {
  Ids next;
  if (ids != nullptr) {
    for (std::size_t i = 0; i < ids->size() && i < AnchoredPanelPlacer::kSlotCount; ++i) {
      next.push_back((*ids)[i]);
    }
  }
  // An unchanged list keeps the finished result and any running build. Null counts as an empty
  // list, and ids beyond kSlotCount are cut off before the comparison, so a change out there does
  // not cause a reload.
  if (ids_ && *ids_ == next) return;
  Reset();
  ids_ = std::move(next);
}

void QuickSlotPanel::Reset() {
  // Bumped so that a LoadAsync still waiting on the old build does not store its result over the
  // new list. That build holds its own completion source, so its waiters are still released after
  // pending_ is dropped here.
  ++loadGeneration_;
  lastResult_ = nullptr;
  pending_ = nullptr;
  if (placer_) placer_->DestroySlotVisuals();
  if (session_) session_->Dispose();
  session_ = nullptr;
}

Engine::Task<void> QuickSlotPanel::OpenFor(Engine::Ref<Engine::RectTransform> anchor) {
  co_await ShowAsync(PlayerSlotIds(), std::move(anchor));
}

Engine::Task<void> QuickSlotPanel::ShowAsync(const Ids* ids, Engine::Ref<Engine::RectTransform> anchor) {
  const Engine::Ref<QuickSlotPanel> self(this);
  EnsureInit();
  SetSource(ids);
  const std::int32_t loadGeneration = loadGeneration_;
  // Counting from 0, show, hide and show again gives 1, 2 and 3. The first call wakes up holding
  // 1, sees 3 and leaves; only the last one fills the panel.
  const std::int32_t openGeneration = ++openGeneration_;
  open_ = true;
  UseSortingLayerB();
  if (!placer_) co_return;
  placer_->Attach(anchor);
  placer_->HideSlotVisuals();
  // Only a complete result is reused. After a partial one, the next show loads again.
  if (lastResult_ && lastResult_->complete) {
    Populate(*lastResult_);
    co_return;
  }
  placer_->SetLabel(std::string(QuickSlotTexts::kLoading));
  const std::shared_ptr<QuickSlotLoadResult> result = co_await LoadAsync();
  if (!self || loadGeneration_ != loadGeneration || !open_ || openGeneration_ != openGeneration) co_return;
  if (result) Populate(*result);
}

Engine::Task<void> QuickSlotPanel::PreloadAsync(const Ids* ids) {
  EnsureInit();
  SetSource(ids);
  (void)co_await LoadAsync();
}

Engine::Task<std::shared_ptr<QuickSlotLoadResult>> QuickSlotPanel::LoadAsync() {
  if (lastResult_ && lastResult_->complete) co_return lastResult_;
  const Engine::Ref<QuickSlotPanel> self(this);
  const std::int32_t generation = loadGeneration_;
  // The first caller starts the build and later callers wait on the same source. The session is
  // kept for a retry after an incomplete result; only Reset drops it.
  if (!pending_) {
    if (!session_) session_ = sessionFactory_ ? sessionFactory_() : std::make_shared<CatalogLoadSession>();
    pending_ = std::make_shared<ResultSource>();
    BuildAsync(session_, ids_.value_or(Ids{}), self, pending_).Forget();
  }
  // Keep a local handle: while this waits, Reset may clear pending_ and another call may put a
  // newer source there. The comparison below then leaves that newer build alone.
  const std::shared_ptr<ResultSource> awaited = pending_;
  std::shared_ptr<QuickSlotLoadResult> result = co_await awaited->GetTask();
  if (self && loadGeneration_ == generation) {
    lastResult_ = result;
    if (pending_ == awaited) pending_ = nullptr;
  }
  co_return result;
}

Engine::Task<void> QuickSlotPanel::BuildAsync(std::shared_ptr<CatalogLoadSession> session, Ids ids,
                                              Engine::Ref<QuickSlotPanel> panel,
                                              std::shared_ptr<ResultSource> done) {
  auto result = std::make_shared<QuickSlotLoadResult>();
  result->items.resize(ids.size());
  try {
    co_await Engine::NextFrame();
    // Nothing to load is a complete result, so the panel shows its empty text and no prefab is
    // requested.
    if (std::all_of(ids.begin(), ids.end(), IsBlank)) {
      result->complete = true;
      done->TrySetResult(result);
      co_return;
    }
    result->slotPrefab = co_await session->GetSlotPrefabAsync();
    std::vector<Engine::Task<std::shared_ptr<Services::CatalogGroupEntry>>> loads;
    for (const auto& id : ids) {
      // A blank id gets a finished null task so that items stay aligned with ids. For "a", blank,
      // "b" the result is a, null, b, and slot index 2 still means "b".
      loads.push_back(IsBlank(id) ? Engine::FromResult(std::shared_ptr<Services::CatalogGroupEntry>())
                                  : CatalogLoadSession::FindItemAsync(session, *id));
    }
    result->items = co_await Engine::WhenAll(std::move(loads));
    bool complete = true;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      // Blank slots are expected to be null; only a real id without an entry makes the result
      // incomplete. In the example above, a missing "b" does so while the blank in the middle does
      // not.
      if (!IsBlank(ids[i]) && !result->items[i]) complete = false;
    }
    result->complete = complete;
  } catch (const Engine::OperationCanceledError&) {
    result->complete = false;
  } catch (const Engine::InvalidOperationError&) {
    // The session was disposed under the build: the id list changed or the panel went.
    result->complete = false;
  } catch (const std::exception& error) {
    result->complete = false;
    if (panel) {
      Engine::Debug::LogWarning(std::string(QuickSlotTexts::kBuildFailed) + error.what(), panel.Get());
    }
  }
  // The failure paths fall through to here as well. Without this call every waiter on the source
  // would hang.
  done->TrySetResult(result);
}

void QuickSlotPanel::Populate(const QuickSlotLoadResult& result) {
  if (!placer_) return;
  for (std::size_t i = 0; i < result.items.size(); ++i) {
    const auto& item = result.items[i];
    // Entries that were not found or have no icon are skipped, and the others keep their own slot
    // index.
    if (!item || !item->Icon) continue;
    placer_->ShowSlotVisual(static_cast<std::int32_t>(i), result.slotPrefab,
                            Game::FlipbookEntry{item->Id.value_or(std::string()), nullptr, 0, item->Icon});
  }
  // The text depends on what is visible: one visible visual clears the label even if other slots
  // failed. With none, it tells an empty list from a failed load.
  if (placer_->VisibleVisualCount() <= 0) {
    placer_->SetLabel(std::string(result.complete ? QuickSlotTexts::kEmpty : QuickSlotTexts::kIncomplete));
  } else {
    placer_->SetLabel(nullptr);
  }
}

void QuickSlotPanel::OnSlotClicked(std::int32_t index) {
  if (!open_ || !lastResult_ || index < 0) return;
  const auto slot = static_cast<std::size_t>(index);
  if (slot >= lastResult_->items.size() || !lastResult_->items[slot]) return;
  // Holds the entry itself, so it stays valid even if lastResult_ is replaced before the event
  // goes out.
  const auto item = lastResult_->items[slot];
  // A visual left over from another id list names another entry: ignore it.
  if (!ids_ || slot >= ids_->size() || (*ids_)[slot] != item->Id) return;
  // Close before publishing, so that subscribers find the panel already shut and one that reopens
  // it is not undone.
  Hide();
  const std::string id = item->Id.value_or(std::string());
  Engine::Debug::Log(std::string(QuickSlotTexts::kChosen) + id, this);
  Core::TypeEventBus::Publish(QuickSlotChosenEvent{id});
}

void QuickSlotPanel::Hide() {
  // Makes a waiting ShowAsync drop out, but does not stop the build. Its result is still stored,
  // so the next show can use it at once.
  ++openGeneration_;
  open_ = false;
  if (placer_) placer_->SetVisible(false);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::QuickSlotPanel)
