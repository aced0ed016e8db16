#include "Tarv.Managers/Channel/ChannelFeed.h"

#include "Tarv.Managers/Channel/ChannelEnvelope.h"
#include "Tarv.Models/Wire/ChannelCountPayload.h"
#include "Tarv.Models/Wire/ChannelFeedSnapshot.h"
#include "Tarv.Models/Wire/ChannelTextPayload.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Managers {

void ChannelFeed::HandleMessage(const Models::ChannelReply& reply) {
  if (ChannelEnvelope::IsFeedCountType(reply)) {
    auto payload = ChannelEnvelope::GetPayload<Models::ChannelCountPayload>(reply);
    if (!payload) throw Engine::NullReferenceError("ChannelFeed: the count payload is nil");
    count_ = payload->Count;
    CountChanged.Invoke(count_);
  } else if (ChannelEnvelope::IsFeedEntryType(reply)) {
    auto entry = ChannelEnvelope::GetPayload<Models::ChannelFeedEntry>(reply);
    if (entries_.size() >= kEntryLimit) entries_.erase(entries_.begin());
    entries_.push_back(std::move(entry));
    EntryAdded.Invoke();
  } else if (ChannelEnvelope::IsFeedSnapshotType(reply)) {
    auto snapshot = ChannelEnvelope::GetPayload<Models::ChannelFeedSnapshot>(reply);
    if (!snapshot) throw Engine::NullReferenceError("ChannelFeed: the snapshot payload is nil");
    if (!snapshot->Entries)
      throw Engine::ArgumentNullError("ChannelFeed: the snapshot has no entries");
    entries_ = *snapshot->Entries;
    FeedReplaced.Invoke();
  }
}

void ChannelFeed::SendText(const Models::TextOrNil& text) {
  Models::ChannelMessage message;
  ChannelEnvelope::StampText(message);
  ChannelEnvelope::SetPayload(message, Models::ChannelTextPayload{text});
  if (!send_) throw Engine::NullReferenceError("ChannelFeed.SendText: the channel has not started");
  send_(ChannelEnvelope::Serialize(message));
}

}  // namespace Tarv::Managers
