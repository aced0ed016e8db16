/*
 * Builds a table of rank brackets and their rewards, with pooled rows and cells, and places
 * everything by its own arithmetic. OpenAsync fetches the brackets and hands them to SetData,
 * which fills the rows, measures the labels, derives one width per style column and then calls
 * Relayout. Measuring must come before Relayout, because that reads the stored widths and only
 * decides between aligned columns and wrapped lines. One frame later the labels are measured again
 * and the layout repeated. A generation number raised by each opening makes answers that belong to
 * an earlier opening drop out.
 */
#include "Tarv.UI/Social/Ranking/RankRewardTable.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "Tarv.Core/SharedIcons.h"
#include "Tarv.UI/Kit/Lists/SpecialIcon.h"
#include "Tarv.UI/Social/Ranking/RankingTexts.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TweenBinding.h"
#include "engine/anim/Tweens.h"
#include "engine/render/text/TextGenerationSettings.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

namespace {

namespace Texts = RankingTexts;

// The rank column is at least this wide. A wider range text raises it: a text 160.4 wide gives 161
// + 43 = 204, while one 120 wide stays at 200.
constexpr float kRankColumnMinimum = 200.0f;
constexpr float kRankColumnPadding = 43.0f;
// Distance from the end of the rank column to the first cell, 58 in all: with a rank column of 200
// the cells start at 258.
constexpr float kLabelStartGap = 34.0f + 24.0f;
constexpr float kRightPadding = 16.0f;
constexpr float kFallbackWidth = 1642.0f;
constexpr float kColumnGap = 8.0f;
constexpr float kRowGap = 8.0f;
constexpr float kCellHeight = 64.0f;
// Must stay equal to kCellHeight + kRowGap (64 + 8). LayoutRow places the lines with this step but
// computes the row's height from the other two.
constexpr float kLineStep = 72.0f;
constexpr float kLabelFontSize = 24.0f;
constexpr float kRangeFontSize = 26.0f;
// Wide enough that a label is measured as one unbroken line.
constexpr float kMeasureWidth = 100000.0f;
// The estimate of a label from its length: average glyph width at the label's size.
constexpr float kGlyphFactor = kLabelFontSize * 0.62f * 0.8f;
// Icon (70 to the label's start), the gap and the label's right margin; at least a cell's size.
constexpr float kCellChrome = 70.0f + 10.0f + 12.0f;
constexpr float kCellMinimum = 96.0f;
// The tween swings between these two alphas. StyleRow sets the rest value, from which StartGlow
// begins.
constexpr float kGlowRestAlpha = 0.08f;
constexpr float kGlowPeakAlpha = 0.3f;
constexpr float kGlowSeconds = 1.6f;

// This table and the next are indexed by rank minus one, so each holds exactly the three medal
// ranks.
constexpr Engine::Color kMedalColours[3] = {
    {0.98f, 0.78f, 0.25f, 1.0f}, {0.72f, 0.76f, 0.84f, 1.0f}, {0.8f, 0.5f, 0.28f, 1.0f}};
constexpr Engine::Color kTopBackgrounds[3] = {
    {1.0f, 0.9f, 0.58f, 1.0f}, {0.88f, 0.9f, 0.95f, 1.0f}, {0.94f, 0.76f, 0.58f, 1.0f}};
constexpr Engine::Color kEvenBackground = {0.851f, 0.741f, 0.624f, 1.0f};
constexpr Engine::Color kOddBackground = {0.8f, 0.69f, 0.57f, 1.0f};
constexpr Engine::Color kMedalTextColour = {0.25f, 0.16f, 0.09f, 1.0f};

// Limits the sample warning to one per run; the static reset at the end clears it.
bool sampleWarned = false;

// Gives an empty Ref when the path is not found, so prefab parts are optional and their users test
// them. The root itself must exist.
template <class T>
Engine::Ref<T> Child(const Engine::Ref<Engine::GameObject>& root, std::string_view path) {
  Engine::Ref<Engine::Transform> found = root->GetTransform()->Find(path);
  return found ? found->GetGameObject()->GetComponent<T>() : Engine::Ref<T>();
}

void SetShown(const Engine::Ref<Engine::Component>& part, bool shown) {
  if (part) part->GetGameObject()->SetActive(shown);
}

std::string AmountText(std::int32_t amount) {
  return std::string(Texts::kRankAmountPrefix) + std::to_string(amount);
}

float PreferredWidth(const Engine::Ref<Engine::Text>& text, float width) {
  return text ? text->GetPreferredValues(width, 0.0f).x : 0.0f;
}

}  // namespace

// ---- sample source

Engine::Task<RankBrackets> SampleRankRewardSource::FetchAsync() {
  if (!sampleWarned) {
    sampleWarned = true;
    Engine::Debug::LogWarning(Texts::kRankSampleLog);
  }
  co_return Brackets();
}

// Each bracket gets kind 0 with its amount, then the first entries of kFurther with amount 1. The
// bracket 31 to 60 has three further rewards and the frame flag, so it yields kinds 0, 3, 4 and 5,
// the last in place of 6.
RankBrackets SampleRankRewardSource::Brackets() {
  struct Sample {
    std::int32_t from, to, amount, further;  // further: how many of kinds 3, 4, 6, 7, 8
    bool frameInsteadOfTitle;
  };
  constexpr Sample kSamples[] = {{1, 1, 5000, 5, false},     {2, 2, 4000, 5, false},
                                 {3, 3, 3000, 5, false},     {4, 10, 2000, 5, false},
                                 {11, 20, 1500, 4, false},   {21, 30, 1200, 3, false},
                                 {31, 60, 1000, 3, true},    {61, 100, 700, 2, false},
                                 {101, 150, 500, 1, false}};
  struct Named {
    std::int32_t kind;
    std::string_view name;
  };
  constexpr Named kFurther[] = {{3, Texts::kRankSampleChest}, {4, Texts::kRankSampleTicket},
                                {6, Texts::kRankSampleTitle}, {7, Texts::kRankSampleEmote},
                                {8, Texts::kRankSampleBadge}};
  RankBrackets brackets;
  brackets.reserve(std::size(kSamples));
  for (const Sample& sample : kSamples) {
    RankBracket bracket{sample.from, sample.to, {}};
    bracket.rewards.emplace_back(0, std::string(Texts::kRankKindNames[0]), sample.amount);
    for (std::int32_t i = 0; i < sample.further; ++i) {
      // The index is not checked, so a sample's further count must not exceed the five entries of
      // kFurther.
      Named named = kFurther[i];
      if (sample.frameInsteadOfTitle && named.kind == 6) named = {5, Texts::kRankSampleFrame};
      bracket.rewards.emplace_back(named.kind, std::string(named.name), 1);
    }
    brackets.push_back(std::move(bracket));
  }
  return brackets;
}

Engine::Ref<Engine::Sprite> SampleRankRewardSource::IconFor(std::int32_t kind,
                                                            const RankRewardIconSet& icons) {
  // Kinds 0 and 1 prefer the shared icon and fall back to the table's own set. Kind 2 returns only
  // what is already cached, possibly nothing; ApplySpecialIconAsync fills that gap later.
  switch (kind) {
    case 0: {
      const Engine::Ref<Engine::Sprite>& shared = Core::SharedIcons::Get(Core::SharedIcons::kGrantKindAIcon);
      return shared ? shared : icons.kind0;
    }
    case 1: {
      const Engine::Ref<Engine::Sprite>& shared = Core::SharedIcons::Get(Core::SharedIcons::kGrantKindBIcon);
      return shared ? shared : icons.kind1;
    }
    case 2: return SpecialIcon::TryGetCached();
    case 3: return icons.kind3;
    case 4: return icons.kind4;
    case 5:
    case 6: return icons.kind5And6;
    case 7: return icons.kind7;
    case 8: return icons.kind8;
    default: return icons.fallback;
  }
}

void SampleRankRewardSource::ResetStatics() { sampleWarned = false; }

// ---- rules

std::int32_t RankRewardTable::StyleOf(std::int32_t kind) {
  // The result is an index into columnWidths_ and columnPositions_, so a new style must stay below
  // kStyleColumns. Kinds 0 to 2 and unknown kinds share column 0, and kinds 5 and 6 share column
  // 3.
  switch (kind) {
    case 3: return 1;
    case 4: return 2;
    case 5:
    case 6: return 3;
    case 7: return 4;
    case 8: return 5;
    default: return 0;
  }
}

bool RankRewardTable::IsTopThree(const RankBracket& bracket) {
  // Only a single rank gets a medal: 2 to 2 qualifies, 1 to 3 and 4 to 4 do not. StyleRow relies
  // on this range for its colour index.
  return bracket.from == bracket.to && bracket.from >= 1 && bracket.from <= 3;
}

std::string RankRewardTable::RangeText(const RankBracket& bracket) {
  std::string text = std::to_string(bracket.from);
  // The second number is added only to a real range: 4 to 10 shows both numbers, 3 to 3 just the
  // one.
  if (bracket.from < bracket.to) {
    text += Texts::kRankRangeSeparator;
    text += std::to_string(bracket.to);
  }
  return text;
}

std::string RankRewardTable::CellLabel(const RankReward& reward) {
  const std::string amount = AmountText(reward.amount);
  // Kinds 0 to 2 show the amount alone. Others show their name, followed by the amount from 2
  // upwards; without a name the amount stands in, so the label is never empty.
  if (reward.kind >= 0 && reward.kind <= 2) return amount;
  if (reward.name.empty()) return amount;
  if (reward.amount < 2) return reward.name;
  return reward.name + std::string(Texts::kRankLabelSeparator) + amount;
}

// ---- opening and closing

void RankRewardTable::Open() { OpenAsync().Forget(); }

Engine::Task<void> RankRewardTable::OpenAsync() {
  // Each opening takes a new number. If Open is called again during the fetch, the older call
  // finds its number outdated and leaves the table to the newer one.
  const std::int64_t generation = openGeneration_.Raise();
  Engine::Ref<RankRewardTable> self(this);
  // The local shared_ptr keeps the source alive during the fetch, even if source_ is replaced
  // meanwhile.
  std::shared_ptr<RankRewardSource> source = source_;
  if (!source) source = std::make_shared<SampleRankRewardSource>();
  RankBrackets brackets = co_await source->FetchAsync();
  if (!self || !self->openGeneration_.IsCurrent(generation)) co_return;
  // SetData reads the brackets before it returns and keeps no pointer to them, so passing the
  // address of a local is enough.
  self->SetData(&brackets);
  if (self->showHide_) self->showHide_->Show();
  // Comes after Show, because ScheduleRelayout does nothing while the table is inactive.
  self->ScheduleRelayout();
}

void RankRewardTable::Close() {
  KillGlow();
  if (showHide_) showHide_->Hide();
}

void RankRewardTable::OnEnable() { ScheduleRelayout(); }

void RankRewardTable::OnDisable() {
  // The handle is dropped here; OnEnable schedules a fresh pass when the table returns.
  relayout_ = {};
  KillGlow();
}

void RankRewardTable::OnDestroy() { KillGlow(); }

void RankRewardTable::OnRectTransformDimensionsChange() {
  // A new size moves cells but does not change their label widths, so the stored measures are
  // reused and only the placement runs.
  if (!shown_.empty()) Relayout();
}

void RankRewardTable::KillGlow() {
  // The glow loops without end, so it has to be stopped explicitly. Clearing the handle and the
  // row pointer makes repeated calls harmless.
  if (glow_.IsActive()) glow_.Kill();
  glow_ = {};
  glowRow_ = nullptr;
}

// ---- building

void RankRewardTable::SetData(const RankBrackets* brackets) {
  // The tween is stopped before its row returns to the pool; otherwise it would go on changing the
  // glow of a row reused for another bracket.
  KillGlow();
  ClearRows();
  // Every early exit hides the pooled rows, because ClearRows leaves them active and the previous
  // table would remain visible.
  if (!HasReferences()) {
    HidePooledRows();
    Engine::Debug::LogWarning(Texts::kRankMissingReferencesLog, this);
    return;
  }
  if (brackets == nullptr || brackets->empty()) {
    HidePooledRows();
    ShowPlaceholder(true);
    content_->SetSizeDelta(Engine::Vector2(0.0f, 0.0f));
    return;
  }
  std::int32_t index = 0;
  for (const RankBracket& bracket : *brackets) {
    BuildRow(bracket, index);
    ++index;
  }
  // By now the needed rows have left the pool. If a table of nine rows is refilled with six, the
  // three left over are hidden here.
  HidePooledRows();
  ComputeColumnWidths();
  float widest = 0.0f;
  for (const std::unique_ptr<Row>& row : shown_) {
    // Medal rows have an empty range text and show their number on the medal, so they do not widen
    // the rank column.
    if (row->topThree) continue;
    widest = std::max(widest, std::ceil(PreferredWidth(row->rangeText, 0.0f)) + kRankColumnPadding);
  }
  rankColumnWidth_ = std::max(kRankColumnMinimum, widest);
  ShowPlaceholder(shown_.empty());
  Relayout();
  // Runs after the rows are built, because it looks for a glow that StyleRow has switched on.
  StartGlow();
  ApplySpecialIconAsync().Forget();
}

// The rows go back to the pool still active: a row taken again at once keeps its activation,
// since switching every row of a refilled table off and on again is most of the refill's cost.
// HidePooledRows hides what was not taken.
void RankRewardTable::ClearRows() {
  for (std::unique_ptr<Row>& row : shown_) pool_.push_back(std::move(row));
  shown_.clear();
}

void RankRewardTable::HidePooledRows() {
  for (const std::unique_ptr<Row>& row : pool_) {
    if (row->object) row->object->SetActive(false);
  }
}

bool RankRewardTable::HasReferences() const {
  // These four are needed to build any row. Other parts, such as showHide_, are tested where they
  // are used.
  return content_ && rowPrefab_ && cellPrefab_ && emptyPlaceholder_;
}

void RankRewardTable::ShowPlaceholder(bool show) {
  if (emptyPlaceholder_) emptyPlaceholder_->SetActive(show);
}

RankRewardTable::Row& RankRewardTable::TakeRow() {
  // Rows are taken from the end of the pool, so after a refill they come back in another order
  // than before; BuildRow restores the sibling order. Row objects sit behind unique_ptr, so the
  // returned reference stays valid while shown_ grows.
  if (!pool_.empty()) {
    shown_.push_back(std::move(pool_.back()));
    pool_.pop_back();
    return *shown_.back();
  }
  auto row = std::make_unique<Row>();
  // The prefab's parts are looked up once, here; a pooled row keeps its references and its cells.
  row->object = Engine::Object::Instantiate(rowPrefab_, content_->GetTransform(), false);
  row->background = row->object->GetComponent<Engine::Image>();
  row->medal = Child<Engine::Image>(row->object, Texts::kRankRowMedal);
  row->glow = Child<Engine::Image>(row->object, Texts::kRankRowGlow);
  row->badge = Child<Engine::Image>(row->object, Texts::kRankRowBadge);
  row->rangeText = Child<Engine::Text>(row->object, Texts::kRankRowRange);
  row->medalText = Child<Engine::Text>(row->object, Texts::kRankRowMedalNumber);
  row->rect = row->object->GetComponent<Engine::RectTransform>();
  row->rankColumn = Child<Engine::RectTransform>(row->object, Texts::kRankRowColumn);
  row->cells = Child<Engine::RectTransform>(row->object, Texts::kRankRowCells);
  shown_.push_back(std::move(row));
  return *shown_.back();
}

RankRewardTable::Cell& RankRewardTable::TakeCell(Row& row) {
  // row.used is the index of the next free cell, and the caller raises it after filling the cell.
  // A cell left from an earlier fill is handed out as it is, and a new one is made only when the
  // list is used up.
  const auto used = static_cast<std::size_t>(row.used);
  if (used < row.cellList.size()) return row.cellList[used];
  Cell cell;
  Engine::Ref<Engine::Transform> parent = row.cells ? row.cells->GetTransform() : row.object->GetTransform();
  cell.object = Engine::Object::Instantiate(cellPrefab_, parent, false);
  cell.iconRect = Child<Engine::RectTransform>(cell.object, Texts::kRankCellIcon);
  cell.labelRect = Child<Engine::RectTransform>(cell.object, Texts::kRankCellLabel);
  cell.icon = Child<Engine::Image>(cell.object, Texts::kRankCellIcon);
  cell.label = Child<Engine::Text>(cell.object, Texts::kRankCellLabel);
  cell.rect = cell.object->GetComponent<Engine::RectTransform>();
  // What never changes with the reward is set once, when the cell is made: a refill writes
  // only the texts, the sizes and the places.
  if (cell.rect) {
    // Anchor and pivot at the top left let LayoutRow count x to the right and negative y downwards
    // from the row's corner.
    cell.rect->SetAnchorMin(Engine::Vector2(0.0f, 1.0f));
    cell.rect->SetAnchorMax(Engine::Vector2(0.0f, 1.0f));
    cell.rect->SetPivot(Engine::Vector2(0.0f, 1.0f));
  }
  if (cell.label) {
    cell.label->SetEnableAutoSizing(false);
    cell.label->SetFontSize(kLabelFontSize);
    cell.label->SetTextWrappingMode(Engine::TextWrappingModes::NoWrap);
    cell.label->SetOverflowMode(Engine::TextOverflowModes::Overflow);
  }
  if (cell.iconRect) {
    cell.iconRect->SetAnchorMin(Engine::Vector2(0.0f, 0.5f));
    cell.iconRect->SetAnchorMax(Engine::Vector2(0.0f, 0.5f));
    cell.iconRect->SetPivot(Engine::Vector2(0.0f, 0.5f));
    // The icon covers 12 to 60, the label starts at 70 and ends 12 before the right edge.
    // kCellChrome adds up the same 70, 10 and 12, so a change here must be carried over there.
    cell.iconRect->SetSizeDelta(Engine::Vector2(48.0f, 48.0f));
    cell.iconRect->SetAnchoredPosition(Engine::Vector2(12.0f, 0.0f));
  }
  if (cell.labelRect) {
    cell.labelRect->SetAnchorMin(Engine::Vector2(0.0f, 0.0f));
    cell.labelRect->SetAnchorMax(Engine::Vector2(1.0f, 1.0f));
    cell.labelRect->SetOffsetMin(Engine::Vector2(70.0f, 0.0f));
    cell.labelRect->SetOffsetMax(Engine::Vector2(-12.0f, 0.0f));
  }
  row.cellList.push_back(std::move(cell));
  return row.cellList.back();
}

void RankRewardTable::BuildRow(const RankBracket& bracket, std::int32_t index) {
  Row& row = TakeRow();
  row.object->SetName(std::string(Texts::kRankRowNamePrefix) + RangeText(bracket));
  // Moves the row behind those already built, so the hierarchy follows the order of the brackets
  // even with pooled rows.
  row.object->GetTransform()->SetAsLastSibling();
  const bool topThree = IsTopThree(bracket);
  StyleRow(row, bracket, topThree, index);
  row.topThree = topThree;
  // Reset before the loop, so that TakeCell starts again with the row's first cell.
  row.used = 0;
  for (const RankReward& reward : bracket.rewards) {
    LayoutCell(TakeCell(row), reward);
    ++row.used;
  }
  // Cells beyond the new count are hidden but kept: a row that had six rewards and now has two
  // hides cells 2 to 5. The layout loops stop at row.used and ignore them.
  for (std::size_t i = static_cast<std::size_t>(row.used); i < row.cellList.size(); ++i) {
    if (row.cellList[i].object) row.cellList[i].object->SetActive(false);
  }
  row.object->SetActive(true);
}

void RankRewardTable::StyleRow(Row& row, const RankBracket& bracket, bool topThree,
                               std::int32_t index) {
  // A pooled row may have had the other look before, so each part is switched explicitly in both
  // directions. The glow starts hidden and is shown for rank 1 alone.
  SetShown(row.badge, !topThree);
  SetShown(row.medalText, topThree);
  SetShown(row.medal, topThree);
  SetShown(row.glow, false);
  if (!topThree) {
    if (row.background) row.background->SetColor(index % 2 == 0 ? kEvenBackground : kOddBackground);
    if (row.rangeText) {
      row.rangeText->SetEnableAutoSizing(false);
      row.rangeText->SetFontSize(kRangeFontSize);
      row.rangeText->SetText(RangeText(bracket));
    }
    return;
  }
  // IsTopThree guarantees ranks 1 to 3, so the index is 0 to 2 and fits both colour tables.
  const auto rank = static_cast<std::size_t>(bracket.from - 1);
  if (row.medalText) {
    row.medalText->SetText(std::to_string(bracket.from));
    row.medalText->SetColor(kMedalTextColour);
  }
  if (row.rangeText) row.rangeText->SetText(std::string());
  if (row.background) row.background->SetColor(kTopBackgrounds[rank]);
  if (row.medal) row.medal->SetColor(kMedalColours[rank]);
  if (rank == 0 && row.glow) {
    Engine::Color colour = row.glow->Color();
    // A stopped tween can leave any alpha behind, so the rest value is written anew.
    colour.a = kGlowRestAlpha;
    row.glow->SetColor(colour);
    SetShown(row.glow, true);
  }
}

void RankRewardTable::LayoutCell(Cell& cell, const RankReward& reward) {
  // Fills and measures the cell but does not place it: its size and position depend on the column
  // widths, which are known only once all rows are filled.
  const std::string label = CellLabel(reward);
  cell.kind = reward.kind;
  cell.style = StyleOf(reward.kind);
  float preferred = 0.0f;
  if (cell.label) {
    cell.label->SetText(label);
    // The mesh is brought up to date with the new text before the label is measured.
    cell.label->ForceMeshUpdate();
    preferred = PreferredWidth(cell.label, kMeasureWidth);
  }
  // Each UTF-16 unit counts 24 x 0.62 x 0.8 = 11.904, so ten units give 119.04. The larger of
  // estimate and measurement is kept, which still yields a usable width when the measurement comes
  // out as zero.
  const float estimate = static_cast<float>(Engine::Utf8::Utf16Length(label)) * kGlyphFactor;
  cell.measured = std::max(preferred, estimate);
  if (cell.icon) {
    Engine::Ref<Engine::Sprite> sprite = IconOf(reward.kind);
    cell.icon->SetSprite(sprite);
    // An image without a sprite is switched off. ApplySpecialIconAsync takes a disabled icon of
    // kind 2 as the sign that its sprite has yet to be loaded.
    cell.icon->SetEnabled(static_cast<bool>(sprite));
  }
  cell.object->SetActive(true);
}

Engine::Ref<Engine::Sprite> RankRewardTable::IconOf(std::int32_t kind) const {
  return SampleRankRewardSource::IconFor(kind, icons_);
}

// ---- layout

void RankRewardTable::ComputeColumnWidths() {
  // Starts from zero so that columns can shrink after a refill. A style without a cell stays at
  // zero, and Relayout gives it no space.
  columnWidths_.fill(0.0f);
  for (const std::unique_ptr<Row>& row : shown_) {
    for (std::int32_t i = 0; i < row->used; ++i) {
      const Cell& cell = row->cellList[static_cast<std::size_t>(i)];
      // A measure of 119.04 becomes 120 + 92 = 212; a measure of 4 or less ends at the minimum of
      // 96. The widest cell of a style sets the width for all rows.
      const float need = std::max(kCellMinimum, std::ceil(cell.measured) + kCellChrome);
      float& width = columnWidths_[static_cast<std::size_t>(cell.style)];
      width = std::max(width, need);
    }
  }
}

void RankRewardTable::Relayout() {
  if (!content_) return;
  const float labelStart = rankColumnWidth_ + kLabelStartGap;
  float width = content_->Rect().Width();
  // The content may have no width of its own yet, so the parent's is tried next and the fixed
  // fallback last.
  if (width <= 1.0f) {
    Engine::Ref<Engine::Transform> parent = content_->GetTransform()->Parent();
    Engine::Ref<Engine::RectTransform> parentRect =
        parent ? parent->GetGameObject()->GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
    if (parentRect) width = parentRect->Rect().Width();
  }
  if (width <= 1.0f) {
    Engine::Debug::LogWarning(Texts::kRankNoWidthLog, this);
    width = kFallbackWidth;
  }
  // With a width of 1642 and a rank column of 200, 1642 - 258 - 16 = 1368 remains for the cells.
  const float available = std::max(0.0f, width - labelStart - kRightPadding);
  float sum = 0.0f;
  bool anyColumn = false;
  for (std::size_t i = 0; i < kStyleColumns; ++i) {
    // Used columns of 212 and 150 start at 0 and 220, and sum ends at 378. Unused styles add
    // neither width nor gap.
    columnPositions_[i] = sum;
    if (columnWidths_[i] > 0.0f) {
      sum += columnWidths_[i] + kColumnGap;
      anyColumn = true;
    }
  }
  // The last column needs no gap after it, so 378 - 8 = 370 is compared with the available width.
  // The decision holds for the whole table, which keeps the columns aligned across rows.
  oneLine_ = anyColumn && available >= sum - kColumnGap;
  float y = 0.0f;
  for (const std::unique_ptr<Row>& row : shown_) {
    LayoutRow(*row, oneLine_, available, labelStart);
    if (row->rect) {
      // LayoutRow has just set the row's height, which is read back to place the next row. Rows of
      // 96 and 80 start at 0 and 104 and give a content height of 184 without the last gap.
      row->rect->SetAnchoredPosition(Engine::Vector2(0.0f, -y));
      y += row->rect->SizeDelta().y + kRowGap;
    }
  }
  content_->SetSizeDelta(Engine::Vector2(0.0f, std::max(0.0f, y - kRowGap)));
}

void RankRewardTable::LayoutRow(Row& row, bool oneLine, float available, float labelStart) {
  std::int32_t line = 0;
  float x = 0.0f;
  for (std::int32_t i = 0; i < row.used; ++i) {
    Cell& cell = row.cellList[static_cast<std::size_t>(i)];
    const auto style = static_cast<std::size_t>(cell.style);
    const float w = columnWidths_[style];
    if (oneLine) {
      cell.x = columnPositions_[style];
      line = 0;
    } else {
      // The test for x above zero keeps a cell wider than the space on its line instead of moving
      // it to ever new ones.
      if (x > 0.0f && x + w > available) {
        x = 0.0f;
        ++line;
      }
      cell.x = x;
      x += w + kColumnGap;
    }
    cell.width = w;
    cell.line = line;
  }
  const auto lines = static_cast<float>(line + 1);
  // Two lines take 8 + 128 = 136, so a plain row becomes 152 high with an offset of 8, and its
  // second line starts at 72 + 8 = 80. A medal row with one line is 32 + 64 = 96 high.
  const float contentHeight = (lines - 1.0f) * kRowGap + lines * kCellHeight;
  const float padding = row.topThree ? 16.0f : 8.0f;
  const float minimum = row.topThree ? 96.0f : 80.0f;
  const float height = std::max(minimum, 2.0f * padding + contentHeight);
  const float topOffset = (height - contentHeight) * 0.5f;
  if (row.rect) row.rect->SetSizeDelta(Engine::Vector2(0.0f, height));
  if (row.rankColumn) row.rankColumn->SetSizeDelta(Engine::Vector2(rankColumnWidth_, 0.0f));
  for (std::int32_t i = 0; i < row.used; ++i) {
    Cell& cell = row.cellList[static_cast<std::size_t>(i)];
    const Engine::Ref<Engine::RectTransform>& rect = cell.rect;
    if (!rect) continue;
    rect->SetSizeDelta(Engine::Vector2(cell.width, kCellHeight));
    rect->SetAnchoredPosition(Engine::Vector2(labelStart + cell.x,
                                              -(static_cast<float>(cell.line) * kLineStep + topOffset)));
  }
}

// ---- after the first frame

void RankRewardTable::ScheduleRelayout() {
  // Without rows or while inactive there is nothing to schedule. A pass still waiting is stopped
  // first, so several calls in one frame lead to a single pass.
  if (!IsActiveAndEnabled() || shown_.empty()) return;
  if (relayout_.IsRunning()) StopCoroutine(relayout_);
  relayout_ = StartCoroutine(RelayoutNextFrame());
}

Engine::Coroutine RankRewardTable::RelayoutNextFrame() {
  // Waits until the next frame, then measures again and clears the handle to mark the pass as
  // done.
  co_yield nullptr;
  RemeasureCells();
  relayout_ = {};
}

void RankRewardTable::RemeasureCells() {
  if (shown_.empty()) return;
  for (const std::unique_ptr<Row>& row : shown_) {
    for (std::int32_t i = 0; i < row->used; ++i) {
      Cell& cell = row->cellList[static_cast<std::size_t>(i)];
      if (!cell.label) continue;
      cell.label->ForceMeshUpdate();
      // The new measure can only widen a cell: the first value, which includes the estimate, stays
      // as the lower bound until LayoutCell fills the cell again.
      cell.measured = std::max(cell.measured, PreferredWidth(cell.label, kMeasureWidth));
    }
  }
  ComputeColumnWidths();
  Relayout();
}

void RankRewardTable::StartGlow() {
  // The endless tween is started only in play mode, and only for the first row with an active
  // glow, since glow_ holds a single tween.
  if (!Engine::Application::IsPlaying()) return;
  for (const std::unique_ptr<Row>& row : shown_) {
    if (!row->glow || !row->glow->GetGameObject()->ActiveSelf()) continue;
    Engine::Ref<Engine::Image> glow = row->glow;
    Engine::TweenBinding<float> binding;
    binding.target = glow;
    binding.getter = [glow] { return glow->Color().a; };
    binding.setter = [glow](float alpha) {
      Engine::Color colour = glow->Color();
      colour.a = alpha;
      glow->SetColor(colour);
    };
    glow_ = Engine::Tweens::To(std::move(binding), kGlowPeakAlpha, kGlowSeconds);
    // Yoyo with -1 loops runs back and forth without end: 1.6 seconds up to 0.3 and 1.6 back to
    // the starting alpha.
    glow_.SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo).SetLink(row->object);
    glowRow_ = row.get();
    return;
  }
}

// ---- the special item's icon

Engine::Task<void> RankRewardTable::ApplySpecialIconAsync() {
  // Reads the current number without raising it, so this load belongs to the opening that filled
  // the table and is dropped when another one begins.
  const std::int64_t generation = openGeneration_.Current();
  Engine::Ref<RankRewardTable> self(this);
  bool waiting = false;
  for (const std::unique_ptr<Row>& row : shown_) {
    for (std::int32_t i = 0; i < row->used; ++i) {
      const Cell& cell = row->cellList[static_cast<std::size_t>(i)];
      if (cell.kind == 2 && cell.icon && !cell.icon->Enabled()) waiting = true;
    }
  }
  // Loading is skipped when no visible cell of kind 2 lacks its sprite, for example because the
  // cache already had it.
  if (!waiting) co_return;
  Engine::Ref<Engine::Sprite> sprite = co_await SpecialIcon::LoadAsync();
  if (!self || !self->openGeneration_.IsCurrent(generation)) co_return;
  self->ApplySpecialIcon(sprite);
}

void RankRewardTable::ApplySpecialIcon(const Engine::Ref<Engine::Sprite>& sprite) {
  if (!sprite) return;
  // Walks the rows as they are after the wait, so no cell reference has to survive it. An empty
  // sprite changes nothing, and the icons stay switched off.
  for (const std::unique_ptr<Row>& row : shown_) {
    for (std::int32_t i = 0; i < row->used; ++i) {
      Cell& cell = row->cellList[static_cast<std::size_t>(i)];
      if (cell.kind != 2 || !cell.icon) continue;
      cell.icon->SetSprite(sprite);
      cell.icon->SetEnabled(true);
    }
  }
}

}  // namespace Tarv::UI
ENGINE_STATIC_RESET("Tarv::UI::SampleRankRewardSource", { Tarv::UI::SampleRankRewardSource::ResetStatics(); })

ENGINE_DEFINE_FIELDS(Tarv::UI::RankRewardTable)
