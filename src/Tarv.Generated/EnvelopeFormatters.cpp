// Formatters of the four envelopes and of the records that payloads nest.

#include "Tarv.Generated/FormatterTable.h"
#include "Tarv.Models/Wire/BoardSide.h"
#include "Tarv.Models/Wire/BoardSnapshot.h"
#include "Tarv.Models/Wire/BoardUnit.h"
#include "Tarv.Models/Wire/ChannelFeedEntry.h"
#include "Tarv.Models/Wire/ChannelMessage.h"
#include "Tarv.Models/Wire/ChannelReply.h"
#include "Tarv.Models/Wire/DispatchPayload.h"
#include "Tarv.Models/Wire/EntryListPayload.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/RealtimeMessage.h"
#include "Tarv.Models/Wire/RealtimeReply.h"
#include "Tarv.Models/Wire/RoomListPayload.h"
#include "Tarv.Models/Wire/SharedStatus.h"

namespace Tarv::Generated {

void AddEnvelopeAndSharedFormatters(FormatterTable& table) {
  using namespace Tarv::Models;
  table.AddRecord<RealtimeMessage>();
  table.AddRecord<RealtimeReply>();
  table.AddRecord<ChannelMessage>();
  table.AddRecord<ChannelReply>();
  table.AddRecord<ParticipantRecord>();
  table.AddRecord<ParticipantDetails>();
  table.AddRecord<ParticipantGroup>();
  table.AddRecord<ParticipantGroupEntry>();
  table.AddRecord<BoardSide>();
  table.AddRecord<BoardUnit>();
  table.AddRecord<BoardValueTriple>();
  table.AddRecord<BoardCountA>();
  table.AddRecord<BoardCountB>();
  table.AddRecord<SharedStatus>();
  table.AddRecord<EntryListItem>();
  table.AddRecord<RoomListEntry>();
  table.AddRecord<RoomListItem>();
  table.AddRecord<ChannelFeedEntry>();
  table.AddRecord<DispatchPartA>();
  table.AddRecord<DispatchPartB>();
  table.AddRecord<DispatchPartC>();
}

}  // namespace Tarv::Generated
