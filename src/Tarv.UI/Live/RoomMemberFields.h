#pragma once
// What the live views read from a room member (a participant record of a room side or the
// player's own): the record's fields carry no names on the wire, so their roles are read
// here, in one place, and listed with the wire schema.
// Owned by: nothing (inline functions). Thread: any.

#include <cstdint>
#include <string>
#include <string_view>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"

namespace Tarv::UI::RoomMemberFields {

inline const std::string& TextOf(const Models::TextOrNil& text) {
  static const std::string kEmpty;
  return text ? *text : kEmpty;
}

inline const std::string& Name(const Models::ParticipantRecord& m) { return TextOf(m.Text1); }
inline std::int32_t Level(const Models::ParticipantRecord& m) { return m.Int2; }
inline std::int32_t SwitchIndex(const Models::ParticipantRecord& m) { return m.Int4; }
inline const std::string& MainKey(const Models::ParticipantRecord& m) { return TextOf(m.Text3); }
inline const std::string& FirstBadgeKey(const Models::ParticipantRecord& m) { return TextOf(m.Text10); }
inline const std::string& SecondBadgeKey(const Models::ParticipantRecord& m) { return TextOf(m.Text11); }
inline bool Flag(const Models::ParticipantRecord& m) { return m.Flag12; }
inline const std::string& StatusText(const Models::ParticipantRecord& m) { return TextOf(m.Text17); }
// The two values the battle screen publishes when a session is resumed.
inline std::int32_t ValueA(const Models::ParticipantRecord& m) { return m.Int7; }
inline std::int32_t ValueB(const Models::ParticipantRecord& m) { return m.Int8; }

// A room seat that holds a member: a record with a member id other than 0 (the service's
// records of an empty seat may carry id 0).
inline bool Seated(const Models::ParticipantRecord* m) { return m != nullptr && m->Id != 0; }

// An empty slot: no record, or one whose status is the vacant text.
inline bool IsPresent(const Models::ParticipantRecord* m) {
  return m != nullptr && !(m->Text17 && *m->Text17 == Config::KeyTexts::kLiveVacantStatus);
}

}  // namespace Tarv::UI::RoomMemberFields
