/*
 * Takes an editing screen through opening, applying a preset, saving and closing. The screen holds
 * the chosen items; the panel itself remembers just the current preset, whose key a save stores
 * the list under. Opening and preset application are static coroutines that work through a Ref to
 * the panel and, after each wait, test it and the generation they began with before touching
 * anything. A save ends by deactivating the object, which leads through OnDisable to Close, where
 * the clearing is done.
 */
#include "Tarv.UI/Character/Loadout/LoadoutEditorPanel.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/AssetMemoryJanitor.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Character/Loadout/LoadoutKeys.h"
#include "Tarv.UI/Character/Loadout/LoadoutSlots.h"
#include "Tarv.UI/Character/Loadout/OwnedItemCatalogue.h"
#include "Tarv.UI/Character/Loadout/PresetListPanel.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::DataScreens {

namespace {

void HideOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Hide();
}

void ShowOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Show();
}

}  // namespace

// Being active is not proof enough: Close itself leaves the object active, and a reopened panel is
// active again. A preset application begun at generation 1 sees 2 after a close and 3 after a
// reopen, so it stops in both cases.
bool LoadoutEditorPanel::StillOpen(std::int32_t generation) const {
  return IsActiveAndEnabled() && generation_ == generation;
}

Engine::Task<void> LoadoutEditorPanel::OpenAsync() {
  if (busy_) co_return;
  Engine::Ref<LoadoutEditorPanel> self(this);
  busy_ = true;
  // A destructor does this so that an exception clears busy_ too; left set, it would make every
  // later open return at once. The Ref is tested because the panel may be destroyed during a wait.
  struct Done {
    Engine::Ref<LoadoutEditorPanel> self;
    ~Done() {
      if (!self) return;
      self->busy_ = false;
      HideOverlay();
    }
  } done{self};
  Engine::Task<void> open = OpenCoreAsync(self);
  std::exception_ptr failure;
  try {
    co_await std::move(open);
  } catch (...) {
    failure = std::current_exception();
  }
  // busy_ is still set while the panel is deactivated here, so an open requested from within
  // OnDisable does nothing; the guard clears it only once the rethrow leaves this coroutine.
  if (failure) {
    // The open showed the panel with its content hidden: left so, its shade would cover the
    // hub with nothing to close it by.
    if (self) self->GetGameObject()->SetActive(false);
    std::rethrow_exception(failure);
  }
}

Engine::Task<void> LoadoutEditorPanel::OpenCoreAsync(Engine::Ref<LoadoutEditorPanel> self) {
  ShowOverlay();
  self->GetGameObject()->SetActive(true);
  // Raising it also stops a preset application still running from before, in case the panel was
  // already active.
  const std::int32_t generation = ++self->generation_;
  if (self->contentRoot_) self->contentRoot_->SetActive(false);
  co_await Engine::NextFrame();
  if (!self || !self->StillOpen(generation)) co_return;

  // The catalogue and the preview load side by side, and the screen opens only when both are done.
  // Without a screen the catalogue alone is awaited.
  std::vector<Engine::Task<void>> both;
  both.push_back(OwnedItemCatalogue::Instance()->EnsureLoadedAsync());
  if (self->screen_) {
    both.push_back(self->screen_->GetPreviewLoadTask());
  }
  co_await Engine::WhenAll(std::move(both));
  if (!self || !self->StillOpen(generation)) co_return;
  if (self->screen_) {
    // The preview has loaded above: the screen awaits nothing more for it.
    Engine::Task<void> open = self->screen_->OpenAsync(Engine::CompletedTask());
    co_await std::move(open);
    if (!self || !self->StillOpen(generation)) co_return;
  }
  self->RefreshPresetLabel();
  if (self->contentRoot_) self->contentRoot_->SetActive(true);
  // Hidden before the pop-in so that the overlay does not cover the animation. The guard in
  // OpenAsync hides it again, which serves the paths that return early or throw.
  HideOverlay();
  if (self->contentRoot_) PopIn(self->contentRoot_);
}

// Goes by the commit key in the player's loadout, so a preset picked but not saved is forgotten on
// the next open. A key without a catalogue entry leaves no current preset, and OnSaved then stores
// none unless one is picked first.
void LoadoutEditorPanel::RefreshPresetLabel() {
  Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  const std::string key = manager && manager->Loadout()
                              ? manager->Loadout()->CommitKey.value_or(std::string())
                              : std::string();
  const Game::CatalogEntryC* entry = Game::SessionCatalog::FindC(key);
  if (entry == nullptr) {
    currentPreset_.reset();
    if (presetLabel_) presetLabel_->SetText(std::string());
    return;
  }
  currentPreset_ = *entry;
  if (presetLabel_) presetLabel_->SetText(entry->ValueA.value_or(std::string()));
}

void LoadoutEditorPanel::Save() {
  if (!screen_) return;
  Engine::Ref<LoadoutEditorPanel> self(this);
  screen_->Save([self] {
    if (self) self->OnSaved();
  });
}

// Storing and resetting come before the deactivation, because that reaches Close, which clears the
// screen.
void LoadoutEditorPanel::OnSaved() {
  if (screen_) {
    if (currentPreset_) screen_->StoreAsPreset(currentPreset_->Key);
    screen_->ResetSelection();
  }
  GetGameObject()->SetActive(false);
}

void LoadoutEditorPanel::OnDisable() { Close(); }

// Can run twice for one closing, first called directly and then from OnDisable; the second run
// just repeats the clearing, and the generation only has to differ, not count closings.
void LoadoutEditorPanel::Close() {
  if (!Engine::Application::IsPlaying()) return;
  ++generation_;
  if (screen_) screen_->Clear();
  if (Engine::Ref<OwnedItemCatalogue> catalogue = OwnedItemCatalogue::TryGetInstance()) {
    catalogue->Reset();
  }
  Core::AssetMemoryJanitor::Start();
}

void LoadoutEditorPanel::OpenPresetPicker() {
  Engine::Ref<PresetListPanel> picker =
      PopupRegistry::Instance()->GetByName<PresetListPanel>(PopupNames::kDataPresetListPanel);
  if (!picker) return;
  Engine::Ref<LoadoutEditorPanel> self(this);
  picker->SetPresetPicked([self](const Game::CatalogEntryC& entry) {
    if (self) self->ShowPreset(entry);
  });
  picker->GetGameObject()->SetActive(true);
  ShowOverlay();
  picker->Open();
}

void LoadoutEditorPanel::ShowPreset(const Game::CatalogEntryC& entry) {
  ShowPresetAsync(entry).Forget();
}

Engine::Task<void> LoadoutEditorPanel::ShowPresetAsync(Game::CatalogEntryC entry) {
  return ShowPresetCore(Engine::Ref<LoadoutEditorPanel>(this), std::move(entry));
}

Engine::Task<void> LoadoutEditorPanel::ShowPresetCore(Engine::Ref<LoadoutEditorPanel> self,
                                                      Game::CatalogEntryC entry) {
  // The scope leases the definitions only while they load: the screen hands the kept ones
  // to the catalogue (Remember), and the scope is disposed at the end, so that nothing the
  // preset loaded stays leased by it.
  std::shared_ptr<Core::AssetLeaseScope> scope = Core::AssetLeaseScope::Create();
  struct DisposeOnExit {
    std::shared_ptr<Core::AssetLeaseScope> scope;
    ~DisposeOnExit() { scope->Dispose(); }
  } dispose{scope};
  // Declared after the dispose guard and so destroyed before it: the scope is left first and
  // disposed second.
  Core::LeaseScopeRestorer restorer = scope->Enter();
  const std::int32_t generation = self->generation_;
  if (self->presetLabel_) self->presetLabel_->SetText(entry.ValueA.value_or(std::string()));
  self->currentPreset_ = entry;
  const Game::CatalogSlotRecord preset =
      entry.SlotRecord ? *entry.SlotRecord : Game::CatalogSlotRecord();
  // Slots 1, 2, 4, 3, 5.
  for (std::int32_t slot : {0, 1, 3, 2, 4}) {
    Engine::Task<LoadoutContent::Item> load = OwnedItemCatalogue::LoadItemOrNull(
        LoadoutKeys::kSlotCategories[slot], LoadoutSlots::PresetId(preset, slot));
    LoadoutContent::Item item = co_await std::move(load);
    if (!self || !self->StillOpen(generation)) co_return;
    if (item && self->screen_) self->screen_->SelectItem(MultiListScreen::Item(item.get()));
  }
  if (self->screen_ && self->screen_->Preview()) {
    self->screen_->Preview()->SetColour(preset.ColourCode.value_or(std::string()));
  }
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::LoadoutEditorPanel)
