#pragma once
// The panel around the loadout editing screen: opens it under the loading overlay once the
// owned item catalogue and the character preview have loaded, then pops its content in;
// shows the current preset's name; applies a preset picked from the preset list; saves
// through the screen and closes. Closing clears the screen and the catalogue. One open runs at
// a time; a generation raised by every open and close makes running opens and preset
// applications stop at their next wait.
// Owned by: its GameObject (a registry popup). Thread: main thread.

#include <cstdint>
#include <optional>

#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.UI/Character/Loadout/MultiListScreen.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::DataScreens {

class LoadoutEditorPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(LoadoutEditorPanel, Engine::Behaviour)
  ENGINE_FIELDS(screen_, presetLabel_, contentRoot_)
  ENGINE_INVOKABLE(Save, Close, OpenPresetPicker)

 public:
  LoadoutEditorPanel() = default;

  // Opens the panel; a second call while one runs does nothing. Failures are the task's; the
  // overlay is hidden on every path.
  Engine::Task<void> OpenAsync();
  void Save();
  void OnSaved();
  void Close();
  void RefreshPresetLabel();
  void OpenPresetPicker();
  void ShowPreset(const Game::CatalogEntryC& entry);
  Engine::Task<void> ShowPresetAsync(Game::CatalogEntryC entry);

  void SetParts(Engine::Ref<MultiListScreen> screen, Engine::Ref<Engine::Text> presetLabel,
                Engine::Ref<Engine::GameObject> contentRoot) {
    screen_ = std::move(screen);
    presetLabel_ = std::move(presetLabel);
    contentRoot_ = std::move(contentRoot);
  }
  bool IsBusy() const { return busy_; }
  std::int32_t Generation() const { return generation_; }
  const std::optional<Game::CatalogEntryC>& CurrentPreset() const { return currentPreset_; }

 protected:
  void OnDisable() override;

 private:
  static Engine::Task<void> OpenCoreAsync(Engine::Ref<LoadoutEditorPanel> self);
  static Engine::Task<void> ShowPresetCore(Engine::Ref<LoadoutEditorPanel> self,
                                           Game::CatalogEntryC entry);
  bool StillOpen(std::int32_t generation) const;

  Engine::Ref<MultiListScreen> screen_;
  Engine::Ref<Engine::Text> presetLabel_;
  Engine::Ref<Engine::GameObject> contentRoot_;
  std::optional<Game::CatalogEntryC> currentPreset_;
  bool busy_ = false;
  std::int32_t generation_ = 0;
};

}  // namespace Tarv::UI::DataScreens
