#pragma once
// The reward record list: one GET of the player's reward records, each shown in one of the
// prefab's fixed cells (title, number, date, an icon by key and the reward in a reward cell; a
// record whose reward is the status kind or the second fixed id gets the alternate look). The
// cells are filled together and the window pops in once all of them are done. More records
// than cells: those that fit are shown and a warning logged.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::Dto {
struct ActionPopupRecord1190;
}  // namespace Tarv::Dto

namespace Tarv::UI {

struct RewardRecord {
  std::string RewardType;
  std::string RewardId;
  std::int32_t RewardAmount = 0;
  std::string IconKey;
  std::string Title;
  std::int32_t Number = 0;
  std::optional<std::string> Date;

  static RewardRecord From(const Dto::ActionPopupRecord1190& record);
  // The status kind text or the second fixed id.
  bool Alternate() const;
};

class RewardRecordCell : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardRecordCell, Engine::Behaviour)
  ENGINE_FIELDS(icon_, titleLabel_, numberLabel_, dateLabel_, alternateMark_, normalMark_, rewardCell_)

 public:
  RewardRecordCell() = default;

  Engine::Task<void> Bind(RewardRecord record, bool alternate);
  // The icon step of Bind alone: at once while the cell is shown, else 0.5 s (unscaled) later.
  void LoadIcon(std::string key);

  const Engine::Ref<Engine::Text>& TitleLabel() const { return titleLabel_; }
  const Engine::Ref<Engine::Text>& NumberLabel() const { return numberLabel_; }
  const Engine::Ref<Engine::Text>& DateLabel() const { return dateLabel_; }
  const Engine::Ref<Engine::GameObject>& AlternateMark() const { return alternateMark_; }
  const Engine::Ref<Engine::GameObject>& NormalMark() const { return normalMark_; }
  const Engine::Ref<RewardCellView>& RewardCell() const { return rewardCell_; }
  const Engine::Ref<Engine::Image>& Icon() const { return icon_; }

 private:
  Engine::Ref<Engine::Image> icon_;
  Engine::Ref<Engine::Text> titleLabel_;
  Engine::Ref<Engine::Text> numberLabel_;
  Engine::Ref<Engine::Text> dateLabel_;
  Engine::Ref<Engine::GameObject> alternateMark_;
  Engine::Ref<Engine::GameObject> normalMark_;
  Engine::Ref<RewardCellView> rewardCell_;
};

class RewardRecordListScreen : public PopupScreen {
  ENGINE_COMPONENT(RewardRecordListScreen, PopupScreen)
  ENGINE_FIELDS(cells_)
  ENGINE_INVOKABLE(Show)

 public:
  RewardRecordListScreen() = default;

  void Show();
  Engine::Task<void> FillCells();

  const std::vector<Engine::Ref<RewardRecordCell>>& Cells() const { return cells_; }
  const std::vector<RewardRecord>& Records() const { return records_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Load();

  std::vector<Engine::Ref<RewardRecordCell>> cells_;
  std::vector<RewardRecord> records_;
};

}  // namespace Tarv::UI
