#pragma once
// The player's saved loadout presets, one cell each with a small character preview: a cell's
// pick makes its preset the current loadout (one backend call, then the player state and the
// opener's callback; the panel closes), its name button opens the name dialog (4 to 20
// UTF-16 units as typed, different from the old name), whose submit renames the preset (the
// panel stays open). Backend failures go to the error handler; the panel stays open.
// Owned by: their GameObjects (the panel and the dialog are registry popups). Thread: main
// thread.

#include <functional>
#include <string>
#include <vector>

#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::DataScreens {

using PresetEntry = Game::CatalogEntryC;

class NameEditDialog final : public Engine::Behaviour {
  ENGINE_COMPONENT(NameEditDialog, Engine::Behaviour)
  ENGINE_FIELDS(submitButton_, input_)
  ENGINE_INVOKABLE(Submit, Close)

 public:
  using SubmitCallback = std::function<void(const std::string& key, const std::string& name)>;
  static constexpr std::size_t kMinNameUnits = 4;
  static constexpr std::size_t kMaxNameUnits = 20;

  NameEditDialog() = default;

  void Show(const PresetEntry& entry);
  void Submit();
  void Close();
  // Whether a typed name may replace the old one.
  static bool Accepts(const std::string& name, const std::string& oldName);

  void SetSubmitCallback(SubmitCallback callback) { onSubmit_ = std::move(callback); }
  void SetEntry(PresetEntry entry) { entry_ = std::move(entry); }
  void SetInput(Engine::Ref<Engine::InputField> input) { input_ = std::move(input); }
  const Engine::Ref<Engine::InputField>& Input() const { return input_; }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Button> submitButton_;
  Engine::Ref<Engine::InputField> input_;
  PresetEntry entry_;
  SubmitCallback onSubmit_;
};

class PresetCell final : public Engine::Behaviour {
  // The registry keys components on this name (another preset cell exists).
  ENGINE_COMPONENT_NAMED(PresetCell, Engine::Behaviour, "DataPresetCell")
  ENGINE_FIELDS(nameText_, pickButton_, nameButton_)
  ENGINE_INVOKABLE(Pick, OpenNameDialog)

 public:
  using Picked = std::function<void(const std::string& key)>;
  using NameChanged = std::function<void(const std::string& key, const std::string& name)>;

  PresetCell() = default;

  Engine::Task<void> Setup(PresetEntry entry);
  void Pick();
  void OpenNameDialog();
  void ChangeName(const std::string& key, const std::string& name);
  void ClearName();
  const std::string& Key() const { return entry_.Key; }
  const PresetEntry& Entry() const { return entry_; }

  void SetPicked(Picked callback) { onPicked_ = std::move(callback); }
  void SetNameChanged(NameChanged callback) { onNameChanged_ = std::move(callback); }
  void SetNameText(Engine::Ref<Engine::Text> text) { nameText_ = std::move(text); }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Button> pickButton_;
  Engine::Ref<Engine::Button> nameButton_;
  PresetEntry entry_;
  Picked onPicked_;
  NameChanged onNameChanged_;
};

class PresetListPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(PresetListPanel, Engine::Behaviour)
  ENGINE_FIELDS(content_, cellPrefab_)
  ENGINE_INVOKABLE(Close)

 public:
  using PresetPicked = std::function<void(const PresetEntry& entry)>;

  PresetListPanel() = default;

  void Show();
  void Open();
  void ClearContent();
  void Rebuild();
  void SelectPreset(const std::string& key);
  void ChangePresetName(const std::string& key, const std::string& name);
  void Close();

  void SetPresetPicked(PresetPicked callback) { onPicked_ = std::move(callback); }
  void SetParts(Engine::Ref<Engine::GameObject> content, Engine::Ref<Engine::GameObject> cellPrefab) {
    content_ = std::move(content);
    cellPrefab_ = std::move(cellPrefab);
  }
  const std::vector<PresetEntry>& Presets() const { return presets_; }

 private:
  Engine::Ref<Engine::GameObject> content_;
  Engine::Ref<Engine::GameObject> cellPrefab_;
  std::vector<PresetEntry> presets_;
  PresetPicked onPicked_;
};

}  // namespace Tarv::UI::DataScreens
