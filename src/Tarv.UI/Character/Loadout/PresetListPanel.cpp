/*
 * Shows the saved presets as cells and carries a pick or a rename to the backend. The panel copies
 * the session catalogue's entries, builds a cell for each and hands it callbacks; a click passes
 * only the entry's Key back, and the panel looks the entry up again once the backend call is
 * through. A rename goes from the cell to the shared name dialog, back to the cell and then to the
 * panel. Renames are written to the catalogue and not to the panel's own copy, so that copy is
 * refreshed by the next Open.
 */
#include "Tarv.UI/Character/Loadout/PresetListPanel.h"

#include <exception>
#include <memory>
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/StateBootstrapApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Character/Loadout/AppearancePartLoader.h"
#include "Tarv.UI/Character/Loadout/LoadoutEvents.h"
#include "Tarv.UI/Character/Loadout/LoadoutSlots.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI::DataScreens {

namespace {

constexpr std::string_view kNoPresetWarning = "No loadout preset to apply for key ";

void ShowOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Show();
}
void HideOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Hide();
}

}  // namespace

// ---- NameEditDialog

void NameEditDialog::Start() {
  if (submitButton_) {
    submitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &NameEditDialog::Submit));
  }
}

// Keeps a copy of the entry, so that Submit later compares with the name and reports the key that
// were shown here. An entry without a name starts with an empty field.
void NameEditDialog::Show(const PresetEntry& entry) {
  entry_ = entry;
  if (input_) input_->SetText(entry.ValueA.value_or(std::string()));
  GetGameObject()->SetActive(true);
}

// Both bounds are inclusive and nothing is trimmed: "Anna" has 4 units and passes, "Ann" has 3 and
// fails, and spaces count like letters.
bool NameEditDialog::Accepts(const std::string& name, const std::string& oldName) {
  const std::size_t units = Engine::Utf8::Utf16Length(name);
  return name != oldName && units >= kMinNameUnits && units <= kMaxNameUnits;
}

void NameEditDialog::Submit() {
  const std::string name = input_ ? input_->Text() : std::string();
  // A refused name leaves the dialog open and the callback uncalled. A dialog without an input
  // field ends here too, as the empty name is below the minimum.
  if (!Accepts(name, entry_.ValueA.value_or(std::string()))) return;
  if (onSubmit_) onSubmit_(entry_.Key, name);
  GetGameObject()->SetActive(false);
}

void NameEditDialog::Close() { GetGameObject()->SetActive(false); }

// ---- PresetCell

void PresetCell::Start() {
  if (pickButton_) pickButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PresetCell::Pick));
  if (nameButton_) {
    nameButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PresetCell::OpenNameDialog));
  }
}

// The returned task is already finished: the preview is started and left to load by itself, so
// awaiting Setup does not wait for it. An entry without a slot record starts no preview.
Engine::Task<void> PresetCell::Setup(PresetEntry entry) {
  entry_ = std::move(entry);
  if (nameText_) nameText_->SetText(entry_.ValueA.value_or(std::string()));
  Engine::Ref<AppearancePartLoader> loader = GetGameObject()->GetComponent<AppearancePartLoader>();
  if (loader && entry_.SlotRecord) loader->ApplyPreset(*entry_.SlotRecord).Forget();
  return Engine::CompletedTask();
}

void PresetCell::Pick() {
  if (onPicked_) onPicked_(entry_.Key);
}

// The dialog is shared by the cells through the registry. The callback is replaced before each
// Show, so a submit reaches the cell that opened the dialog last.
void PresetCell::OpenNameDialog() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<NameEditDialog> dialog =
      registry ? registry->GetByName<NameEditDialog>(PopupNames::kDataNameEditDialog)
               : Engine::Ref<NameEditDialog>();
  if (!dialog) return;
  Engine::Ref<PresetCell> self(this);
  dialog->SetSubmitCallback([self](const std::string& key, const std::string& name) {
    // The cell may have been destroyed by a Rebuild while the dialog was open, hence the test.
    if (self) self->ChangeName(key, name);
  });
  dialog->Show(entry_);
}

// The key argument is ignored; the cell reports its own entry's key.
void PresetCell::ChangeName(const std::string&, const std::string& name) {
  // The local name changes before the backend call and stays when it fails.
  if (onNameChanged_) onNameChanged_(entry_.Key, name);
  // The stored name must follow the text: the next dialog starts from it and refuses it as
  // unchanged.
  entry_.ValueA = name;
  if (nameText_) nameText_->SetText(name);
}

// Blanks the label only; the entry keeps its name and key.
void PresetCell::ClearName() {
  if (nameText_) nameText_->SetText(std::string());
}

// ---- PresetListPanel

void PresetListPanel::Show() {
  GetGameObject()->SetActive(true);
  // Open takes the overlay down again as its last step.
  ShowOverlay();
  Open();
}

void PresetListPanel::Open() {
  presets_ = Game::SessionCatalog::EntriesC();
  Rebuild();
  HideOverlay();
}

void PresetListPanel::ClearContent() {
  if (!content_) return;
  Engine::Ref<Engine::Transform> parent = content_->GetTransform();
  // Counts down so that the indices still to come stay valid even if a child leaves the list at
  // once: with three children i is 2, 1, 0.
  for (std::int32_t i = parent->ChildCount(); i-- > 0;) {
    Engine::Object::Destroy(parent->GetChild(i)->GetGameObject());
  }
}

// The old cells go first, so a missing prefab leaves an empty list rather than an outdated one.
void PresetListPanel::Rebuild() {
  ClearContent();
  if (!content_ || !cellPrefab_) return;
  Engine::Ref<PresetListPanel> self(this);
  for (const PresetEntry& entry : presets_) {
    Engine::Ref<Engine::GameObject> object =
        Engine::Object::Instantiate(cellPrefab_, content_->GetTransform(), false);
    // The template sits in the document inactive, so that it shows no preset of its own.
    object->SetActive(true);
    Engine::Ref<PresetCell> cell = object->GetComponent<PresetCell>();
    // An instance without the cell component stays in the list but gets no preset and no
    // callbacks.
    if (!cell) continue;
    cell->Setup(entry).Forget();
    cell->SetPicked([self](const std::string& key) {
      if (self) self->SelectPreset(key);
    });
    cell->SetNameChanged([self](const std::string& key, const std::string& name) {
      if (self) self->ChangePresetName(key, name);
    });
  }
}

void PresetListPanel::SelectPreset(const std::string& key) {
  if (key.empty()) return;
  Engine::Ref<PresetListPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("preset select"),
      [key] { return Http::StateBootstrapApi::Post985(key); },
      [self, key]() -> Engine::Task<void> {
        // Looked up after the backend call, by key, so the entry is the catalogue's current one.
        // If it is gone, the early return skips the events and the callback and leaves the panel
        // open.
        const Game::CatalogEntryC* found = Game::SessionCatalog::FindC(key);
        if (found == nullptr) {
          Engine::Debug::LogWarning(std::string(kNoPresetWarning) + key);
          co_return;
        }
        // A copy, because the pointer into the catalogue need not stay valid across the co_await
        // below.
        const PresetEntry entry = *found;
        Engine::Ref<Managers::PlayerStateManager> manager =
            Managers::PlayerStateManager::Instance();
        if (const std::shared_ptr<Managers::UnitLoadout> loadout = manager->Loadout()) {
          loadout->SetCommitKey(key);
          // An entry without a slot record applies a default-built record instead of leaving the
          // loadout as it was.
          const Game::CatalogSlotRecord preset =
              entry.SlotRecord ? *entry.SlotRecord : Game::CatalogSlotRecord();
          Engine::Task<void> applied = loadout->SetAllAsync(
              LoadoutSlots::PresetId(preset, 0), LoadoutSlots::PresetId(preset, 1),
              LoadoutSlots::PresetId(preset, 2), LoadoutSlots::PresetId(preset, 3),
              LoadoutSlots::PresetId(preset, 4), preset.ColourCode);
          // Awaited so that the events, the callback and the closing come after the slots have
          // been set.
          co_await std::move(applied);
        }
        Core::TypeEventBus::Publish(LoadoutSaved{});
        Core::TypeEventBus::Publish(AttributesSaved{});
        if (self && self->onPicked_) self->onPicked_(entry);
        // Tested again because the callback just before may have destroyed the panel.
        if (self) self->GetGameObject()->SetActive(false);
      })
      .Forget();
}

void PresetListPanel::ChangePresetName(const std::string& key, const std::string& name) {
  if (key.empty()) return;
  Engine::Ref<PresetListPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("preset rename"),
      [key, name] { return Http::StateBootstrapApi::Post986(key, name); },
      [self, key, name]() {
        // The catalogue is changed before the look-up, so the callback receives the entry with its
        // new name. It is the same callback a pick uses, but here the loadout is not touched and
        // no event is published.
        Game::SessionCatalog::SetFirstValueC(key, name);
        const Game::CatalogEntryC* found = Game::SessionCatalog::FindC(key);
        if (found && self && self->onPicked_) self->onPicked_(*found);
      })
      .Forget();
}

void PresetListPanel::Close() { GetGameObject()->SetActive(false); }

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::NameEditDialog)
ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::PresetCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::PresetListPanel)
