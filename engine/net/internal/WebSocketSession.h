#pragma once
// A WebSocket connection's stream work on Beast: the Session template, one instance per stream
// type (plain TCP or TLS over TCP), each instantiated by its own source (WebSocketPlain.cpp,
// WebSocketTls.cpp) so the two heaviest compiles of the network layer run side by side. Only
// those two include this header.
// Owned by: WebSocket (its Impl). Thread: main thread.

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
#include <chrono>
#include <cmath>
#include <deque>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/net/internal/WebSocketImpl.h"

namespace Engine::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

inline Clock::duration Seconds(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

inline std::string Milliseconds(double seconds) {
  return std::to_string(static_cast<long long>(std::llround(seconds * 1000.0))) + " ms";
}

inline bool IsIpLiteral(const std::string& host) {
  beast::error_code ec;
  asio::ip::make_address(host, ec);
  return !ec;
}

// ---------------------------------------------------------------------------------------------
// Error texts: what happened, in words a log reader and a retry rule can rely on.

inline std::string Describe(const beast::error_code& ec) {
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

template <bool Tls>
class Session final : public WebSocket::Impl {
  using Transport =
      std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

 public:
  Session(WebSocket& owner, ParsedUrl url, Loop& loop)
      : WebSocket::Impl(owner, std::move(url)),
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
  using WebSocket::Impl::Lost;
  void Lost(std::string_view step, const beast::error_code& ec) {
    Lost(step, Describe(ec), ec.message());
  }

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
    ws_.read_message_max(maxMessageBytes);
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
          "message over the limit of " + std::to_string(maxMessageBytes) + " bytes";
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

}  // namespace Engine::detail
