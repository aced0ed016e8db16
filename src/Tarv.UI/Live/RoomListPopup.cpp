/*
 * Requests the open rooms, filters and sorts the reply, and draws it as a pooled list whose rows
 * join or watch a room. RequestList raises the overlay, and OnRoomList or OnRequestFailed takes it
 * down. OnRoomList stores the whole reply, so a tab or the lock toggle only reruns Rebuild without
 * asking the service again. A click travels from the cell through its callback to JoinOrPrompt,
 * then to Join directly or by way of the password prompt.
 */
#include "Tarv.UI/Live/RoomListPopup.h"

#include <algorithm>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Session/KeyTextMap.h"
#include "Tarv.UI/Live/LiveAlert.h"
#include "Tarv.UI/Live/LiveTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace Tarv::UI::Live {

namespace {

namespace Texts = LiveTexts;

std::int32_t CountOf(const Models::RecordList<Models::RoomListItem>& members) {
  return members ? static_cast<std::int32_t>(members->size()) : 0;
}

}  // namespace

// ---- RoomMemberIcon

void RoomMemberIcon::Awake() {
  if (!nameLabel_) return;
  nameLabel_->SetTextWrappingMode(Engine::TextWrappingModes::NoWrap);
  nameLabel_->SetOverflowMode(Engine::TextOverflowModes::Ellipsis);
}

void RoomMemberIcon::Bind(const std::string& name, std::int32_t level) {
  if (occupiedObject_) occupiedObject_->SetActive(true);
  if (emptyObject_) emptyObject_->SetActive(false);
  if (nameLabel_) nameLabel_->SetText(name);
  if (levelLabel_) levelLabel_->SetText(std::string(Texts::kLevelPrefix) + std::to_string(level));
}

void RoomMemberIcon::Clear() {
  if (occupiedObject_) occupiedObject_->SetActive(false);
  if (emptyObject_) emptyObject_->SetActive(true);
}

// ---- RoomListCell

std::int32_t RoomListCell::MemberCount(const Models::RoomListEntry& room) {
  return CountOf(room.ItemsA) + CountOf(room.ItemsB);
}

// A capacity below 1 never counts as full, so such a room keeps its join button. With Int4 at 4
// and two members on each side, 4 >= 4 makes the room full.
bool RoomListCell::IsFull(const Models::RoomListEntry& room) {
  return room.Int4 >= 1 && MemberCount(room) >= room.Int4;
}

// Integer division drops the odd seat: a capacity of 6 gives 3, 5 gives 2, and 1 or 0 is raised to
// 1.
std::int32_t RoomListCell::SeatsPerSide(std::int32_t capacity) { return std::max(1, capacity / 2); }

// Reads both records unchecked, so neither pointer may be null; Filter drops null entries before
// it sorts. Equal rooms must compare false both ways, as std::stable_sort needs a strict weak
// ordering.
bool RoomListCell::Compare(const RoomListing& a, const RoomListing& b) {
  const bool fullA = IsFull(*a);
  const bool fullB = IsFull(*b);
  if (fullA != fullB) return !fullA;
  const std::string modeA = a->Text3.value_or(std::string());
  const std::string modeB = b->Text3.value_or(std::string());
  if (modeA != modeB) return modeA < modeB;
  return a->Text0.value_or(std::string()) < b->Text0.value_or(std::string());
}

void RoomListCell::Filter(const std::vector<RoomListing>* rooms, const std::string& mode,
                          bool hideLocked, std::vector<RoomListing>& result) {
  // The result is emptied before rooms is read, so the two must be different vectors.
  result.clear();
  if (!rooms) return;
  for (const RoomListing& room : *rooms) {
    if (!room) continue;
    if (!mode.empty() && room->Text3.value_or(std::string()) != mode) continue;
    if (hideLocked && room->Flag5) continue;
    result.push_back(room);
  }
  // Stable, so rooms that compare equal keep the order they had in rooms.
  std::stable_sort(result.begin(), result.end(), &RoomListCell::Compare);
}

void RoomListCell::Awake() {
  if (joinButton_) joinButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RoomListCell::OnJoinClicked));
  if (watchButton_) {
    watchButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RoomListCell::OnWatchClicked));
  }
}

void RoomListCell::OnJoinClicked() {
  if (room_ && join_) join_(room_);
}

void RoomListCell::OnWatchClicked() {
  if (room_ && watch_) watch_(room_);
}

// Stores the room before the null check, so binding null turns both click handlers into no-ops
// while the drawn parts stay as they were.
void RoomListCell::Bind(const RoomListing& room) {
  room_ = room;
  if (!room) return;
  if (modeLabel_) modeLabel_->SetText(room->Text3.value_or(std::string()));
  if (countLabel_) {
    countLabel_->SetText(std::to_string(MemberCount(*room)) + std::string(Texts::kCountSeparator) +
                         std::to_string(room->Int4));
  }
  // The lookup runs once per cell, and a null result is remembered as well, so rebinding a pooled
  // cell does not search again.
  if (!lockLooked_ && lockObject_) {
    lockLooked_ = true;
    lockComponent_ = lockObject_->GetComponent<Engine::Behaviour>();
  }
  if (lockComponent_) lockComponent_->SetEnabled(room->Flag5);
  const bool full = IsFull(*room);
  // The join button and the full marker take turns; the watch button is left alone, so a full room
  // can still be watched.
  if (joinButton_) joinButton_->GetGameObject()->SetActive(!full);
  if (fullMarker_) fullMarker_->SetActive(full);
  const std::int32_t seats = SeatsPerSide(room->Int4);
  FillSide(sideAIcons_, sideAParent_, room->ItemsA, seats);
  FillSide(sideBIcons_, sideBParent_, room->ItemsB, seats);
}

// Grows the pool to the seat count and never shrinks it: a cell that showed 3 seats a side and is
// rebound to a room with 1 keeps three icons, with the second and third hidden. Members past the
// seat count are not drawn.
void RoomListCell::FillSide(std::vector<Engine::Ref<RoomMemberIcon>>& icons,
                            const Engine::Ref<Engine::Transform>& parent,
                            const Models::RecordList<Models::RoomListItem>& members,
                            std::int32_t seats) {
  while (iconPrefab_ && parent && static_cast<std::int32_t>(icons.size()) < seats) {
    Engine::Ref<RoomMemberIcon> icon = Engine::Object::Instantiate(iconPrefab_, parent);
    // Without this exit a failed instantiation would loop forever, since the pool would not grow.
    if (!icon) break;
    icons.push_back(icon);
  }
  const std::int32_t count = CountOf(members);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const Engine::Ref<RoomMemberIcon>& icon = icons[i];
    if (!icon) continue;
    const bool active = static_cast<std::int32_t>(i) < seats;
    icon->GetGameObject()->SetActive(active);
    if (!active) continue;
    // The count is tested first because members may be null or shorter than the row of seats; both
    // cases end in an empty seat.
    const auto& member = static_cast<std::int32_t>(i) < count ? (*members)[i] : nullptr;
    if (member) {
      icon->Bind(member->Text0.value_or(std::string()), member->Int1);
    } else {
      icon->Clear();
    }
  }
}

// ---- RoomListPopup

void RoomListPopup::Awake() {
  if (refreshButton_) {
    refreshButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &RoomListPopup::RequestList));
  }
  if (lockFilter_) {
    Engine::Ref<RoomListPopup> self(this);
    lockFilter_->OnValueChanged().AddListener(Engine::Delegate<bool>([self](bool) {
      if (self) self->Rebuild();
    }));
  }
  Engine::Ref<RoomListPopup> self(this);
  for (const RoomListTab& tab : tabs_) {
    if (!tab.button) continue;
    const std::string mode = tab.mode;
    tab.button->OnClick().AddListener(Engine::Delegate<>([self, mode] {
      if (self) self->SetFilter(mode);
    }));
  }
}

void RoomListPopup::OnEnable() {
  Engine::Ref<RoomListPopup> self(this);
  subscriptions_.Add(Game::RealtimeClient::Instance(), &Game::RealtimeClient::RoomListReceived,
                     [self](const std::vector<RoomListing>& rooms) {
                       if (self) self->OnRoomList(rooms);
                     });
}

void RoomListPopup::OnDisable() { subscriptions_.Clear(); }

void RoomListPopup::Open() {
  filter_.clear();
  // Set without notifying, as the change handler would run Rebuild on the old rooms before the new
  // list is asked for.
  if (lockFilter_) lockFilter_->SetIsOnWithoutNotify(false);
  GetGameObject()->SetActive(true);
  if (window_) window_->Show();
  UpdateTabs();
  RequestList();
}

void RoomListPopup::HidePrompt() {
  if (passwordPrompt_) passwordPrompt_->Cancel();
}

void RoomListPopup::Close() {
  HidePrompt();
  GetGameObject()->SetActive(false);
  if (window_) window_->Hide();
}

void RoomListPopup::RequestList() {
  ShowLiveOverlay();
  Game::RealtimeClient::Instance()->RequestRoomList(&RoomListPopup::OnRequestFailed);
}

void RoomListPopup::OnRoomList(const std::vector<RoomListing>& rooms) {
  HideLiveOverlay();
  allRooms_.clear();
  allRooms_.insert(allRooms_.end(), rooms.begin(), rooms.end());
  Rebuild();
}

void RoomListPopup::OnRequestFailed(const Models::TextOrNil& code) {
  HideLiveOverlay();
  ShowLiveError(Texts::kRoomListFailedTitle, code);
}

void RoomListPopup::SetFilter(const std::string& mode) {
  filter_ = mode;
  UpdateTabs();
  Rebuild();
}

void RoomListPopup::UpdateTabs() {
  for (const RoomListTab& tab : tabs_) {
    if (tab.marker) tab.marker->SetActive(tab.mode != filter_);
  }
}

void RoomListPopup::Rebuild() {
  RoomListCell::Filter(&allRooms_, filter_, lockFilter_ && lockFilter_->IsOn(), shownRooms_);
  Engine::Ref<RoomListPopup> self(this);
  // Cells are created only when the list outgrows the pool, and their callbacks are set just here:
  // a cell passes on the room it is bound to at the click, so a reused cell needs no new ones.
  while (cellPrefab_ && contentParent_ && cells_.size() < shownRooms_.size()) {
    Engine::Ref<RoomListCell> cell = Engine::Object::Instantiate(cellPrefab_, contentParent_);
    if (!cell) break;
    cell->SetCallbacks(
        [self](const RoomListing& room) {
          if (self) self->JoinOrPrompt(room, false);
        },
        [self](const RoomListing& room) {
          if (self) self->JoinOrPrompt(room, true);
        });
    cells_.push_back(cell);
  }
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<RoomListCell>& cell = cells_[i];
    if (!cell) continue;
    const bool active = i < shownRooms_.size();
    cell->GetGameObject()->SetActive(active);
    if (active) cell->Bind(shownRooms_[i]);
  }
  if (emptyMarker_) emptyMarker_->SetActive(shownRooms_.empty());
  // The layout is brought up to date first, so that the scroll position is applied to the new
  // content; 1 is the top.
  Engine::Canvas::ForceUpdateCanvases();
  if (scrollView_) scrollView_->SetVerticalNormalizedPosition(1.0f);
}

void RoomListPopup::JoinOrPrompt(const RoomListing& room, bool watch) {
  if (!room) return;
  // Taken as a copy, since the prompt may answer after the list was rebuilt and the cell bound to
  // another room.
  const std::string roomId = room->Text0.value_or(std::string());
  // Without a prompt wired up, a locked room is tried with an empty password, and a refusal comes
  // back through OnJoinFailed.
  if (room->Flag5 && passwordPrompt_) {
    const std::string title = room->Text3.value_or(std::string()) +
                              std::string(Texts::kPromptTitleOpening) +
                              std::to_string(RoomListCell::MemberCount(*room)) +
                              std::string(Texts::kPromptTitleSeparator) + std::to_string(room->Int4) +
                              std::string(Texts::kPromptTitleClosing);
    Engine::Ref<RoomListPopup> self(this);
    passwordPrompt_->Open(title, [self, roomId, watch](const std::string& password) {
      if (self) self->Join(roomId, password, watch);
    });
    return;
  }
  Join(roomId, std::string(), watch);
}

void RoomListPopup::Join(const std::string& roomId, const std::string& password, bool watch) {
  ShowLiveOverlay();
  Engine::Ref<RoomListPopup> self(this);
  // The overlay must come down even if the popup is gone by the time the error arrives.
  auto onError = [self](const Models::TextOrNil& code) {
    if (self) {
      self->OnJoinFailed(code);
    } else {
      HideLiveOverlay();
    }
  };
  Engine::Ref<Game::RealtimeClient> client = Game::RealtimeClient::Instance();
  if (watch) {
    client->SendRoomSlotAlt(roomId, password, onError);
  } else {
    client->SendRoomSlot(roomId, password, onError);
  }
}

void RoomListPopup::OnJoinFailed(const Models::TextOrNil& code) {
  HideLiveOverlay();
  // A wrong password is reported inside the prompt only while that prompt is open, which leaves it
  // up for another try. Other failures close the prompt, raise an alert and fetch the list again,
  // as the shown rooms may be out of date.
  if (code && *code == Config::KeyTexts::kLiveWrongPasswordCode && passwordPrompt_ &&
      passwordPrompt_->GetGameObject()->ActiveSelf()) {
    passwordPrompt_->ShowError(std::string(Game::KeyTextMap::GetOrDefault(code)));
    return;
  }
  HidePrompt();
  ShowLiveError(Texts::kJoinFailedTitle, code);
  RequestList();
}

}  // namespace Tarv::UI::Live

ENGINE_DEFINE_FIELDS(Tarv::UI::Live::RoomMemberIcon)
ENGINE_DEFINE_FIELDS(Tarv::UI::Live::RoomListCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::Live::RoomListPopup)
