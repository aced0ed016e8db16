#include "engine/net/NetPump.h"

#include "engine/net/HttpClient.h"
#include "engine/net/WebSocket.h"

namespace Engine {

std::size_t NetPump::PollAll() {
  std::size_t ran = HttpClient::Poll();
  ran += WebSocket::Poll();
  return ran;
}

}  // namespace Engine
