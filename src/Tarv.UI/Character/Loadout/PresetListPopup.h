#pragma once
// The player's item presets (the session catalogue's second list): PresetListPopup lists them
// as PresetCells; a cell's select picks the preset (the loadout then holds its items) and its
// rename opens PresetNamePopup. The opener learns of the picked or renamed preset through
// OnChosen. A preset keeps its item ids in the catalogue entry's second text, comma-joined.
// Owned by: their GameObjects (popups registered with PopupRegistry). Thread: main thread.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct Preset {
  std::string Id;
  std::string Name;
  std::vector<std::string> ItemIds;

  static Preset FromEntry(const Game::CatalogEntryB& entry);
  // The ids joined as the catalogue entry keeps them.
  static std::string JoinIds(const std::vector<std::string>& ids);
  static std::vector<std::string> SplitIds(std::string_view text);
};

// The length of a UTF-8 text in UTF-16 units (what the name rules count).
std::size_t Utf16Length(std::string_view text);

class PresetNamePopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(PresetNamePopup, Engine::Behaviour)
  ENGINE_FIELDS(confirmButton_, nameInput_)
  ENGINE_INVOKABLE(Confirm, Close)

 public:
  PresetNamePopup() = default;

  // Whether a typed name replaces the old one: changed and 4 to 20 UTF-16 units, untrimmed.
  static bool Accepts(std::string_view typed, std::string_view current);

  void Show(const Preset& record);
  // A refused name changes nothing and keeps the popup open; an accepted one goes to
  // OnConfirm (as typed) and the popup closes.
  void Confirm();
  void Close();

  std::function<void(const std::string&, const std::string&)> OnConfirm;
  const Preset& Record() const { return record_; }
  const Engine::Ref<Engine::InputField>& NameInput() const { return nameInput_; }
  void SetParts(Engine::Ref<Engine::Button> confirm, Engine::Ref<Engine::InputField> input);

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<Engine::InputField> nameInput_;
  Preset record_;
};

class PresetCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(PresetCell, Engine::Behaviour)
  ENGINE_FIELDS(nameText_, itemIcons_, selectButton_, renameButton_)
  ENGINE_INVOKABLE(OnSelectClicked, OnRenameClicked)

 public:
  PresetCell() = default;

  // The name at once; then each unlocked item's icon in its place (locked ones leave theirs).
  Engine::Task<void> Setup(Preset preset);
  void Clear();
  void OnSelectClicked();
  // Opens the name popup for this preset.
  void OnRenameClicked();
  // The popup's confirmation: OnRename, then the cell shows the new name.
  void RenameTo(const std::string& id, const std::string& name);

  const std::string& Id() const { return preset_.Id; }
  const Preset& Value() const { return preset_; }
  std::function<void(const std::string&)> OnSelect;
  std::function<void(const std::string&, const std::string&)> OnRename;
  const std::vector<Engine::Ref<ItemIconView>>& ItemIcons() const { return itemIcons_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  void SetParts(Engine::Ref<Engine::Text> nameText, std::vector<Engine::Ref<ItemIconView>> icons,
                Engine::Ref<Engine::Button> select, Engine::Ref<Engine::Button> rename);

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Text> nameText_;
  std::vector<Engine::Ref<ItemIconView>> itemIcons_;
  Engine::Ref<Engine::Button> selectButton_;
  Engine::Ref<Engine::Button> renameButton_;
  Preset preset_;
};

class PresetListPopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(PresetListPopup, Engine::Behaviour)
  ENGINE_FIELDS(listRoot_, cellPrefab_)
  ENGINE_INVOKABLE(Close)

 public:
  PresetListPopup() = default;

  // Activates the popup under the overlay and rebuilds the cells from the catalogue.
  void Open();
  void Refresh();
  // Every cell destroyed, then one per preset in list order.
  void Rebuild();
  void Close();
  // Picks the preset: Post1147, then the loadout holds the preset's id and items, OnChosen,
  // and the popup closes. A failure keeps it open.
  void Choose(const std::optional<std::string>& id);
  // Post1148, then the catalogue's name and OnChosen; the popup stays open.
  void Rename(const std::optional<std::string>& id, const std::string& name);

  std::function<void(const Preset&)> OnChosen;
  const std::vector<Preset>& Presets() const { return presets_; }
  const Engine::Ref<Engine::Transform>& ListRoot() const { return listRoot_; }
  void SetParts(Engine::Ref<Engine::Transform> listRoot, Engine::Ref<Engine::GameObject> cellPrefab);

 private:
  Engine::Ref<Engine::Transform> listRoot_;
  Engine::Ref<Engine::GameObject> cellPrefab_;
  std::vector<Preset> presets_;
};

}  // namespace Tarv::UI
