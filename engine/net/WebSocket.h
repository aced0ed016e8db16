#pragma once
// A WebSocket client connection (ws://, wss:// verified) on Boost.Beast; its I/O runs when
// NetPump::PollAll polls, so every event is raised on the main thread, never inside a call.
// Owned by: shared (Create); while not yet closed it also holds itself, so its close is
// always delivered. Thread: main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"

namespace Engine {

enum class WebSocketState {
  New,         // created, Connect not called
  Connecting,  // resolving, connecting, TLS and WebSocket handshakes
  Open,        // messages flow
  Closing,     // our close frame is queued or sent, the peer's answer awaited
  Closed,      // OnClose was raised (or Close came before Connect)
};

class WebSocket : public std::enable_shared_from_this<WebSocket> {
 public:
  // Close code reported for a failed connect and for a connection lost without a close frame.
  static constexpr std::uint16_t AbnormalClosure = 1006;
  // Close code reported when the peer's close frame carried no code.
  static constexpr std::uint16_t NoStatusReceived = 1005;
  // Close code sent and reported when the peer sends a message over MaxMessageBytes.
  static constexpr std::uint16_t MessageTooBig = 1009;
  // The largest incoming message accepted (realtime envelopes are far smaller); a
  // connection may set a smaller limit of its own.
  static constexpr std::size_t MaxMessageBytes = 16 * 1024 * 1024;

  // Throws ArgumentError unless url is a ws:// or wss:// address.
  static std::shared_ptr<WebSocket> Create(std::string url);
  ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  // ---- Settings (before Connect) ----
  // Limit for resolve, connect and both handshakes together. Default 10 s.
  void SetConnectTimeout(double seconds);
  // Periodic ping frames while open; off by default. Each answered ping updates Latency();
  // with pings on, a connection on which nothing at all arrives for the no-message time is
  // taken as lost (closed with 1006).
  void SetPingEnabled(bool enabled);
  void SetPingInterval(double seconds);      // default 1 s
  void SetNoMessageTimeout(double seconds);  // default 5 s
  // Limit for our closing handshake; the connection is cut after it. Default 5 s.
  void SetCloseTimeout(double seconds);
  // The largest incoming message this connection accepts, at most (and by default)
  // MaxMessageBytes; a larger one fails the connection with MessageTooBig as described there.
  // ArgumentError for 0 or more than MaxMessageBytes.
  void SetMaxMessageBytes(std::size_t bytes);

  // ---- Queries ----
  const std::string& Url() const { return url_; }
  WebSocketState State() const;
  bool IsOpen() const { return State() == WebSocketState::Open; }
  // Round trip of the last answered ping in milliseconds, rounded up; 0 before the first
  // answer.
  int32_t Latency() const;

  // ---- Commands ----
  // Starts connecting; OnOpen or (after OnError) OnClose with 1006 follows on a later frame.
  // Throws InvalidOperationError when called a second time.
  void Connect();
  // Queue one message; sent in call order. Throws InvalidOperationError unless open.
  void Send(std::vector<std::uint8_t> bytes);
  void SendText(std::string text);
  // Starts the closing handshake (after messages already queued). While connecting it
  // abandons the attempt: OnClose(1006) follows with no OnError. Ignored once closing or
  // closed. Throws ArgumentError for a code that may not be sent (valid: 1000-1003,
  // 1007-1014, 3000-4999) or a reason over 123 bytes.
  void Close(std::uint16_t code = 1000, std::string reason = {});

  // ---- Events, raised on the main thread from NetPump::PollAll ----
  // An exception from a handler leaves NetPump::PollAll; the connection carries on.
  Event<WebSocket&> OnOpen;
  Event<WebSocket&, const std::vector<std::uint8_t>&> OnBinary;
  Event<WebSocket&, const std::string&> OnText;
  // What failed, with the step ("connect: connection refused"); raised before the 1006 close
  // of a failed connect or a lost connection.
  Event<WebSocket&, const std::string&> OnError;
  // Always the last event, raised exactly once: the peer's close code and reason, or 1006
  // with a short description when no close frame was exchanged.
  Event<WebSocket&, std::uint16_t, const std::string&> OnClose;

  // Runs the WebSocket I/O that is ready, without blocking; NetPump::PollAll calls it.
  // Returns the number of handlers run.
  static std::size_t Poll();
  // Connections with an exchange of ours unfinished: connecting, closing, or a message not
  // yet handed to the transport. Open connections that only wait for the peer do not count.
  static std::size_t InFlightCount();

  class Impl;

 private:
  explicit WebSocket(std::string url);

  std::string url_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
