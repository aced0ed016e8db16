#pragma once
// The group screens' pickers and outcome panels. None calls the backend: the caller fills them
// and listens to their events.
// - DualSelectPanel / DualSelectCell: battle candidates two to a page; at most two selected (a
//   third selection drops the oldest), a page change clears the selection; Confirm hands out
//   the selected records in selection order.
// - IdSearchPickerPanel / IdSearchPickerCell: groups seven to a page with a search by numeric
//   id and one selected entry (kept across pages by id); in id mode Pick hands out the entry's
//   id, in record mode the entry itself.
// - ChoiceConfirmPanel: a title, two detail lines and two action buttons with an event each.
// - ResultPanel: the five shown values of a group battle's outcome and a close button.
// Open/Setup/Show clear the listeners of the events they hand out; callers add theirs after.
// Owned by: their GameObjects (placed in a document with their references set). Thread: main.

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MenuActionsRecord582.h"
#include "Tarv.UI/Social/Groups/GroupPickRecords.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class DualSelectCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(DualSelectCell, Engine::Behaviour)
  ENGINE_FIELDS(nameLabel_, valueLabels_, button_, mark_)
  ENGINE_INVOKABLE(Toggle)

 public:
  DualSelectCell() = default;

  void Setup(const BattleCandidate& record);
  // Flips the selection, shows it on the mark and raises Toggled(cell, selected).
  void Toggle();
  // Unselects without an event.
  void Deselect();

  bool IsSelected() const { return isSelected_; }
  const BattleCandidate& Record() const { return record_; }
  void SetRecord(BattleCandidate record) { record_ = std::move(record); }
  Engine::Event<Engine::Ref<DualSelectCell>, bool>& Toggled() { return toggled_; }

 protected:
  void Start() override;

 private:
  friend class DualSelectPanel;
  void SetMark(bool selected);

  Engine::Ref<Engine::Text> nameLabel_;
  std::vector<Engine::Ref<Engine::Text>> valueLabels_;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::GameObject> mark_;
  Engine::Event<Engine::Ref<DualSelectCell>, bool> toggled_;
  bool isSelected_ = false;
  BattleCandidate record_;
};

class DualSelectPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(DualSelectPanel, Engine::Behaviour)
  ENGINE_FIELDS(countLabel_, closeButton_, confirmButton_, pager_, cells_)
  ENGINE_INVOKABLE(Confirm, Close)

 public:
  static constexpr std::int32_t kPageSize = 2;

  DualSelectPanel() = default;

  // Takes the records, clears the selection and the confirmed listeners, shows page 1 and
  // activates the panel.
  void Open(std::vector<BattleCandidate> records);
  // Raises Confirmed with the selected records in selection order (possibly none); stays open.
  void Confirm();
  void Close();
  void ShowPage();
  void UpdateCount();
  void OnPageChanged(std::int32_t page);

  std::int32_t PageSize() const { return pageSize_; }
  std::int32_t Page() const { return page_; }
  const std::vector<BattleCandidate>& Records() const { return records_; }
  const std::vector<Engine::Ref<DualSelectCell>>& Selected() const { return selected_; }
  const std::vector<Engine::Ref<DualSelectCell>>& Cells() const { return cells_; }
  Engine::Event<const std::vector<BattleCandidate>&>& Confirmed() { return confirmed_; }

 protected:
  void Start() override;

 private:
  void OnCellToggled(Engine::Ref<DualSelectCell> cell, bool selected);

  Engine::Ref<Engine::Text> countLabel_;
  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<PagerControl> pager_;
  std::vector<Engine::Ref<DualSelectCell>> cells_;
  Engine::Event<const std::vector<BattleCandidate>&> confirmed_;
  std::int32_t pageSize_ = kPageSize;
  std::int32_t page_ = 1;
  std::vector<BattleCandidate> records_;
  std::vector<Engine::Ref<DualSelectCell>> selected_;
};

class IdSearchPickerCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(IdSearchPickerCell, Engine::Behaviour)
  ENGINE_FIELDS(idLabel_, nameLabel_, textLabel_, ratioLabel_, valueLabel_)
  ENGINE_INVOKABLE(OnClick)

 public:
  static constexpr float kSelectedAlpha = 0.75f;
  static constexpr float kNormalAlpha = 0.2f;

  IdSearchPickerCell() = default;

  void Setup(const GroupListEntry& entry);
  // Raises Clicked(cell), then selects itself.
  void OnClick();
  void Select();
  void Deselect();

  const GroupListEntry& Record() const { return record_; }
  void SetRecord(GroupListEntry record) { record_ = std::move(record); }
  Engine::Event<Engine::Ref<IdSearchPickerCell>>& Clicked() { return clicked_; }

 private:
  void SetAlpha(float alpha);

  Engine::Ref<Engine::Text> idLabel_;
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> textLabel_;
  Engine::Ref<Engine::Text> ratioLabel_;
  Engine::Ref<Engine::Text> valueLabel_;
  Engine::Event<Engine::Ref<IdSearchPickerCell>> clicked_;
  GroupListEntry record_;
};

class IdSearchPickerPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(IdSearchPickerPanel, Engine::Behaviour)
  ENGINE_FIELDS(searchButton_, closeButton_, pickRecordButton_, pickIdButton_, searchField_,
                infoDialog_, titleLabel_, pager_, cells_)
  ENGINE_INVOKABLE(Search, Close, PickId, PickRecord)

 public:
  static constexpr std::int32_t kPageSize = 7;

  IdSearchPickerPanel() = default;

  // Takes the entries in the mode the key names (GroupTexts::Pickers::kIdMode or kRecordMode;
  // another key shows the list without a pick button), clears both pick events' listeners and
  // the search, shows page 1 and activates the panel.
  void Setup(std::vector<GroupListEntry> entries, std::string_view modeKey);
  void Search();
  void PickId();
  void PickRecord();
  void Close();
  void ShowPage();
  void OnCellClicked(Engine::Ref<IdSearchPickerCell> cell);
  void OnPageChanged(std::int32_t page);

  std::int32_t PageSize() const { return pageSize_; }
  std::int32_t Page() const { return page_; }
  const std::vector<GroupListEntry>& AllRecords() const { return allRecords_; }
  const std::vector<GroupListEntry>& ShownRecords() const { return shownRecords_; }
  const Engine::Ref<IdSearchPickerCell>& Selected() const { return selected_; }
  const std::vector<Engine::Ref<IdSearchPickerCell>>& Cells() const { return cells_; }
  Engine::Event<std::int64_t>& IdPicked() { return idPicked_; }
  Engine::Event<const GroupListEntry&>& RecordPicked() { return recordPicked_; }

 protected:
  void Start() override;

 private:
  void Notice(std::string_view text);

  Engine::Ref<Engine::Button> searchButton_;
  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::Button> pickRecordButton_;
  Engine::Ref<Engine::Button> pickIdButton_;
  Engine::Ref<Engine::InputField> searchField_;
  Engine::Ref<MessageDialog> infoDialog_;
  Engine::Ref<Engine::Text> titleLabel_;
  Engine::Ref<PagerControl> pager_;
  std::vector<Engine::Ref<IdSearchPickerCell>> cells_;
  Engine::Event<std::int64_t> idPicked_;
  Engine::Event<const GroupListEntry&> recordPicked_;
  std::int32_t pageSize_ = kPageSize;
  std::int32_t page_ = 1;
  std::vector<GroupListEntry> allRecords_;
  std::vector<GroupListEntry> shownRecords_;
  Engine::Ref<IdSearchPickerCell> selected_;
};

class ChoiceConfirmPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(ChoiceConfirmPanel, Engine::Behaviour)
  ENGINE_FIELDS(closeButton_, firstButton_, secondButton_, titleLabel_, line1Label_, line2Label_)
  ENGINE_INVOKABLE(RaiseFirst, RaiseSecond, Close)

 public:
  ChoiceConfirmPanel() = default;

  // Clears the first action's listeners (not the second's), fills and activates the panel.
  void Show(const GroupListEntry& record, const std::vector<std::string>* texts);
  // Title = the record's name; lines from the first two texts, missing ones empty.
  void Fill(const GroupListEntry& record, const std::vector<std::string>* texts);
  void RaiseFirst();
  void RaiseSecond();
  void Close();

  Engine::Event<>& FirstAction() { return firstAction_; }
  Engine::Event<>& SecondAction() { return secondAction_; }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::Button> firstButton_;
  Engine::Ref<Engine::Button> secondButton_;
  Engine::Event<> firstAction_;
  Engine::Event<> secondAction_;
  Engine::Ref<Engine::Text> titleLabel_;
  Engine::Ref<Engine::Text> line1Label_;
  Engine::Ref<Engine::Text> line2Label_;
};

class ResultPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(ResultPanel, Engine::Behaviour)
  ENGINE_FIELDS(closeButton_, value1Label_, name1Label_, value2Label_, name2Label_, value3Label_)

 public:
  ResultPanel() = default;

  // Shows the own group's name and number, the other group's, and the third number; activates
  // the panel above its siblings. The close button closes it.
  void Show(const Dto::MenuActionsRecord582& result);
  // Deactivates the panel, then raises Closed.
  void Close();

  Engine::Event<>& Closed() { return closed_; }

 private:
  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::Text> value1Label_;
  Engine::Ref<Engine::Text> name1Label_;
  Engine::Ref<Engine::Text> value2Label_;
  Engine::Ref<Engine::Text> name2Label_;
  Engine::Ref<Engine::Text> value3Label_;
  Engine::Event<> closed_;
};

}  // namespace Tarv::UI
