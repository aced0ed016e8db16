#include "Tarv.Game/Session/RoomState.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Tarv.Config/ProtocolTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Game {

namespace {

namespace Realtime = Config::ProtocolTexts::Realtime;

bool IsSideA(std::string_view side) { return side == Realtime::kSideA; }

// The list's length, refused past the slot bound before anything is built from it.
std::int32_t CountOf(const Models::RecordList<Models::ParticipantRecord>& list) {
  const std::size_t count = list ? list->size() : 0;
  if (count > static_cast<std::size_t>(Realtime::kMaxRoomSlots)) {
    throw Engine::ArgumentOutOfRangeError(
        "RoomState: a side of " + std::to_string(count) + " slots is more than the " +
        std::to_string(Realtime::kMaxRoomSlots) + " a room side has (Parameter 'list')");
  }
  return static_cast<std::int32_t>(count);
}

void RemoveReady(std::vector<std::int64_t>& ids, std::int64_t id) {
  auto found = std::find(ids.begin(), ids.end(), id);
  if (found != ids.end()) ids.erase(found);
}

}  // namespace

std::shared_ptr<RoomState> RoomState::FromPayload(const Models::RoomPayload& payload) {
  auto room = std::make_shared<RoomState>();
  room->RoomId = payload.RoomId;
  room->Label = payload.Label;
  room->OwnerId = payload.OwnerId;
  room->Detail = payload.Detail;
  room->FlagA = payload.FlagA;
  room->FlagB = payload.FlagB;
  room->Value = payload.Value;
  room->RoomFlag = payload.RoomFlag;
  if (payload.Texts) room->Texts = *payload.Texts;
  room->SetReadyIds(payload.ReadyIds);
  room->SetSides(payload.SideA, payload.SideB);
  return room;
}

void RoomState::Refresh(const Models::RoomPayload& payload) {
  // The sides first: a payload refused for its size leaves the whole room as it was.
  SetSides(payload.SideA, payload.SideB);
  OwnerId = payload.OwnerId;
  Value = payload.Value;
  SetReadyIds(payload.ReadyIds);
  if (payload.Texts) Texts = *payload.Texts;
}

std::int32_t RoomState::SlotCount() const {
  return static_cast<std::int32_t>(std::max(SideA.size(), SideB.size()));
}

bool RoomState::IsFull() const {
  if (SlotCount() <= 0) return false;
  auto occupied = [](const Participant& slot) { return slot != nullptr; };
  return std::all_of(SideA.begin(), SideA.end(), occupied) &&
         std::all_of(SideB.begin(), SideB.end(), occupied);
}

std::string_view RoomState::OtherSide(std::string_view side) {
  return IsSideA(side) ? Realtime::kSideB : Realtime::kSideA;
}

RoomState::Slots& RoomState::SideSlots(std::string_view side) {
  return IsSideA(side) ? SideA : SideB;
}

const RoomState::Slots& RoomState::SideSlots(std::string_view side) const {
  return IsSideA(side) ? SideA : SideB;
}

std::optional<RoomState::Location> RoomState::FindParticipant(std::int64_t id) const {
  std::int32_t index = IndexOf(SideA, id);
  if (index >= 0) return Location{std::string(Realtime::kSideA), index};
  index = IndexOf(SideB, id);
  if (index >= 0) return Location{std::string(Realtime::kSideB), index};
  return std::nullopt;
}

RoomState::Participant RoomState::GetParticipant(std::int64_t id) const {
  std::optional<Location> found = FindParticipant(id);
  return found ? SideSlots(found->side)[static_cast<std::size_t>(found->index)] : nullptr;
}

void RoomState::SetSides(const Models::RecordList<Models::ParticipantRecord>& a,
                         const Models::RecordList<Models::ParticipantRecord>& b) {
  std::int32_t count = std::max(CountOf(a), CountOf(b));
  SideA = BuildSlots(a, count);
  SideB = BuildSlots(b, count);
}

bool RoomState::RemoveParticipant(std::int64_t id) {
  std::optional<Location> found = FindParticipant(id);
  if (!found) return false;
  SideSlots(found->side)[static_cast<std::size_t>(found->index)] = nullptr;
  return true;
}

bool RoomState::MoveParticipant(std::int64_t id, std::string_view side, std::int32_t index) {
  std::optional<Location> found = FindParticipant(id);
  if (!found || index < 0) return false;
  Slots& target = SideSlots(side);
  if (static_cast<std::size_t>(index) >= target.size()) return false;
  if (target[static_cast<std::size_t>(index)] != nullptr) return false;
  Slots& source = SideSlots(found->side);
  Participant participant = std::move(source[static_cast<std::size_t>(found->index)]);
  source[static_cast<std::size_t>(found->index)] = nullptr;
  target[static_cast<std::size_t>(index)] = std::move(participant);
  RemoveReady(ReadyIds, id);
  return true;
}

bool RoomState::SwapParticipants(std::int64_t idA, std::int64_t idB) {
  std::optional<Location> a = FindParticipant(idA);
  std::optional<Location> b = FindParticipant(idB);
  if (!a || !b) return false;
  std::swap(SideSlots(a->side)[static_cast<std::size_t>(a->index)],
            SideSlots(b->side)[static_cast<std::size_t>(b->index)]);
  RemoveReady(ReadyIds, idA);
  RemoveReady(ReadyIds, idB);
  return true;
}

void RoomState::SetReadyIds(const Models::Int64List& ids) {
  ReadyIds = ids ? *ids : std::vector<std::int64_t>{};
}

bool RoomState::ClearReady(std::int64_t id) {
  auto found = std::find(ReadyIds.begin(), ReadyIds.end(), id);
  if (found == ReadyIds.end()) return false;
  ReadyIds.erase(found);
  return true;
}

RoomState::Slots& RoomState::EnsureSideLength(RoomState& room, std::string_view side,
                                              std::int32_t length) {
  if (length > Realtime::kMaxRoomSlots) {
    throw Engine::ArgumentOutOfRangeError(
        "RoomState.EnsureSideLength: " + std::to_string(length) + " slots is more than the " +
        std::to_string(Realtime::kMaxRoomSlots) + " a room side has (Parameter 'length')");
  }
  Slots& slots = room.SideSlots(side);
  if (length > 0 && slots.size() < static_cast<std::size_t>(length)) {
    slots.resize(static_cast<std::size_t>(length));
  }
  return slots;
}

void RoomState::PlaceAt(RoomState& room, const Participant& participant, std::string_view side,
                        std::int32_t index) {
  if (!participant || index < 0) return;
  if (index >= Realtime::kMaxRoomSlots) {
    throw Engine::ArgumentOutOfRangeError(
        "RoomState.PlaceAt: slot " + std::to_string(index) + " is past the last of the " +
        std::to_string(Realtime::kMaxRoomSlots) + " slots a room side has (Parameter 'index')");
  }
  Slots& slots = EnsureSideLength(room, side, index + 1);
  slots[static_cast<std::size_t>(index)] = participant;
}

RoomState::Slots RoomState::BuildSlots(const Models::RecordList<Models::ParticipantRecord>& list,
                                       std::int32_t count) {
  Slots slots(static_cast<std::size_t>(std::max(count, 0)));
  if (!list) return slots;
  std::size_t copied = std::min(slots.size(), list->size());
  std::copy_n(list->begin(), copied, slots.begin());
  return slots;
}

std::int32_t RoomState::IndexOf(const Slots& slots, std::int64_t id) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i] && slots[i]->Id == id) return static_cast<std::int32_t>(i);
  }
  return -1;
}

std::int32_t RoomState::CountOccupied(const Slots& slots) {
  return static_cast<std::int32_t>(
      std::count_if(slots.begin(), slots.end(), [](const Participant& p) { return p != nullptr; }));
}

}  // namespace Tarv::Game
