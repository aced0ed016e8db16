#pragma once
// The second channel's feed model that the feed views bind to: the entries (an appended
// entry leaves at most the last 50; a snapshot replaces them whole), the last counter value,
// and posting a text to the feed through the channel.
// Owned by: RealtimeChannel, for its whole life. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "Tarv.Models/Wire/ChannelFeedEntry.h"
#include "Tarv.Models/Wire/ChannelReply.h"
#include "engine/runtime/Event.h"

namespace Tarv::Managers {

class ChannelFeed {
 public:
  static constexpr std::size_t kEntryLimit = 50;
  using SendFn = std::function<void(std::vector<std::uint8_t>)>;

  const std::vector<std::shared_ptr<Models::ChannelFeedEntry>>& Entries() const { return entries_; }
  std::int32_t Count() const { return count_; }
  void SetSendCallback(SendFn send) { send_ = std::move(send); }

  // The feed messages (count, entry, snapshot); other types are ignored. A payload that
  // does not decode throws before anything changes.
  void HandleMessage(const Models::ChannelReply& reply);
  // Posts the text unchanged. NullReferenceError before the channel has set the callback.
  void SendText(const Models::TextOrNil& text);

  Engine::Event<std::int32_t> CountChanged;
  Engine::Event<> EntryAdded;
  Engine::Event<> FeedReplaced;

 private:
  std::vector<std::shared_ptr<Models::ChannelFeedEntry>> entries_;
  SendFn send_;
  std::int32_t count_ = 0;
};

}  // namespace Tarv::Managers
