// The TLS back end of WebSocket: its Session instance, compiled beside the plain one.
#include "engine/net/internal/WebSocketSession.h"

namespace Engine::detail {

std::unique_ptr<WebSocket::Impl> MakeTlsSession(WebSocket& owner, ParsedUrl url, Loop& loop) {
  return std::make_unique<Session<true>>(owner, std::move(url), loop);
}

}  // namespace Engine::detail
