/*
 * Lets the player page through the owned name colours, try one on a preview label and save it.
 * Setup copies the owned list and current colour from the player state, FillPage maps one page of
 * that list onto a fixed set of reused cells, and a cell's click returns through onSelect to
 * OnSelect, which keeps a single cell marked. Apply sends the marked cell's colour and writes it
 * to the player state only on success.
 */
#include "Tarv.UI/Character/Profile/NameColourScreen.h"

#include <cmath>
#include <memory>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/ConfigColors.h"
#include "Tarv.Core/Ui/TextHelpers.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Character/Profile/HubMailTexts.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {
namespace {

namespace ColourTexts = HubMailTexts;

// The table holds bytes and Color takes fractions: 107 becomes 107 / 255, about 0.42.
Engine::Color ColourCellBackground() {
  const auto& c = ColourTexts::kNameColourCellBackground;
  return Engine::Color(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f);
}

}  // namespace

// ---- NameColourCell

void NameColourCell::TakeParts() {
  button_ = GetComponent<Engine::Button>();
  image_ = GetComponent<Engine::Image>();
  label_ = GetComponentInChildren<Engine::Text>(true);
}

void NameColourCell::Awake() {
  TakeParts();
  // The screen fills and selects its cells before it activates them, so a cell can wake
  // already selected: its marker follows the flag rather than going off.
  RefreshMarker();
}

void NameColourCell::Start() {
  if (button_) button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &NameColourCell::Click));
}

void NameColourCell::SetColour(std::string name) {
  // A cell can be filled before its Awake has run, so the parts are fetched here on demand.
  if (!image_) TakeParts();
  if (label_) {
    if (image_) image_->SetColor(ColourCellBackground());
    Core::TextHelpers::ApplyColour(label_, name);
  } else if (image_) {
    const Core::TextStyle* style = styleSet_ ? styleSet_->Find(name) : nullptr;
    // An owned colour is a named colour; the tints stay for any other name.
    image_->SetColor(style ? style->colour
                           : Config::ConfigColors::FindNamedColor(name).value_or(Config::ConfigColors::GetTint(name)));
  }
  colourName_ = std::move(name);
}

void NameColourCell::Select() {
  selected_ = true;
  RefreshMarker();
}

void NameColourCell::Deselect() {
  selected_ = false;
  RefreshMarker();
}

void NameColourCell::RefreshMarker() {
  if (marker_) marker_->SetActive(selected_);
}

// The callback runs first so the screen can unmark the previous cell. The Select after it is
// harmless when the screen has already marked this one, and marks it when no callback is set.
void NameColourCell::Click() {
  if (selected_) return;
  if (onSelect) onSelect(Engine::Ref<NameColourCell>(this));
  Select();
}

// ---- NameColourScreen

void NameColourScreen::Awake() {
  PopupScreen::Awake();
  HookPopupClose();
  if (pager_) {
    pager_->OnPageChanged().AddListener(Engine::Delegate<std::int32_t>::Bind(this, &NameColourScreen::OnPageChanged));
  }
}

// Rounds up so a partly filled page counts: 13 colours on 6 cells give 2.17, hence 3 pages. No
// cells gives 0 instead of a division by zero.
std::int32_t NameColourScreen::PageCount(std::size_t colours, std::size_t cells) {
  if (cells == 0) return 0;
  return static_cast<std::int32_t>(std::ceil(static_cast<double>(colours) / static_cast<double>(cells)));
}

void NameColourScreen::Open() {
  Setup();
  GetGameObject()->SetActive(true);
  popup_->Show();
}

void NameColourScreen::Setup() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  const std::string defaultColour(Config::BattleKeys::DefaultOwnedId);
  if (previewLabel_) {
    Core::TextHelpers::ApplyColour(previewLabel_, defaultColour);
    previewLabel_->SetText(state->Profile ? state->Profile->TextA.value_or(std::string()) : std::string());
  }
  page_ = 1;
  selected_ = {};
  for (const Engine::Ref<NameColourCell>& cell : cells_) {
    if (!cell) continue;
    cell->onSelect = nullptr;
    cell->Deselect();
  }
  // A missing list falls back to the default colour alone; a list that is present but empty stays
  // empty, and FillPage then turns the cells off.
  owned_ = state->Profile && state->Profile->OwnedIds ? *state->Profile->OwnedIds
                                                      : std::vector<std::string>{defaultColour};
  current_ = state->Loadout() ? state->Loadout()->LabelB.value_or(std::string()) : std::string();
  if (previewLabel_) Core::TextHelpers::ApplyColour(previewLabel_, current_);
  if (pager_) pager_->SetPage(1, PageCount(owned_.size(), cells_.size()));
  FillPage();
  // Only the first page is searched: a current colour further on is not preselected.
  for (const Engine::Ref<NameColourCell>& cell : cells_) {
    // A cell switched off by FillPage keeps the colour name of an earlier fill, so the active flag
    // has to be tested as well.
    if (cell && cell->GetGameObject()->ActiveSelf() && cell->ColourName() == current_) {
      OnSelect(cell);
      break;
    }
  }
}

void NameColourScreen::FillPage() {
  Engine::Ref<NameColourScreen> self(this);
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<NameColourCell>& cell = cells_[i];
    if (!cell) continue;
    // With 6 cells, cell 1 on page 2 takes index 1 + 1 * 6 = 7. A page below 1 would wrap the
    // unsigned product, so page_ is tested before the index is used.
    const std::size_t index = i + static_cast<std::size_t>(page_ - 1) * cells_.size();
    if (page_ < 1 || index >= owned_.size()) {
      cell->GetGameObject()->SetActive(false);
      cell->Deselect();
      cell->onSelect = nullptr;
      continue;
    }
    cell->GetGameObject()->SetActive(true);
    cell->SetColour(owned_[index]);
    if (selected_.Get() == cell.Get()) {
      cell->Select();
    } else {
      cell->Deselect();
    }
    cell->onSelect = [self](Engine::Ref<NameColourCell> clicked) {
      if (self) self->OnSelect(clicked);
    };
  }
}

// The cells now stand for other colours, so the selection cannot carry over; Apply does nothing
// until a new pick.
void NameColourScreen::OnPageChanged(std::int32_t page) {
  page_ = page;
  selected_ = {};
  FillPage();
}

// The old cell is unmarked before the new one is marked, so picking the same cell again leaves it
// marked.
void NameColourScreen::OnSelect(const Engine::Ref<NameColourCell>& cell) {
  if (selected_) selected_->Deselect();
  selected_ = cell;
  if (!cell) return;
  cell->Select();
  if (previewLabel_) Core::TextHelpers::ApplyColour(previewLabel_, cell->ColourName());
}

// Picking the current colour sends nothing and leaves the screen open. The colour is copied
// because the selection may change while the call runs.
void NameColourScreen::Apply() {
  if (!selected_) return;
  const std::string colour = selected_->ColourName();
  if (colour == current_) return;
  Engine::Ref<NameColourScreen> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("name colour").HideInline().FailWithHandle(),
      [colour] { return Http::AccountApi::Patch413(colour); },
      [self, colour](ScreenActionScope& scope) {
        scope.HideOverlay();
        Managers::PlayerStateManager::Instance()->SetNameColour(colour);
        if (self) self->GetGameObject()->SetActive(false);
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::NameColourCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::NameColourScreen)
