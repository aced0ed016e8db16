#pragma once
// An HTTP/1.1 and WebSocket server on 127.0.0.1 for tests and the local backend tool: scripted
// routes, a request journal, static files, scripted WebSocket endpoints, pushes and drops.
// Owned by: its creator; the destructor cuts every connection, as when a server is killed.
// Thread: runs its own; public methods from any thread; hooks on the server thread, unlocked.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/backend/BackendAnswer.h"
#include "tests/support/backend/BackendRequest.h"
#include "tests/support/backend/BackendSocket.h"

namespace TestSupport {

// Handlers and script hooks run without the backend's lock held, so they may call back into
// it (all but Stop).
class LoopbackBackend {
 public:
  using Handler = std::function<BackendAnswer(const BackendRequest& request)>;

  // Listens on 127.0.0.1:port; port 0 picks a free one. Throws std::runtime_error naming
  // the port when it cannot be bound.
  explicit LoopbackBackend(std::uint16_t port = 0);
  ~LoopbackBackend();
  LoopbackBackend(const LoopbackBackend&) = delete;
  LoopbackBackend& operator=(const LoopbackBackend&) = delete;

  // ---- Addresses ----
  std::uint16_t Port() const;
  std::string BaseUrl() const;                                 // "http://127.0.0.1:<port>"
  std::string Url(std::string_view pathAndQuery) const;        // BaseUrl() + pathAndQuery
  std::string SocketUrl(std::string_view pathAndQuery) const;  // "ws://127.0.0.1:<port>" + ...

  // ---- HTTP routes ----
  // A route matches the method exactly and the path (without the query) exactly, or, when
  // the route's path ends in '*', every path that starts with what precedes the '*' (the
  // longest such prefix wins). Setting a route again replaces it and restarts its sequence.
  // Requests that match nothing get 404 with the text "no route for <METHOD> <path>".
  void Route(std::string method, std::string path, BackendAnswer answer);
  // Answers in order for repeated calls; the last one repeats once the list is used up.
  void Route(std::string method, std::string path, std::vector<BackendAnswer> answers);
  void Route(std::string method, std::string path, Handler handler);
  void RemoveRoute(const std::string& method, const std::string& path);
  // GET requests under urlPrefix that no route takes are answered from files in folder
  // (urlPrefix "/" serves the folder at the root). Paths that climb out of the folder get 404.
  void ServeStatic(std::string urlPrefix, std::filesystem::path folder);

  // ---- Journal of HTTP requests (WebSocket upgrades included), in arrival order ----
  std::vector<BackendRequest> Journal() const;
  std::vector<BackendRequest> Requests(std::string_view method, std::string_view path) const;
  std::size_t RequestCount() const;
  void ClearJournal();
  // Endless answers (BackendAnswer::Endless) still being written; each ends once its
  // client has gone away.
  std::size_t EndlessAnswersRunning() const;

  // ---- WebSocket ----
  // Upgrades to this exact path are accepted and run the script; others get 404.
  void SocketEndpoint(std::string path, SocketScript script = {});
  // Every connection accepted so far, in order, open or not.
  std::vector<SocketPeer> SocketPeers() const;
  // Messages received from clients, in arrival order.
  std::vector<SocketReceived> SocketJournal() const;
  // The most recently accepted connection's id, 0 when there was none.
  int LastPeerId() const;
  // Sends to one open connection (after what it already queued); ignored when it has ended.
  void Push(int peerId, SocketMessage message);
  // Starts the closing handshake with this code and reason (after queued messages).
  void Close(int peerId, std::uint16_t code, std::string reason);
  // Cuts the connection at once: no close frame, a reset instead of a goodbye.
  void Drop(int peerId);
  // Cuts every connection, HTTP and WebSocket, at once; the backend keeps listening.
  void DropAll();

  // Stops listening and cuts every connection; idempotent. The destructor calls it.
  void Stop();

  // Waits (sleeping, without pumping anything) until predicate holds or the seconds pass.
  // For conditions about the backend's own state that need no client pump.
  bool WaitUntil(const std::function<bool()>& predicate, double seconds) const;

 private:
  class Server;
  std::shared_ptr<Server> server_;
  // Registration with Engine::LocalPeers, so NetPump::Settle waits for this server's answers.
  std::uint64_t peerId_ = 0;
};

}  // namespace TestSupport
