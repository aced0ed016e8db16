#include "Tarv.Models/Wire/BoardSnapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Models/Wire/BalanceAddedPayload.h"
#include "Tarv.Models/Wire/BoardSide.h"
#include "Tarv.Models/Wire/BoardSidesPayload.h"
#include "Tarv.Models/Wire/BoardSidesRequest.h"
#include "Tarv.Models/Wire/BoardUnit.h"
#include "Tarv.Models/Wire/ChannelCountPayload.h"
#include "Tarv.Models/Wire/ChannelFeedEntry.h"
#include "Tarv.Models/Wire/ChannelFeedSnapshot.h"
#include "Tarv.Models/Wire/ChannelHelloPayload.h"
#include "Tarv.Models/Wire/ChannelMessage.h"
#include "Tarv.Models/Wire/ChannelReply.h"
#include "Tarv.Models/Wire/ChannelTextPayload.h"
#include "Tarv.Models/Wire/ChatTextPayload.h"
#include "Tarv.Models/Wire/DispatchPayload.h"
#include "Tarv.Models/Wire/EntryListPayload.h"
#include "Tarv.Models/Wire/IdlePayload.h"
#include "Tarv.Models/Wire/JoinSessionRequest.h"
#include "Tarv.Models/Wire/ParticipantLeftPayload.h"
#include "Tarv.Models/Wire/ParticipantListPayload.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/PresenterTextPayload.h"
#include "Tarv.Models/Wire/ProgressNotice.h"
#include "Tarv.Models/Wire/ProgressReport.h"
#include "Tarv.Models/Wire/ProgressResetPayload.h"
#include "Tarv.Models/Wire/ReadyListPayload.h"
#include "Tarv.Models/Wire/ReadyRequest.h"
#include "Tarv.Models/Wire/RealtimeMessage.h"
#include "Tarv.Models/Wire/RealtimeReply.h"
#include "Tarv.Models/Wire/RoomListPayload.h"
#include "Tarv.Models/Wire/RoomOpenRequest.h"
#include "Tarv.Models/Wire/RoomPayload.h"
#include "Tarv.Models/Wire/RoomPlaceRequest.h"
#include "Tarv.Models/Wire/RoomSlotPayload.h"
#include "Tarv.Models/Wire/RoomSlotRequest.h"
#include "Tarv.Models/Wire/RoomTargetRequest.h"
#include "Tarv.Models/Wire/RoomTextsPayload.h"
#include "Tarv.Models/Wire/RoomValuePayload.h"
#include "Tarv.Models/Wire/SessionEndedPayload.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "Tarv.Models/Wire/SessionNoticePayload.h"
#include "Tarv.Models/Wire/SessionTextLine.h"
#include "Tarv.Models/Wire/SessionTextPayload.h"
#include "Tarv.Models/Wire/SharedStatus.h"
#include "Tarv.Models/Wire/StatsPayload.h"
#include "Tarv.Models/Wire/TextLogPayload.h"
#include "Tarv.Models/Wire/TextPayload.h"
#include "Tarv.Models/Wire/WelcomePayload.h"
#include "engine/records/MsgPackReader.h"
#include "tests/src/Tarv.Models/WireBytes.h"

namespace Tarv::Models {
namespace {

using Testing::Bytes;
using Testing::HexBytes;

struct LayoutRow {
  const char* name;
  const char* header;
  std::vector<std::string> keys;
  // A record at its defaults: its encoding, and whether decoding that gives the record back.
  std::function<Bytes()> encodeDefault;
  std::function<bool(const Bytes&)> decodesToDefault;
};

template <typename T>
LayoutRow Row(const char* name, const char* header, std::vector<std::string> keys) {
  return {name, header, std::move(keys), [] { return Engine::ToMsgPack(T{}); },
          [](const Bytes& bytes) {
            T decoded = Engine::FromMsgPack<T>(bytes);
            T fresh;
            if constexpr (std::is_same_v<T, RealtimeMessage>) fresh.Id = decoded.Id;
            return decoded == fresh;
          }};
}

std::vector<std::string> Numbered(int first, int last) {
  std::vector<std::string> keys;
  for (int i = first; i <= last; ++i) keys.push_back(std::to_string(i));
  return keys;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The 60 record types with their map headers and key lists, in write order.
std::vector<LayoutRow> AllRecords() {
  return {
      // envelopes
      Row<RealtimeMessage>("RealtimeMessage", "83", Numbered(0, 2)),
      Row<RealtimeReply>("RealtimeReply", "85", Numbered(0, 4)),
      Row<ChannelMessage>("ChannelMessage", "83", Numbered(0, 2)),
      Row<ChannelReply>("ChannelReply", "85", Numbered(0, 4)),
      // shared records
      Row<ParticipantRecord>("ParticipantRecord", "DE 00 15", Numbered(0, 20)),
      Row<ParticipantDetails>("ParticipantDetails", "8A", Numbered(0, 9)),
      Row<ParticipantGroup>("ParticipantGroup", "83", Numbered(0, 2)),
      Row<ParticipantGroupEntry>("ParticipantGroupEntry", "82", Numbered(0, 1)),
      Row<BoardSide>("BoardSide", "85", Numbered(0, 4)),
      Row<BoardUnit>("BoardUnit", "8A", Numbered(0, 9)),
      Row<BoardValueTriple>("BoardValueTriple", "83", Numbered(0, 2)),
      Row<BoardCountA>("BoardCountA", "82", Numbered(0, 1)),
      Row<BoardCountB>("BoardCountB", "82", Numbered(0, 1)),
      Row<SharedStatus>("SharedStatus", "84", Numbered(0, 3)),
      Row<EntryListItem>("EntryListItem", "86", Numbered(0, 5)),
      Row<RoomListEntry>("RoomListEntry", "86", Numbered(0, 5)),
      Row<RoomListItem>("RoomListItem", "83", Numbered(0, 2)),
      Row<ChannelFeedEntry>("ChannelFeedEntry", "86", Numbered(0, 5)),
      Row<DispatchPartA>("DispatchPartA", "83", Numbered(0, 2)),
      Row<DispatchPartB>("DispatchPartB", "82", Numbered(0, 1)),
      Row<DispatchPartC>("DispatchPartC", "82", Numbered(0, 1)),
      // realtime payloads sent
      Row<JoinSessionRequest>("JoinSessionRequest", "81", {"0"}),
      Row<SessionTextPayload>("SessionTextPayload", "81", {"0"}),
      Row<BoardSidesRequest>("BoardSidesRequest", "82", Numbered(0, 1)),
      Row<PresenterTextPayload>("PresenterTextPayload", "81", {"0"}),
      Row<ProgressReport>("ProgressReport", "82", {"state", "pct"}),
      Row<RoomOpenRequest>("RoomOpenRequest", "82", Numbered(0, 1)),
      Row<RoomSlotRequest>("RoomSlotRequest", "82", Numbered(0, 1)),
      Row<ReadyRequest>("ReadyRequest", "81", {"0"}),
      Row<RoomTargetRequest>("RoomTargetRequest", "81", {"0"}),
      Row<RoomPlaceRequest>("RoomPlaceRequest", "84", Numbered(0, 3)),
      Row<ChatTextPayload>("ChatTextPayload", "81", {"0"}),
      Row<TextPayload>("TextPayload", "81", {"0"}),
      // realtime payloads received
      Row<WelcomePayload>("WelcomePayload", "81", {"0"}),
      Row<TextLogPayload>("TextLogPayload", "81", {"0"}),
      Row<IdlePayload>("IdlePayload", "81", {"0"}),
      Row<ParticipantListPayload>("ParticipantListPayload", "83", Numbered(0, 2)),
      Row<SessionJoinedPayload>("SessionJoinedPayload", "8A", Join(Numbered(0, 7), {"9", "10"})),
      Row<SessionTextLine>("SessionTextLine", "82", Numbered(0, 1)),
      Row<SessionEndedPayload>("SessionEndedPayload", "83", Numbered(0, 2)),
      Row<ProgressNotice>("ProgressNotice", "83", {"charId", "state", "pct"}),
      Row<BoardSidesPayload>("BoardSidesPayload", "83", {"0", "1", "6"}),
      Row<BoardSnapshot>("BoardSnapshot", "DE 00 11", Join(Numbered(0, 15), {"20"})),
      Row<SessionNoticePayload>("SessionNoticePayload", "81", {"0"}),
      Row<ProgressResetPayload>("ProgressResetPayload", "81", {"0"}),
      Row<EntryListPayload>("EntryListPayload", "81", {"0"}),
      Row<StatsPayload>("StatsPayload", "85", Numbered(0, 4)),
      Row<RoomPayload>("RoomPayload", "8C", Numbered(0, 11)),
      Row<RoomListPayload>("RoomListPayload", "81", {"0"}),
      Row<RoomTextsPayload>("RoomTextsPayload", "81", {"0"}),
      Row<RoomSlotPayload>("RoomSlotPayload", "83", Numbered(0, 2)),
      Row<ParticipantLeftPayload>("ParticipantLeftPayload", "81", {"0"}),
      Row<ReadyListPayload>("ReadyListPayload", "81", {"0"}),
      Row<RoomValuePayload>("RoomValuePayload", "81", {"0"}),
      // second channel payloads
      Row<ChannelHelloPayload>("ChannelHelloPayload", "81", {"0"}),
      Row<ChannelTextPayload>("ChannelTextPayload", "81", {"0"}),
      Row<ChannelFeedSnapshot>("ChannelFeedSnapshot", "81", {"0"}),
      Row<ChannelCountPayload>("ChannelCountPayload", "81", {"0"}),
      Row<BalanceAddedPayload>("BalanceAddedPayload", "81", {"added"}),
      Row<DispatchPayload>("DispatchPayload", "86", Numbered(0, 5)),
  };
}

TEST(WireRecordLayout, EveryRecordWritesItsMapHeaderAndEveryKeyInDeclarationOrder) {
  std::vector<LayoutRow> rows = AllRecords();
  ASSERT_EQ(rows.size(), 60u);
  std::set<std::string> names;
  for (const LayoutRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(names.insert(row.name).second) << "listed twice";
    Bytes bytes = row.encodeDefault();
    Bytes header = HexBytes(row.header);
    ASSERT_GE(bytes.size(), header.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + header.size()), header);

    Engine::MsgPackReader reader(bytes);
    std::uint32_t count = reader.ReadMapHeader();
    ASSERT_EQ(count, row.keys.size());
    for (std::uint32_t i = 0; i < count; ++i) {
      // Every key is a fixstr of its ASCII text, then exactly one value follows.
      std::size_t at = reader.Offset();
      EXPECT_EQ(bytes[at], 0xA0 | row.keys[i].size()) << "key " << row.keys[i];
      EXPECT_EQ(reader.ReadStr(), row.keys[i]);
      reader.Skip();
    }
    reader.ExpectEnd();
    EXPECT_TRUE(row.decodesToDefault(bytes));
  }
}

// Fields at their defaults: absent texts, lists and records are nil, numbers their
// smallest forms, floats full width.
TEST(WireRecordLayout, DefaultParticipantRecordIsTheMap16OfAllNilsAndZeros) {
  Bytes expected = HexBytes(
      "DE 00 15 A1 30 00 A1 31 C0 A1 32 00 A1 33 C0 A1 34 00 A1 35 C0 A1 36 C0 A1 37 00"
      " A1 38 00 A1 39 C0 A2 31 30 C0 A2 31 31 C0 A2 31 32 C2 A2 31 33 C0 A2 31 34 C0"
      " A2 31 35 C0 A2 31 36 C0 A2 31 37 C0 A2 31 38 CA 00 00 00 00 A2 31 39 00"
      " A2 32 30 00");
  EXPECT_EQ(Engine::ToMsgPack(ParticipantRecord{}), expected);
  EXPECT_EQ(Engine::FromMsgPack<ParticipantRecord>(expected), ParticipantRecord{});
}

}  // namespace
}  // namespace Tarv::Models
