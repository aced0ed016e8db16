/*
 * Fills prefab-built rows and cards from records: texts, bars and style objects are set directly,
 * while icons arrive later through coroutines that are started and not awaited. A stat list hands
 * each stat to one of its fixed rows, and the progress card draws its two bars through one shared
 * step. The entry card and the points cell keep what a click needs, an id or a whole item, and
 * pass it to the owner's callback. Their button listeners are attached on enable and removed on
 * disable.
 */
#include "Tarv.UI/Kit/Lists/ListViews.h"

#include <algorithm>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Rendering/StyledText.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace ListViewSteps {

namespace Texts = PooledListTexts;
namespace Keys = Config::KeyTexts;
using ListSteps::SetActive;
using ListSteps::SetTextOf;

std::string Amount(std::int64_t value) { return Engine::Format(Texts::kAmountFormat, value); }

}  // namespace ListViewSteps

using namespace ListViewSteps;

// ---- StatRowView

void StatRowView::Set(std::string_view name, std::int32_t value, std::int32_t extra) {
  SetTextOf(nameText_, name);
  SetTextOf(valueText_, std::to_string(value));
  SetTextOf(extraText_, std::to_string(extra));
}

// Set leaves secondText_ untouched, so only this call changes it.
void StatRowView::SetWithSecond(std::string_view name, std::int32_t value, std::string_view second,
                                std::int32_t extra) {
  Set(name, value, extra);
  SetTextOf(secondText_, second);
}

// Reuses a StyledText already on the name's object and adds one only when there is none, so
// repeated calls do not stack components. Without a name text, a style set or a key the row keeps
// its look.
void StatRowView::ApplyStyle(std::string_view key) {
  if (!nameText_ || !styleSet_ || key.empty()) return;
  Engine::Ref<Engine::GameObject> object = nameText_->GetGameObject();
  Engine::Ref<Core::StyledText> styled = object->GetComponent<Core::StyledText>();
  if (!styled) styled = object->AddComponent<Core::StyledText>();
  styled->SetStyle(styleSet_, key);
}

void StatRowView::SetMarker(bool shown) { SetActive(marker_, shown); }

// ---- StatListView

void StatListView::Set(const ResultEntry* entry) {
  // A null entry leaves the list as it was, whereas null stats passed to SetEntries count as an
  // empty list and hide the rows.
  if (entry == nullptr) {
    Engine::Debug::LogError(Texts::kStatListNoEntryLog);
    return;
  }
  SetTextOf(titleText_, entry->Title);
  SetEntries(&entry->Stats);
}

// The number of rows is fixed: with 5 rows, 3 stats fill rows 0 to 2 and hide rows 3 and 4, while
// of 7 stats the last 2 are not drawn.
void StatListView::SetEntries(const std::vector<StatEntry>* stats) {
  const std::size_t count = stats ? stats->size() : 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Engine::Ref<StatRowView>& row = rows_[i];
    if (!row) continue;
    row->GetGameObject()->SetActive(i < count);
    if (i < count) {
      const StatEntry& stat = (*stats)[i];
      row->Set(stat.Name, stat.Value, stat.Extra);
    }
  }
}

// ---- ProgressCard

void ProgressCard::Set(const ResultEntry* entry) {
  if (entry == nullptr) {
    Engine::Debug::LogError(Texts::kProgressNoEntryLog);
    return;
  }
  SetTextOf(titleText_, entry->Title + std::string(Texts::kProgressTitleSuffix));
  // An empty IconKey stands for an entry without an icon: Second is ignored here, and
  // LoadIconAsync hides the image for the same key.
  SetTextOf(subtitleText_, entry->IconKey.empty() ? Texts::kProgressNoIconSubtitle
                                                  : std::string_view(entry->Second));
  SetBar(firstFill_, firstText_, entry->FirstCurrent, entry->FirstMaximum);
  SetBar(secondFill_, secondText_, entry->SecondCurrent, entry->SecondMaximum);
  LoadIconAsync(entry->IconKey).Forget();
}

// The fill is clamped but the text is not: 30 of 40 fills 0.75, while 50 of 40 fills 1 and still
// shows both numbers. A maximum of zero or less gives an empty bar and avoids the division.
void ProgressCard::SetBar(const Engine::Ref<Engine::Image>& fill,
                          const Engine::Ref<Engine::Text>& text, std::int32_t current,
                          std::int32_t maximum) {
  if (fill) {
    const float amount =
        maximum <= 0 ? 0.0f
                     : std::clamp(static_cast<float>(current) / static_cast<float>(maximum), 0.0f,
                                  1.0f);
    fill->SetFillAmount(amount);
  }
  if (text) text->SetText(Amount(current) + std::string(Texts::kBarSeparator) + Amount(maximum));
}

Engine::Task<void> ProgressCard::LoadIconAsync(std::string key) {
  if (!iconImage_) co_return;
  // Raised before the empty-key exit, so a change to "no icon" also outdates a sprite that is
  // still loading.
  const std::int64_t mine = generation_.Raise();
  if (key.empty()) {
    iconImage_->GetGameObject()->SetActive(false);
    co_return;
  }
  iconImage_->GetGameObject()->SetActive(true);
  Engine::Ref<ProgressCard> self(this);
  Engine::Ref<Engine::Sprite> sprite = co_await Services::ContentGetters::GetSpriteSetGAsync(key);
  // The reference is tested first, as both generation_ and iconImage_ belong to the card.
  if (!self || !self->generation_.IsCurrent(mine)) co_return;
  if (!sprite) {
    Engine::Debug::LogError(std::string(Texts::kProgressNoSpriteLog) + key);
    co_return;
  }
  if (iconImage_) iconImage_->SetSprite(sprite);
}

// ---- EntryCard

void EntryCard::OnEnable() {
  if (button_) button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &EntryCard::OnClick));
}

void EntryCard::OnDisable() {
  if (button_) button_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &EntryCard::OnClick));
}

// A null record is ignored: the card keeps its texts and the id that a click reports.
void EntryCard::Set(const EntryCardRecord* record) {
  if (record == nullptr) return;
  id_ = record->Id;
  LoadIcon(record->Id).Forget();
  SetTextOf(titleText_, record->Title);
  SetTextOf(firstText_, std::to_string(record->First));
  SetTextOf(secondText_, std::to_string(record->Second));
  SetTextOf(thirdText_, std::to_string(record->Third));
}

// The id is a copy because the error line after the await still needs it, and the record belongs
// to the caller.
Engine::Task<void> EntryCard::LoadIcon(std::string id) {
  Engine::Ref<EntryCard> self(this);
  Engine::Ref<Engine::Sprite> sprite = co_await Services::ContentGetters::GetSpriteSetGAsync(id);
  // Kept as the cards have it: no generation, only the card's and the image's lives.
  if (!self || !self->iconImage_) co_return;
  if (!sprite) {
    Engine::Debug::LogError(std::string(Texts::kEntryCardNoSpriteLog) + id);
    co_return;
  }
  self->iconImage_->SetSprite(sprite);
}

void EntryCard::OnClick() {
  Engine::Debug::Log(std::string(Texts::kEntryCardClickLog) + id_);
  if (clicked) clicked(id_);
}

// ---- PointsEntryCell

void PointsEntryCell::OnEnable() {
  // Clearing first leaves this cell's listener as the only one added at run time, however often
  // the cell is enabled. Listeners that others add to this button are dropped here and in
  // OnDisable, so owners should use the clicked callback.
  if (!button_) return;
  button_->OnClick().RemoveAllListeners();
  button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PointsEntryCell::OnClick));
}

void PointsEntryCell::OnDisable() {
  if (button_) button_->OnClick().RemoveAllListeners();
}

// Styles count from 1 and objects from 0: style 2 shows objects[1] and hides the rest. Style 0
// matches nothing, which is how Set clears the other item's list.
void PointsEntryCell::ShowStyle(const std::vector<Engine::Ref<Engine::GameObject>>& objects,
                                std::int32_t style) {
  for (std::size_t k = 0; k < objects.size(); ++k) {
    SetActive(objects[k], static_cast<std::int32_t>(k) + 1 == style);
  }
}

void PointsEntryCell::Set(const PointsShopItem& item) {
  item_ = item;
  SetTextOf(countText_, std::to_string(item.Count));
  SetTextOf(pointsPriceText_, std::to_string(item.PointsPrice));
  SetTextOf(balancePriceText_, std::to_string(item.BalancePrice));
  if (styleIcon_) {
    // Sprites are indexed by the style itself, without the shift in ShowStyle: style 2 takes
    // sprite 2, while 0, 7 or -1 fall back to sprite 0. If the list is too short for the index,
    // the icon stays as it was.
    const std::size_t index = item.Style >= 1 && item.Style <= 3 ? item.Style : 0;
    if (index < styleSprites_.size()) styleIcon_->SetSprite(styleSprites_[index]);
  }
  if (item.InventoryId == Keys::kPointsItemA) {
    SetTextOf(itemLabelText_, Texts::kPointsItemALabel);
    ShowStyle(firstItemStyles_, item.Style);
    ShowStyle(secondItemStyles_, 0);
  } else if (item.InventoryId == Keys::kPointsItemB) {
    SetTextOf(itemLabelText_, Texts::kPointsItemBLabel);
    ShowStyle(secondItemStyles_, item.Style);
    ShowStyle(firstItemStyles_, 0);
  }
}

void PointsEntryCell::OnClick() {
  Engine::Debug::Log(std::string(Texts::kPointsCellClickLog) + std::to_string(item_.Number));
  if (clicked) clicked(item_);
}

void PointsEntryCell::ShowHighlight() { SetActive(highlight_, true); }

// A selected cell keeps its highlight when the pointer leaves; to clear it, selected must be false
// before this call.
void PointsEntryCell::HideHighlight() {
  if (!selected) SetActive(highlight_, false);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::StatRowView)
ENGINE_DEFINE_FIELDS(Tarv::UI::StatListView)
ENGINE_DEFINE_FIELDS(Tarv::UI::ProgressCard)
ENGINE_DEFINE_FIELDS(Tarv::UI::EntryCard)
ENGINE_DEFINE_FIELDS(Tarv::UI::PointsEntryCell)
