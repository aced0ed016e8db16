#include "Tarv.Managers/Channel/RealtimeChannel.h"

#include <exception>
#include <utility>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Managers/Channel/ChannelEnvelope.h"
#include "Tarv.Managers/Channel/CredentialPrefs.h"
#include "Tarv.Models/Wire/ChannelHelloPayload.h"
#include "engine/net/WebSocket.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"

namespace Tarv::Managers {

namespace {

namespace Texts = Config::ProtocolTexts::Channel;

RealtimeChannel::KeyReader& Reader() {
  static RealtimeChannel::KeyReader reader = &RealtimeChannel::ReadStoredKey;
  return reader;
}

}  // namespace

RealtimeChannel::RealtimeChannel() : url_(Config::ConfigValues::GetChannelUrl()) {}

RealtimeChannel::~RealtimeChannel() {
  // A component torn down without OnDestroy still must not leave its socket open.
  ReleaseSocket(Engine::Dispatcher::IsMainThread());
}

void RealtimeChannel::SetKeyReader(KeyReader reader) {
  Reader() = reader ? std::move(reader) : KeyReader(&RealtimeChannel::ReadStoredKey);
}

std::optional<std::string> RealtimeChannel::ReadStoredKey() {
  return CredentialPrefs::GetText(Config::SessionTokens::PrefsKeyB());
}

void RealtimeChannel::Start() {
  std::weak_ptr<Engine::Object> self = weak_from_this();
  feed_.SetSendCallback([self](std::vector<std::uint8_t> bytes) {
    auto object = self.lock();
    if (object && object->IsAlive())
      static_cast<RealtimeChannel*>(object.get())->Send(std::move(bytes));
  });
}

void RealtimeChannel::Connect() {
  if (IsConnected()) return;
  auto socket = Engine::WebSocket::Create(url_);
  // A previous socket still opening would otherwise open later and talk to the channel
  // beside the new one.
  ReleaseSocket(true);
  std::weak_ptr<Engine::Object> self = weak_from_this();
  Engine::WebSocket* raw = socket.get();
  auto current = [self, raw]() -> RealtimeChannel* {
    auto object = self.lock();
    if (!object || !object->IsAlive()) return nullptr;
    auto* channel = static_cast<RealtimeChannel*>(object.get());
    return channel->socket_.get() == raw ? channel : nullptr;
  };
  socket->OnOpen.Add([current](Engine::WebSocket&) {
    if (auto* channel = current()) channel->OnOpen();
  });
  socket->OnBinary.Add([current](Engine::WebSocket&, const std::vector<std::uint8_t>& bytes) {
    if (auto* channel = current()) channel->OnBinary(bytes);
  });
  socket->OnClose.Add([current](Engine::WebSocket&, std::uint16_t code, const std::string&) {
    if (auto* channel = current()) channel->OnClosed(code);
  });
  socket_ = std::move(socket);
  socket_->Connect();
}

bool RealtimeChannel::IsConnected() const { return socket_ && socket_->IsOpen(); }

void RealtimeChannel::Send(std::vector<std::uint8_t> bytes) {
  if (IsConnected()) socket_->Send(std::move(bytes));
}

void RealtimeChannel::SendHello() {
  std::optional<std::string> key = Reader()();
  if (!key || key->empty()) {
    Engine::Debug::LogError(Texts::kMissingKeyError, this);
    return;
  }
  Models::ChannelMessage message;
  ChannelEnvelope::StampHello(message);
  ChannelEnvelope::SetPayload(message, Models::ChannelHelloPayload{std::move(key)});
  Send(ChannelEnvelope::Serialize(message));
}

void RealtimeChannel::Disconnect() { ReleaseSocket(true); }

void RealtimeChannel::ReleaseSocket(bool close) {
  if (!socket_) return;
  auto socket = std::move(socket_);
  socket_.reset();
  socket->OnOpen.Clear();
  socket->OnBinary.Clear();
  socket->OnClose.Clear();
  if (close) {
    const auto state = socket->State();
    if (state == Engine::WebSocketState::Open || state == Engine::WebSocketState::Connecting) {
      socket->Close(1000);
    }
  }
  // The socket may be raising the event that got us here: let the last reference go after.
  if (Engine::Dispatcher::IsMainThread()) Engine::Dispatcher::Post([socket] {});
}

void RealtimeChannel::OnDestroy() {
  Core::SingletonBehaviour<RealtimeChannel>::OnDestroy();
  ReleaseSocket(true);
}

void RealtimeChannel::OnOpen() { SendHello(); }

void RealtimeChannel::OnBinary(std::span<const std::uint8_t> bytes) {
  try {
    HandleMessage(bytes);
  } catch (const std::exception& failure) {
    Engine::Debug::LogWarning(std::string(Texts::kDropWarningPrefix) + failure.what(), this);
  } catch (...) {
    Engine::Debug::LogWarning(std::string(Texts::kDropWarningPrefix) + "unknown error", this);
  }
}

void RealtimeChannel::HandleMessage(std::span<const std::uint8_t> bytes) {
  auto reply = ChannelEnvelope::Deserialize(bytes);
  if (!reply) throw Engine::NullReferenceError("RealtimeChannel: the message is a nil");
  if (ChannelEnvelope::IsSessionKind(*reply)) {
    if (!ChannelEnvelope::IsHelloType(*reply)) return;
    if (!reply->Error || reply->Error->empty()) {
      helloAccepted_ = true;
      Accepted.Invoke();
    } else {
      Engine::Debug::LogWarning(std::string(Texts::kHelloRejectedWarning) + *reply->Error, this);
      helloRejected_ = true;
      Rejected.Invoke();
    }
  } else if (ChannelEnvelope::IsFeedKind(*reply)) {
    feed_.HandleMessage(*reply);
  } else if (ChannelEnvelope::IsAccountKind(*reply)) {
    accountHandler_.HandleMessage(*reply);
  }
}

void RealtimeChannel::OnClosed(std::uint16_t code) {
  // The socket is over: let it go, so that Connect builds a new one.
  ReleaseSocket(false);
  Disconnected.Invoke();
  if (code != 1002 && code != 1006) return;
  Engine::Debug::LogWarning(Engine::Format(Texts::kCloseWarningFormat, code), this);
  StartReconnect();
}

void RealtimeChannel::StartReconnect() {
  if (reconnecting_) return;
  reconnecting_ = true;
  StartCoroutine(ReconnectLoop());
}

Engine::Coroutine RealtimeChannel::ReconnectLoop() {
  while (reconnecting_) {
    co_yield Engine::WaitForSeconds(reconnectDelay_);
    Connect();
    co_yield Engine::WaitForSeconds(reconnectSettleDelay_);
    if (IsConnected()) reconnecting_ = false;
  }
}

void RealtimeChannel::Log(std::string_view text) {
  Engine::Debug::Log(std::string(Texts::kLogPrefix) + std::string(text));
}

}  // namespace Tarv::Managers

ENGINE_STATIC_RESET("Tarv::Managers::RealtimeChannel key reader",
                    { Tarv::Managers::RealtimeChannel::SetKeyReader({}); })

ENGINE_DEFINE_FIELDS(Tarv::Managers::RealtimeChannel)
