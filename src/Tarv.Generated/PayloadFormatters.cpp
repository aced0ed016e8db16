// Formatters of the payload records of both realtime channels.

#include "Tarv.Generated/FormatterTable.h"
#include "Tarv.Models/Wire/BalanceAddedPayload.h"
#include "Tarv.Models/Wire/BoardSidesPayload.h"
#include "Tarv.Models/Wire/BoardSidesRequest.h"
#include "Tarv.Models/Wire/BoardSnapshot.h"
#include "Tarv.Models/Wire/ChannelCountPayload.h"
#include "Tarv.Models/Wire/ChannelFeedSnapshot.h"
#include "Tarv.Models/Wire/ChannelHelloPayload.h"
#include "Tarv.Models/Wire/ChannelTextPayload.h"
#include "Tarv.Models/Wire/ChatTextPayload.h"
#include "Tarv.Models/Wire/DispatchPayload.h"
#include "Tarv.Models/Wire/EntryListPayload.h"
#include "Tarv.Models/Wire/IdlePayload.h"
#include "Tarv.Models/Wire/JoinSessionRequest.h"
#include "Tarv.Models/Wire/ParticipantLeftPayload.h"
#include "Tarv.Models/Wire/ParticipantListPayload.h"
#include "Tarv.Models/Wire/PresenterTextPayload.h"
#include "Tarv.Models/Wire/ProgressNotice.h"
#include "Tarv.Models/Wire/ProgressReport.h"
#include "Tarv.Models/Wire/ProgressResetPayload.h"
#include "Tarv.Models/Wire/ReadyListPayload.h"
#include "Tarv.Models/Wire/ReadyRequest.h"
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
#include "Tarv.Models/Wire/StatsPayload.h"
#include "Tarv.Models/Wire/TextLogPayload.h"
#include "Tarv.Models/Wire/TextPayload.h"
#include "Tarv.Models/Wire/WelcomePayload.h"

namespace Tarv::Generated {

void AddPayloadFormatters(FormatterTable& table) {
  using namespace Tarv::Models;
  // Sent by the realtime client.
  table.AddRecord<JoinSessionRequest>();
  table.AddRecord<SessionTextPayload>();
  table.AddRecord<BoardSidesRequest>();
  table.AddRecord<PresenterTextPayload>();
  table.AddRecord<ProgressReport>();
  table.AddRecord<RoomOpenRequest>();
  table.AddRecord<RoomSlotRequest>();
  table.AddRecord<ReadyRequest>();
  table.AddRecord<RoomTargetRequest>();
  table.AddRecord<RoomPlaceRequest>();
  table.AddRecord<ChatTextPayload>();
  table.AddRecord<TextPayload>();
  // Received by the realtime client.
  table.AddRecord<WelcomePayload>();
  table.AddRecord<TextLogPayload>();
  table.AddRecord<IdlePayload>();
  table.AddRecord<ParticipantListPayload>();
  table.AddRecord<SessionJoinedPayload>();
  table.AddRecord<SessionTextLine>();
  table.AddRecord<SessionEndedPayload>();
  table.AddRecord<ProgressNotice>();
  table.AddRecord<BoardSidesPayload>();
  table.AddRecord<BoardSnapshot>();
  table.AddRecord<SessionNoticePayload>();
  table.AddRecord<ProgressResetPayload>();
  table.AddRecord<EntryListPayload>();
  table.AddRecord<StatsPayload>();
  table.AddRecord<RoomPayload>();
  table.AddRecord<RoomListPayload>();
  table.AddRecord<RoomTextsPayload>();
  table.AddRecord<RoomSlotPayload>();
  table.AddRecord<ParticipantLeftPayload>();
  table.AddRecord<ReadyListPayload>();
  table.AddRecord<RoomValuePayload>();
  // The second channel.
  table.AddRecord<ChannelHelloPayload>();
  table.AddRecord<ChannelTextPayload>();
  table.AddRecord<ChannelFeedSnapshot>();
  table.AddRecord<ChannelCountPayload>();
  table.AddRecord<BalanceAddedPayload>();
  table.AddRecord<DispatchPayload>();
}

}  // namespace Tarv::Generated
