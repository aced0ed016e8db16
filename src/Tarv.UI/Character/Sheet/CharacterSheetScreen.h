#pragma once
// The signed-in player's character sheet: the view's texts and badges, the figure, and five
// attribute rows that share a budget of points equal to the player's level. Every row change
// goes into the player state's attribute record at once and redraws the derived stats that
// depend on it; closing sends one PATCH (attributes E, B, C, D, A) only when the rows differ
// from the values loaded, and a sheet whose load has not filled its rows closes without one.
// Without status A a raise asks for confirmation first; reset clears all five under status A,
// else offers the paid reset, or says that nothing is allocated.
// Owned by: its GameObject (a registry prefab); the bus handlers live while it is enabled.
// Thread: main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Data/EffectRecord.h"
#include "Tarv.DataGame/Battle/SkillSetBuilder.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.UI/Character/Sheet/SheetNoticePopups.h"
#include "Tarv.UI/Character/Sheet/CharacterSheetView.h"
#include "Tarv.UI/Character/Loadout/LoadoutEvents.h"
#include "Tarv.UI/Character/Sheet/StatCounter.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI::DataScreens {

// The five attribute values as the PATCH sends them.
struct AttributeValues {
  std::int32_t E = 0;
  std::int32_t B = 0;
  std::int32_t C = 0;
  std::int32_t D = 0;
  std::int32_t A = 0;
  bool operator==(const AttributeValues&) const = default;
};

class CharacterSheetScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(CharacterSheetScreen, Engine::Behaviour)
  ENGINE_FIELDS(root_, rowA_, rowB_, rowC_, rowD_, rowE_, appearance_, popupButton1_, resetButton_,
                popupButton2_, popupButton3_, keyPickerButton_, keyedTextObject_, keyedText_,
                panel_)
  ENGINE_INVOKABLE(Open, Close, OnResetClicked, OpenAmountPopup, OpenListPopup, OpenLoadingPopup,
                   OpenKeyPicker)

 public:
  using Source = Engine::Ref<Data::EffectSource>;
  using SourceLoader = std::function<Engine::Task<std::array<Source, 3>>()>;

  CharacterSheetScreen() = default;

  void Open();
  void Close();

  // ---- the rows
  void OnStatChanged(const std::string& key, std::int32_t value);
  static void OnIncrease(StatCounter& row, std::int32_t value);
  void OnFill(StatCounter& row, std::int32_t value);
  void OnResetClicked();
  void ResetAllocation();
  std::int32_t SumPoints() const;
  AttributeValues TakeSnapshot() const;
  bool HasChanges() const;

  // ---- the rest of the sheet
  // Main: the last kind-X entry; second and third: the first two kind-Y entries.
  void ShowItemSlots(const std::vector<DataGame::EquippedItem>& entries);
  void ShowKeyedText(const std::string& key);
  void OnKeyPicked(const std::string& key);
  void RefreshExperience();
  void RefreshStat1();
  void RefreshStat2();
  void RefreshStat3();
  void RefreshStat4();
  void RefreshStat5();
  void RefreshStat6();

  void OpenAmountPopup();
  void OpenListPopup();
  void OpenLoadingPopup();
  void OpenKeyPicker();

  // The item entries the sheet shows from the player state: the carried items (kind Y) and
  // the item every battle brings (kind X).
  static std::vector<DataGame::EquippedItem> ItemEntriesOf();

  // Where the three effect sources of the formulas come from (the loadout's primary part,
  // base and second part); tests install their own, Reset puts the default back.
  static SourceLoader& Sources();

  // ---- read-backs
  std::int32_t Budget() const { return budget_; }
  bool IsLoaded() const { return loaded_; }
  const AttributeValues& Snapshot() const { return snapshot_; }
  const Engine::Ref<CharacterSheetView>& View() const { return view_; }
  StatCounter& Row(int index) const;  // 0..4 = A..E
  // How often each derived stat was drawn (1..6); the dependency tests read it.
  std::int32_t DrawCount(int stat) const { return draws_[static_cast<std::size_t>(stat - 1)]; }
  const Engine::Task<void>& Loading() const { return loading_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Task<void> LoadAsync();
  Engine::Task<void> LoadStepsAsync();
  void SaveAndCloseAsync();
  static void ConfirmChange(std::function<void()> apply);
  std::array<StatCounter*, 5> Rows() const;
  void StoreAttribute(int slot, std::int32_t value);
  std::int32_t Level() const;
  std::int32_t Attribute(int slot) const;

  void Draw(int stat, void (CharacterSheetView::*setter)(std::int32_t), std::int32_t value);
  void Draw(int stat, void (CharacterSheetView::*setter)(float), float value);
  template <class Event>
  void Follow(bool on, void (CharacterSheetScreen::*handler)(const Event&));
  void FollowEvents(bool on);
  void HandleDisplayName(const Managers::ProfileNameChanged& event);
  void HandleReset(const AllocationResetEvent&);
  void HandleNameColour(const Managers::NameColourChanged&);
  void HandleTitle(const Managers::TitleChanged&);

  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<StatCounter> rowA_, rowB_, rowC_, rowD_, rowE_;
  Engine::Ref<DataGame::CharacterAppearance> appearance_;
  Engine::Ref<Engine::Button> popupButton1_;
  Engine::Ref<Engine::Button> resetButton_;
  Engine::Ref<Engine::Button> popupButton2_;
  Engine::Ref<Engine::Button> popupButton3_;
  Engine::Ref<Engine::Button> keyPickerButton_;
  Engine::Ref<Engine::GameObject> keyedTextObject_;
  Engine::Ref<KeyedTextWidget> keyedText_;
  Engine::Ref<Engine::GameObject> panel_;

  Engine::Ref<CharacterSheetView> view_;
  Data::EffectRecordList extraEffects_;
  std::array<Source, 3> sources_;
  std::int32_t budget_ = 10;
  AttributeValues snapshot_;
  // Set once the rows show the loaded values: only then can a close tell a change.
  bool loaded_ = false;
  std::array<std::int32_t, 6> draws_{};
  Engine::Task<void> loading_;
};

}  // namespace Tarv::UI::DataScreens
