#include "Tarv.Game/Session/RoomState.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Game/Session/RealtimeSessionState.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Game {
namespace {

namespace Realtime = Config::ProtocolTexts::Realtime;
using Models::ParticipantRecord;
using Participant = RoomState::Participant;

Participant P(std::int64_t id) {
  auto participant = std::make_shared<ParticipantRecord>();
  participant->Id = id;
  return participant;
}

Models::RecordList<ParticipantRecord> List(std::initializer_list<Participant> participants) {
  return std::vector<Participant>(participants);
}

std::vector<std::int64_t> Ids(const RoomState::Slots& slots) {
  std::vector<std::int64_t> ids;
  for (const Participant& slot : slots) ids.push_back(slot ? slot->Id : -1);
  return ids;
}

const std::string_view A = Realtime::kSideA;
const std::string_view B = Realtime::kSideB;

TEST(RoomState, SetSidesPadsBothSidesToTheLongerList) {
  RoomState room;
  room.SetSides(List({P(1), P(2), P(3)}), List({P(4)}));
  EXPECT_EQ(Ids(room.SideA), (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(Ids(room.SideB), (std::vector<std::int64_t>{4, -1, -1}));
  EXPECT_EQ(room.SlotCount(), 3);
  EXPECT_FALSE(room.IsFull());
  room.SetSides(std::nullopt, std::nullopt);
  EXPECT_EQ(room.SlotCount(), 0);
  EXPECT_FALSE(room.IsFull());
  room.SetSides(List({P(1)}), List({P(2)}));
  EXPECT_TRUE(room.IsFull());
}

TEST(RoomState, FindPrefersSideAAndUnknownSideTextsMeanSideB) {
  RoomState room;
  room.SetSides(List({nullptr, P(5)}), List({P(5), P(6)}));
  std::optional<RoomState::Location> found = room.FindParticipant(5);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->side, A);
  EXPECT_EQ(found->index, 1);
  EXPECT_EQ(room.FindParticipant(6)->side, B);
  EXPECT_FALSE(room.FindParticipant(9).has_value());
  EXPECT_EQ(room.GetParticipant(9), nullptr);
  EXPECT_EQ(&room.SideSlots("somewhere"), &room.SideB);
  EXPECT_EQ(RoomState::OtherSide(A), B);
  EXPECT_EQ(RoomState::OtherSide("x"), A);
  EXPECT_FALSE(room.IsOwner(0));
  room.OwnerId = 5;
  EXPECT_TRUE(room.IsOwner(5));
}

TEST(RoomState, MoveTakesOnlyAnEmptySlotInsideTheTargetSideAndClearsReady) {
  RoomState room;
  room.SetSides(List({P(1), P(2)}), List({P(3), nullptr}));
  room.SetReadyIds(std::vector<std::int64_t>{1, 2, 3});
  EXPECT_FALSE(room.MoveParticipant(1, A, 0));  // its own slot
  EXPECT_FALSE(room.MoveParticipant(1, B, 0));  // taken
  EXPECT_FALSE(room.MoveParticipant(1, B, 2));  // outside
  EXPECT_FALSE(room.MoveParticipant(1, B, -1));
  EXPECT_FALSE(room.MoveParticipant(9, B, 1));
  EXPECT_TRUE(room.MoveParticipant(1, B, 1));
  EXPECT_EQ(Ids(room.SideA), (std::vector<std::int64_t>{-1, 2}));
  EXPECT_EQ(Ids(room.SideB), (std::vector<std::int64_t>{3, 1}));
  EXPECT_EQ(room.ReadyIds, (std::vector<std::int64_t>{2, 3}));
}

TEST(RoomState, SwapExchangesSlotsWithinAndAcrossSidesAndClearsBothReady) {
  RoomState room;
  room.SetSides(List({P(1), P(2)}), List({P(3)}));
  room.SetReadyIds(std::vector<std::int64_t>{1, 2, 3});
  EXPECT_TRUE(room.SwapParticipants(1, 2));
  EXPECT_EQ(Ids(room.SideA), (std::vector<std::int64_t>{2, 1}));
  EXPECT_EQ(room.ReadyIds, (std::vector<std::int64_t>{3}));
  EXPECT_TRUE(room.SwapParticipants(1, 3));
  EXPECT_EQ(Ids(room.SideA), (std::vector<std::int64_t>{2, 3}));
  EXPECT_EQ(Ids(room.SideB), (std::vector<std::int64_t>{1, -1}));
  EXPECT_FALSE(room.SwapParticipants(1, 42));
  EXPECT_TRUE(room.RemoveParticipant(3));
  EXPECT_EQ(room.CountOccupied(room.SideA), 1);
  EXPECT_FALSE(room.RemoveParticipant(3));
  EXPECT_FALSE(room.ClearReady(3));
}

TEST(RoomState, PlaceAtGrowsTheSideAndIgnoresNegativeIndexesAndAbsentParticipants) {
  RoomState room;
  room.SetSides(List({P(1), P(2)}), std::nullopt);
  RoomState::PlaceAt(room, P(7), A, 5);
  EXPECT_EQ(Ids(room.SideA), (std::vector<std::int64_t>{1, 2, -1, -1, -1, 7}));
  RoomState::PlaceAt(room, P(8), A, -1);
  RoomState::PlaceAt(room, nullptr, A, 0);
  EXPECT_EQ(room.SideA.size(), 6u);
  EXPECT_EQ(room.SideA[0]->Id, 1);
  EXPECT_EQ(RoomState::EnsureSideLength(room, B, 3).size(), 3u);
  EXPECT_EQ(RoomState::EnsureSideLength(room, B, 1).size(), 3u);
  EXPECT_EQ(RoomState::IndexOf(room.SideA, 7), 5);
  EXPECT_EQ(RoomState::BuildSlots(std::nullopt, 2).size(), 2u);
  EXPECT_EQ(Ids(RoomState::BuildSlots(List({P(1), P(2), P(3)}), 2)),
            (std::vector<std::int64_t>{1, 2}));
}

TEST(RoomState, SlotsPastTheBoundAreRefusedAndLeaveTheRoomAsItWas) {
  constexpr std::int32_t kMax = Realtime::kMaxRoomSlots;
  // INT32_MAX used to overflow index + 1 and write outside the side; the others grew a side
  // to whatever the number said.
  for (std::int32_t index : {kMax, kMax + 1, 1'000'000, std::numeric_limits<std::int32_t>::max()}) {
    SCOPED_TRACE(index);
    RoomState room;
    room.SetSides(List({P(1)}), List({P(2)}));
    EXPECT_THROW(RoomState::PlaceAt(room, P(7), A, index), Engine::ArgumentOutOfRangeError);
    if (index > kMax) {
      EXPECT_THROW(RoomState::EnsureSideLength(room, B, index), Engine::ArgumentOutOfRangeError);
    }
    EXPECT_EQ(Ids(room.SideA), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(Ids(room.SideB), (std::vector<std::int64_t>{2}));
  }
  RoomState room;
  RoomState::PlaceAt(room, P(7), A, kMax - 1);  // the last slot is still a slot
  EXPECT_EQ(room.SlotCount(), kMax);
  EXPECT_EQ(room.SideA.back()->Id, 7);
  EXPECT_EQ(RoomState::EnsureSideLength(room, B, kMax).size(), static_cast<std::size_t>(kMax));
}

TEST(RealtimeSessionState, ARoomWithASideLongerThanTheBoundIsRefusedWhole) {
  Models::RoomPayload first;
  first.RoomId = "r1";
  first.OwnerId = 1;
  first.Value = 5;
  first.SideA = List({P(1)});
  RealtimeSessionState session;
  session.ApplyRoom(first);
  const std::shared_ptr<RoomState> room = session.Room;

  Models::RoomPayload tooLong;
  tooLong.RoomId = "r2";
  tooLong.OwnerId = 2;
  tooLong.Value = 6;
  tooLong.RoomFlag = true;
  tooLong.SideB = std::vector<Participant>(Realtime::kMaxRoomSlots + 1);
  EXPECT_THROW(session.ApplyRoom(tooLong), Engine::ArgumentOutOfRangeError);
  EXPECT_EQ(session.Room, room);
  EXPECT_FALSE(session.RoomFlag);
  EXPECT_THROW(session.RefreshRoom(tooLong), Engine::ArgumentOutOfRangeError);
  EXPECT_EQ(room->OwnerId, 1);
  EXPECT_EQ(room->Value, 5);
  EXPECT_EQ(Ids(room->SideA), (std::vector<std::int64_t>{1}));
  EXPECT_EQ(room->SideB.size(), 1u);

  tooLong.SideB->pop_back();  // exactly the bound is a room
  session.ApplyRoom(tooLong);
  EXPECT_EQ(session.Room->SlotCount(), Realtime::kMaxRoomSlots);
}

TEST(RealtimeSessionState, RoomsAreBuiltFromPayloadsAndRefreshedInPlace) {
  Models::RoomPayload payload;
  payload.RoomId = "r1";
  payload.Label = "L";
  payload.OwnerId = 1;
  payload.SideA = List({P(1), P(2)});
  payload.SideB = List({P(3)});
  payload.RoomFlag = true;
  payload.Value = 9;
  RealtimeSessionState session;
  EXPECT_FALSE(session.RefreshRoom(payload));
  session.ApplyRoom(payload);
  ASSERT_NE(session.Room, nullptr);
  EXPECT_TRUE(session.RoomFlag);
  EXPECT_EQ(Ids(session.Room->SideB), (std::vector<std::int64_t>{3, -1}));
  EXPECT_TRUE(session.Room->ReadyIds.empty());
  EXPECT_TRUE(session.Room->Texts.empty());
  session.Room->Texts = {std::string("keep")};

  Models::RoomPayload refresh;
  refresh.RoomId = "other";
  refresh.OwnerId = 2;
  refresh.Value = 3;
  refresh.SideA = List({P(4)});
  refresh.ReadyIds = std::vector<std::int64_t>{4};
  EXPECT_TRUE(session.RefreshRoom(refresh));
  EXPECT_EQ(session.Room->RoomId, "r1");
  EXPECT_EQ(session.Room->Label, "L");
  EXPECT_EQ(session.Room->OwnerId, 2);
  EXPECT_EQ(session.Room->Value, 3);
  EXPECT_EQ(Ids(session.Room->SideA), (std::vector<std::int64_t>{4}));
  EXPECT_EQ(session.Room->ReadyIds, (std::vector<std::int64_t>{4}));
  EXPECT_EQ(session.Room->Texts.size(), 1u);

  session.Progress.Set(4, std::string(Realtime::kProgressState1), 10);
  session.ResetSession();
  EXPECT_EQ(session.SessionId, "");
  EXPECT_FALSE(session.RoomFlag);
  EXPECT_EQ(session.Progress.Count(), 0u);
  EXPECT_EQ(session.Room->RoomId, "");
  EXPECT_EQ(session.Room->SlotCount(), 0);
}

TEST(RealtimeSessionState, TheTextLogKeepsTheLast100Lines) {
  RealtimeSessionState session;
  for (int i = 0; i < 101; ++i) session.AppendTextLine(std::to_string(i));
  ASSERT_EQ(session.TextLog.size(), 100u);
  EXPECT_EQ(session.TextLog.front(), "1");
  EXPECT_EQ(session.TextLog.back(), "100");
}

}  // namespace
}  // namespace Tarv::Game
