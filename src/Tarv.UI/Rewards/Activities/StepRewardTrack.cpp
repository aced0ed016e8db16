/*
 * Fills a row of reward cells from entries and marks how far along it the player is.
 * ShowEntriesAsync finds the cell of each entry's step and awaits its ShowAsync, which sets text,
 * colours and icon and may wait for an item definition. SetStep then recolours the reached cells
 * and places the pointer. Both write the same part colours, so SetStep belongs after the filling
 * has finished; the other way round, ShowAsync would paint reached cells as pending or featured
 * again. Cells and markers are looked up in maps that Init builds.
 */
#include "Tarv.UI/Rewards/Activities/StepRewardTrack.h"

#include <exception>
#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Rewards/Activities/StepRewardTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Math/ColorUtility.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI::DataScreens {

namespace {

namespace StepKeys = Config::KeyTexts;
namespace Texts = StepRewardTexts;

// A colour text that doesn't parse gives opaque white, so a bad constant shows up on screen
// instead of failing.
Engine::Color ParsedOrWhite(std::string_view text) {
  return Engine::ColorUtility::ParseHtmlString(text).value_or(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

// A missing part gives an empty reference, as a part without a graphic may, so callers test just
// the result.
Engine::Ref<Engine::Graphic> GraphicOf(const Engine::Ref<Engine::GameObject>& part) {
  return part ? part->GetComponent<Engine::Graphic>() : Engine::Ref<Engine::Graphic>();
}

}  // namespace

// ---- StepRewardCell

void StepRewardCell::ApplyColours(const std::array<std::string_view, 3>& scheme) {
  // The order here ties scheme entry 0 to part 1, 1 to part 2 and 2 to part 3; PartColour uses the
  // same mapping.
  const Engine::Ref<Engine::GameObject>* parts[] = {&part1_, &part2_, &part3_};
  for (std::size_t i = 0; i < 3; ++i) {
    if (Engine::Ref<Engine::Graphic> graphic = GraphicOf(*parts[i])) graphic->SetColor(ParsedOrWhite(scheme[i]));
  }
}

void StepRewardCell::ApplyReachedColours() { ApplyColours(Texts::kReachedColours); }
void StepRewardCell::ApplyPendingColours() { ApplyColours(Texts::kPendingColours); }
void StepRewardCell::ApplyFeaturedColours() { ApplyColours(Texts::kFeaturedColours); }

// An index other than 0 or 1 reads part 3, and a part without a graphic gives a default colour.
Engine::Color StepRewardCell::PartColour(int index) const {
  const Engine::Ref<Engine::GameObject>& part = index == 0 ? part1_ : index == 1 ? part2_ : part3_;
  Engine::Ref<Engine::Graphic> graphic = GraphicOf(part);
  return graphic ? graphic->Color() : Engine::Color{};
}

void StepRewardCell::SetLabelColour(std::string_view colour) {
  if (amountLabel_) amountLabel_->SetColor(ParsedOrWhite(colour));
}

void StepRewardCell::SetIcon(Engine::Ref<Engine::Sprite> sprite) {
  if (!icon_) return;
  // An image without a sprite draws a white box: a reward whose item has no icon (or is not
  // loaded yet) shows its amount alone.
  icon_->SetEnabled(static_cast<bool>(sprite));
  // The sprite is moved last because the enabled state above is read from it.
  icon_->SetSprite(std::move(sprite));
}

void StepRewardCell::SetText(const std::string& text) {
  if (amountLabel_) amountLabel_->SetText(text);
}

void StepRewardCell::SetHighlight(bool on) {
  if (highlight_) highlight_->SetActive(on);
}

void StepRewardCell::ShowPending() {
  SetHighlight(false);
  SetLabelColour(Texts::kPendingLabelColour);
  ApplyPendingColours();
}

// The label colour stays as ShowAsync set it; only the parts and the highlight change.
void StepRewardCell::ShowPassed() {
  ApplyReachedColours();
  SetHighlight(false);
}

void StepRewardCell::ShowCurrent() {
  ApplyReachedColours();
  SetHighlight(true);
}

Engine::Task<void> StepRewardCell::ShowAsync(std::shared_ptr<StepRewardEntry> entry) {
  if (!entry) {
    Engine::Debug::LogWarning(std::string(Texts::kMissingEntryLog), this);
    co_return;
  }
  // Tested after the wait below, since the cell may be gone by the time the definition arrives.
  Engine::Ref<StepRewardCell> self(this);
  current_ = entry;
  // An earlier item reward may have switched the label off at the end of this method, so a reused
  // cell has to switch it on again.
  if (amountLabel_) amountLabel_->GetGameObject()->SetActive(true);
  SetText(std::to_string(entry->Amount));
  // A missing kind becomes an empty string and is compared like any other.
  const std::string kind = entry->Kind.value_or(std::string());
  if (kind == StepKeys::kGrantBalance) {
    ApplyFeaturedColours();
    SetLabelColour(Texts::kBalanceLabelColour);
    SetIcon(balanceIcon_);
    co_return;
  }
  // Shared by the remaining kinds; the balance branch has already returned, so its featured
  // colours are not overwritten.
  ApplyPendingColours();
  if (kind == StepKeys::kGrantWalletB) {
    SetLabelColour(Texts::kWalletBLabelColour);
    SetIcon(walletBIcon_);
    co_return;
  }
  if (kind == StepKeys::kStepRewardPercentKind) {
    SetLabelColour(Texts::kPercentLabelColour);
    SetIcon(percentIcon_);
    // Replaces the bare amount set above: 15 becomes 15 followed by the percent sign.
    SetText(std::to_string(entry->Amount) + std::string(Texts::kPercentSign));
    co_return;
  }
  // Clears the previous reward's picture first, so it is not shown during the load or after a
  // failed one.
  SetIcon({});
  const std::string id = entry->Id.value_or(std::string());
  if (id.empty()) {
    Engine::Debug::LogWarning(Engine::Format(Texts::kNoItemIdLog, entry->Step, kind), this);
    co_return;
  }
  // Standard exceptions end here as a log line; otherwise one failed item would leave
  // ShowEntriesAsync before it awaited the remaining cells.
  try {
    Services::ContentGetters::Load<Services::ContentGetters::StackableDefinition> load =
        Services::ContentGetters::GetStackableDefinitionAsync(id);
    Engine::Ref<Services::ContentGetters::StackableDefinition> definition = co_await std::move(load);
    if (!self) co_return;
    if (!definition) {
      Engine::Debug::LogWarning(Engine::Format(Texts::kMissingItemLog, id, entry->Step));
      co_return;
    }
    SetIcon(definition->Icon);
    // Hidden only once a definition has arrived, so each earlier exit leaves the amount visible.
    if (amountLabel_) amountLabel_->GetGameObject()->SetActive(false);
  } catch (const std::exception& error) {
    Engine::Debug::LogError(Engine::Format(Texts::kItemFailureLog, id, entry->Step, error.what()));
  }
}

// ---- StepMarker

void StepMarker::MarkReached() {
  // The marker object is shown even if there is no graphic to colour and move. The values written
  // are fixed, so marking a step twice changes nothing.
  if (markerObject_) markerObject_->SetActive(true);
  if (!graphic_) return;
  graphic_->SetColor(ParsedOrWhite(Texts::kMarkerColour));
  if (auto rect = graphic_->GetGameObject()->GetComponent<Engine::RectTransform>()) {
    rect->SetAnchoredPosition(reachedPosition_);
  }
}

// ---- StepRewardTrack

void StepRewardTrack::Init() {
  // Awake, ShowEntriesAsync and SetStep all come through here; a second run would hide a pointer
  // that SetStep had already shown.
  if (initialised_) return;
  initialised_ = true;
  if (pointer_) pointer_->SetActive(false);
  if (claimedIndicator_) claimedIndicator_->SetActive(false);
  // Index 0 becomes step 1. Cells beyond the step count are ignored, and a shorter list leaves its
  // last steps without a cell.
  for (std::size_t i = 0; i < cells_.size() && i < static_cast<std::size_t>(Texts::kStepCount); ++i) {
    cellsByStep_.emplace(static_cast<std::int64_t>(i + 1), cells_[i]);
  }
  for (std::size_t i = 0; i < markers_.size() && i < static_cast<std::size_t>(Texts::kStepCount); ++i) {
    markersByStep_.emplace(static_cast<std::int64_t>(i + 1), markers_[i]);
  }
}

Engine::Ref<StepRewardCell> StepRewardTrack::CellOf(std::int64_t step) const {
  auto found = cellsByStep_.find(step);
  return found == cellsByStep_.end() ? Engine::Ref<StepRewardCell>() : found->second;
}

Engine::Ref<StepMarker> StepRewardTrack::MarkerOf(std::int64_t step) const {
  auto found = markersByStep_.find(step);
  return found == markersByStep_.end() ? Engine::Ref<StepMarker>() : found->second;
}

Engine::Task<void> StepRewardTrack::ShowEntriesAsync(
    std::vector<std::shared_ptr<StepRewardEntry>> entries) {
  // The screen fills the track before it activates it (the hub places it inactive), so the
  // first use initialises it, not only Awake.
  Init();
  std::vector<Engine::Task<void>> shows;
  shows.reserve(entries.size());
  for (const std::shared_ptr<StepRewardEntry>& entry : entries) {
    // A null entry takes the same path as a step without a cell and is logged with an empty step.
    Engine::Ref<StepRewardCell> cell = entry ? CellOf(entry->Step) : Engine::Ref<StepRewardCell>();
    if (!cell) {
      Engine::Debug::LogWarning(
          Engine::Format(Texts::kNoCellLog, entry ? std::to_string(entry->Step) : std::string()), this);
      continue;
    }
    shows.push_back(cell->ShowAsync(entry));
  }
  // Completes only when every cell that was found has finished, including its item load.
  for (Engine::Task<void>& show : shows) co_await std::move(show);
}

void StepRewardTrack::SetStep(std::int64_t step, bool claimed) {
  // Must come before the pointer is placed, because a later first Init would hide it again.
  Init();
  // A step the backend sent outside the track would index past its places and cells.
  if (step < 1 || step > Texts::kStepCount) {
    throw Engine::ArgumentOutOfRangeError(Engine::Format(Texts::kStepOutOfRange, step));
  }
  const bool highlight = !claimed;
  if (claimed) {
    if (pointer_) pointer_->SetActive(false);
    if (claimedIndicator_) claimedIndicator_->SetActive(true);
  } else {
    if (pointer_) {
      // Steps count from 1 and places from 0: step 5 reads place 4. The range check above keeps
      // the index valid.
      const auto& place = Texts::kPointerPositions[static_cast<std::size_t>(step - 1)];
      if (auto rect = pointer_->GetComponent<Engine::RectTransform>()) {
        rect->SetAnchoredPosition({place[0], place[1]});
      }
      pointer_->SetActive(true);
    }
    if (claimedIndicator_) claimedIndicator_->SetActive(false);
  }
  // The current step gets the reached colours either way, but the highlight only while its reward
  // is unclaimed.
  if (Engine::Ref<StepRewardCell> current = CellOf(step)) {
    current->ApplyReachedColours();
    current->SetHighlight(highlight);
  }
  // For step 3 this marks markers 3, 2 and 1 and shows cells 2 and 1 as passed. Cell 3 is left out
  // because ShowPassed would remove the highlight just set. Later steps are not touched.
  for (std::int64_t reached = step; reached >= 1; --reached) {
    if (Engine::Ref<StepMarker> marker = MarkerOf(reached)) marker->MarkReached();
    if (reached < step) {
      if (Engine::Ref<StepRewardCell> passed = CellOf(reached)) passed->ShowPassed();
    }
  }
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::StepRewardCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::StepMarker)
ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::StepRewardTrack)
