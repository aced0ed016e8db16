#pragma once
// The slot picker: the player places up to nine owned entries, one per numbered slot, and
// saves the choice. One backend read gives the saved choice and the owned ids; the owned
// entries' pictures come from the slot catalogue through a CatalogLoadSession; the player
// places, moves, swaps and clears entries; the choice is checked locally, saved with a second
// call, and the saved slots go to the player state's loadout. Every open and cancel starts a
// new generation: answers of an older one, of another loaded player, or from a catalogue
// session that was replaced are dropped; only the generation that showed the loading overlay
// hides it.
// Owned by: its GameObject. Thread: main thread.

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/OverlayDetailRecord553.h"
#include "Tarv.Services/CatalogGroup.h"
#include "Tarv.UI/Live/CatalogLoadSession.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

using SlotItem = Services::CatalogGroupEntry;
using SlotIds = std::array<std::optional<std::string>, 9>;

// One owned entry in the list: its picture, a second marker (always hidden) and the
// selection marker.
class SlotPickerEntryCell : public Engine::Behaviour {
  ENGINE_COMPONENT(SlotPickerEntryCell, Engine::Behaviour)
  ENGINE_FIELDS(button_, icon_, secondMarker_, selectionMarker_)

 public:
  SlotPickerEntryCell() = default;
  void Bind(const SlotItem& entry, bool selected, std::function<void()> onClick);
  void SetParts(Engine::Ref<Engine::Button> button, Engine::Ref<Engine::Image> icon,
                Engine::Ref<Engine::GameObject> secondMarker,
                Engine::Ref<Engine::GameObject> selectionMarker);
  const Engine::Ref<Engine::Button>& Button() const { return button_; }
  const Engine::Ref<Engine::Image>& Icon() const { return icon_; }
  const Engine::Ref<Engine::GameObject>& SelectionMarker() const { return selectionMarker_; }

 private:
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::Image> icon_;
  Engine::Ref<Engine::GameObject> secondMarker_;
  Engine::Ref<Engine::GameObject> selectionMarker_;
};

// The widgets: nine slot buttons with their clear buttons, icons and missing markers, the
// texts, the confirm and lock buttons and the entry list.
class SlotPickerView : public Engine::Behaviour {
  ENGINE_COMPONENT(SlotPickerView, Engine::Behaviour)
  ENGINE_FIELDS(lockButton_, slotButtons_, clearButtons_, icons_, missingMarkers_, statusText_,
                headerText_, hintText_, confirmButton_, entryContainer_, entryTemplate_)

 public:
  static constexpr Engine::Color kSelectedColour{1.0f, 0.78f, 0.42f, 1.0f};
  static constexpr Engine::Color kPlainColour{1.0f, 1.0f, 1.0f, 1.0f};

  SlotPickerView() = default;

  void BindSlots(std::function<void(int)> onSlot, std::function<void(int)> onClear);
  void SetConfirmAction(std::function<void()> action);
  void SetConfirmInteractable(bool value);
  void SetBusy(bool busy);
  void SetStatus(const std::string& text);
  void SetHeader(const std::string& text);
  void SetHint(const std::string& text);
  void SetSlot(int index, const SlotItem* entry, bool filled, bool selected);
  void ClearEntries();
  void AddEntry(const SlotItem& entry, bool selected, std::function<void()> onClick);

  std::vector<Engine::Ref<Engine::Button>>& SlotButtons() { return slotButtons_; }
  std::vector<Engine::Ref<Engine::Button>>& ClearButtons() { return clearButtons_; }
  std::vector<Engine::Ref<Engine::Image>>& Icons() { return icons_; }
  std::vector<Engine::Ref<Engine::Text>>& MissingMarkers() { return missingMarkers_; }
  Engine::Ref<Engine::Button>& LockButton() { return lockButton_; }
  Engine::Ref<Engine::Button>& ConfirmButton() { return confirmButton_; }
  Engine::Ref<Engine::Text>& StatusText() { return statusText_; }
  Engine::Ref<Engine::Text>& HeaderText() { return headerText_; }
  Engine::Ref<Engine::Text>& HintText() { return hintText_; }
  Engine::Ref<Engine::Transform>& EntryContainer() { return entryContainer_; }
  Engine::Ref<SlotPickerEntryCell>& EntryTemplate() { return entryTemplate_; }

 private:
  Engine::Ref<Engine::Button> lockButton_;
  std::vector<Engine::Ref<Engine::Button>> slotButtons_ = std::vector<Engine::Ref<Engine::Button>>(9);
  std::vector<Engine::Ref<Engine::Button>> clearButtons_ = std::vector<Engine::Ref<Engine::Button>>(9);
  std::vector<Engine::Ref<Engine::Image>> icons_ = std::vector<Engine::Ref<Engine::Image>>(9);
  std::vector<Engine::Ref<Engine::Text>> missingMarkers_ = std::vector<Engine::Ref<Engine::Text>>(9);
  Engine::Ref<Engine::Text> statusText_;
  Engine::Ref<Engine::Text> headerText_;
  Engine::Ref<Engine::Text> hintText_;
  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<Engine::Transform> entryContainer_;
  Engine::Ref<SlotPickerEntryCell> entryTemplate_;
};

class SlotPickerPanel : public Engine::Behaviour {
  ENGINE_COMPONENT(SlotPickerPanel, Engine::Behaviour)
  ENGINE_FIELDS(view_, showHide_)
  ENGINE_INVOKABLE(Open, Save, Cancel)

 public:
  SlotPickerPanel() = default;

  // Started, not awaited: cancels what runs, then loads the choice and the pictures.
  void Open();
  // Started, not awaited: the confirm button's target.
  void Save();
  void OnSlotClicked(int index);
  void ClearSlot(int index);
  void OnEntryClicked(const std::string& id);
  // Ends the busy state, starts a new generation and releases the catalogue session.
  void Cancel();
  void Redraw();
  void PlaceEntry(int index, const std::string& id);
  const SlotItem* FindEntry(const std::optional<std::string>& id) const;
  bool HasChanges() const;
  bool IsCurrent(std::int64_t generation) const;
  void BeginBusy(std::int64_t generation);
  void EndBusy(std::int64_t generation);
  // InvalidOperationError with a fixed text for a malformed answer; the owned checks only
  // with requireOwned.
  static void Validate(const std::shared_ptr<Dto::OverlayDetailRecord553>& record,
                       bool requireOwned);
  static std::string DescribeError(std::string_view prefix, std::exception_ptr error);

  void SetParts(Engine::Ref<SlotPickerView> view, Engine::Ref<AnimatedShowHide> showHide);
  const SlotIds& Slots() const { return slots_; }
  const SlotIds& Baseline() const { return baseline_; }
  const std::string& Status() const { return status_; }
  bool Editable() const { return editable_; }
  bool Loading() const { return loading_; }
  bool EntriesLoading() const { return entriesLoading_; }
  bool Saving() const { return saving_; }
  std::int64_t Generation() const { return generation_; }
  std::int64_t BusyGeneration() const { return busyGeneration_; }
  int SelectedSlot() const { return selectedSlot_; }
  const std::optional<std::string>& PickedEntry() const { return pickedEntry_; }
  const std::vector<std::shared_ptr<SlotItem>>& Entries() const { return entries_; }
  const std::shared_ptr<CatalogLoadSession>& Session() const { return session_; }
  // Tests hand the panel a session whose loads they control.
  void SetSessionFactory(std::function<std::shared_ptr<CatalogLoadSession>()> factory) {
    sessionFactory_ = std::move(factory);
  }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Wire();
  Engine::Task<void> LoadEntriesAsync(std::shared_ptr<CatalogLoadSession> session,
                                      std::int64_t generation);
  void FailLoad(std::int64_t generation, std::exception_ptr error);
  static bool Blank(const std::optional<std::string>& text);

  Engine::Ref<SlotPickerView> view_;
  Engine::Ref<AnimatedShowHide> showHide_;
  SlotIds slots_{};
  SlotIds baseline_{};
  std::set<std::string> ownedIds_;
  std::vector<std::shared_ptr<SlotItem>> entries_;
  std::int64_t generation_ = 0;
  std::int64_t busyGeneration_ = -1;
  int selectedSlot_ = -1;
  std::optional<std::string> pickedEntry_;
  std::string status_;
  std::string playerText_;
  bool editable_ = false;
  bool loading_ = false;
  bool entriesLoading_ = false;
  bool saving_ = false;
  // The action runner's guard flags (cleared by the runner; the load's only while its
  // generation is still the current one).
  bool loadRunning_ = false;
  bool saveRunning_ = false;
  std::shared_ptr<CatalogLoadSession> session_;
  std::function<std::shared_ptr<CatalogLoadSession>()> sessionFactory_;
  Engine::EventToken cancelToken_;
  bool wired_ = false;
};

}  // namespace Tarv::UI
