/*
 * Fills two rows of cards from member lists and keeps their progress bars in step with the
 * realtime client. Single slots and ShowTeamsAsync go through MapSlot to a card position and then
 * through LoadCard, which waits for the appearance before it fills the card. ShowAllAsync skips
 * both and fills cards directly in list order. Progress takes a separate path: BuildIds lines up
 * ids with cards, and Refresh looks each id up in the session's table. The generation maps tie the
 * slot path together, since a later load or clear of a card makes a waiting LoadCard give up.
 */
#include "Tarv.UI/Live/TeamLoadBoard.h"

#include <utility>

#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.UI/Live/RoomMemberFields.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

namespace {

// The one progress kind that RefreshSide leaves as reported for the own member.
constexpr std::int32_t kFailedKind = 4;
constexpr std::int32_t kCompleteKind = 3;

// Closes the gaps: a list of A, vacant, B becomes A, B, so B moves from index 1 + 1 to index 1.
TeamLoadBoard::Members PresentOnly(const TeamLoadBoard::Members& members) {
  TeamLoadBoard::Members present;
  for (const auto& member : members) {
    if (TeamLoadBoard::IsPresent(member)) present.push_back(member);
  }
  return present;
}

}  // namespace

bool TeamLoadBoard::IsPresent(const Member& member) { return RoomMemberFields::IsPresent(member.get()); }

// Gives exactly count ids, with 0 for a vacant or absent member. Members 7, vacant with count 3
// give 7, 0, 0; members past count are dropped.
std::vector<std::int64_t> TeamLoadBoard::BuildIds(const Members& members, std::size_t count) {
  std::vector<std::int64_t> ids(count, 0);
  for (std::size_t i = 0; i < count && i < members.size(); ++i) {
    if (IsPresent(members[i])) ids[i] = members[i]->Id;
  }
  return ids;
}

// With slotOrder_ 2, 0, 1, slot 0 goes to card 2. An index outside the order comes back unchanged,
// so an empty order maps each slot to itself and callers still have to check the result against
// the cards.
std::int32_t TeamLoadBoard::MapSlot(std::int32_t index) const {
  if (index >= 0 && static_cast<std::size_t>(index) < slotOrder_.size()) {
    return slotOrder_[static_cast<std::size_t>(index)];
  }
  return index;
}

// The reverse search: with slotOrder_ 2, 0, 1, value 2 gives slot 0. The first match wins if a
// value repeats, and a value not in the order comes back unchanged.
std::int32_t TeamLoadBoard::FindSlot(std::int32_t value) const {
  for (std::size_t i = 0; i < slotOrder_.size(); ++i) {
    if (slotOrder_[i] == value) return static_cast<std::int32_t>(i);
  }
  return value;
}

void TeamLoadBoard::OnEnable() {
  if (const auto client = Game::RealtimeClient::TryGetInstance()) {
    // Dropping the earlier token first keeps a repeated enable from leaving two subscriptions.
    client->CharacterProgressChanged.Remove(progressToken_);
    // The handler holds a Ref and tests it, so an event that arrives after the board is destroyed
    // does nothing.
    const Engine::Ref<TeamLoadBoard> self(this);
    progressToken_ = client->CharacterProgressChanged.Add(
        [self](std::int64_t, const Models::TextOrNil&, std::int32_t) {
          if (self) self->Refresh();
        });
  }
  // Progress that changed while the board was not subscribed is picked up here.
  Refresh();
}

void TeamLoadBoard::OnDisable() {
  if (const auto client = Game::RealtimeClient::TryGetInstance()) {
    client->CharacterProgressChanged.Remove(progressToken_);
  }
  progressToken_ = {};
}

void TeamLoadBoard::RefreshSide(const std::vector<Engine::Ref<MemberCardView>>& cards,
                                const std::vector<std::int64_t>& ids,
                                const Game::ParticipantProgressTable* table) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const Engine::Ref<MemberCardView>& card = cards[i];
    if (!card) continue;
    // Id 0 means nobody is on the card. That also keeps the default ownMemberId_ of 0 from
    // matching a vacant card.
    if (showProgress_ && table != nullptr && i < ids.size() && ids[i] != 0) {
      Game::ProgressEntry progress = table->TryGet(ids[i]);
      // The player's own load is done by the time anyone looks: the board stands on it.
      if (ids[i] == ownMemberId_ && progress.kind != kFailedKind) progress = {kCompleteKind, 100};
      card->ShowProgress(progress);
    } else {
      card->HideProgress();
    }
  }
}

void TeamLoadBoard::Refresh() {
  // Stays null without a client or a session, and RefreshSide then hides the progress on every
  // card.
  const Game::ParticipantProgressTable* table = nullptr;
  if (const auto client = Game::RealtimeClient::TryGetInstance()) {
    if (const auto& session = client->Session()) table = &session->Progress;
  }
  RefreshSide(cardsA_, idsA_, table);
  RefreshSide(cardsB_, idsB_, table);
}

void TeamLoadBoard::SetSideIds(const Members& a, const Members& b) {
  // Id i belongs to card i; MapSlot plays no part here.
  idsA_ = BuildIds(a, cardsA_.size());
  idsB_ = BuildIds(b, cardsB_.size());
  Refresh();
}

void TeamLoadBoard::SetOwnMemberId(std::int64_t id) {
  ownMemberId_ = id;
  Refresh();
}

Engine::Task<void> TeamLoadBoard::LoadAppearance(Engine::Ref<DataGame::CharacterAppearance> appearance,
                                                 Member member) {
  if (!appearance || !member || !member->Details) co_return;
  // The reference stays valid across the await because the coroutine holds its own shared pointer
  // to the member.
  const Models::ParticipantDetails& look = *member->Details;
  co_await DataGame::AppearanceLoader::ApplyAsync(appearance, RoomMemberFields::TextOf(look.ContentKey0),
                                                  look.ContentKey1, look.ContentKey2, look.ContentKey3,
                                                  look.Text4, look.Text6, std::nullopt);
}

Engine::Task<void> TeamLoadBoard::LoadCard(bool sideA, std::int32_t position, Member member) {
  const Engine::Ref<TeamLoadBoard> self(this);
  auto& generations = sideA ? generationsA_ : generationsB_;
  // Taken before the wait. If this load is number 5 and a clear raises the count to 6, the check
  // after the wait sees 6 and leaves the card alone.
  const std::int32_t generation = ++generations[position];
  const auto index = static_cast<std::size_t>(position);
  // at() throws on a bad position, so callers check the range first.
  const Engine::Ref<MemberCardView> card = (sideA ? cardsA_ : cardsB_).at(index);
  if (card) card->ShowLoading();
  const auto& appearances = sideA ? appearancesA_ : appearancesB_;
  if (index < appearances.size()) co_await LoadAppearance(appearances[index], member);
  // The board can be destroyed during the wait, so no member may be touched before this test.
  if (!self) co_return;
  if ((sideA ? generationsA_ : generationsB_)[position] != generation) co_return;
  if (card && member) card->Fill(*member);
}

void TeamLoadBoard::SetSlot(bool sideA, std::int32_t slot, Member member) {
  const std::int32_t position = MapSlot(slot);
  const auto& cards = sideA ? cardsA_ : cardsB_;
  // The mapped position is checked, not the slot number, because the order can hold values beyond
  // the cards.
  if (position < 0 || static_cast<std::size_t>(position) >= cards.size()) return;
  LoadCard(sideA, position, std::move(member)).Forget();
}

void TeamLoadBoard::SetSlotA(std::int32_t slot, Member member) { SetSlot(true, slot, std::move(member)); }
void TeamLoadBoard::SetSlotB(std::int32_t slot, Member member) { SetSlot(false, slot, std::move(member)); }

void TeamLoadBoard::ClearSlot(bool sideA, std::int32_t slot) {
  const std::int32_t position = MapSlot(slot);
  const auto& cards = sideA ? cardsA_ : cardsB_;
  if (position < 0 || static_cast<std::size_t>(position) >= cards.size()) return;
  // Outdates a load still waiting for this card; without it that load would fill the card again
  // after the clear.
  ++(sideA ? generationsA_ : generationsB_)[position];
  if (const auto& card = cards[static_cast<std::size_t>(position)]) card->ShowEmpty();
}

void TeamLoadBoard::ClearSlotA(std::int32_t slot) { ClearSlot(true, slot); }
void TeamLoadBoard::ClearSlotB(std::int32_t slot) { ClearSlot(false, slot); }

Engine::Task<void> TeamLoadBoard::ShowTeamsAsync(Members a, Members b) {
  for (const bool sideA : {true, false}) {
    auto& cards = sideA ? cardsA_ : cardsB_;
    auto& generations = sideA ? generationsA_ : generationsB_;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      // Raised for every card, including those that get no member below, so no older load can fill
      // a card that should stay empty.
      ++generations[static_cast<std::int32_t>(i)];
      if (cards[i]) cards[i]->ShowEmpty();
    }
  }
  std::vector<Engine::Task<void>> loads;
  for (const bool sideA : {true, false}) {
    const Members& members = sideA ? a : b;
    const std::size_t cardCount = (sideA ? cardsA_ : cardsB_).size();
    for (std::size_t i = 0; i < members.size(); ++i) {
      const std::int32_t position = MapSlot(static_cast<std::int32_t>(i));
      if (position < 0 || static_cast<std::size_t>(position) >= cardCount) continue;
      // A vacant member leaves its card empty and the members after it keep their slots, unlike in
      // ShowAllAsync.
      if (!IsPresent(members[i])) continue;
      loads.push_back(LoadCard(sideA, position, members[i]));
    }
  }
  co_await Engine::WhenAll(std::move(loads));
}

Engine::Task<void> TeamLoadBoard::ShowAllAsync(Members a, Members b, Engine::Ref<TeamLoadBoard> board) {
  if (!board) co_return;
  const Members presentA = PresentOnly(a);
  const Members presentB = PresentOnly(b);
  for (const auto& card : board->cardsA_) {
    if (card) card->ShowEmpty();
  }
  for (const auto& card : board->cardsB_) {
    if (card) card->ShowEmpty();
  }
  // Built from the filtered lists, so that id i and the member filled into card i stay the same
  // person.
  board->idsA_ = BuildIds(presentA, board->cardsA_.size());
  board->idsB_ = BuildIds(presentB, board->cardsB_.size());
  board->Refresh();
  std::vector<Engine::Task<void>> loads;
  for (const bool sideA : {true, false}) {
    const Members& members = sideA ? presentA : presentB;
    const auto& cards = sideA ? board->cardsA_ : board->cardsB_;
    const auto& appearances = sideA ? board->appearancesA_ : board->appearancesB_;
    for (std::size_t i = 0; i < members.size(); ++i) {
      // The card is filled at once and does not wait for the appearance, which loads alongside the
      // others.
      if (i < cards.size() && cards[i]) cards[i]->Fill(*members[i]);
      if (i < appearances.size()) loads.push_back(LoadAppearance(appearances[i], members[i]));
    }
  }
  co_await Engine::WhenAll(std::move(loads));
}

void TeamLoadBoard::Hide() { GetGameObject()->SetActive(false); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TeamLoadBoard)
