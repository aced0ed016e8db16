#pragma once
// The candidate hub's paged list: CandidateRowCell shows one candidate (name, required level,
// tier badge, picture) with four buttons; CandidateListPanel asks the backend for one page at
// a time (8 on the first page: 3 top cells and 5 rows; 5 rows on every later page) and runs
// the rows' actions: select into the player's two-slot pick list, dismiss after one
// confirmation, and the two detail scenes. A page answer that arrives after the player moved
// on to another page is dropped, so the page shown is always the page asked for last.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/ActionPanelRecord943.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

// Published when the candidates changed elsewhere (a confirmed summary): the list goes back
// to its first page.
struct CandidatesChangedEvent {};

// One candidate as the list shows it, made from the page's wire record.
struct CandidateRecord {
  struct Picture {
    std::string address;
    bool flag = false;
  };

  CandidateRecord() = default;
  explicit CandidateRecord(const Dto::ActionPanelRecord943& wire);

  std::int64_t id = 0;
  std::int32_t requiredValue = 0;
  std::string name;
  std::int32_t tier = 0;
  std::int32_t selectGate = 0;
  std::int32_t detailGate = 0;
  std::optional<Picture> picture;
};

class CandidateRowCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(CandidateRowCell, Engine::Behaviour)
  ENGINE_FIELDS(selectButton_, dismissButton_, detailButtonA_, detailButtonB_, nameText_,
                numberText_, tierBadge_, pictureFlag_, picture_)

 public:
  CandidateRowCell() = default;

  void Bind(const CandidateRecord& record);
  // The second detail scene, for this cell's candidate.
  void OpenDetailB();

  const CandidateRecord& Record() const { return record_; }
  const Engine::Ref<Engine::Button>& SelectButton() const { return selectButton_; }
  const Engine::Ref<Engine::Button>& DismissButton() const { return dismissButton_; }
  const Engine::Ref<Engine::Button>& DetailButtonA() const { return detailButtonA_; }
  const Engine::Ref<Engine::Button>& DetailButtonB() const { return detailButtonB_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Image>& Picture() const { return picture_; }
  const Engine::Ref<Engine::Sprite>& DefaultPicture() const { return defaultPicture_; }

  Engine::Event<Engine::Ref<CandidateRowCell>> selectRequested;
  Engine::Event<Engine::Ref<CandidateRowCell>> dismissRequested;
  Engine::Event<Engine::Ref<CandidateRowCell>> detailRequested;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<Engine::Button> selectButton_;
  Engine::Ref<Engine::Button> dismissButton_;
  Engine::Ref<Engine::Button> detailButtonA_;
  Engine::Ref<Engine::Button> detailButtonB_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> numberText_;
  Engine::Ref<TierBadge> tierBadge_;
  Engine::Ref<Engine::GameObject> pictureFlag_;
  Engine::Ref<Engine::Image> picture_;

  Engine::Ref<Engine::Sprite> defaultPicture_;
  std::optional<Engine::CoroutineHandle> download_;
  CandidateRecord record_;
};

class CandidateListPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(CandidateListPanel, Engine::Behaviour)
  ENGINE_FIELDS(nextButton_, previousButton_, topCells_, rowCells_, emptyPlaceholder_)

 public:
  static constexpr std::size_t kTopCells = 3;
  static constexpr std::size_t kRowCells = 5;
  static constexpr std::int32_t PageCapacity(std::int32_t page) { return page == 1 ? 8 : 5; }

  CandidateListPanel() = default;

  void NextPage();
  void PrevPage();
  void ResetToFirstPage();
  Engine::Task<void> Load(bool activate);
  void Redraw();

  // The rows' actions (the cells' events lead here).
  static void SelectCandidate(Engine::Ref<CandidateRowCell> cell);
  static void OpenDetailA(Engine::Ref<CandidateRowCell> cell);
  void ConfirmDismiss(Engine::Ref<CandidateRowCell> cell);
  static void DismissCandidate(Engine::Ref<CandidateListPanel> panel, std::int64_t id);

  std::int32_t Page() const { return page_; }
  const std::vector<CandidateRecord>& Records() const { return records_; }
  const std::vector<CandidateRecord>& TopRecords() const { return topRecords_; }
  const std::vector<Engine::Ref<CandidateRowCell>>& TopCells() const { return topCells_; }
  const std::vector<Engine::Ref<CandidateRowCell>>& RowCells() const { return rowCells_; }
  const Engine::Ref<Engine::Button>& NextButton() const { return nextButton_; }
  const Engine::Ref<Engine::Button>& PreviousButton() const { return previousButton_; }
  const Engine::Ref<Engine::GameObject>& EmptyPlaceholder() const { return emptyPlaceholder_; }

  // Set by the owning hub: framing every successful load.
  std::function<void()> onLoadStarted;
  std::function<void()> onLoadFinished;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OnCandidatesChanged(const CandidatesChangedEvent&) { ResetToFirstPage(); }
  void Unhook(const Engine::Ref<CandidateRowCell>& cell);
  void Hook(const Engine::Ref<CandidateRowCell>& cell);
  void Apply(const std::vector<std::shared_ptr<Dto::ActionPanelRecord943>>& page, bool activate);

  Engine::Ref<Engine::Button> nextButton_;
  Engine::Ref<Engine::Button> previousButton_;
  std::vector<Engine::Ref<CandidateRowCell>> topCells_;
  std::vector<Engine::Ref<CandidateRowCell>> rowCells_;
  Engine::Ref<Engine::GameObject> emptyPlaceholder_;

  std::vector<CandidateRecord> records_;
  std::vector<CandidateRecord> topRecords_;
  std::int32_t page_ = 1;
  // Taken by every load before its request: an answer whose load is no longer the newest is
  // dropped.
  std::int64_t loadGeneration_ = 0;
};

}  // namespace Tarv::UI::Panels
