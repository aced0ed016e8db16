#pragma once
// The second realtime connection: a WebSocket that says hello with the stored channel key on
// every open, then receives session (the hello's answer), feed and account messages and
// routes them to ChannelFeed and ChannelAccountHandler. A connection lost with 1002 or 1006 is
// retried every 5 s without limit; any other close ends it. Only the current socket reaches
// the channel: a replaced one is closed and unsubscribed. A message that does not decode is
// logged and dropped.
// Owned by: its GameObject (a single-instance component); it owns its socket, feed and
// account handler. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Managers/Channel/ChannelAccountHandler.h"
#include "Tarv.Managers/Channel/ChannelFeed.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Coroutine.h"

namespace Engine {
class WebSocket;
}

namespace Tarv::Managers {

class RealtimeChannel final : public Core::SingletonBehaviour<RealtimeChannel> {
  ENGINE_COMPONENT(RealtimeChannel, Core::SingletonBehaviour<RealtimeChannel>)
  ENGINE_FIELDS(reconnectSettleDelay_, reconnectDelay_)

 public:
  // Where the hello's channel key comes from; answers none when no key is saved. Read anew
  // for every hello, so a key saved or deleted by sign-in or sign-out counts at the next open.
  using KeyReader = std::function<std::optional<std::string>()>;

  RealtimeChannel();
  ~RealtimeChannel() override;

  float ReconnectSettleDelay() const { return reconnectSettleDelay_; }
  void SetReconnectSettleDelay(float seconds) { reconnectSettleDelay_ = seconds; }
  float ReconnectDelay() const { return reconnectDelay_; }
  void SetReconnectDelay(float seconds) { reconnectDelay_ = seconds; }
  const std::string& Url() const { return url_; }
  void SetUrl(std::string url) { url_ = std::move(url); }
  // An empty reader puts back the stored key's read (ReadStoredKey), the one the program uses.
  static void SetKeyReader(KeyReader reader);
  // The channel key as the sign-in flows keep it: the encrypted credential entry of the
  // preferences named by SessionTokens::PrefsKeyB (the channel key name).
  static std::optional<std::string> ReadStoredKey();

  // Nothing while the socket is open. A socket still opening is closed and let go first.
  void Connect();
  bool IsConnected() const;
  // Dropped silently unless the socket is open.
  void Send(std::vector<std::uint8_t> bytes);
  void SendHello();
  void Disconnect();
  // Decodes and routes one received message; throws on a message that does not decode.
  void HandleMessage(std::span<const std::uint8_t> bytes);
  void StartReconnect();
  bool Reconnecting() const { return reconnecting_; }
  bool HelloAccepted() const { return helloAccepted_; }
  void SetHelloAccepted(bool value) { helloAccepted_ = value; }
  bool HelloRejected() const { return helloRejected_; }
  void SetHelloRejected(bool value) { helloRejected_ = value; }
  static void Log(std::string_view text);

  ChannelFeed& Feed() { return feed_; }
  ChannelAccountHandler& AccountHandler() { return accountHandler_; }

  Engine::Event<> Rejected;
  Engine::Event<> Accepted;
  Engine::Event<> Disconnected;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnOpen();
  void OnBinary(std::span<const std::uint8_t> bytes);
  void OnClosed(std::uint16_t code);
  Engine::Coroutine ReconnectLoop();
  void ReleaseSocket(bool close);

  float reconnectSettleDelay_ = 2.0f;
  float reconnectDelay_ = 5.0f;
  std::string url_;
  bool reconnecting_ = false;
  std::shared_ptr<Engine::WebSocket> socket_;
  ChannelAccountHandler accountHandler_;
  ChannelFeed feed_;
  bool helloAccepted_ = false;
  bool helloRejected_ = false;
};

}  // namespace Tarv::Managers
