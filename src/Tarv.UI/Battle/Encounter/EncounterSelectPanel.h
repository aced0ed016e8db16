#pragma once
// EncounterSelectPanel: the screen on which the player picks one of the eight fixed
// encounters: five rows to a page with the count the backend reports for each and a lock
// above the player's level, the chosen encounter's detail (description, two numbers, the
// items it can give, a preview model), and the start, which prepares the encounter, records
// it as the selected one and opens the encounter battle. A page or a detail that arrives
// after a newer one was asked for is dropped; the start runs once at a time.
// Owned by: its GameObject (placed in Home, hidden until the launcher opens it).
// Thread: main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Battle/Encounter/ProfileGroupRow.h"
#include "Tarv.UI/Kit/Scenes/SmallPanelLink.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

class EncounterSelectPanel final : public Engine::Behaviour, public SmallPanelTarget {
  ENGINE_COMPONENT(EncounterSelectPanel, Engine::Behaviour)
  ENGINE_FIELDS(exitButton_, startButton_, hubButton_, pager_, rows_, titleText_,
                firstNumberText_, secondNumberText_, previewParent_, firstHighlightedCell_,
                secondHighlightedCell_, extraElement_, rewardCells_)

 public:
  EncounterSelectPanel() = default;

  // The launcher's way in: the panel shows and loads once (its first enable).
  void Open() override { GetGameObject()->SetActive(true); }

  static void ExitToHub();
  static void OpenHub();
  void StartSelected();
  void OnPageChanged(std::int32_t page);
  Engine::Task<void> LoadAsync();
  Engine::Task<void> RefreshPageAsync(bool updatePager);
  Engine::Task<void> ShowDetailsAsync(std::string key);
  Engine::Task<void> OnEntryClicked(std::string key);

  std::int32_t CurrentPage() const { return currentPage_; }
  const std::optional<std::string>& ShownKey() const { return shownKey_; }
  const std::map<std::string, std::int32_t>& Counts() const { return counts_; }
  bool Busy() const { return busy_; }
  const std::vector<Engine::Ref<ProfileGroupRow>>& Rows() const { return rows_; }
  const std::vector<Engine::Ref<RewardCellView>>& RewardCells() const { return rewardCells_; }
  const Engine::Ref<RewardCellView>& FirstHighlightedCell() const { return firstHighlightedCell_; }
  const Engine::Ref<RewardCellView>& SecondHighlightedCell() const { return secondHighlightedCell_; }
  const Engine::Ref<Engine::Button>& StartButton() const { return startButton_; }
  const Engine::Ref<Engine::Text>& TitleText() const { return titleText_; }
  const Engine::Ref<Engine::Text>& FirstNumberText() const { return firstNumberText_; }
  const Engine::Ref<Engine::Text>& SecondNumberText() const { return secondNumberText_; }
  const Engine::Ref<Engine::GameObject>& PreviewInstance() const { return previewInstance_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetDetailButtonsShown(bool shown);

  Engine::Ref<Engine::Button> exitButton_;
  Engine::Ref<Engine::Button> startButton_;
  Engine::Ref<Engine::Button> hubButton_;
  Engine::Ref<PagerControl> pager_;
  std::vector<Engine::Ref<ProfileGroupRow>> rows_;
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> firstNumberText_;
  Engine::Ref<Engine::Text> secondNumberText_;
  Engine::Ref<Engine::GameObject> previewParent_;
  Engine::Ref<RewardCellView> firstHighlightedCell_;
  Engine::Ref<RewardCellView> secondHighlightedCell_;
  Engine::Ref<Engine::GameObject> extraElement_;
  std::vector<Engine::Ref<RewardCellView>> rewardCells_;

  std::map<std::string, std::int32_t> counts_;
  std::string initialKey_;
  std::optional<std::string> shownKey_;
  std::int32_t currentPage_ = 0;
  std::int32_t detailVersion_ = 0;
  bool busy_ = false;
  // The busy flag's generation: the start clears the flag only while this holds the value it
  // had when the start began.
  std::int64_t startGeneration_ = 0;
  Engine::Ref<Engine::GameObject> previewInstance_;
};

}  // namespace Tarv::UI::Panels
