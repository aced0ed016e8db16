#include "engine/net/WebSocket.h"

#include <cassert>
#include <cmath>
#include <string>
#include <utility>

#include "engine/net/internal/AddressForMessages.h"
#include "engine/net/internal/WebSocketImpl.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

// The connection's front: the address check, the settings, the calls' preconditions and the
// loop. The stream work is in WebSocketPlain.cpp and WebSocketTls.cpp.

namespace Engine {

namespace detail {

Loop& TheLoop() {
  static Loop loop;
  return loop;
}

}  // namespace detail

namespace {

using detail::Loop;
using detail::ParsedUrl;
using detail::TheLoop;

void CheckSeconds(double seconds, const char* what) {
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    throw ArgumentError(std::string("WebSocket: ") + what +
                        " must be a positive number of seconds");
  }
}

// ---------------------------------------------------------------------------------------------
// Addresses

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
    socket->impl_ = detail::MakeTlsSession(*socket, std::move(parsed), loop);
  } else {
    socket->impl_ = detail::MakePlainSession(*socket, std::move(parsed), loop);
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

void WebSocket::SetMaxMessageBytes(std::size_t bytes) {
  if (bytes == 0 || bytes > MaxMessageBytes) {
    throw ArgumentError("WebSocket: the message limit must be 1 to " +
                        std::to_string(MaxMessageBytes) + " bytes, not " + std::to_string(bytes));
  }
  impl_->maxMessageBytes = bytes;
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
