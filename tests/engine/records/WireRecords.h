#pragma once
// Realtime wire records with the key layouts the backend protocol fixes (the envelopes,
// the participant and board records, a few payloads), declared here so the record
// codecs are tested against exact bytes. Plus byte helpers for the tests.
// Owned by: the record tests. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/Record.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/Hex.h"

namespace RecordsTest {

using Text = std::optional<std::string>;
using Bytes = std::vector<std::uint8_t>;
template <typename T>
using List = std::optional<std::vector<T>>;

// ---- envelopes

struct RealtimeMessage {
  Text Type;
  std::optional<Bytes> Payload;
  Text Id = Engine::Guid::NewGuid().ToString();
};
ENGINE_RECORD(RealtimeMessage, (Type, 0), (Payload, 1), (Id, 2));

struct RealtimeReply {
  Text Type;
  std::optional<Bytes> Payload;
  bool Ok = false;
  Text Error;
  Text RequestId;
};
ENGINE_RECORD(RealtimeReply, (Type, 0), (Payload, 1), (Ok, 2), (Error, 3), (RequestId, 4));

struct ChannelMessage {
  Text Kind;
  Text Type;
  std::optional<Bytes> Payload;
};
ENGINE_RECORD(ChannelMessage, (Kind, 0), (Type, 1), (Payload, 2));

struct ChannelReply {
  Text Kind;
  Text Type;
  std::optional<Bytes> Payload;
  bool Flag = false;
  Text Error;
};
ENGINE_RECORD(ChannelReply, (Kind, 0), (Type, 1), (Payload, 2), (Flag, 3), (Error, 4));

// ---- participants

struct ParticipantGroupEntry {
  Text ContentKey;
  std::int32_t Count = 0;
};
ENGINE_RECORD(ParticipantGroupEntry, (ContentKey, 0), (Count, 1));

struct ParticipantGroup {
  Text TextA;
  Text TextB;
  List<ParticipantGroupEntry> Entries;
};
ENGINE_RECORD(ParticipantGroup, (TextA, 0), (TextB, 1), (Entries, 2));

struct ParticipantDetails {
  Text Key0, Key1, Key2, Key3, Text4;
  List<std::string> Keys;
  Text Text6, Text7, Text8, Text9;
};
ENGINE_RECORD(ParticipantDetails, (Key0, 0), (Key1, 1), (Key2, 2), (Key3, 3), (Text4, 4), (Keys, 5),
              (Text6, 6), (Text7, 7), (Text8, 8), (Text9, 9));

struct ParticipantRecord {
  std::int64_t Id = 0;
  Text Text1;
  std::int32_t Number2 = 0;
  Text Text3;
  std::int32_t Number4 = 0;
  std::shared_ptr<ParticipantDetails> Details;
  Text Text6;
  std::int32_t Number7 = 0;
  std::int32_t Number8 = 0;
  Text Text9, Text10, Text11;
  bool Flag12 = false;
  List<ParticipantGroup> Groups;
  Text Kind, KindKey, ContentKey, Text17;
  float Value18 = 0;
  std::int32_t Number19 = 0;
  std::int32_t Number20 = 0;
};
ENGINE_RECORD(ParticipantRecord, (Id, 0), (Text1, 1), (Number2, 2), (Text3, 3), (Number4, 4),
              (Details, 5), (Text6, 6), (Number7, 7), (Number8, 8), (Text9, 9), (Text10, 10),
              (Text11, 11), (Flag12, 12), (Groups, 13), (Kind, 14), (KindKey, 15), (ContentKey, 16),
              (Text17, 17), (Value18, 18), (Number19, 19), (Number20, 20));

// ---- board

struct SharedStatus {
  Text Name;
  bool FlagA = false;
  std::int32_t Number = 0;
  bool FlagB = false;
};
ENGINE_RECORD(SharedStatus, (Name, 0), (FlagA, 1), (Number, 2), (FlagB, 3));

struct BoardUnit {
  Text UnitId;
  float Value = 0;
  bool A = false, B = false, C = false, D = false;
  List<std::string> Tags;
  std::int32_t X = 0, Y = 0;
  Text Note;
};
ENGINE_RECORD(BoardUnit, (UnitId, 0), (Value, 1), (A, 2), (B, 3), (C, 4), (D, 5), (Tags, 6), (X, 7),
              (Y, 8), (Note, 9));

struct BoardSide {
  Text TextA, TextB;
  List<BoardUnit> Units;
  Text TextC, TextD;
};
ENGINE_RECORD(BoardSide, (TextA, 0), (TextB, 1), (Units, 2), (TextC, 3), (TextD, 4));

struct BoardSidesPayload {
  List<BoardSide> Sides;
  Text Label;
  std::shared_ptr<SharedStatus> Status;
};
ENGINE_RECORD(BoardSidesPayload, (Sides, 0), (Label, 1), (Status, 6));

struct BoardValueTriple {
  Text Name;
  float First = 0, Second = 0;
};
ENGINE_RECORD(BoardValueTriple, (Name, 0), (First, 1), (Second, 2));

struct BoardCountA {
  Text Name;
  std::int32_t Count = 0;
};
ENGINE_RECORD(BoardCountA, (Name, 0), (Count, 1));

struct BoardCountB {
  Text Name;
  std::int32_t Count = 0;
};
ENGINE_RECORD(BoardCountB, (Name, 0), (Count, 1));

struct BoardSnapshot {
  List<BoardUnit> Units;
  Text Text1;
  List<BoardValueTriple> Values;
  Text Text3;
  std::int32_t Number4 = 0, Number5 = 0;
  List<BoardCountA> CountsA;
  bool Flag7 = false, Flag8 = false, Flag9 = false, Flag10 = false, Flag11 = false, Flag12 = false,
       Flag13 = false;
  List<BoardCountB> CountsB;
  List<std::string> Texts;
  std::shared_ptr<SharedStatus> Status;
};
ENGINE_RECORD(BoardSnapshot, (Units, 0), (Text1, 1), (Values, 2), (Text3, 3), (Number4, 4),
              (Number5, 5), (CountsA, 6), (Flag7, 7), (Flag8, 8), (Flag9, 9), (Flag10, 10),
              (Flag11, 11), (Flag12, 12), (Flag13, 13), (CountsB, 14), (Texts, 15), (Status, 20));

// ---- payloads

struct SessionJoinedPayload {
  List<ParticipantRecord> SideA, SideB;
  std::int64_t Number2 = 0;
  Text Text3;
  List<std::string> Texts4;
  Text SessionId;
  List<std::string> Texts6;
  Text Text7;
  std::shared_ptr<SharedStatus> Status;
  List<std::string> Texts10;
};
ENGINE_RECORD(SessionJoinedPayload, (SideA, 0), (SideB, 1), (Number2, 2), (Text3, 3), (Texts4, 4),
              (SessionId, 5), (Texts6, 6), (Text7, 7), (Status, 9), (Texts10, 10));

struct ProgressNotice {
  std::int64_t CharId = 0;
  Text State;
  std::int32_t Pct = 0;
};
ENGINE_RECORD(ProgressNotice, (CharId, Engine::MsgPackKey("charId")),
              (State, Engine::MsgPackKey("state")), (Pct, Engine::MsgPackKey("pct")));

struct ProgressReport {
  Text State;
  std::int32_t Pct = 0;
};
ENGINE_RECORD(ProgressReport, (State, Engine::MsgPackKey("state")),
              (Pct, Engine::MsgPackKey("pct")));

struct BalanceAddedPayload {
  std::int64_t Added = 0;
};
ENGINE_RECORD(BalanceAddedPayload, (Added, Engine::MsgPackKey("added")));

struct IdlePayload {
  std::int64_t Value = 0;
};
ENGINE_RECORD(IdlePayload, (Value, 0));

struct TextPayload {
  Text Line;
};
ENGINE_RECORD(TextPayload, (Line, 0));

struct DispatchPartB {
  std::optional<std::int32_t> First;
  std::optional<std::int32_t> Second;
};
ENGINE_RECORD(DispatchPartB, (First, 0), (Second, 1));

// ---- byte helpers

// "83 A1 30" -> {0x83, 0xA1, 0x30}; white space between digits is ignored.
inline Bytes HexBytes(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c != ' ' && c != '\n') digits += c;
  }
  return Engine::Hex::Decode(digits);
}

// {0x83, 0xA1} -> "83 A1", so a failing comparison shows readable bytes.
inline std::string HexText(const Bytes& bytes) {
  std::string hex = Engine::Hex::EncodeUpper(bytes);
  std::string spaced;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    if (i > 0) spaced += ' ';
    spaced += hex.substr(i, 2);
  }
  return spaced;
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A JSON text of records nested `levels` deep: {"child":{"child":…{}…}}.
inline std::string NestedJson(int levels) {
  std::string text;
  for (int i = 1; i < levels; ++i) text += R"({"child":)";
  text += "{}";
  text += std::string(static_cast<std::size_t>(levels - 1), '}');
  return text;
}

}  // namespace RecordsTest
