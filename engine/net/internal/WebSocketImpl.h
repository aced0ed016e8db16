#pragma once
// What a WebSocket's front (WebSocket.cpp) shares with its two stream back ends, the plain
// and the TLS one (WebSocketPlain.cpp, WebSocketTls.cpp): the parsed address, the
// process-wide I/O loop and the connection's base class with its state machine and events.
// Beast itself stays in the back ends (internal/WebSocketSession.h), each compiled on its own.
// Owned by: WebSocket (its Impl); the loop by the process. Thread: main thread.

// clang-format off
// Boost 1.74's asio/awaitable.hpp uses std::exchange without including <utility>.
#include <utility>
// clang-format on

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WebSocket.h"

namespace Engine::detail {

struct ParsedUrl {
  bool tls = false;
  std::string host;        // without brackets
  std::string port;        // always set
  std::string target;      // path and query, at least "/"
  std::string hostHeader;  // host[:port] as the Host header wants it
  std::string label;       // for messages (AddressForMessages): never the query, which
                           // carries the session token
};

// The process-wide loop: one io_context for every connection, polled by WebSocket::Poll.
struct Loop {
  // Declared first, destroyed last: TLS streams still alive at exit refer to it.
  std::optional<boost::asio::ssl::context> tls;
  boost::asio::io_context ioc;
  // Every connection created, with its Impl (valid while the weak pointer locks).
  std::vector<std::pair<std::weak_ptr<WebSocket>, WebSocket::Impl*>> sockets;
  bool polling = false;

  boost::asio::ssl::context& Tls() {
    if (!tls) {
      tls.emplace(boost::asio::ssl::context::tls_client);
      tls->set_default_verify_paths();
      tls->set_verify_mode(boost::asio::ssl::verify_peer);
    }
    return *tls;
  }
};

Loop& TheLoop();

// The stream work of a connection, one back end per stream type.
std::unique_ptr<WebSocket::Impl> MakePlainSession(WebSocket& owner, ParsedUrl url, Loop& loop);
std::unique_ptr<WebSocket::Impl> MakeTlsSession(WebSocket& owner, ParsedUrl url, Loop& loop);

}  // namespace Engine::detail

namespace Engine {

// WebSocket::Impl: the connection's state machine and events; the stream work is done by the
// Session template (internal/WebSocketSession.h), one instance per stream type (plain or TLS).
class WebSocket::Impl {
 public:
  Impl(WebSocket& owner, detail::ParsedUrl url) : owner_(owner), url_(std::move(url)) {}
  virtual ~Impl() = default;

  // ---- settings ----
  double connectTimeout = 10.0;
  bool pingEnabled = false;
  double pingInterval = 1.0;
  double noMessageTimeout = 5.0;
  double closeTimeout = 5.0;
  std::size_t maxMessageBytes = WebSocket::MaxMessageBytes;

  WebSocketState state = WebSocketState::New;
  int32_t latencyMs = 0;

  virtual void Begin() = 0;
  virtual void Send(bool text, std::string data) = 0;
  virtual void BeginClose(std::uint16_t code, std::string reason) = 0;
  virtual void AbortConnect() = 0;
  // Whether an exchange the client started is unfinished: connecting, closing, or a message
  // queued or being written. An open connection waiting for the peer is not in flight.
  virtual bool InFlight() const = 0;
  // Static reset: forget the connection without raising anything, release what it holds.
  virtual void Abandon() = 0;

 protected:
  std::shared_ptr<WebSocket> Self() { return owner_.shared_from_this(); }
  const detail::ParsedUrl& Url() const { return url_; }

  // The end of every connection: the state becomes Closed, the socket is cut, then OnError
  // (when there is an error) and OnClose are raised, and the handlers are released so that
  // lambdas holding the socket do not keep it alive. A throwing handler does not stop the
  // other event; the first failure is rethrown after both.
  void Finish(std::optional<std::string> error, std::uint16_t code, std::string reason) {
    if (finished_ || abandoned_) return;
    finished_ = true;
    state = WebSocketState::Closed;
    Stop();
    std::exception_ptr failure;
    if (error) {
      try {
        owner_.OnError.Invoke(owner_, *error);
      } catch (...) {
        failure = std::current_exception();
      }
    }
    try {
      owner_.OnClose.Invoke(owner_, code, reason);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
    ReleaseHandlers();
    if (failure) std::rethrow_exception(failure);
  }

  // A failure on an open (or closing) connection: close 1006 after OnError.
  void Lost(std::string_view step, const std::string& text, const std::string& detail) {
    std::string message = "WebSocket " + url_.label + ": " + std::string(step) + ": " + text;
    if (!detail.empty() && detail != text) message += " (" + detail + ")";
    Finish(message, WebSocket::AbnormalClosure, std::string(step) + ": " + text);
  }

  void ReleaseHandlers() {
    owner_.OnOpen.Clear();
    owner_.OnBinary.Clear();
    owner_.OnText.Clear();
    owner_.OnError.Clear();
    owner_.OnClose.Clear();
  }

  // Cancels timers and cuts the transport; pending operations then end with errors.
  virtual void Stop() = 0;

  WebSocket& owner_;
  detail::ParsedUrl url_;
  bool finished_ = false;
  bool abandoned_ = false;
};

}  // namespace Engine
