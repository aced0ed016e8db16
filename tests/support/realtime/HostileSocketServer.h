#pragma once
// A WebSocket server that misbehaves on purpose, for the clients' hostile-peer tests: it
// answers the upgrade as told (properly, with a wrong accept key, or with any raw answer such
// as a redirect), then writes a script of raw bytes (frames built with Frame, which can lie
// about their length or never finish a message) and then holds the connection, closes it or
// resets it. Every connection gets the same script, so a client's reconnects meet it again.
// It listens on 127.0.0.1 only, serves at most kMaxConnections and stops by itself with its
// owner.
// As a relay (Script::relayPort) it stands in front of a real service instead: each
// connection is passed on to 127.0.0.1:relayPort byte for byte both ways, the upgrade
// included, and what Inject is given reaches the client between two of the service's frames,
// so a program plays its screens against the real service until the test sends the one
// hostile message (or one of the service's own frames again, for a replay).
// Owned by: a test. Thread: public methods from any thread; the server runs on its own.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Tarv.Models/Wire/RealtimeReply.h"

namespace TestSupport {

class HostileSocketServer {
 public:
  static constexpr int kMaxConnections = 64;

  enum class Upgrade { Proper, WrongAcceptKey, Raw };
  enum class End {
    Hold,   // keep the connection, read and ignore what the client sends, never answer
    Close,  // shut the connection down (a FIN: no close frame unless the script sent one)
    Reset,  // an abortive close (RST)
  };
  struct Script {
    Upgrade upgrade = Upgrade::Proper;
    std::string rawAnswer;            // with Upgrade::Raw: written whole, then End applies
    std::vector<std::string> chunks;  // written after the upgrade, in order
    // Written again and again after the chunks (a flood), up to repeatBytes in all.
    std::string repeat;
    std::size_t repeatBytes = 0;
    End end = End::Hold;
    std::vector<std::string> tail;  // written after the repeats, before the end
    int relayPort = 0;              // not 0: a relay to 127.0.0.1:relayPort (the rest unused)
  };

  explicit HostileSocketServer(Script script);
  ~HostileSocketServer();
  HostileSocketServer(const HostileSocketServer&) = delete;
  HostileSocketServer& operator=(const HostileSocketServer&) = delete;

  std::string Url(std::string_view path = "/realtime") const;  // ws://127.0.0.1:PORT/path
  int Connections() const { return connections_.load(); }      // accepted so far
  // Connections whose client went away (its side closed or reset the socket).
  int ClientsGone() const { return clientsGone_.load(); }

  // ---- relay
  // Queues bytes (whole frames) for every relayed connection open now; each writes them at
  // its next frame boundary. Returns how many connections took them.
  int Inject(std::string bytes);
  // How many injections were written to a client so far.
  int Injected() const { return injected_.load(); }
  // The service's binary frames relayed so far, whole (header and payload), oldest first (the
  // last kKeptFrames), and the payload of each.
  struct RelayedFrame {
    std::string frame;
    std::string payload;
  };
  std::vector<RelayedFrame> RelayedFrames() const;
  static constexpr std::size_t kKeptFrames = 256;

  // One server-to-client frame (unmasked). declaredLength, when given, is written as the
  // length instead of the payload's own (a lie when it differs).
  static std::string Frame(std::uint8_t opcode, std::string_view payload, bool fin = true,
                           std::optional<std::uint64_t> declaredLength = std::nullopt);
  static std::string Binary(const Tarv::Models::RealtimeReply& reply);
  static std::string Binary(const std::vector<std::uint8_t>& bytes);
  static std::string CloseFrame(std::uint16_t code, std::string_view reason);
  // The welcome envelope (own participant id 7) as a binary frame.
  static std::string Welcome();
  static constexpr std::uint8_t kContinuation = 0x0, kText = 0x1, kBinaryOp = 0x2,
                                kClose = 0x8, kPing = 0x9, kPong = 0xA;

 private:
  void Run();
  void Serve(int fd);
  void Relay(int fd);
  struct RelayQueue {
    std::mutex mutex;
    std::vector<std::string> pending;
  };

  Script script_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> connections_{0};
  std::atomic<int> clientsGone_{0};
  std::atomic<int> injected_{0};
  mutable std::mutex relayMutex_;
  std::vector<std::shared_ptr<RelayQueue>> relays_;  // the open relayed connections
  std::vector<RelayedFrame> relayed_;
  std::vector<std::thread> workers_;
  std::thread thread_;
};

}  // namespace TestSupport
