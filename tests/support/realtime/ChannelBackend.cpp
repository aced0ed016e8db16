#include "tests/support/realtime/ChannelBackend.h"

#include <algorithm>
#include <span>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Models/Wire/BalanceAddedPayload.h"
#include "Tarv.Models/Wire/ChannelCountPayload.h"
#include "Tarv.Models/Wire/ChannelFeedSnapshot.h"
#include "Tarv.Models/Wire/ChannelHelloPayload.h"
#include "Tarv.Models/Wire/ChannelTextPayload.h"

namespace TestSupport {

namespace {

namespace Texts = Tarv::Config::ProtocolTexts::Channel;
using Tarv::Models::ChannelReply;

SocketMessage Binary(const std::vector<std::uint8_t>& bytes) {
  return SocketMessage::Binary(std::string(bytes.begin(), bytes.end()));
}

template <class T>
T Decode(const std::string& data) {
  return Engine::FromMsgPack<T>(
      std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

}  // namespace

ChannelBackend::ChannelBackend(LoopbackBackend& backend, std::string acceptedKey, std::string path)
    : backend_(backend), path_(std::move(path)), acceptedKey_(std::move(acceptedKey)) {
  SocketScript script;
  script.OnMessage = [this](const SocketPeer&, const SocketMessage& message) {
    return OnMessage(message);
  };
  backend_.SocketEndpoint(path_, std::move(script));
}

std::string ChannelBackend::Url() const { return backend_.SocketUrl(path_); }

void ChannelBackend::SetAcceptedKey(std::string key) {
  std::lock_guard lock(mutex_);
  acceptedKey_ = std::move(key);
}

ChannelReply ChannelBackend::Reply(std::string_view kind, std::string_view type) {
  ChannelReply reply;
  reply.Kind = std::string(kind);
  reply.Type = std::string(type);
  return reply;
}

std::vector<SocketMessage> ChannelBackend::OnMessage(const SocketMessage& message) {
  std::vector<SocketMessage> answers;
  if (message.IsText) return answers;
  Tarv::Models::ChannelMessage request;
  try {
    request = Decode<Tarv::Models::ChannelMessage>(message.Data);
  } catch (const std::exception&) {
    return answers;
  }
  if (request.Kind == Texts::kFeedKind && request.Type == Texts::kFeedTextType) return OnChatText(request);
  if (request.Kind != Texts::kSessionKind || request.Type != Texts::kHelloType) return answers;
  std::string key;
  try {
    if (request.Payload) {
      auto hello = Engine::FromMsgPack<Tarv::Models::ChannelHelloPayload>(*request.Payload);
      key = hello.ChannelKey.value_or("");
    }
  } catch (const std::exception&) {
  }
  auto answer = Reply(Texts::kSessionKind, Texts::kHelloType);
  {
    std::lock_guard lock(mutex_);
    const bool accepted = !key.empty() && (acceptedKey_.empty() || key == acceptedKey_);
    if (!accepted) answer.Error = std::string(kRejection);
    answers.push_back(Binary(Engine::ToMsgPack(answer)));
    if (accepted && chatOpen_) {
      answers.push_back(Binary(Engine::ToMsgPack(
          Reply(Texts::kFeedKind, Texts::kFeedCountType, Tarv::Models::ChannelCountPayload{chatCount_}))));
      answers.push_back(Binary(Engine::ToMsgPack(Snapshot(chatEntries_))));
    }
  }
  return answers;
}

ChannelReply ChannelBackend::Snapshot(const std::vector<Tarv::Models::ChannelFeedEntry>& entries) {
  Tarv::Models::ChannelFeedSnapshot snapshot;
  snapshot.Entries.emplace();
  for (const auto& entry : entries) {
    snapshot.Entries->push_back(std::make_shared<Tarv::Models::ChannelFeedEntry>(entry));
  }
  return Reply(Texts::kFeedKind, Texts::kFeedSnapshotType, snapshot);
}

std::vector<SocketMessage> ChannelBackend::OnChatText(const Tarv::Models::ChannelMessage& request) {
  std::vector<SocketMessage> answers;
  Tarv::Models::ChannelTextPayload text;
  try {
    if (request.Payload) text = Engine::FromMsgPack<Tarv::Models::ChannelTextPayload>(*request.Payload);
  } catch (const std::exception&) {
    return answers;
  }
  std::lock_guard lock(mutex_);
  if (!chatOpen_) return answers;
  Tarv::Models::ChannelFeedEntry entry = chatSender_;
  entry.Int0 = nextChatId_++;
  entry.Text5 = text.Text;
  if (chatEntries_.size() >= kChatRoomLimit) chatEntries_.erase(chatEntries_.begin());
  chatEntries_.push_back(entry);
  answers.push_back(Binary(Engine::ToMsgPack(Reply(Texts::kFeedKind, Texts::kFeedEntryType, entry))));
  return answers;
}

void ChannelBackend::OpenChatRoom(std::vector<Tarv::Models::ChannelFeedEntry> entries, std::int32_t count,
                                  Tarv::Models::ChannelFeedEntry sender) {
  std::lock_guard lock(mutex_);
  chatOpen_ = true;
  chatEntries_ = std::move(entries);
  chatCount_ = count;
  chatSender_ = std::move(sender);
  for (const auto& entry : chatEntries_) nextChatId_ = std::max(nextChatId_, entry.Int0 + 1);
}

std::vector<Tarv::Models::ChannelFeedEntry> ChannelBackend::ChatEntries() const {
  std::lock_guard lock(mutex_);
  return chatEntries_;
}

void ChannelBackend::Push(const ChannelReply& reply) { PushBytes(Engine::ToMsgPack(reply)); }

void ChannelBackend::PushBytes(std::vector<std::uint8_t> bytes) {
  backend_.Push(backend_.LastPeerId(), Binary(bytes));
}

void ChannelBackend::PushEntry(const Tarv::Models::ChannelFeedEntry& entry) {
  Push(Reply(Texts::kFeedKind, Texts::kFeedEntryType, entry));
}

void ChannelBackend::PushCount(std::int32_t count) {
  Push(Reply(Texts::kFeedKind, Texts::kFeedCountType, Tarv::Models::ChannelCountPayload{count}));
}

void ChannelBackend::PushSnapshot(const std::vector<Tarv::Models::ChannelFeedEntry>& entries) {
  Push(Snapshot(entries));
}

void ChannelBackend::PushBalanceAdded(std::int64_t amount) {
  Push(Reply(Texts::kAccountKind, Texts::kBalanceAddedType,
             Tarv::Models::BalanceAddedPayload{amount}));
}

void ChannelBackend::PushStatus() { Push(Reply(Texts::kAccountKind, Texts::kStatusType)); }

void ChannelBackend::PushDispatch(const Tarv::Models::DispatchPayload& payload) {
  Push(Reply(Texts::kAccountKind, Texts::kDispatchType, payload));
}

void ChannelBackend::Close(std::uint16_t code, std::string reason) {
  backend_.Close(backend_.LastPeerId(), code, std::move(reason));
}

void ChannelBackend::Drop() { backend_.Drop(backend_.LastPeerId()); }

std::vector<SocketPeer> ChannelBackend::Peers() const {
  std::vector<SocketPeer> mine;
  for (auto& peer : backend_.SocketPeers()) {
    if (peer.Upgrade.Path == path_) mine.push_back(peer);
  }
  return mine;
}

std::vector<Tarv::Models::ChannelMessage> ChannelBackend::Received() const {
  std::vector<int> ids;
  for (const auto& peer : Peers()) ids.push_back(peer.Id);
  std::vector<Tarv::Models::ChannelMessage> messages;
  for (const auto& received : backend_.SocketJournal()) {
    if (received.Message.IsText ||
        std::find(ids.begin(), ids.end(), received.PeerId) == ids.end()) {
      continue;
    }
    try {
      messages.push_back(Decode<Tarv::Models::ChannelMessage>(received.Message.Data));
    } catch (const std::exception&) {
    }
  }
  return messages;
}

}  // namespace TestSupport
