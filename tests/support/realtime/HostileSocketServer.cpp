#include "tests/support/realtime/HostileSocketServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <stdexcept>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Models/Wire/ParticipantRecord.h"
#include "Tarv.Models/Wire/WelcomePayload.h"
#include "engine/records/Record.h"

namespace TestSupport {

namespace {

constexpr std::string_view kGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

std::string AcceptKey(std::string_view key) {
  std::string input = std::string(key) + std::string(kGuid);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha1(), nullptr);
  unsigned char encoded[64];
  const int written = EVP_EncodeBlock(encoded, digest, static_cast<int>(length));
  return std::string(reinterpret_cast<char*>(encoded), static_cast<std::size_t>(written));
}

std::string HeaderValue(const std::string& request, std::string_view name) {
  std::size_t at = 0;
  while ((at = request.find("\r\n", at)) != std::string::npos) {
    at += 2;
    if (request.size() - at < name.size() + 1) break;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(request[at + i])) ==
             std::tolower(static_cast<unsigned char>(name[i]));
    }
    if (!same || request[at + name.size()] != ':') continue;
    std::size_t begin = at + name.size() + 1;
    while (begin < request.size() && request[begin] == ' ') ++begin;
    return request.substr(begin, request.find("\r\n", begin) - begin);
  }
  return {};
}

// Writes everything unless the client went away or the server stops; false then. What the
// client sends meanwhile (pongs to a flood of pings) is read and dropped, so that neither
// side waits for the other to read.
bool WriteAll(int fd, std::string_view bytes, const std::atomic<bool>& stopping) {
  char scratch[4096];
  while (!bytes.empty() && !stopping.load()) {
    pollfd entry{fd, POLLIN | POLLOUT, 0};
    if (::poll(&entry, 1, 100) <= 0) continue;
    if (entry.revents & POLLIN) {
      if (::recv(fd, scratch, sizeof scratch, 0) <= 0) return false;
    }
    if (!(entry.revents & POLLOUT)) continue;
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return bytes.empty();
}

// Writes everything without reading meanwhile (a relay's reading is its own loop's); false when
// the peer went away or the server stops.
bool SendAll(int fd, std::string_view bytes, const std::atomic<bool>& stopping) {
  while (!bytes.empty() && !stopping.load()) {
    pollfd entry{fd, POLLOUT, 0};
    if (::poll(&entry, 1, 100) <= 0) continue;
    if (entry.revents & (POLLERR | POLLHUP)) return false;
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return bytes.empty();
}

// The length of the whole frame at the front of bytes (header and payload), or 0 while it is
// not all there yet.
std::size_t WholeFrame(const std::string& bytes, std::size_t& header, std::uint8_t& opcode) {
  if (bytes.size() < 2) return 0;
  const auto b1 = static_cast<std::uint8_t>(bytes[1]);
  opcode = static_cast<std::uint8_t>(bytes[0]) & 0x0F;
  std::uint64_t length = b1 & 0x7F;
  header = 2;
  if (length == 126) {
    if (bytes.size() < 4) return 0;
    length = (static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes[2])) << 8) |
             static_cast<std::uint8_t>(bytes[3]);
    header = 4;
  } else if (length == 127) {
    if (bytes.size() < 10) return 0;
    length = 0;
    for (int i = 2; i < 10; ++i) length = (length << 8) | static_cast<std::uint8_t>(bytes[i]);
    header = 10;
  }
  if (b1 & 0x80) header += 4;  // a mask (the service sends none)
  if (bytes.size() < header || bytes.size() - header < length) return 0;
  return header + static_cast<std::size_t>(length);
}

}  // namespace

HostileSocketServer::HostileSocketServer(Script script) : script_(std::move(script)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  int yes = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 16) != 0) {
    throw std::runtime_error("HostileSocketServer: cannot listen on 127.0.0.1");
  }
  socklen_t size = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Run(); });
}

HostileSocketServer::~HostileSocketServer() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  for (auto& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
  ::close(listener_);
}

std::string HostileSocketServer::Url(std::string_view path) const {
  return "ws://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void HostileSocketServer::Run() {
  while (!stopping_.load()) {
    pollfd entry{listener_, POLLIN, 0};
    if (::poll(&entry, 1, 50) <= 0) continue;
    const int fd = ::accept(listener_, nullptr, nullptr);
    if (fd < 0) continue;
    if (connections_.load() >= kMaxConnections) {
      ::close(fd);
      continue;
    }
    ++connections_;
    workers_.emplace_back([this, fd] { Serve(fd); });
  }
}

void HostileSocketServer::Serve(int fd) {
  if (script_.relayPort != 0) {
    Relay(fd);
    return;
  }
  // The upgrade request, up to its blank line (bounded).
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 &&
         !stopping_.load()) {
    pollfd entry{fd, POLLIN, 0};
    if (::poll(&entry, 1, 100) <= 0) continue;
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0) {
      ++clientsGone_;
      ::close(fd);
      return;
    }
    request.append(buffer, static_cast<std::size_t>(got));
  }
  bool ok = true;
  if (script_.upgrade == Upgrade::Raw) {
    ok = WriteAll(fd, script_.rawAnswer, stopping_);
  } else {
    std::string accept = AcceptKey(HeaderValue(request, "Sec-WebSocket-Key"));
    if (script_.upgrade == Upgrade::WrongAcceptKey) accept = AcceptKey("not the client's key");
    ok = WriteAll(fd,
                  "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                  "Connection: Upgrade\r\nSec-WebSocket-Accept: " +
                      accept + "\r\n\r\n",
                  stopping_);
    for (const std::string& chunk : script_.chunks) {
      if (!ok) break;
      ok = WriteAll(fd, chunk, stopping_);
    }
    for (std::size_t written = 0;
         ok && !script_.repeat.empty() && written < script_.repeatBytes;
         written += script_.repeat.size()) {
      ok = WriteAll(fd, script_.repeat, stopping_);
    }
    for (const std::string& chunk : script_.tail) {
      if (!ok) break;
      ok = WriteAll(fd, chunk, stopping_);
    }
  }
  if (ok && script_.end == End::Hold) {
    // Reads and ignores until the client goes away (or the server stops).
    while (!stopping_.load()) {
      pollfd entry{fd, POLLIN, 0};
      if (::poll(&entry, 1, 50) <= 0) continue;
      if (::recv(fd, buffer, sizeof buffer, 0) <= 0) break;
    }
  }
  if (!ok || script_.end == End::Hold) {
    if (!stopping_.load()) ++clientsGone_;
  } else if (script_.end == End::Reset) {
    linger hard{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  } else {
    ::shutdown(fd, SHUT_WR);
    // Until the client has gone too, so its last bytes are not answered by a reset.
    while (!stopping_.load()) {
      pollfd entry{fd, POLLIN, 0};
      if (::poll(&entry, 1, 50) <= 0) continue;
      if (::recv(fd, buffer, sizeof buffer, 0) <= 0) {
        ++clientsGone_;
        break;
      }
    }
  }
  ::close(fd);
}

int HostileSocketServer::Inject(std::string bytes) {
  std::lock_guard lock(relayMutex_);
  for (const auto& relay : relays_) {
    std::lock_guard queueLock(relay->mutex);
    relay->pending.push_back(bytes);
  }
  return static_cast<int>(relays_.size());
}

std::vector<HostileSocketServer::RelayedFrame> HostileSocketServer::RelayedFrames() const {
  std::lock_guard lock(relayMutex_);
  return relayed_;
}

void HostileSocketServer::Relay(int fd) {
  const int upstream = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(script_.relayPort));
  if (upstream < 0 ||
      ::connect(upstream, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    if (upstream >= 0) ::close(upstream);
    ++clientsGone_;
    ::close(fd);
    return;
  }
  auto queue = std::make_shared<RelayQueue>();
  {
    std::lock_guard lock(relayMutex_);
    relays_.push_back(queue);
  }
  std::string down;  // the service's bytes not yet passed on (a frame still arriving)
  bool upgraded = false;
  char buffer[65536];
  bool open = true;
  while (open && !stopping_.load()) {
    pollfd entries[2] = {{fd, POLLIN, 0}, {upstream, POLLIN, 0}};
    const int ready = ::poll(entries, 2, 20);
    if (ready > 0 && (entries[0].revents & (POLLIN | POLLHUP | POLLERR))) {
      const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
      if (got <= 0 || !SendAll(upstream, std::string_view(buffer, static_cast<std::size_t>(got)),
                               stopping_)) {
        open = false;
      }
    }
    if (open && ready > 0 && (entries[1].revents & (POLLIN | POLLHUP | POLLERR))) {
      const ssize_t got = ::recv(upstream, buffer, sizeof buffer, 0);
      if (got <= 0) {
        open = false;
      } else {
        down.append(buffer, static_cast<std::size_t>(got));
      }
    }
    if (!upgraded) {
      const std::size_t end = down.find("\r\n\r\n");
      if (end != std::string::npos) {
        open = open && SendAll(fd, std::string_view(down).substr(0, end + 4), stopping_);
        down.erase(0, end + 4);
        upgraded = true;
      }
    }
    std::size_t header = 0;
    std::uint8_t opcode = 0;
    for (std::size_t length; upgraded && open && (length = WholeFrame(down, header, opcode)) != 0;) {
      open = SendAll(fd, std::string_view(down).substr(0, length), stopping_);
      if (opcode == kBinaryOp) {
        std::lock_guard lock(relayMutex_);
        relayed_.push_back({down.substr(0, length), down.substr(header, length - header)});
        if (relayed_.size() > kKeptFrames) relayed_.erase(relayed_.begin());
      }
      down.erase(0, length);
    }
    // Whole frames only went to the client, so it stands between two frames now.
    std::vector<std::string> injections;
    if (upgraded && open) {
      std::lock_guard lock(queue->mutex);
      injections.swap(queue->pending);
    }
    for (const std::string& bytes : injections) {
      if (!open) break;
      open = SendAll(fd, bytes, stopping_);
      ++injected_;
    }
  }
  {
    std::lock_guard lock(relayMutex_);
    std::erase(relays_, queue);
  }
  if (!stopping_.load()) ++clientsGone_;
  ::close(upstream);
  ::close(fd);
}

std::string HostileSocketServer::Frame(std::uint8_t opcode, std::string_view payload, bool fin,
                                       std::optional<std::uint64_t> declaredLength) {
  const std::uint64_t length = declaredLength.value_or(payload.size());
  std::string frame;
  frame.push_back(static_cast<char>((fin ? 0x80 : 0x00) | (opcode & 0x0F)));
  if (length < 126) {
    frame.push_back(static_cast<char>(length));
  } else if (length <= 0xFFFF) {
    frame.push_back(static_cast<char>(126));
    frame.push_back(static_cast<char>(length >> 8));
    frame.push_back(static_cast<char>(length & 0xFF));
  } else {
    frame.push_back(static_cast<char>(127));
    for (int shift = 56; shift >= 0; shift -= 8) {
      frame.push_back(static_cast<char>((length >> shift) & 0xFF));
    }
  }
  frame.append(payload);
  return frame;
}

std::string HostileSocketServer::Binary(const std::vector<std::uint8_t>& bytes) {
  return Frame(kBinaryOp, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string HostileSocketServer::Binary(const Tarv::Models::RealtimeReply& reply) {
  return Binary(Engine::ToMsgPack(reply));
}

std::string HostileSocketServer::CloseFrame(std::uint16_t code, std::string_view reason) {
  std::string payload;
  payload.push_back(static_cast<char>(code >> 8));
  payload.push_back(static_cast<char>(code & 0xFF));
  payload.append(reason);
  return Frame(kClose, payload);
}

std::string HostileSocketServer::Welcome() {
  Tarv::Models::RealtimeReply reply;
  reply.Type = std::string(Tarv::Config::ProtocolTexts::Realtime::kWelcomeType);
  reply.Ok = true;
  Tarv::Models::WelcomePayload welcome;
  welcome.Participant = std::make_shared<Tarv::Models::ParticipantRecord>();
  welcome.Participant->Id = 7;
  reply.Payload = Engine::ToMsgPack(welcome);
  return Binary(reply);
}

}  // namespace TestSupport
