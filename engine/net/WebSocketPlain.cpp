// The plain TCP back end of WebSocket: its Session instance, compiled beside the TLS one.
#include "engine/net/internal/WebSocketSession.h"

namespace Engine::detail {

std::unique_ptr<WebSocket::Impl> MakePlainSession(WebSocket& owner, ParsedUrl url, Loop& loop) {
  return std::make_unique<Session<false>>(owner, std::move(url), loop);
}

}  // namespace Engine::detail
