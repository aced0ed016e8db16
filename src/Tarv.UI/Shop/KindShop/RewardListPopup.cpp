/*
 * Fills a popup with reward cells that load one after another, and also runs a plain popup that
 * just opens and closes. Show copies the list, raises a generation number, puts up the loading
 * overlay and waits for PopulateAsync, which asks the builder on the same object for cells and
 * separators. The generation is the shared state that lets a newer Show replace an older one:
 * after a load, the older run sees a different number and stops. The builder remembers what it
 * spawned, so the next list can start from an empty parent.
 */
#include "Tarv.UI/Shop/KindShop/RewardListPopup.h"

#include <exception>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Shop/KindShop/OverlayPanelTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayUiUtil.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"

namespace Tarv::UI {

namespace Texts = OverlayPanelTexts;
namespace Keys = Config::KeyTexts;
using Getters = Services::ContentGetters;

// ---- RewardListBuilder

Engine::Ref<Engine::GameObject> RewardListBuilder::Spawn(const Engine::Ref<Engine::GameObject>& prefab) {
  if (!prefab) return {};
  Engine::Ref<Engine::GameObject> made =
      contentParent_ ? Engine::Object::Instantiate(prefab, contentParent_, false)
                     : Engine::Object::Instantiate(prefab);
  if (!made) return {};
  made->SetActive(true);
  // Clear destroys just what is recorded here, so a cell made without Spawn would survive into the
  // next list.
  spawned_.push_back(made);
  return made;
}

Engine::Ref<RewardCellView> RewardListBuilder::AddCell(const Engine::Ref<RewardCellView>& prefab) {
  if (!prefab) return {};
  Engine::Ref<Engine::GameObject> made = Spawn(prefab->GetGameObject());
  return made ? made->GetComponent<RewardCellView>() : Engine::Ref<RewardCellView>();
}

Engine::Ref<RewardCellView> RewardListBuilder::AddItemCell() { return AddCell(itemCellPrefab_); }

Engine::Ref<RewardCellView> RewardListBuilder::AddDefinitionCell() {
  return AddCell(definitionCellPrefab_);
}

void RewardListBuilder::AddSeparator() { Spawn(separatorPrefab_); }

void RewardListBuilder::Clear() {
  // A copy may have been destroyed elsewhere in the meantime, so each Ref is tested before
  // Destroy.
  for (const Engine::Ref<Engine::GameObject>& each : spawned_)
    if (each) Engine::Object::Destroy(each);
  spawned_.clear();
}

void RewardListBuilder::SetOnButton(std::function<void()> action) {
  OverlayUiUtil::SetButtonAction(closeButton_, std::move(action));
}

// ---- RewardListPopup

bool RewardListPopup::IsKindOnly(std::string_view kind) {
  for (std::string_view each : Keys::kOverlayKindOnlyRewardKinds)
    if (each == kind) return true;
  return false;
}

bool RewardListPopup::IsDefinitionKind(std::string_view kind) {
  return kind == Keys::kOverlayDefinitionRewardKind;
}

void RewardListPopup::Awake() {
  OverlayPopupBase::Awake();
  ownCanvas_ = GetComponent<Engine::Canvas>();
  // Looked up on the popup's own object. Without a builder, Start wires no close button and
  // PopulateAsync makes no cells.
  builder_ = GetComponent<RewardListBuilder>();
}

void RewardListPopup::Start() {
  if (!builder_) return;
  Engine::Ref<RewardListPopup> self(this);
  builder_->SetOnButton([self] {
    if (self) self->Close();
  });
}

void RewardListPopup::Close() {
  if (showHide_) showHide_->Hide();
}

Engine::Task<void> RewardListPopup::Show(const std::vector<RewardEntry>* entries) {
  // The list is copied: the opener's may change while the cells load.
  std::optional<std::vector<RewardEntry>> list;
  // A null pointer leaves the optional empty. PopulateAsync then just clears the old cells, and
  // the popup still opens, as it does for an empty list.
  if (entries) list = *entries;
  Engine::Ref<RewardListPopup> self(this);
  // If the first Show holds 1 and a second raises the number to 2 during a load, the first finds 2
  // instead of 1 and gives way.
  const std::int64_t generation = ++showGeneration_;
  GetGameObject()->SetActive(true);
  Core::LoadingOverlay::ShowShared();
  std::string failure;
  try {
    Engine::Task<void> populate = PopulateAsync(list ? &*list : nullptr);
    co_await std::move(populate);
  } catch (const std::exception& error) {
    failure = error.what();
    // An empty text means success further down, so an exception with an empty message needs a
    // replacement.
    if (failure.empty()) failure = Texts::kRewardListUnknownError;
  } catch (...) {
    failure = Texts::kRewardListUnknownError;
  }
  // A newer Show took over: its list, its overlay and its animation.
  if (self && self->showGeneration_ != generation) co_return;
  // Also reached when the popup itself is gone, because the test above needs a live popup;
  // otherwise the overlay would stay up with nobody to hide it.
  Core::LoadingOverlay::HideShared();
  if (!failure.empty()) {
    Engine::Debug::LogError(std::string(Texts::kRewardListFailed) + failure);
    co_return;
  }
  if (!self) co_return;
  self->RaiseAboveReference();
  if (self->showHide_) self->showHide_->Show();
}

Engine::Task<void> RewardListPopup::PopulateAsync(const std::vector<RewardEntry>* entries) {
  Engine::Ref<RewardListPopup> self(this);
  // Read, not raised: Show has already taken the number for this run.
  const std::int64_t generation = showGeneration_;
  // After each load: gone, or a newer Show cleared the cells and builds its own.
  auto stale = [&self, generation] { return !self || self->showGeneration_ != generation; };
  if (builder_) builder_->Clear();
  if (!entries) co_return;
  // Set once an entry has got through its load, so skipped entries add no separator: A, a missing
  // entry and C give A, separator, C.
  bool separatorNeeded = false;
  for (const RewardEntry& entry : *entries) {
    Engine::Ref<Data::DataDefinition> definition;
    Getters::Item item;
    const bool definitionKind = IsDefinitionKind(entry.Kind);
    // The definition kind is tested first and wins; kind-only entries need no load and so never
    // wait in this loop.
    const bool kindOnly = !definitionKind && IsKindOnly(entry.Kind);
    if (definitionKind) {
      Engine::Task<Engine::Ref<Getters::OtherDefinition>> load =
          Getters::GetSkillDefinitionAsync(entry.Id);
      Engine::Ref<Getters::OtherDefinition> loaded = co_await std::move(load);
      // Must come before any member is used, since the popup may have been destroyed during the
      // wait.
      if (stale()) co_return;
      // Both a failed load and a definition of another type end up empty here and are skipped with
      // the same warning.
      definition = loaded.As<Data::DataDefinition>();
      if (!definition) {
        Engine::Debug::LogWarning(std::string(Texts::kRewardListNoDefinition) + entry.Id +
                                      std::string(Texts::kRewardListSkipped),
                                  self.Get());
        continue;
      }
    } else if (!kindOnly) {
      Engine::Task<Getters::Item> load = Getters::GetItemAsync(entry.Kind, entry.Id);
      item = co_await std::move(load);
      if (stale()) co_return;
      if (!item) {
        Engine::Debug::LogWarning(std::string(Texts::kRewardListNoItem) + entry.Kind +
                                      std::string(Texts::kRewardListSeparator) + entry.Id +
                                      std::string(Texts::kRewardListSkipped),
                                  self.Get());
        continue;
      }
    }
    if (!self->builder_) co_return;
    // Placed in front of a cell, not after it, so the list never ends in a separator.
    if (separatorNeeded) self->builder_->AddSeparator();
    if (definitionKind) {
      Engine::Ref<RewardCellView> cell = self->builder_->AddDefinitionCell();
      if (cell) cell->Show(definition, entry.Kind, entry.Amount);
    } else {
      Engine::Ref<RewardCellView> cell = self->builder_->AddItemCell();
      if (cell) {
        if (kindOnly) {
          cell->ShowByKind(entry.Kind, entry.Sprite, entry.Prefab, entry.Amount, entry.FrameSprite,
                           entry.Key);
        } else {
          cell->Show(Engine::Ref<Data::DataDefinition>(item.get()), entry.Kind, entry.Amount);
        }
        // The cell's sprite visual draws above the popup's canvas.
        if (self->ownCanvas_) {
          // With the canvas at order 20, the cell gets 21 on the same sorting layer.
          cell->SetSorting(self->ownCanvas_->SortingLayerName(),
                           self->ownCanvas_->SortingOrder() + 1);
        }
      }
    }
    separatorNeeded = true;
  }
}

// ---- CloseButtonHolder and SimpleOverlayPopup

void CloseButtonHolder::SetOnClick(std::function<void()> action) {
  OverlayUiUtil::SetButtonAction(closeButton_, std::move(action));
}

void SimpleOverlayPopup::Awake() {
  OverlayPopupBase::Awake();
  closeHolder_ = GetComponent<CloseButtonHolder>();
}

void SimpleOverlayPopup::Start() {
  // Without a holder no button is wired, and the popup closes only when other code calls Close.
  if (!closeHolder_) return;
  Engine::Ref<SimpleOverlayPopup> self(this);
  closeHolder_->SetOnClick([self] {
    if (self) self->Close();
  });
}

void SimpleOverlayPopup::Show() {
  GetGameObject()->SetActive(true);
  // Raised before the animation starts, so the popup is already above its opener when it begins to
  // appear.
  RaiseAboveReference();
  if (showHide_) showHide_->Show();
}

void SimpleOverlayPopup::Close() {
  // The object is not deactivated here; Close leaves the hiding to the animation component and
  // does nothing without one.
  if (showHide_) showHide_->Hide();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RewardListBuilder)
ENGINE_DEFINE_FIELDS(Tarv::UI::RewardListPopup)
ENGINE_DEFINE_FIELDS(Tarv::UI::CloseButtonHolder)
ENGINE_DEFINE_FIELDS(Tarv::UI::SimpleOverlayPopup)
