#pragma once
// What the realtime client knows of the current room: its values, its two sides of
// participant slots (a slot may be empty) and its ready list, and the local rearranging
// that the online session screens do before they send the matching requests. A side is
// named by text: the side-A text selects SideA, every other text SideB. A side never has
// more than Realtime::kMaxRoomSlots slots: what would exceed it is refused unchanged.
// Owned by: the realtime session state (replaced whole, never shared). Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/RoomPayload.h"

namespace Tarv::Game {

class RoomState {
 public:
  using Participant = std::shared_ptr<Models::ParticipantRecord>;
  using Slots = std::vector<Participant>;

  struct Location {
    std::string side;  // the side's text
    std::int32_t index = -1;
  };

  std::vector<Models::TextOrNil> Texts;
  bool RoomFlag = false;
  Models::TextOrNil Detail;
  std::int64_t OwnerId = 0;
  Models::TextOrNil Label;
  bool FlagA = false;
  std::vector<std::int64_t> ReadyIds;
  Models::TextOrNil RoomId = std::string();
  bool FlagB = false;
  std::int64_t Value = 0;
  Slots SideA;
  Slots SideB;

  // ---- from the room messages
  // A new room built from the payload: both sides padded to the longer one, absent lists
  // empty. ArgumentOutOfRangeError for a side list longer than the slot bound.
  static std::shared_ptr<RoomState> FromPayload(const Models::RoomPayload& payload);
  // The refresh: owner, value, sides and ready ids replaced, texts only when present; the
  // id, label, detail and flags stay. A side list longer than the slot bound is an
  // ArgumentOutOfRangeError and leaves the room as it was.
  void Refresh(const Models::RoomPayload& payload);

  // ---- queries
  std::int32_t SlotCount() const;
  // Every slot of both sides occupied, and at least one slot.
  bool IsFull() const;
  bool IsOwner(std::int64_t id) const { return OwnerId != 0 && OwnerId == id; }
  static std::string_view OtherSide(std::string_view side);
  Slots& SideSlots(std::string_view side);
  const Slots& SideSlots(std::string_view side) const;
  // SideA from slot 0, then SideB, empty slots skipped; the first match wins.
  std::optional<Location> FindParticipant(std::int64_t id) const;
  Participant GetParticipant(std::int64_t id) const;

  // ---- local changes (nothing is sent)
  // ArgumentOutOfRangeError (nothing changed) for a list longer than the slot bound.
  void SetSides(const Models::RecordList<Models::ParticipantRecord>& a,
                const Models::RecordList<Models::ParticipantRecord>& b);
  // Empties the participant's slot; the ready list is left alone.
  bool RemoveParticipant(std::int64_t id);
  // Onto an empty slot inside the target side only; the participant leaves the ready list.
  bool MoveParticipant(std::int64_t id, std::string_view side, std::int32_t index);
  // Exchanges two participants' slots (within a side or across); both leave the ready list.
  bool SwapParticipants(std::int64_t idA, std::int64_t idB);
  void SetReadyIds(const Models::Int64List& ids);
  // Removes the first occurrence; whether there was one.
  bool ClearReady(std::int64_t id);

  // ---- slot helpers
  // Grows the side to `length` (new slots empty) when it is shorter; the side's slots.
  // ArgumentOutOfRangeError for a length past the slot bound.
  static Slots& EnsureSideLength(RoomState& room, std::string_view side, std::int32_t length);
  // Puts the participant at the index, growing the side; nothing for no participant or a
  // negative index, ArgumentOutOfRangeError (nothing changed) for an index at or past the
  // slot bound.
  static void PlaceAt(RoomState& room, const Participant& participant, std::string_view side,
                      std::int32_t index);
  static Slots BuildSlots(const Models::RecordList<Models::ParticipantRecord>& list,
                          std::int32_t count);
  static std::int32_t IndexOf(const Slots& slots, std::int64_t id);
  static std::int32_t CountOccupied(const Slots& slots);
};

}  // namespace Tarv::Game
