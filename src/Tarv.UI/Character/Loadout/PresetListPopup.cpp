/*
 * Turns the session catalogue's entries into Preset records, shows each as a cell with its name
 * and item icons, and sends a choice or a rename to the backend. Refresh rebuilds records and
 * cells together; the cells report clicks by id through callbacks that the popup sets. A rename
 * passes through the shared name popup to the cell, which updates its own text, and then to the
 * list popup, which updates the catalogue. OnChosen tells the opener about both a choice and a
 * rename.
 */
#include "Tarv.UI/Character/Loadout/PresetListPopup.h"

#include <memory>

#include "engine/runtime/Delegate.h"
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/StateBootstrapApiB.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Character/Loadout/LoadoutTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"

namespace Tarv::UI {

// ---- Preset ---------------------------------------------------------------------------------

Preset Preset::FromEntry(const Game::CatalogEntryB& entry) {
  // A missing name or id text becomes an empty string, which gives an empty name or no ids.
  return Preset{entry.Key, entry.ValueA.value_or(std::string()),
                SplitIds(entry.ValueB.value_or(std::string()))};
}

// The separator is added only once something has been written, so an empty list gives an empty
// text and one id gives just that id. Empty ids are not kept through a round trip, since SplitIds
// drops them.
std::string Preset::JoinIds(const std::vector<std::string>& ids) {
  std::string joined;
  for (const std::string& id : ids) {
    if (!joined.empty()) joined += LoadoutTexts::kPresetIdSeparator;
    joined += id;
  }
  return joined;
}

// Empty pieces are dropped, so a leading, trailing or doubled separator adds no id: "a", two
// separators and "b" give two ids, a and b. Later ids move up to fill the gap.
std::vector<std::string> Preset::SplitIds(std::string_view text) {
  std::vector<std::string> ids;
  while (!text.empty()) {
    const std::size_t cut = text.find(LoadoutTexts::kPresetIdSeparator);
    std::string_view id = text.substr(0, cut);
    if (!id.empty()) ids.emplace_back(id);
    // Must come before the prefix is removed: npos + 1 wraps to 0, so nothing would be cut off and
    // the loop would never end.
    if (cut == std::string_view::npos) break;
    // Skipping one character past the cut relies on the separator being one character long.
    text.remove_prefix(cut + 1);
  }
  return ids;
}

// Counts lead bytes only, without checking that the text is valid UTF-8. "é" is C3 A9: C3 adds 1
// and A9 is skipped, giving 1; an emoji starting with F0 adds 2 and its three other bytes nothing.
std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  // Read as unsigned char, because a signed char is never 0xF0 or more and four-byte sequences
  // would then count as 1.
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    units += c >= 0xF0 ? 2 : 1;        // four-byte sequences are surrogate pairs
  }
  return units;
}

// ---- PresetNamePopup ------------------------------------------------------------------------

bool PresetNamePopup::Accepts(std::string_view typed, std::string_view current) {
  // Length is measured in UTF-16 units, not bytes, and both limits are inclusive. The comparison
  // is exact, so a change of case alone counts as a new name.
  const std::size_t length = Utf16Length(typed);
  return typed != current && length >= LoadoutTexts::kPresetNameMin &&
         length <= LoadoutTexts::kPresetNameMax;
}

void PresetNamePopup::SetParts(Engine::Ref<Engine::Button> confirm,
                               Engine::Ref<Engine::InputField> input) {
  confirmButton_ = std::move(confirm);
  nameInput_ = std::move(input);
}

void PresetNamePopup::Start() {
  if (confirmButton_) {
    confirmButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PresetNamePopup::Confirm));
  }
}

// The record is copied, so Confirm checks against the name shown here and reports that record's
// id.
void PresetNamePopup::Show(const Preset& record) {
  record_ = record;
  if (nameInput_) nameInput_->SetText(record.Name);
  GetGameObject()->SetActive(true);
}

void PresetNamePopup::Confirm() {
  const std::string typed = nameInput_ ? nameInput_->Text() : std::string();
  // A refused name keeps the popup open and calls nothing.
  if (!Accepts(typed, record_.Name)) return;
  if (OnConfirm) OnConfirm(record_.Id, typed);
  GetGameObject()->SetActive(false);
}

void PresetNamePopup::Close() { GetGameObject()->SetActive(false); }

// ---- PresetCell -----------------------------------------------------------------------------

void PresetCell::SetParts(Engine::Ref<Engine::Text> nameText,
                          std::vector<Engine::Ref<ItemIconView>> icons,
                          Engine::Ref<Engine::Button> select, Engine::Ref<Engine::Button> rename) {
  nameText_ = std::move(nameText);
  itemIcons_ = std::move(icons);
  selectButton_ = std::move(select);
  renameButton_ = std::move(rename);
}

void PresetCell::Start() {
  if (selectButton_) {
    selectButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &PresetCell::OnSelectClicked));
  }
  if (renameButton_) {
    renameButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &PresetCell::OnRenameClicked));
  }
}

// A coroutine that fills the icons one after another, waiting for each definition. It works on its
// own copy of the ids, so a later Setup on the same cell does not change the list under the loop.
Engine::Task<void> PresetCell::Setup(Preset preset) {
  Engine::Ref<PresetCell> self(this);
  preset_ = std::move(preset);
  if (nameText_) nameText_->SetText(preset_.Name);
  const std::vector<std::string> ids = preset_.ItemIds;
  auto state = Managers::PlayerStateManager::TryGetInstance();
  // Stops at the shorter of the two lists: with six ids and four icons, only ids 0 to 3 are shown.
  for (std::size_t i = 0; i < ids.size() && i < itemIcons_.size(); ++i) {
    // An id without an unlock entry is skipped but keeps its place: if ids[1] is skipped, icon 1
    // is left as it was and ids[2] still goes to icon 2.
    if (!state || !state->Inventory || !state->Inventory->GetUnlock(ids[i])) continue;
    auto definition = co_await Services::ContentGetters::GetSkillDefinitionAsync(ids[i]);
    // The cell may have been destroyed during the load, so no member may be used before this test.
    if (!self) co_return;
    if (definition && self->itemIcons_[i]) {
      self->itemIcons_[i]->Set(definition.As<Data::DataDefinition>());
    }
  }
}

// Clears what is displayed only; the stored preset stays, so a click still reports its id.
void PresetCell::Clear() {
  if (nameText_) nameText_->SetText(std::string());
  for (const Engine::Ref<ItemIconView>& icon : itemIcons_) {
    if (icon) icon->Clear();
  }
}

void PresetCell::OnSelectClicked() {
  if (OnSelect) OnSelect(preset_.Id);
}

void PresetCell::OnRenameClicked() {
  auto registry = PopupRegistry::Instance();
  auto popup = registry ? registry->GetByName<PresetNamePopup>(PopupNames::kPresetNamePopup)
                        : Engine::Ref<PresetNamePopup>();
  if (!popup) {
    Engine::Debug::LogWarning(std::string(LoadoutTexts::kNoNamePopupLog));
    return;
  }
  Engine::Ref<PresetCell> self(this);
  // The name popup is shared, so its callback is replaced each time before it is shown; the cell
  // that opened it last gets the new name.
  popup->OnConfirm = [self](const std::string& id, const std::string& name) {
    if (self) self->RenameTo(id, name);
  };
  popup->Show(preset_);
}

// The id argument is ignored in favour of the cell's own. The name changes here without waiting
// for the outcome of the rename that OnRename starts.
void PresetCell::RenameTo(const std::string& /*id*/, const std::string& name) {
  if (OnRename) OnRename(preset_.Id, name);
  preset_.Name = name;
  if (nameText_) nameText_->SetText(name);
}

// ---- PresetListPopup ------------------------------------------------------------------------

void PresetListPopup::SetParts(Engine::Ref<Engine::Transform> listRoot,
                               Engine::Ref<Engine::GameObject> cellPrefab) {
  listRoot_ = std::move(listRoot);
  cellPrefab_ = std::move(cellPrefab);
}

void PresetListPopup::Open() {
  GetGameObject()->SetActive(true);
  // Shown before Refresh, which hides it again whether or not the rebuild succeeds.
  Core::LoadingOverlay::ShowShared();
  Refresh();
}

void PresetListPopup::Refresh() {
  // Errors are caught here so that the overlay is hidden after a failure too. If converting an
  // entry throws, Rebuild is not reached and the old cells stay.
  try {
    presets_.clear();
    for (const Game::CatalogEntryB& entry : Game::SessionCatalog::EntriesB()) {
      presets_.push_back(Preset::FromEntry(entry));
    }
    Rebuild();
  } catch (...) {
    Game::ApiErrorHandler::Handle(std::current_exception());
  }
  Core::LoadingOverlay::HideShared();
}

void PresetListPopup::Rebuild() {
  if (!listRoot_) return;
  // Destroy is deferred to the frame's end: the new cells are counted apart from the old.
  for (std::int32_t i = listRoot_->ChildCount() - 1; i >= 0; --i) {
    Engine::Object::Destroy(listRoot_->GetChild(i)->GetGameObject());
  }
  // Checked after the old cells are destroyed, so without a prefab the list ends up empty.
  if (!cellPrefab_) return;
  Engine::Ref<PresetListPopup> self(this);
  for (const Preset& preset : presets_) {
    auto made = Engine::Object::Instantiate(cellPrefab_, listRoot_, false);
    made->SetActive(true);
    auto cell = made->GetComponent<PresetCell>();
    if (!cell) continue;
    cell->OnSelect = [self](const std::string& id) {
      if (self) self->Choose(id);
    };
    cell->OnRename = [self](const std::string& id, const std::string& name) {
      if (self) self->Rename(id, name);
    };
    // Not awaited, so the icon loads of one cell do not hold up the building of the next.
    cell->Setup(preset).Forget();
  }
}

void PresetListPopup::Close() { GetGameObject()->SetActive(false); }

void PresetListPopup::Choose(const std::optional<std::string>& id) {
  if (!id) return;
  Engine::Ref<PresetListPopup> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(LoadoutTexts::kActionChoose)).HideInline(),
      [id = *id] { return Http::StateBootstrapApiB::Post1147(id); },
      [self, id = *id](ScreenActionScope& scope) {
        const Game::CatalogEntryB* entry = Game::SessionCatalog::FindB(id);
        std::optional<Preset> preset;
        // Converted to a record of its own, so the steps below no longer depend on the catalogue
        // pointer. Without an entry, the loadout and OnChosen are skipped, but the popup still
        // closes.
        if (entry) preset = Preset::FromEntry(*entry);
        auto state = Managers::PlayerStateManager::TryGetInstance();
        if (state && state->Loadout() && preset) {
          state->Loadout()->TextC = id;
          state->SetLoadoutIds(preset->ItemIds);
        }
        if (self && self->OnChosen && preset) self->OnChosen(*preset);
        // Outside the test of self, so the overlay goes even if the popup was destroyed during the
        // call.
        scope.HideOverlay();
        if (self) self->GetGameObject()->SetActive(false);
      })
      .Forget();
}

void PresetListPopup::Rename(const std::optional<std::string>& id, const std::string& name) {
  if (!id) return;
  Engine::Ref<PresetListPopup> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(LoadoutTexts::kActionRename)).HideInline(),
      [id = *id, name] { return Http::StateBootstrapApiB::Post1148(id, name); },
      [self, id = *id, name](ScreenActionScope& scope) {
        // Written before the look-up, so OnChosen receives the new name. The popup stays open and
        // presets_ keeps the old name until the next Refresh; the cell has already changed its own
        // text.
        Game::SessionCatalog::SetFirstValueB(id, name);
        const Game::CatalogEntryB* entry = Game::SessionCatalog::FindB(id);
        if (self && self->OnChosen && entry) self->OnChosen(Preset::FromEntry(*entry));
        scope.HideOverlay();
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PresetNamePopup)
ENGINE_DEFINE_FIELDS(Tarv::UI::PresetCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::PresetListPopup)
