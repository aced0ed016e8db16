/*
 * Answers loopback HTTP requests from a table of prepared answers, with blocking sockets and one
 * thread per connection. AcceptLoop hands an accepted socket to a thread running State::Serve,
 * which reads one request, counts it, waits out a hold on its path, copies the answer and lets
 * Write send it before closing. The public methods change or read the same State under its mutex,
 * and the condition variable wakes held requests on a release or a stop. Shutdown is ordered: set
 * stopping, cut the sockets, wake and join the accepting thread, then join the connections.
 */
#include "tests/support/images/ImageServer.h"

#include <sys/socket.h>

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/runtime/LocalPeers.h"

namespace TestSupport {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

constexpr std::size_t kChunkBytes = 64 * 1024;

// What one path gets. The kind decides which fields count: body and delivery for Body, status for
// Status, bytesBeforeReset for Reset. Left at its defaults it is the 404 for a path without an
// answer.
struct Answer {
  enum class Kind { Body, Status, Reset } kind = Kind::Status;
  std::vector<std::uint8_t> body;
  ImageServer::Delivery delivery = ImageServer::Delivery::Sized;
  int status = 404;
  std::size_t bytesBeforeReset = 0;
};

std::string ReasonText(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return "Status";
  }
}

}  // namespace

// Shared by the public methods, the threads and the peer callback. The mutex guards the fields
// from stopping down to connections; port is set before the accepting thread starts.
struct ImageServer::State {
  asio::io_context io;
  tcp::acceptor acceptor{io};
  std::uint16_t port = 0;

  mutable std::mutex mutex;
  std::condition_variable changed;
  bool stopping = false;
  std::map<std::string, Answer, std::less<>> answers;
  std::map<std::string, bool, std::less<>> held;
  // std::less<> lets Hits look a path up by string_view without building a string.
  std::map<std::string, std::size_t, std::less<>> hits;
  std::size_t totalHits = 0;
  std::size_t holding = 0;
  // Connections between reading a request and finishing its answer, holds excluded.
  std::size_t answering = 0;
  // Entries stay after their connection closes; the destructor's shutdown of a closed one merely
  // fails, and its result is ignored.
  std::vector<std::shared_ptr<tcp::socket>> sockets;
  std::vector<std::thread> connections;
  std::thread acceptor_thread;

  void AcceptLoop() {
    while (true) {
      auto socket = std::make_shared<tcp::socket>(io);
      boost::system::error_code error;
      acceptor.accept(*socket, error);
      // Taken once accept returns, so that the check of stopping and the two additions are one
      // step: a socket is either listed before the destructor walks the list, or dropped here.
      std::lock_guard lock(mutex);
      if (stopping) return;
      if (error) continue;
      sockets.push_back(socket);
      connections.emplace_back([this, socket] { Serve(*socket); });
    }
  }

  void Serve(tcp::socket& socket) {
    boost::beast::flat_buffer buffer;
    http::request<http::string_body> request;
    boost::system::error_code error;
    // Blocks until a whole request is in. A client that leaves, or the destructor's shutdown, ends
    // it with an error, and such a connection is not counted as a hit.
    http::read(socket, buffer, request, error);
    if (error) {
      std::lock_guard lock(mutex);
      socket.close(error);
      return;
    }
    std::string path(request.target());
    // "/a.png?v=2" becomes "/a.png", the form in which answers, holds and hits are keyed.
    if (const auto query = path.find('?'); query != std::string::npos) path.resize(query);

    std::optional<Answer> answer;
    {
      std::unique_lock lock(mutex);
      ++hits[path];
      ++totalHits;
      const auto isHeld = [&] {
        const auto found = held.find(path);
        return found != held.end() && found->second;
      };
      if (isHeld()) {
        ++holding;
        changed.notify_all();
        // The wait gives up the mutex, so Release and the counts keep working meanwhile. isHeld
        // looks the path up afresh at each check, so releasing another path leaves this request
        // waiting.
        changed.wait(lock, [&] { return stopping || !isHeld(); });
        --holding;
      }
      if (stopping) {
        socket.close(error);
        return;
      }
      ++answering;
      // Looked up after the hold, so an answer set while the request waited is the one sent. The
      // copy lets Write run without the mutex, untouched by later changes to the path.
      const auto found = answers.find(path);
      answer = found != answers.end() ? found->second : Answer{};
    }
    Write(socket, *answer);
    std::lock_guard lock(mutex);
    // Closed under the lock: the destructor reads the descriptors of open sockets.
    boost::system::error_code ignored;
    socket.close(ignored);
    --answering;
    changed.notify_all();
  }

  // Leaves the closing to Serve. Network errors are swallowed, since a client may hang up midway:
  // after the first failed send the later ones do nothing.
  static void Write(tcp::socket& socket, const Answer& answer) {
    boost::system::error_code error;
    const auto send = [&](const void* data, std::size_t size) {
      if (!error) asio::write(socket, asio::buffer(data, size), error);
    };
    const auto sendText = [&](const std::string& text) { send(text.data(), text.size()); };
    switch (answer.kind) {
      case Answer::Kind::Reset: {
        if (answer.bytesBeforeReset > 0) {
          sendText("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                   std::to_string(answer.bytesBeforeReset * 2) + "\r\nConnection: close\r\n\r\n");
          // For 1000 the header promises 2000 bytes and 1000 follow, so the client cannot take the
          // body for complete.
          const std::vector<std::uint8_t> part(answer.bytesBeforeReset, 0x5A);
          send(part.data(), part.size());
        }
        // Closing with a zero linger sends a reset instead of a goodbye.
        boost::system::error_code ignored;
        socket.set_option(asio::socket_base::linger(true, 0), ignored);
        // Skips the orderly shutdown below; the reset goes out when Serve closes the socket.
        return;
      }
      case Answer::Kind::Status: {
        // The body is a short text: for 404 it is "status 404", with a Content-Length of 10.
        const std::string text = "status " + std::to_string(answer.status);
        sendText("HTTP/1.1 " + std::to_string(answer.status) + " " + ReasonText(answer.status) +
                 "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(text.size()) +
                 "\r\nConnection: close\r\n\r\n" + text);
        break;
      }
      case Answer::Kind::Body: {
        if (answer.delivery == Delivery::Sized) {
          sendText("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                   std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n");
          send(answer.body.data(), answer.body.size());
        } else {
          sendText(
              "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
              "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
          // A body of 150000 bytes goes out as chunks of 65536, 65536 and 18928 bytes, headed
          // 10000, 10000 and 49f0 in hexadecimal. An empty body skips the loop and sends just the
          // closing chunk.
          for (std::size_t at = 0; at < answer.body.size(); at += kChunkBytes) {
            const std::size_t size = std::min(kChunkBytes, answer.body.size() - at);
            char head[32];
            std::snprintf(head, sizeof head, "%zx\r\n", size);
            sendText(head);
            send(answer.body.data() + at, size);
            sendText("\r\n");
          }
          sendText("0\r\n\r\n");
        }
        break;
      }
    }
    boost::system::error_code ignored;
    // Ends the sending side while reads still work, which the drain needs.
    socket.shutdown(tcp::socket::shutdown_send, ignored);
    // Drain what the client still sends so that closing does not turn into a reset.
    char sink[256];
    while (!ignored) socket.read_some(asio::buffer(sink), ignored);
  }
};

ImageServer::ImageServer() : state_(std::make_shared<State>()) {
  boost::system::error_code error;
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
  state_->acceptor.open(endpoint.protocol(), error);
  if (!error) state_->acceptor.bind(endpoint, error);
  if (!error) state_->acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error) throw std::runtime_error("image server: cannot listen: " + error.message());
  // Binding to port 0 lets the system choose a free port, so the number can be read back only now.
  state_->port = state_->acceptor.local_endpoint().port();
  // A raw pointer will do, as the destructor joins this thread while state_ still holds the State.
  // The peer callback takes a share instead.
  state_->acceptor_thread = std::thread([state = state_.get()] { state->AcceptLoop(); });
  peerId_ = Engine::LocalPeers::Add([state = state_] {
    std::lock_guard lock(state->mutex);
    return state->answering > 0;
  });
}

ImageServer::~ImageServer() {
  Engine::LocalPeers::Remove(peerId_);
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
    // Unblocks reads in progress; held connections wake on the notification.
    for (const auto& socket : state_->sockets) {
      ::shutdown(socket->native_handle(), SHUT_RDWR);
    }
    state_->changed.notify_all();
  }
  // A connection of our own wakes the blocking accept, which then sees the stop.
  {
    boost::system::error_code ignored;
    tcp::socket wake(state_->io);
    wake.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), state_->port), ignored);
    state_->acceptor_thread.join();
  }
  // With the accepting thread joined the list no longer grows. It is moved out so that the joins
  // run unlocked: a connection needs the mutex to finish, and joining under it would deadlock.
  std::vector<std::thread> connections;
  {
    std::lock_guard lock(state_->mutex);
    connections = std::move(state_->connections);
  }
  for (std::thread& connection : connections) connection.join();
  boost::system::error_code ignored;
  state_->acceptor.close(ignored);
}

// The path is appended as given, so it brings its own leading slash.
std::string ImageServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + std::string(path);
}

// Replaces whatever answer the path had, as ServeStatus and ServeReset do.
void ImageServer::Serve(std::string path, std::vector<std::uint8_t> body, Delivery delivery) {
  Answer answer;
  answer.kind = Answer::Kind::Body;
  answer.body = std::move(body);
  answer.delivery = delivery;
  std::lock_guard lock(state_->mutex);
  state_->answers[std::move(path)] = std::move(answer);
}

void ImageServer::ServeStatus(std::string path, int status) {
  Answer answer;
  answer.kind = Answer::Kind::Status;
  answer.status = status;
  std::lock_guard lock(state_->mutex);
  state_->answers[std::move(path)] = std::move(answer);
}

void ImageServer::ServeReset(std::string path, std::size_t bytesBeforeReset) {
  Answer answer;
  answer.kind = Answer::Kind::Reset;
  answer.bytesBeforeReset = bytesBeforeReset;
  std::lock_guard lock(state_->mutex);
  state_->answers[std::move(path)] = std::move(answer);
}

// Catches requests that have not yet passed the check in State::Serve; one already being answered
// goes on.
void ImageServer::Hold(std::string path) {
  std::lock_guard lock(state_->mutex);
  state_->held[std::move(path)] = true;
}

void ImageServer::Release(const std::string& path) {
  std::lock_guard lock(state_->mutex);
  state_->held[path] = false;
  state_->changed.notify_all();
}

std::size_t ImageServer::Hits(std::string_view path) const {
  std::lock_guard lock(state_->mutex);
  const auto found = state_->hits.find(path);
  return found == state_->hits.end() ? 0 : found->second;
}

std::size_t ImageServer::TotalHits() const {
  std::lock_guard lock(state_->mutex);
  return state_->totalHits;
}

std::size_t ImageServer::HeldCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->holding;
}

}  // namespace TestSupport
