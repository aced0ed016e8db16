#pragma once
// The second realtime channel as a scripted session on the loopback backend's WebSocket
// endpoint: it answers the hello (accepted when the channel key matches, else rejected with
// an error text), pushes feed entries, counts, snapshots, balance-added, status and dispatch
// messages, closes or drops, and decodes every received envelope into a journal.
// Owned by: a test (or the local backend program), next to its LoopbackBackend.
// Thread: public methods from any thread; the script runs on the backend's server thread.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Tarv.Models/Wire/ChannelFeedEntry.h"
#include "Tarv.Models/Wire/ChannelMessage.h"
#include "Tarv.Models/Wire/ChannelReply.h"
#include "Tarv.Models/Wire/DispatchPayload.h"
#include "tests/support/backend/LoopbackBackend.h"

namespace TestSupport {

class ChannelBackend {
 public:
  static constexpr const char* kRejection = "bad_channel_key";

  // Serves the channel endpoint at path; a hello with acceptedKey is accepted (with an empty
  // acceptedKey, any non-empty key is).
  ChannelBackend(LoopbackBackend& backend, std::string acceptedKey, std::string path = "/channel");

  std::string Url() const;
  void SetAcceptedKey(std::string key);

  // ---- pushes to the most recent connection
  void Push(const Tarv::Models::ChannelReply& reply);
  void PushBytes(std::vector<std::uint8_t> bytes);
  void PushEntry(const Tarv::Models::ChannelFeedEntry& entry);
  void PushCount(std::int32_t count);
  void PushSnapshot(const std::vector<Tarv::Models::ChannelFeedEntry>& entries);
  void PushBalanceAdded(std::int64_t amount);
  void PushStatus();
  void PushDispatch(const Tarv::Models::DispatchPayload& payload);
  void Close(std::uint16_t code, std::string reason);
  void Drop();

  // The chat room: once opened, an accepted hello is answered with the room's count and a
  // snapshot of its entries, and every posted text becomes an entry (the room keeps the last
  // 50) pushed back to the peer, named and numbered as `sender`.
  void OpenChatRoom(std::vector<Tarv::Models::ChannelFeedEntry> entries, std::int32_t count,
                    Tarv::Models::ChannelFeedEntry sender);
  std::vector<Tarv::Models::ChannelFeedEntry> ChatEntries() const;
  static constexpr std::size_t kChatRoomLimit = 50;

  std::vector<SocketPeer> Peers() const;
  std::vector<Tarv::Models::ChannelMessage> Received() const;

  static Tarv::Models::ChannelReply Reply(std::string_view kind, std::string_view type);
  template <class T>
  static Tarv::Models::ChannelReply Reply(std::string_view kind, std::string_view type,
                                          const T& payload) {
    auto reply = Reply(kind, type);
    reply.Payload = Engine::ToMsgPack(payload);
    return reply;
  }

 private:
  std::vector<SocketMessage> OnMessage(const SocketMessage& message);
  std::vector<SocketMessage> OnChatText(const Tarv::Models::ChannelMessage& request);
  static Tarv::Models::ChannelReply Snapshot(const std::vector<Tarv::Models::ChannelFeedEntry>& entries);

  LoopbackBackend& backend_;
  std::string path_;
  mutable std::mutex mutex_;
  std::string acceptedKey_;
  bool chatOpen_ = false;
  std::vector<Tarv::Models::ChannelFeedEntry> chatEntries_;
  std::int32_t chatCount_ = 0;
  Tarv::Models::ChannelFeedEntry chatSender_;
  std::int32_t nextChatId_ = 1;
};

}  // namespace TestSupport
