#include "engine/net/WebSocket.h"

// clang-format off
// Boost 1.74's asio/awaitable.hpp uses std::exchange without including <utility>.
#include <utility>
// clang-format on

#include <openssl/ssl.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cassert>
#include <chrono>
#include <cmath>
#include <deque>
#include <exception>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/net/internal/AddressForMessages.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace Engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

Clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

std::string Milliseconds(double seconds) {
  return std::to_string(static_cast<long long>(std::llround(seconds * 1000.0))) + " ms";
}

void CheckSeconds(double seconds, const char* what) {
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    throw ArgumentError(std::string("WebSocket: ") + what +
                        " must be a positive number of seconds");
  }
}

// ---------------------------------------------------------------------------------------------
// Addresses

struct ParsedUrl {
  bool tls = false;
  std::string host;        // without brackets
  std::string port;        // always set
  std::string target;      // path and query, at least "/"
  std::string hostHeader;  // host[:port] as the Host header wants it
  std::string label;       // for messages (AddressForMessages): never the query, which
                           // carries the session token
};

ParsedUrl ParseUrl(const std::string& url) {
  auto bad = [&](const std::string& why) {
    return ArgumentError("WebSocket: address is not a ws:// or wss:// URL (" + why + ")");
  };
  std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) throw bad("no scheme");
  std::string scheme = url.substr(0, schemeEnd);
  for (auto& c : scheme) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  ParsedUrl parsed;
  if (scheme == "wss") {
    parsed.tls = true;
  } else if (scheme != "ws") {
    throw bad("scheme '" + scheme + "'");
  }
  std::string rest = url.substr(schemeEnd + 3);
  std::size_t authorityEnd = rest.find_first_of("/?#");
  std::string authority = rest.substr(0, authorityEnd);
  std::string pathAndQuery = authorityEnd == std::string::npos ? "" : rest.substr(authorityEnd);
  if (std::size_t hash = pathAndQuery.find('#'); hash != std::string::npos) {
    pathAndQuery.resize(hash);
  }
  if (authority.find('@') != std::string::npos) throw bad("user information is not supported");
  std::string portText;
  bool bracketed = false;
  if (!authority.empty() && authority.front() == '[') {
    std::size_t close = authority.find(']');
    if (close == std::string::npos) throw bad("unclosed '['");
    parsed.host = authority.substr(1, close - 1);
    bracketed = true;
    std::string after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') throw bad("text after ']'");
      portText = after.substr(1);
    }
  } else {
    std::size_t colon = authority.rfind(':');
    parsed.host = authority.substr(0, colon);
    if (colon != std::string::npos) portText = authority.substr(colon + 1);
  }
  if (parsed.host.empty()) throw bad("no host");
  std::string defaultPort = parsed.tls ? "443" : "80";
  if (portText.empty()) {
    parsed.port = defaultPort;
  } else {
    if (portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(portText) < 1 || std::stoi(portText) > 65535) {
      throw bad("port '" + portText + "'");
    }
    parsed.port = portText;
  }
  std::string hostForHeader = bracketed ? "[" + parsed.host + "]" : parsed.host;
  parsed.hostHeader =
      parsed.port == defaultPort ? hostForHeader : hostForHeader + ":" + parsed.port;
  if (pathAndQuery.empty() || pathAndQuery.front() == '?') pathAndQuery = "/" + pathAndQuery;
  parsed.target = pathAndQuery;
  parsed.label = detail::AddressForMessages(url);
  return parsed;
}

bool IsIpLiteral(const std::string& host) {
  beast::error_code ec;
  asio::ip::make_address(host, ec);
  return !ec;
}

// ---------------------------------------------------------------------------------------------
// Error texts: what happened, in words a log reader and a retry rule can rely on.

std::string Describe(const beast::error_code& ec) {
  namespace error = asio::error;
  if (ec == error::connection_refused) return "connection refused";
  if (ec == error::host_not_found || ec == error::host_not_found_try_again ||
      ec == error::no_data) {
    return "host name not resolved";
  }
  if (ec == error::timed_out || ec == beast::error::timeout) return "timed out";
  if (ec == error::connection_reset || ec == error::broken_pipe ||
      ec == error::connection_aborted) {
    return "connection reset";
  }
  if (ec == error::network_unreachable || ec == error::host_unreachable) {
    return "host unreachable";
  }
  if (ec == error::eof || ec == ssl::error::stream_truncated) {
    return "connection closed by the peer";
  }
  if (ec.category() == asio::error::get_ssl_category()) {
    if (ERR_GET_REASON(static_cast<unsigned long>(ec.value())) == SSL_R_CERTIFICATE_VERIFY_FAILED) {
      return "TLS certificate rejected";
    }
    return "TLS handshake failed";
  }
  if (ec == websocket::error::upgrade_declined) return "upgrade declined by the server";
  return ec.message();
}

// ---------------------------------------------------------------------------------------------
// The process-wide loop: one io_context for every connection, polled by WebSocket::Poll.

struct Loop {
  // Declared first, destroyed last: TLS streams still alive at exit refer to it.
  std::optional<ssl::context> tls;
  asio::io_context ioc;
  // Every connection created, with its Impl (valid while the weak pointer locks).
  std::vector<std::pair<std::weak_ptr<WebSocket>, WebSocket::Impl*>> sockets;
  bool polling = false;

  ssl::context& Tls() {
    if (!tls) {
      tls.emplace(ssl::context::tls_client);
      tls->set_default_verify_paths();
      tls->set_verify_mode(ssl::verify_peer);
    }
    return *tls;
  }
};

Loop& TheLoop() {
  static Loop loop;
  return loop;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// WebSocket::Impl: the connection's state machine and events; the stream work is done by the
// Session template below, one instance per stream type (plain or TLS).

class WebSocket::Impl {
 public:
  Impl(WebSocket& owner, ParsedUrl url) : owner_(owner), url_(std::move(url)) {}
  virtual ~Impl() = default;

  // ---- settings ----
  double connectTimeout = 10.0;
  bool pingEnabled = false;
  double pingInterval = 1.0;
  double noMessageTimeout = 5.0;
  double closeTimeout = 5.0;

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
  const ParsedUrl& Url() const { return url_; }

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
  void Lost(std::string_view step, const beast::error_code& ec) {
    Lost(step, Describe(ec), ec.message());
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
  ParsedUrl url_;
  bool finished_ = false;
  bool abandoned_ = false;
};

namespace {

template <bool Tls>
class Session final : public WebSocket::Impl {
  using Transport =
      std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

 public:
  Session(WebSocket& owner, ParsedUrl url, Loop& loop)
      : Impl(owner, std::move(url)),
        ws_(MakeStream(loop)),
        resolver_(loop.ioc),
        connectTimer_(loop.ioc),
        pingTimer_(loop.ioc) {}

  // ---- connecting ----

  void Begin() override {
    state = WebSocketState::Connecting;
    connectTimer_.expires_after(Seconds(connectTimeout));
    connectTimer_.async_wait([self = Self(), this](beast::error_code ec) {
      if (ec || abandoned_ || state != WebSocketState::Connecting) return;
      timedOut_ = true;
      resolver_.cancel();
      CutTransport();
    });
    resolver_.async_resolve(
        Url().host, Url().port,
        [self = Self(), this](beast::error_code ec, tcp::resolver::results_type results) {
          if (abandoned_) return;
          if (ec || Interrupted()) return FailConnect("resolve", ec);
          beast::get_lowest_layer(ws_).async_connect(
              results, [self, this](beast::error_code connectEc, const tcp::endpoint&) {
                OnConnected(connectEc);
              });
        });
  }

  void AbortConnect() override {
    aborted_ = true;
    resolver_.cancel();
    CutTransport();
  }

  // ---- open ----

  void Send(bool text, std::string data) override {
    queue_.push_back(Outgoing{text, std::move(data), std::nullopt});
    WriteNext();
  }

  void BeginClose(std::uint16_t code, std::string reason) override {
    state = WebSocketState::Closing;
    pingTimer_.cancel();
    queue_.push_back(Outgoing{
        false, {}, websocket::close_reason(static_cast<websocket::close_code>(code), reason)});
    WriteNext();
  }

  void Abandon() override {
    abandoned_ = true;
    queue_.clear();
    resolver_.cancel();
    Stop();
    ReleaseHandlers();
  }

 protected:
  void Stop() override {
    connectTimer_.cancel();
    pingTimer_.cancel();
    queue_.clear();
    CutTransport();
  }

 private:
  struct Outgoing {
    bool text = false;
    std::string data;
    std::optional<websocket::close_reason> close;
  };

  static websocket::stream<Transport> MakeStream(Loop& loop) {
    if constexpr (Tls) {
      return websocket::stream<Transport>(loop.ioc, loop.Tls());
    } else {
      return websocket::stream<Transport>(loop.ioc);
    }
  }

  void CutTransport() { beast::get_lowest_layer(ws_).close(); }

  // Between two connect steps: a step that succeeded just as the attempt was abandoned or
  // timed out must not start the next one (asio would reopen a closed socket).
  bool Interrupted() const { return aborted_ || timedOut_; }

  void FailConnect(std::string_view step, const beast::error_code& ec) {
    connectTimer_.cancel();
    if (aborted_) {
      Finish(std::nullopt, WebSocket::AbnormalClosure, "closed before the connection opened");
      return;
    }
    std::string text = timedOut_ ? "timed out after " + Milliseconds(connectTimeout) : Describe(ec);
    std::string message = "WebSocket " + Url().label + ": " + std::string(step) + ": " + text;
    if (!timedOut_ && ec && ec.message() != text) message += " (" + ec.message() + ")";
    Finish(message, WebSocket::AbnormalClosure, std::string(step) + ": " + text);
  }

  void OnConnected(const beast::error_code& ec) {
    if (abandoned_) return;
    if (ec || Interrupted()) return FailConnect("connect", ec);
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), ignored);
    if constexpr (Tls) {
      auto& tlsStream = ws_.next_layer();
      if (!IsIpLiteral(Url().host) &&
          !SSL_set_tlsext_host_name(tlsStream.native_handle(), Url().host.c_str())) {
        return FailConnect("TLS handshake", beast::error_code(static_cast<int>(::ERR_get_error()),
                                                              asio::error::get_ssl_category()));
      }
      tlsStream.set_verify_mode(ssl::verify_peer);
      tlsStream.set_verify_callback(ssl::host_name_verification(Url().host));
      tlsStream.async_handshake(ssl::stream_base::client,
                                [self = Self(), this](beast::error_code tlsEc) {
                                  if (abandoned_) return;
                                  if (tlsEc || Interrupted()) {
                                    return FailConnect("TLS handshake", tlsEc);
                                  }
                                  Handshake();
                                });
    } else {
      Handshake();
    }
  }

  void Handshake() {
    // The connect timer bounds the handshake; Beast's own limit is set for the close.
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = websocket::stream_base::none();
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws_.set_option(timeouts);
    ws_.async_handshake(Url().hostHeader, Url().target,
                        [self = Self(), this](beast::error_code ec) {
                          if (abandoned_) return;
                          if (ec || Interrupted()) return FailConnect("WebSocket handshake", ec);
                          OnOpen();
                        });
  }

  void OnOpen() {
    connectTimer_.cancel();
    state = WebSocketState::Open;
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = Seconds(closeTimeout);
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws_.set_option(timeouts);
    // Checked against each frame's header, before its payload is buffered.
    ws_.read_message_max(WebSocket::MaxMessageBytes);
    ws_.control_callback([this](websocket::frame_type kind, beast::string_view payload) {
      Clock::time_point now = Clock::now();
      lastReceived_ = now;
      if (kind == websocket::frame_type::pong && !pingPayload_.empty() &&
          std::string_view(payload.data(), payload.size()) == pingPayload_) {
        auto roundTrip = std::chrono::duration<double, std::milli>(now - pingSentAt_).count();
        // Rounded up: an answered ping never reads as 0, which means "no reading yet".
        latencyMs = static_cast<int32_t>(std::ceil(roundTrip));
        pingPayload_.clear();
      }
    });
    lastReceived_ = Clock::now();
    Read();
    if (pingEnabled) SchedulePing();
    owner_.OnOpen.Invoke(owner_);
  }

  // ---- reading ----

  void Read() {
    ws_.async_read(buffer_, [self = Self(), this](beast::error_code ec, std::size_t) {
      if (abandoned_ || finished_) return;
      if (ec) return OnReadFailed(ec);
      lastReceived_ = Clock::now();
      bool text = ws_.got_text();
      auto data = buffer_.cdata();
      const auto* begin = static_cast<const std::uint8_t*>(data.data());
      std::vector<std::uint8_t> bytes(begin, begin + data.size());
      buffer_.consume(buffer_.size());
      // Reading goes on before the handlers run, so a handler that throws does not stall it.
      // Once our close is under way its operation does the reading: a read started then can
      // find the peer's close frame already buffered, claim it, and wait for the write side
      // that the close operation holds while it waits for the read side (Beast 1.74), so
      // neither would finish before the close time-out.
      if (state != WebSocketState::Closing) Read();
      if (text) {
        owner_.OnText.Invoke(owner_, std::string(bytes.begin(), bytes.end()));
      } else {
        owner_.OnBinary.Invoke(owner_, bytes);
      }
    });
  }

  void OnReadFailed(const beast::error_code& ec) {
    if (ec == websocket::error::closed) return FinishWithPeerReason();
    if (ec == websocket::error::message_too_big) {
      // Beast has sent the peer a 1009 close frame and cut the connection.
      const std::string text =
          "message over the limit of " + std::to_string(WebSocket::MaxMessageBytes) + " bytes";
      return Finish("WebSocket " + Url().label + ": read: " + text, WebSocket::MessageTooBig,
                    "read: " + text);
    }
    // Our close took over the reading; its completion reports (see WriteNext).
    if (ec == asio::error::operation_aborted && state == WebSocketState::Closing) return;
    Lost(state == WebSocketState::Closing ? "close" : "read", ec);
  }

  // The close handshake completed: report the code and reason of the peer's close frame.
  void FinishWithPeerReason() {
    const websocket::close_reason& reason = ws_.reason();
    std::uint16_t code = reason.code == websocket::close_code::none
                             ? WebSocket::NoStatusReceived
                             : static_cast<std::uint16_t>(reason.code);
    Finish(std::nullopt, code, std::string(reason.reason.data(), reason.reason.size()));
  }

  // ---- writing: one frame at a time, in call order ----

  void WriteNext() {
    if (writing_ || queue_.empty() || finished_) return;
    writing_ = true;
    Outgoing& next = queue_.front();
    if (next.close) {
      ws_.async_close(*next.close, [self = Self(), this](beast::error_code ec) {
        writing_ = false;
        queue_.clear();
        if (abandoned_ || finished_) return;
        // Beast lets whichever operation reads the peer's close frame finish the handshake:
        // this one (success; the pending read then ends with operation_aborted), or the read
        // (it ends with error::closed and this one with operation_aborted). The one that
        // read the frame reports the close.
        if (!ec) return FinishWithPeerReason();
        if (ec != asio::error::operation_aborted) Lost("close", ec);
      });
      return;
    }
    ws_.text(next.text);
    ws_.async_write(asio::buffer(next.data),
                    [self = Self(), this](beast::error_code ec, std::size_t) {
                      writing_ = false;
                      if (abandoned_ || finished_) return;
                      if (ec) return Lost("send", ec);
                      queue_.pop_front();
                      WriteNext();
                    });
  }

  // ---- pings ----

  void SchedulePing() {
    pingTimer_.expires_after(Seconds(pingInterval));
    pingTimer_.async_wait([self = Self(), this](beast::error_code ec) {
      if (ec || abandoned_ || finished_ || state != WebSocketState::Open) return;
      Clock::time_point now = Clock::now();
      if (now - lastReceived_ > Seconds(noMessageTimeout)) {
        return Lost("keep-alive", "no message received for " + Milliseconds(noMessageTimeout), "");
      }
      if (!pingWriting_) {
        pingWriting_ = true;
        pingPayload_ = std::to_string(++pingCounter_);
        pingSentAt_ = now;
        ws_.async_ping(websocket::ping_data(pingPayload_.c_str()), [self, this](beast::error_code) {
          // A failed ping shows up on the read as well; nothing to do here.
          pingWriting_ = false;
        });
      }
      SchedulePing();
    });
  }

  bool InFlight() const override {
    if (finished_ || abandoned_) return false;
    return state == WebSocketState::Connecting || state == WebSocketState::Closing || writing_ ||
           !queue_.empty();
  }

  websocket::stream<Transport> ws_;
  tcp::resolver resolver_;
  asio::steady_timer connectTimer_;
  asio::steady_timer pingTimer_;
  beast::flat_buffer buffer_;
  std::deque<Outgoing> queue_;
  bool writing_ = false;
  bool aborted_ = false;
  bool timedOut_ = false;
  bool pingWriting_ = false;
  std::uint64_t pingCounter_ = 0;
  std::string pingPayload_;  // the unanswered ping, empty once answered
  Clock::time_point pingSentAt_{};
  Clock::time_point lastReceived_{};
};

// Static reset: every connection of the previous test is forgotten without an event, and
// the handlers of its pending operations are run out so they release what they hold.
void AbandonAll() {
  Loop& loop = TheLoop();
  auto sockets = std::move(loop.sockets);
  loop.sockets.clear();
  for (auto& [weak, impl] : sockets) {
    if (auto socket = weak.lock()) impl->Abandon();
  }
  loop.polling = false;
  for (int round = 0; round < 1000; ++round) {
    loop.ioc.restart();
    if (loop.ioc.poll() == 0) break;
  }
}

ENGINE_STATIC_RESET("Engine::WebSocket", { AbandonAll(); })

}  // namespace

// ---------------------------------------------------------------------------------------------

WebSocket::WebSocket(std::string url) : url_(std::move(url)) {}

WebSocket::~WebSocket() = default;

std::shared_ptr<WebSocket> WebSocket::Create(std::string url) {
  ParsedUrl parsed = ParseUrl(url);
  std::shared_ptr<WebSocket> socket(new WebSocket(std::move(url)));
  Loop& loop = TheLoop();
  if (parsed.tls) {
    socket->impl_ = std::make_unique<Session<true>>(*socket, std::move(parsed), loop);
  } else {
    socket->impl_ = std::make_unique<Session<false>>(*socket, std::move(parsed), loop);
  }
  std::erase_if(loop.sockets, [](const auto& entry) { return entry.first.expired(); });
  loop.sockets.emplace_back(socket, socket->impl_.get());
  return socket;
}

void WebSocket::SetConnectTimeout(double seconds) {
  CheckSeconds(seconds, "the connect time-out");
  impl_->connectTimeout = seconds;
}

void WebSocket::SetPingEnabled(bool enabled) { impl_->pingEnabled = enabled; }

void WebSocket::SetPingInterval(double seconds) {
  CheckSeconds(seconds, "the ping interval");
  impl_->pingInterval = seconds;
}

void WebSocket::SetNoMessageTimeout(double seconds) {
  CheckSeconds(seconds, "the no-message time-out");
  impl_->noMessageTimeout = seconds;
}

void WebSocket::SetCloseTimeout(double seconds) {
  CheckSeconds(seconds, "the close time-out");
  impl_->closeTimeout = seconds;
}

WebSocketState WebSocket::State() const { return impl_->state; }

int32_t WebSocket::Latency() const { return impl_->latencyMs; }

void WebSocket::Connect() {
  assert(Dispatcher::IsMainThread() && "WebSocket::Connect is for the main thread");
  if (impl_->state != WebSocketState::New) {
    throw InvalidOperationError("WebSocket " + detail::AddressForMessages(url_) +
                                ": Connect may be called once");
  }
  impl_->Begin();
}

void WebSocket::Send(std::vector<std::uint8_t> bytes) {
  if (impl_->state != WebSocketState::Open) {
    throw InvalidOperationError("WebSocket: send: the connection is not open");
  }
  impl_->Send(false, std::string(bytes.begin(), bytes.end()));
}

void WebSocket::SendText(std::string text) {
  if (impl_->state != WebSocketState::Open) {
    throw InvalidOperationError("WebSocket: send: the connection is not open");
  }
  impl_->Send(true, std::move(text));
}

void WebSocket::Close(std::uint16_t code, std::string reason) {
  bool sendable = (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) ||
                  (code >= 3000 && code <= 4999);
  if (!sendable) {
    throw ArgumentError("WebSocket: close: code " + std::to_string(code) +
                        " may not be sent in a close frame");
  }
  if (reason.size() > 123) {
    throw ArgumentError("WebSocket: close: the reason is " + std::to_string(reason.size()) +
                        " bytes, at most 123 fit in a close frame");
  }
  switch (impl_->state) {
    case WebSocketState::New:
      impl_->state = WebSocketState::Closed;
      break;
    case WebSocketState::Connecting:
      impl_->AbortConnect();
      break;
    case WebSocketState::Open:
      impl_->BeginClose(code, std::move(reason));
      break;
    case WebSocketState::Closing:
    case WebSocketState::Closed:
      break;
  }
}

std::size_t WebSocket::InFlightCount() {
  std::size_t count = 0;
  for (const auto& [weak, impl] : TheLoop().sockets) {
    if (!weak.expired() && impl->InFlight()) ++count;
  }
  return count;
}

std::size_t WebSocket::Poll() {
  assert(Dispatcher::IsMainThread() && "WebSocket::Poll is for the main thread");
  Loop& loop = TheLoop();
  if (loop.polling) return 0;
  loop.polling = true;
  struct PollingFlag {
    bool& flag;
    ~PollingFlag() { flag = false; }
  } pollingFlag{loop.polling};
  loop.ioc.restart();
  return loop.ioc.poll();
}

}  // namespace Engine
