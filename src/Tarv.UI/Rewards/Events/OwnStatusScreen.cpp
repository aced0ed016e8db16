/*
 * Shows the player's own status in one of three layouts chosen by the fetched record's mode. Open
 * fetches the record, lets the view bind it, adds the current event's header in mode 3, then shows
 * the screen and waits for the avatar. The layouts share one set of texts and groups, so each
 * switches groups off as well as on. Name, value and avatar data also come from the player state
 * manager, which may be absent. Icons load in the background and arrive after the bind.
 */
#include "Tarv.UI/Rewards/Events/OwnStatusScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Http/Endpoints/MessageLinkApi.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Rewards/Events/EventTexts.h"
#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace {

namespace Texts = EventTexts;
using ListSteps::SetActive;
using ListSteps::SetTextOf;

std::string Decimal(std::int64_t value) { return Engine::Format("{0}", value); }
std::string TextOf(const std::optional<std::string>& text) { return text.value_or(std::string()); }

// Null when there is no state manager or it has no profile yet; callers have to test it.
std::shared_ptr<Managers::PlayerProfile> Profile() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  return state ? state->Profile : nullptr;
}

}  // namespace

// ---- row

std::string OwnStatusRow::FormatPair(std::int32_t a, std::int32_t b) {
  return Engine::Format(PooledListTexts::kAmountFormat, a) +
         std::string(PooledListTexts::kBarSeparator) +
         Engine::Format(PooledListTexts::kAmountFormat, b);
}

// A target below 1 gives an empty bar and avoids dividing by zero. Otherwise the ratio is clamped
// to the range 0 to 1: 3 of 4 fills 0.75, 7 of 5 fills 1, and a negative current fills 0.
void OwnStatusRow::SetRatioFill(const Engine::Ref<Engine::Image>& image, std::int32_t current, std::int32_t target) {
  if (!image) return;
  image->SetFillAmount(target < 1 ? 0.0f
                                  : std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f));
}

void OwnStatusRow::Set(const Dto::OwnStatusRow882& entry) {
  SetTextOf(nameText_, TextOf(entry.Name));
  // The texts take the raw numbers while the bars are clamped, so 7 of 5 reads as 7 and 5 beside a
  // full bar.
  SetTextOf(firstRatioText_, FormatPair(entry.FirstCurrent, entry.FirstTarget));
  SetTextOf(secondRatioText_, FormatPair(entry.SecondCurrent, entry.SecondTarget));
  SetRatioFill(firstFill_, entry.FirstCurrent, entry.FirstTarget);
  SetRatioFill(secondFill_, entry.SecondCurrent, entry.SecondTarget);
}

// ---- view

void OwnStatusView::Bind(const Dto::MessageLinkRecord882& record) {
  switch (record.Mode) {
    case 1:
      BindMode1(record);
      return;
    case 2:
      BindMode2(record);
      return;
    case 3:
      BindMode3(record);
      return;
    default:
      // Nothing is switched here, so an unknown mode leaves the view as it was, and Open still
      // goes on to show the screen.
      Engine::Debug::LogError(Engine::Format(Texts::kOwnStatusModeLog, record.Mode), this);
  }
}

// The name goes to all three name texts. The icon is only requested here; the image keeps its
// former sprite until the load succeeds.
void OwnStatusView::BindHeader(const std::string& iconKey, const std::string& name) {
  SetTextOf(nameTextA_, name);
  SetTextOf(nameTextB_, name);
  SetTextOf(nameTextC_, name);
  SetActive(headerObject_, true);
  LoadIcon(iconKey);
}

// The full layout: groups 1 to 8 on, group 9 and the rows off. The record's Id serves as the icon
// key.
void OwnStatusView::BindMode1(const Dto::MessageLinkRecord882& record) {
  BindHeader(TextOf(record.Id), TextOf(record.Name));
  SetActive(group1_, true);
  SetActive(group2_, true);
  SetActive(group3_, true);
  SetTextOf(number1Text_, Decimal(record.NumberA));
  SetTextOf(number2Text_, Decimal(record.NumberB));
  SetTextOf(number3Text_, Decimal(record.NumberC));
  SetActive(group4_, true);
  SetActive(group6_, true);
  SetActive(group5_, true);
  SetTextOf(valueNameText_, TextOf(record.ValueName));
  SetTextOf(valueText_, Decimal(record.Value));
  SetTextOf(number4Text_, Decimal(record.NumberD));
  SetActive(group7_, true);
  SetTextOf(number5Text_, Decimal(record.NumberE));
  SetActive(group8_, true);
  SetTextOf(number6Text_, Decimal(record.NumberF));
  SetActive(group9_, false);
  SetActive(rowsGroup_, false);
}

void OwnStatusView::BindMode2(const Dto::MessageLinkRecord882& record) {
  BindHeader(TextOf(record.Id), TextOf(record.Name));
  SetActive(group1_, false);
  SetActive(group2_, false);
  SetActive(group3_, true);
  SetTextOf(number3Text_, Decimal(record.NumberC));
  const std::shared_ptr<Managers::PlayerProfile> profile = Profile();
  std::string shownName = TextOf(record.ValueName);
  // The record's own name wins and the profile's TextA only fills in for an empty one. The value
  // works alike, with anything below 1 counting as missing: a Value of 0 with a WalletE of 250
  // shows 250, and without a profile it shows 0.
  if (shownName.empty() && profile) shownName = TextOf(profile->TextA);
  std::int32_t shownValue = record.Value;
  if (shownValue < 1) shownValue = profile ? static_cast<std::int32_t>(profile->WalletE) : 0;
  SetActive(group4_, true);
  SetActive(group6_, true);
  SetActive(group5_, false);
  SetTextOf(valueNameText_, shownName);
  SetTextOf(valueText_, Decimal(shownValue));
  // If both texts sit under the same parent, the second call changes nothing, because the parent
  // has already been recorded.
  ShiftParentOf(valueNameText_);
  ShiftParentOf(valueText_);
  SetActive(rowsGroup_, true);
  FillRows(record.Rows);
}

void OwnStatusView::BindMode3(const Dto::MessageLinkRecord882& record) {
  SetTextOf(nameTextA_, TextOf(record.ValueName));
  SetTextOf(nameTextB_, TextOf(record.ValueName));
  // The header starts hidden in this mode, and BindEvent turns it on once an event is known.
  // Groups 1 to 3 are also left to BindEvent, which is why Open runs it after this layout.
  SetActive(headerObject_, false);
  SetActive(rowsGroup_, false);
  SetActive(group4_, true);
  SetActive(group5_, true);
  SetActive(group6_, true);
  SetTextOf(valueNameText_, TextOf(record.ValueName));
  SetTextOf(valueText_, Decimal(record.Value));
  SetTextOf(number4Text_, Decimal(record.NumberD));
  SetActive(group7_, false);
  SetActive(group8_, false);
  SetActive(group9_, true);
  SetTextOf(number7Text_, Decimal(record.NumberG));
  // Presence decides, not the value: a count of 0 is shown, and only an absent one hides its
  // object.
  SetActive(countAObject_, record.CountA.has_value());
  if (record.CountA) SetTextOf(countAText_, Decimal(*record.CountA));
  SetActive(countBObject_, record.CountB.has_value());
  if (record.CountB) SetTextOf(countBText_, Decimal(*record.CountB));
  BindWinPercent(record.CountA, record.CountB);
}

// Runs on top of BindMode3. Without an event it returns before touching anything, so the layout
// stays as mode 3 left it.
void OwnStatusView::BindEvent(const std::optional<OwnStatusEvent>& event) {
  if (!event) return;
  SetActive(headerObject_, true);
  SetActive(group1_, false);
  SetActive(group2_, false);
  SetActive(group3_, true);
  SetTextOf(nameTextC_, event->Name);
  SetTextOf(number3Text_, Decimal(event->Number));
  LoadIcon(event->Key);
}

std::string OwnStatusView::WinPercentText(std::int32_t a, std::int32_t b) {
  // Added in 64 bits, since two large int32 counts could overflow. A total below 1 gives the
  // no-games text and keeps the division away from zero.
  const std::int64_t total = static_cast<std::int64_t>(a) + b;
  if (total < 1) return std::string(Texts::kOwnStatusNoGames);
  // nearbyint follows the current rounding mode, by default half to even: 2 and 1 give 66.67 and
  // show 67, 1 and 7 give 12.5 and show 12, while 3 and 5 give 37.5 and show 38.
  const float percent = std::nearbyint(static_cast<float>(a) * 100.0f / static_cast<float>(total));
  return Decimal(static_cast<std::int64_t>(percent)) + std::string(Texts::kOwnStatusPercent);
}

void OwnStatusView::BindWinPercent(const std::optional<std::int32_t>& a, const std::optional<std::int32_t>& b) {
  // A percentage needs both counts; with just one, the win object is hidden and group 5 keeps its
  // size.
  const bool both = a.has_value() && b.has_value();
  SetActive(winObject_, both);
  if (!both) return;
  SetTextOf(winText_, WinPercentText(*a, *b));
  if (!group5_) return;
  if (Engine::Ref<Engine::RectTransform> rect = group5_->GetComponent<Engine::RectTransform>()) {
    // Sets an absolute height and keeps the width, so repeated binds give the same size.
    rect->SetSizeDelta({rect->SizeDelta().x, Texts::kOwnStatusWinHeight});
  }
}

// Each parent moves once in the view's life, however often the layout is shown.
void OwnStatusView::ShiftParentOf(const Engine::Ref<Engine::Text>& text) {
  if (!text) return;
  Engine::Ref<Engine::Transform> parent = text->GetTransform()->Parent();
  if (!parent) return;
  Engine::Ref<Engine::RectTransform> rect = parent->GetGameObject()->GetComponent<Engine::RectTransform>();
  // insert reports false for a rect already in the set, which ends the call. The null test comes
  // first, so a null is never recorded. Since the shift is added to the current position, a second
  // pass would otherwise push the parent twice as far.
  if (!rect || !shifted_.insert(rect.Get()).second) return;
  const Engine::Vector2 at = rect->AnchoredPosition();
  rect->SetAnchoredPosition({at.x + Texts::kOwnStatusShift, at.y});
}

void OwnStatusView::FillRows(const std::optional<std::vector<std::shared_ptr<Dto::OwnStatusRow882>>>& rows) {
  // Without a container or prefab, the count text and the empty marker are left alone too.
  if (!rowContainer_ || !rowPrefab_) return;
  rows_.Reset(rowContainer_, rowPrefab_);
  // Static so that the reference below can bind to an empty list that outlives the statement,
  // without copying the record's rows.
  static const std::vector<std::shared_ptr<Dto::OwnStatusRow882>> kNone;
  const std::vector<std::shared_ptr<Dto::OwnStatusRow882>>& entries = rows ? *rows : kNone;
  rows_.Bind(entries, [](OwnStatusRow& row, const std::shared_ptr<Dto::OwnStatusRow882>& entry, std::size_t) {
    // A null entry still gets a row, filled from a default record, so the rows match the count
    // below: three entries with one null make three rows and the text 3.
    row.Set(entry ? *entry : Dto::OwnStatusRow882{});
  });
  SetTextOf(rowCountText_, Decimal(static_cast<std::int64_t>(entries.size())));
  SetActive(emptyRowsMarker_, entries.empty());
}

void OwnStatusView::LoadIcon(const std::string& key) {
  if (!iconImage_) return;
  Engine::Ref<OwnStatusView> self(this);
  // The lambda captures nothing and takes its values as parameters. Parameters are copied into the
  // coroutine's frame, whereas captures would vanish with the temporary lambda at the first
  // suspension, and key may refer to a caller's temporary.
  [](Engine::Ref<OwnStatusView> self, std::string key) -> Engine::Task<void> {
    Engine::Ref<Engine::Sprite> sprite = co_await Services::ContentGetters::GetSpriteSetGAsync(key);
    // The view or its image can be gone by the time the sprite arrives.
    if (!self || !self->iconImage_) co_return;
    if (sprite) {
      self->iconImage_->SetSprite(sprite);
    } else {
      Engine::Debug::LogError(std::string(Texts::kOwnStatusNoIconLog) + key, self.Get());
    }
  }(self, key).Forget();
}

// The current appearance: the profile's variant and the loadout's part ids, in the order the
// appearance previews pass them, in the player's own colours (the loadout's third label, the
// text every preview of the player's look is dressed with).
Engine::Task<void> OwnStatusView::LoadAvatar() {
  // Without a host or a loadout there is nothing to dress, and the caller gets a finished task it
  // can await as usual. A missing profile does not stop the load; it only leaves the variant text
  // empty.
  if (!avatarHost_) return Engine::CompletedTask();
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  const std::shared_ptr<Managers::PlayerProfile> profile = state ? state->Profile : nullptr;
  const std::shared_ptr<Managers::UnitLoadout> loadout = state ? state->Loadout() : nullptr;
  if (!loadout) return Engine::CompletedTask();
  return DataGame::AppearanceLoader::ApplyAsync(
      avatarHost_, profile ? TextOf(profile->VariantText) : std::string(), loadout->CategoryCId,
      loadout->CategoryEId, loadout->CategoryBId, loadout->CategoryDId, loadout->LabelC, std::nullopt);
}

// ---- screen

// Also on first use: the router may open the screen before its object was ever active.
void OwnStatusScreen::EnsureInit() {
  // The view doubles as the mark that the lookup has been done, so the show/hide part is fetched
  // only together with it.
  if (view_) return;
  view_ = GetComponent<OwnStatusView>();
  showHide_ = GetComponent<AnimatedShowHide>();
}

void OwnStatusScreen::Close() {
  EnsureInit();
  if (showHide_) showHide_->Hide();
}

std::optional<OwnStatusEvent> OwnStatusScreen::EventOf(const std::shared_ptr<Dto::PooledListRecord1198>& status) {
  // Without an event (or one without a key) mode 3 keeps the player's header.
  if (!status || !status->Event || status->Event->Key.value_or(std::string()).empty()) return std::nullopt;
  // Key can be dereferenced below because a missing or empty one has already returned. The name
  // has no such check and falls back to an empty string.
  const Dto::EventInfo1198& event = *status->Event;
  return OwnStatusEvent{event.Name.value_or(std::string()), *event.Key, event.Number};
}

Engine::Task<void> OwnStatusScreen::LoadEventHeader() {
  Engine::Ref<OwnStatusScreen> self(this);
  std::optional<std::string> failure;
  std::shared_ptr<Dto::PooledListRecord1198> status;
  try {
    status = co_await Http::PooledListApi::Get1198();
  } catch (const std::exception& error) {
    // A failed event request ends as a warning and not as an exception, so Open carries on and
    // shows the status without the event.
    failure = error.what();
  }
  if (failure) {
    Engine::Debug::LogWarning(std::string(Texts::kOwnStatusEventLog) + *failure);
    co_return;
  }
  if (self && self->view_) self->view_->BindEvent(EventOf(status));
}

void OwnStatusScreen::Open() {
  EnsureInit();
  Engine::Ref<OwnStatusScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kOwnStatusAction)).FailWithReport(),
      [] { return Http::MessageLinkApi::Get882(); },
      [self](std::shared_ptr<Dto::MessageLinkRecord882> record) -> Engine::Task<void> {
        // Throwing ends the action before anything is bound or shown.
        if (!record) throw Engine::NullReferenceError(std::string(Texts::kOwnStatusNoRecordLog));
        if (!self || !self->view_) co_return;
        self->view_->Bind(*record);
        if (record->Mode == 3) {
          Engine::Task<void> header = self->LoadEventHeader();
          // Awaited before the show, so in mode 3 the screen appears with its event header already
          // decided.
          co_await std::move(header);
        }
        // Tested again because the screen may have been destroyed during the wait for the event.
        if (!self) co_return;
        Engine::Task<void> avatar = self->view_->LoadAvatar();
        // The screen does not wait for the avatar to appear, but the action itself ends only when
        // the avatar's task has finished.
        if (self->showHide_) self->showHide_->Show();
        co_await std::move(avatar);
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OwnStatusRow)
ENGINE_DEFINE_FIELDS(Tarv::UI::OwnStatusView)
