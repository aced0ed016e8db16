#pragma once
// ExchangePanelView: what the exchange panel draws and the clicks it turns into events: the
// open button, the end-time countdown, the token counts with their icons, the category tabs,
// one page of RequirementCells (the page size is their count) with previous/next and the page
// label, and the empty marker. It holds no backend logic. Each token display raises a
// generation, so the icons of an earlier display stop loading once a newer one started.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Tarv.UI/Shop/Exchange/CountdownLabel.h"
#include "Tarv.UI/Shop/Exchange/RequirementCell.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct ExchangeTokenSlot {
  ENGINE_STRUCT_FIELDS(root, image, countText)
  Engine::Ref<Engine::GameObject> root;
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Text> countText;
};

struct ExchangeCategoryTab {
  ENGINE_STRUCT_FIELDS(key, button, label)
  std::string key;
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Text> label;
};

class ExchangePanelView final : public Engine::Behaviour {
  ENGINE_COMPONENT(ExchangePanelView, Engine::Behaviour)
  ENGINE_FIELDS(openButton_, countdown_, tokenSlots_, categoryTabs_, selectedTabColour_,
                unselectedTabColour_, cells_, previousButton_, nextButton_, pageLabel_,
                emptyMarker_)

 public:
  ExchangePanelView() = default;

  std::int32_t PageSize() const { return static_cast<std::int32_t>(cells_.size()); }
  void SetEndTime(std::string_view text);
  // The counts at once, then the token icons one by one while this display is the newest.
  static Engine::Task<void> ShowOwnedAsync(Engine::Ref<ExchangePanelView> view,
                                           std::vector<std::string> ids, OwnedCounts owned);
  // A tab shows when its key is the all-categories key or in the set; the current one is
  // coloured as selected.
  void ShowCategories(const std::set<std::string, std::less<>>& categories,
                      std::string_view current);
  // Cell i shows entry page * page size + i (none past the end); label "page+1/max(count,1)".
  void ShowPage(const std::vector<ExchangeEntry>& entries, std::int32_t page,
                std::int32_t pageCount, const OwnedCounts& owned);

  Engine::Event<> OpenRequested;
  Engine::Event<std::string> CategorySelected;
  Engine::Event<std::int32_t> PageRequested;
  Engine::Event<ExchangeEntry> ExchangeRequested;
  Engine::Event<ExchangeEntry> InfoRequested;
  Engine::Event<RewardCellButton::Payload> PreviewRequested;

  std::int32_t CurrentPage() const { return currentPage_; }
  const std::vector<Engine::Ref<RequirementCell>>& Cells() const { return cells_; }
  const std::vector<ExchangeTokenSlot>& TokenSlots() const { return tokenSlots_; }
  const std::vector<ExchangeCategoryTab>& CategoryTabs() const { return categoryTabs_; }
  const Engine::Ref<Engine::Button>& OpenButton() const { return openButton_; }
  const Engine::Ref<Engine::Button>& PreviousButton() const { return previousButton_; }
  const Engine::Ref<Engine::Button>& NextButton() const { return nextButton_; }
  const Engine::Ref<Engine::Text>& PageLabel() const { return pageLabel_; }
  const Engine::Ref<Engine::GameObject>& EmptyMarker() const { return emptyMarker_; }
  const Engine::Ref<CountdownLabel>& Countdown() const { return countdown_; }
  Engine::Color SelectedTabColour() const { return selectedTabColour_; }
  Engine::Color UnselectedTabColour() const { return unselectedTabColour_; }

 protected:
  void Awake() override { Bind(); }
  void OnDestroy() override { Unbind(); }

 private:
  struct CellTokens {
    Engine::Ref<RequirementCell> cell;
    Engine::EventToken exchange;
    Engine::EventToken info;
    Engine::EventToken preview;
  };

  void Bind();
  void Unbind();

  Engine::Ref<Engine::Button> openButton_;
  Engine::Ref<CountdownLabel> countdown_;
  std::vector<ExchangeTokenSlot> tokenSlots_;
  std::vector<ExchangeCategoryTab> categoryTabs_;
  Engine::Color selectedTabColour_ = Engine::Color(0.94f, 0.69f, 0.24f, 1.f);
  Engine::Color unselectedTabColour_ = Engine::Color(0.59f, 0.39f, 0.24f, 1.f);
  std::vector<Engine::Ref<RequirementCell>> cells_;
  Engine::Ref<Engine::Button> previousButton_;
  Engine::Ref<Engine::Button> nextButton_;
  Engine::Ref<Engine::Text> pageLabel_;
  Engine::Ref<Engine::GameObject> emptyMarker_;

  std::int32_t generation_ = 0;
  std::int32_t currentPage_ = 0;
  std::vector<CellTokens> cellTokens_;
};

}  // namespace Tarv::UI
