/*
 * Runs a small HTTP and WebSocket server on the loopback address for tests, with all socket work
 * on one thread that turns an asio context. A connection starts as an HttpSession, which journals
 * a request, gets its answer from the Server and writes it, or moves its stream into a
 * SocketSession when the request upgrades on a scripted endpoint. Routes, journals and peer
 * records are shared with the test's threads under mutex_. Sessions belong to the server thread,
 * so outside calls that touch one are posted there. Sessions stay alive through their pending
 * handlers, while the Server holds weak references.
 */
#include "tests/support/backend/LoopbackBackend.h"

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/runtime/LocalPeers.h"

namespace TestSupport {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Request = http::request<http::string_body>;

// Uploads in tests can be large (images); headers stay small.
constexpr std::uint64_t kBodyLimit = 256ull * 1024 * 1024;
constexpr std::uint32_t kHeaderLimit = 64 * 1024;

// An empty prefix fits any text, which is how a route pattern of just "*" takes every path of its
// method.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// For these statuses HTTP allows no body, so Deliver drops the scripted one and skips
// prepare_payload, which would otherwise describe a payload.
bool BodyForbidden(int status) {
  return (status >= 100 && status < 200) || status == 204 || status == 304;
}

// The extension is matched exactly, case included: "a.png" gives image/png, while "a.PNG" falls
// through to application/octet-stream.
std::string ContentTypeFor(const std::filesystem::path& file) {
  static const std::map<std::string, std::string> kTypes = {{".json", "application/json"},
                                                            {".txt", "text/plain; charset=utf-8"},
                                                            {".hash", "text/plain; charset=utf-8"},
                                                            {".png", "image/png"},
                                                            {".jpg", "image/jpeg"},
                                                            {".jpeg", "image/jpeg"},
                                                            {".wav", "audio/wav"},
                                                            {".html", "text/html; charset=utf-8"}};
  auto found = kTypes.find(file.extension().string());
  return found == kTypes.end() ? "application/octet-stream" : found->second;
}

// Cuts a TCP connection with a reset rather than a FIN, as a killed process does.
void Cut(tcp::socket& socket) {
  beast::error_code ignored;
  // Lingering with a timeout of zero makes the close discard unsent data and send a reset, so it
  // has to be set before the close.
  socket.set_option(asio::socket_base::linger(true, 0), ignored);
  socket.close(ignored);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Server: the state shared by the sessions, the listening socket and the server thread.

class LoopbackBackend::Server {
 public:
  class HttpSession;
  class SocketSession;

  explicit Server(std::uint16_t port);
  ~Server();

  void Stop();
  std::uint16_t Port() const { return port_; }

  // ---- thread-safe state (under mutex_) ----
  struct RouteEntry {
    // Handed out in order, one for each request, with the last one repeating. They are read only
    // when the entry has no handler.
    std::vector<BackendAnswer> answers;
    // Shared with the requests it is running for (it runs outside the lock, and the route
    // may be replaced meanwhile): a request takes a reference, not a copy of the function
    // and what it holds.
    std::shared_ptr<const Handler> handler;
    // Requests this entry has taken, which is also the index of the next answer. Setting the route
    // again makes a new entry, so counting restarts at 0.
    std::size_t calls = 0;
  };
  mutable std::mutex mutex_;
  // Keyed by method and path. A path that ends in '*' is a prefix pattern, tried when no key
  // matches exactly.
  std::map<std::pair<std::string, std::string>, RouteEntry> routes_;
  // URL prefix and folder, in the order they were added; the first prefix that fits decides.
  std::vector<std::pair<std::string, std::filesystem::path>> staticFolders_;
  std::vector<BackendRequest> journal_;
  // Gives a record its Index. ClearJournal leaves it alone, so indexes keep rising across a clear.
  std::size_t requestCount_ = 0;
  std::map<std::string, SocketScript> endpoints_;
  // Entries are not removed when a connection ends: an id must keep pointing at its own record,
  // and the next id is derived from the size.
  std::vector<SocketPeer> peers_;  // peers_[id - 1]
  std::vector<SocketReceived> socketJournal_;

  BackendRequest Record(const Request& request);
  BackendAnswer Answer(const BackendRequest& request);
  std::optional<SocketScript> EndpointFor(const std::string& path);
  int RegisterPeer(const BackendRequest& upgrade);
  void UpdatePeer(int id, const std::function<void(SocketPeer&)>& change);
  SocketPeer PeerSnapshot(int id);
  void RecordReceived(int id, const SocketMessage& message);

  // ---- server-thread state ----
  void Accept();
  void AddSocket(int id, const std::shared_ptr<SocketSession>& session);
  void WithSocket(int id, std::function<void(SocketSession&)> action);
  void CutEverything();
  // Whether a WebSocket session has read or been handed something it has not finished
  // answering: asked from another thread, answered by the server thread (LocalPeers).
  bool Busy();

  // Declared after the shared state and before the acceptor, so it is destroyed in between: the
  // acceptor needs a living context, and handlers dropped with the context may release sessions
  // that refer to this Server.
  asio::io_context ioc_;
  // Counts socket handlers run, so a probe can tell that one ran between its two rounds.
  std::atomic<std::uint64_t> activity_{0};
  tcp::acceptor acceptor_{ioc_};
  std::uint16_t port_ = 0;
  // Weak, because a session is kept alive by the handler it has pending; when none is left the
  // session goes and its socket closes. Accept prunes the expired entries.
  std::vector<std::weak_ptr<HttpSession>> httpSessions_;
  // Entries of finished sessions stay here, so every use has to lock the pointer and check it.
  std::map<int, std::weak_ptr<SocketSession>> sockets_;
  // Endless answers still being written (read from any thread).
  std::atomic<std::size_t> endlessRunning_{0};
  bool stopped_ = false;  // guarded by stopMutex_
  std::mutex stopMutex_;
  std::thread thread_;
};

// ---------------------------------------------------------------------------------------------
// One WebSocket connection after its handshake request was read.

class LoopbackBackend::Server::SocketSession : public std::enable_shared_from_this<SocketSession> {
 public:
  SocketSession(Server& server, beast::tcp_stream stream, SocketScript script, int id)
      : server_(server), ws_(std::move(stream)), script_(std::move(script)), id_(id) {}

  void Run(Request upgrade) {
    upgrade_ = std::move(upgrade);
    // The websocket stream runs its own timers, and Beast wants the timeout of the tcp_stream
    // below switched off so that the two do not interfere.
    beast::get_lowest_layer(ws_).expires_never();
    // Only the handshake has a time limit. With no idle timeout and no pings, a silent connection
    // stays open until the client or the test ends it, and the client sees no frames the script
    // did not ask for.
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = std::chrono::seconds(30);
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws_.set_option(timeouts);
    ws_.async_accept(upgrade_,
                     [self = shared_from_this()](beast::error_code ec) { self->OnAccept(ec); });
  }

  // Runs on the server thread. A message is dropped once the session has ended or a close is
  // queued, since no data frame may follow a close frame. Before the handshake is done it just
  // waits in the queue.
  void Enqueue(SocketMessage message) {
    if (ended_ || closing_) return;
    queue_.push_back(Outgoing{std::move(message), std::nullopt});
    WriteNext();
  }

  // The close lines up behind messages already queued, so those still go out first. closing_ is
  // set at once, not when the frame is written, so later messages and a second close are ignored
  // from here on.
  void EnqueueClose(std::uint16_t code, std::string reason) {
    if (ended_ || closing_) return;
    queue_.push_back(
        Outgoing{{}, websocket::close_reason(static_cast<websocket::close_code>(code), reason)});
    closing_ = true;
    WriteNext();
  }

  // End comes first, so the peer already reads as closed and the handlers aborted by the close
  // find a session that has ended.
  void CutNow() {
    if (ended_) return;
    End();
    Cut(beast::get_lowest_layer(ws_).socket());
  }

  // Unfinished work the client will see: an answer queued or being written, or bytes it
  // sent that are not read yet (a deaf session never reads them, and owes nothing).
  bool Busy() {
    if (ended_) return false;
    if (writing_ || !queue_.empty()) return true;
    if (script_.Deaf) return false;
    beast::error_code ec;
    // Asks the system how many bytes have arrived but were not read yet; a failing query counts as
    // none.
    return beast::get_lowest_layer(ws_).socket().available(ec) > 0 && !ec;
  }

 private:
  // Either a message or, when close is set, a close frame; message is then empty and not looked
  // at.
  struct Outgoing {
    SocketMessage message;
    std::optional<websocket::close_reason> close;
  };

  // A failed handshake ends the session without its peer ever showing as Open; the peer's record
  // stays, with the upgrade request in it.
  void OnAccept(beast::error_code ec) {
    ++server_.activity_;
    if (ec) {
      End();
      return;
    }
    // Marked open before the hook is called, so the snapshot that OnOpen receives already shows
    // Open as true.
    server_.UpdatePeer(id_, [](SocketPeer& peer) { peer.Open = true; });
    accepted_ = true;
    beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), ec);
    if (script_.Deaf) {
      keepAlive_ = shared_from_this();  // no read holds the session; it lives until cut
    } else {
      Read();
    }
    if (script_.OnOpen) {
      // These replies line up behind whatever was pushed during the handshake. If a close was
      // queued in that time, Enqueue drops them.
      for (auto& reply : CallHook([&] { return script_.OnOpen(server_.PeerSnapshot(id_)); })) {
        Enqueue(std::move(reply));
      }
    }
    WriteNext();  // what was pushed or closed before the handshake was over
  }

  // Reads one whole message, however many frames it came in. The captured pointer is what keeps a
  // listening session alive between messages.
  void Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      self->OnRead(ec);
    });
  }

  void OnRead(beast::error_code ec) {
    ++server_.activity_;
    if (ec) {
      // The error "closed" means the client's close frame was read, so its code and reason are
      // there to be copied into the peer record before End.
      if (ec == websocket::error::closed) RecordClientClose();
      // Our own close took over the reading; its completion ends the session.
      if (ec == asio::error::operation_aborted && closing_ && !ended_) return;
      End();
      return;
    }
    // Copied out and consumed before the next read is posted: async_read appends to buffer_, so
    // bytes left here would turn up at the front of the next message.
    SocketMessage message{ws_.got_text(), beast::buffers_to_string(buffer_.data())};
    buffer_.consume(buffer_.size());
    server_.RecordReceived(id_, message);
    // The next read is posted before the hook runs, so a hook that closes still sees the
    // client's answer to the close.
    Read();
    if (script_.OnMessage) {
      // The hook gets a copy of the peer and runs without mutex_ held, so it may call the
      // backend's methods that take the lock. It runs on the server thread, so other connections
      // wait for it.
      for (auto& reply :
           CallHook([&] { return script_.OnMessage(server_.PeerSnapshot(id_), message); })) {
        Enqueue(std::move(reply));
      }
    }
  }

  void RecordClientClose() {
    const websocket::close_reason& reason = ws_.reason();
    server_.UpdatePeer(id_, [&](SocketPeer& peer) {
      peer.ClientCloseCode = static_cast<std::uint16_t>(reason.code);
      peer.ClientCloseReason = std::string(reason.reason.data(), reason.reason.size());
    });
  }

  // A throwing hook is a fault in the test's script: say so and carry on with no replies.
  template <class F>
  std::vector<SocketMessage> CallHook(F&& hook) {
    try {
      return hook();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "loopback backend: socket script of peer %d threw: %s\n", id_, e.what());
      return {};
    }
  }

  // Nothing is written before the accept has completed: the client can see the handshake
  // answer (and the test push or close) while the accept is still finishing, and a frame
  // written then would go out in the stream's pre-handshake state (masked, as a client's).
  void WriteNext() {
    // Beast allows one write at a time on a stream. A call made while one is running returns here,
    // and the completion of that write calls again for the next entry.
    if (!accepted_ || writing_ || queue_.empty() || ended_) return;
    writing_ = true;
    // The entry stays at the front while it is written, because async_write borrows its bytes.
    // Adding to the back of a deque does not move it.
    Outgoing& next = queue_.front();
    auto self = shared_from_this();
    if (next.close) {
      ws_.async_close(*next.close, [self](beast::error_code ec) {
        ++self->server_.activity_;
        // Success means this operation read the client's answer (the pending read then ends
        // with operation_aborted); otherwise the read got it and recorded it.
        self->writing_ = false;
        self->queue_.clear();
        if (!ec) self->RecordClientClose();
        self->End();
      });
      return;
    }
    // Chooses a text or binary frame for the next message, so it must be set before each write.
    ws_.text(next.message.IsText);
    ws_.async_write(asio::buffer(next.message.Data), [self](beast::error_code ec, std::size_t) {
      ++self->server_.activity_;
      self->writing_ = false;
      if (ec) {
        self->End();
        return;
      }
      self->queue_.pop_front();
      self->WriteNext();
    });
  }

  // Every way out leads here, and only the first call acts. It breaks the self-reference of a deaf
  // session and marks the peer closed, while the peer's record stays for the test to read.
  void End() {
    if (ended_) return;
    ended_ = true;
    queue_.clear();
    keepAlive_.reset();
    server_.UpdatePeer(id_, [](SocketPeer& peer) { peer.Open = false; });
  }

  Server& server_;
  websocket::stream<beast::tcp_stream> ws_;
  SocketScript script_;
  int id_;
  Request upgrade_;
  beast::flat_buffer buffer_;
  std::deque<Outgoing> queue_;
  // The flags, in turn: a write or close is running; a close is queued and nothing more is taken;
  // the session is over; the handshake has succeeded and frames may go out.
  bool writing_ = false;
  bool closing_ = false;
  bool ended_ = false;
  bool accepted_ = false;
  // A reference from the session to itself, set for deaf sessions. Nothing but End clears it, so a
  // new way to finish a session has to go through End or the session leaks.
  std::shared_ptr<SocketSession> keepAlive_;
};

// ---------------------------------------------------------------------------------------------
// One HTTP connection: reads requests, answers them in turn (keep-alive), or hands the
// connection to a SocketSession on an upgrade.

class LoopbackBackend::Server::HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(Server& server, tcp::socket socket)
      : server_(server), stream_(std::move(socket)), timer_(server.ioc_) {}

  void Run() {
    beast::error_code ec;
    stream_.socket().set_option(tcp::no_delay(true), ec);
    ReadRequest();
  }

  // Cancelling the timer ends a delay or pause with an error, and its handler then lets the
  // session go. The socket may already be closed, or moved into a SocketSession, hence the check.
  void CutNow() {
    timer_.cancel();
    if (stream_.socket().is_open()) Cut(stream_.socket());
  }

 private:
  void ReadRequest() {
    // A parser serves a single message, so each request gets a new one. buffer_ is kept, since it
    // may already hold the start of the next request on a keep-alive connection.
    parser_.emplace();
    parser_->body_limit(kBodyLimit);
    parser_->header_limit(kHeaderLimit);
    http::async_read(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
  }

  void OnRead(beast::error_code ec) {
    if (ec == http::error::end_of_stream) {
      stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
      return;
    }
    if (ec == http::error::header_limit) return RefuseHeaders();
    if (ec) return;  // the client went away or sent something unreadable
    Request request = parser_->release();
    // Recorded before it is answered, so a client that has its answer will find the request in the
    // journal. Upgrade requests are journaled the same way.
    BackendRequest record = server_.Record(request);
    // Kept in a member because the answer may be finished much later, after a delay or pause, when
    // the request is gone.
    keepAlive_ = request.keep_alive();

    if (websocket::is_upgrade(request)) {
      // An upgrade to a path without an endpoint falls through and is answered like any other
      // request, by a route or a 404.
      if (auto script = server_.EndpointFor(record.Path)) {
        // The test can see the new id from this point on. A Push for it is posted to this same
        // thread, so it runs after AddSocket below has made the session known.
        int id = server_.RegisterPeer(record);
        auto session =
            std::make_shared<SocketSession>(server_, std::move(stream_), std::move(*script), id);
        server_.AddSocket(id, session);
        session->Run(std::move(request));
        return;
      }
    }

    // A route handler runs inside this call, on the server thread, so a slow one holds up all
    // other connections. DelaySeconds waits on a timer instead and holds up only this one.
    BackendAnswer answer = server_.Answer(record);
    if (answer.DelaySeconds > 0) {
      // The clock counts whole ticks, so fractional seconds must be cast: 0.25 becomes 250
      // milliseconds' worth of ticks.
      timer_.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(answer.DelaySeconds)));
      timer_.async_wait([self = shared_from_this(),
                         answer = std::move(answer)](beast::error_code waitEc) mutable {
        if (waitEc) return;  // cut meanwhile
        self->Deliver(std::move(answer));
      });
      return;
    }
    Deliver(std::move(answer));
  }

  void Deliver(BackendAnswer answer) {
    // Endless wins over DropConnection, and both win over an ordinary answer. A delay has already
    // been waited out by now, so a connection can also be dropped late.
    if (answer.Endless != EndlessPart::None) return DeliverEndless(answer);
    if (answer.DropConnection) {
      beast::error_code ec;
      // The client sees the connection end without a byte of an answer.
      stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
      stream_.socket().close(ec);
      return;
    }
    // A member, because async_write uses it until its handler runs. Cleared first, or headers of
    // the previous answer on this connection would go out again.
    response_ = {};
    response_.version(11);
    response_.result(static_cast<unsigned>(answer.Status));
    // insert keeps repeated names as separate fields, so two Set-Cookie headers both reach the
    // client.
    for (const auto& [name, value] : answer.Headers) response_.insert(name, value);
    if (BodyForbidden(answer.Status)) {
      response_.body().clear();
    } else {
      switch (answer.Coding) {
        case ContentCoding::Identity:
          break;
        case ContentCoding::Gzip:
          response_.insert(http::field::content_encoding, "gzip");
          break;
        case ContentCoding::Deflate:
        // Both variants are announced under the one name HTTP has for them; the difference lies in
        // the bytes EncodeContent returns.
        case ContentCoding::RawDeflate:
          response_.insert(http::field::content_encoding, "deflate");
          break;
      }
      // Encoded before prepare_payload, so that Content-Length counts the encoded bytes and not
      // the scripted ones.
      response_.body() = EncodeContent(answer.Body, answer.Coding);
      response_.prepare_payload();
    }
    response_.keep_alive(keepAlive_);
    if (answer.PauseSeconds > 0) {
      DeliverWithPause(answer.PauseAfterBytes, answer.PauseSeconds);
      return;
    }
    http::async_write(stream_, response_,
                      [self = shared_from_this()](beast::error_code ec, std::size_t) {
                        if (ec) return;
                        // Without keep-alive the sending side is shut and no new read is posted,
                        // so the session ends with this handler. Otherwise the next request is
                        // read only now, which keeps answers in order and response_ unused while
                        // it is rebuilt.
                        if (!self->keepAlive_) {
                          self->stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
                          return;
                        }
                        self->ReadRequest();
                      });
  }

  // The response written by hand in two parts around a pause.
  void DeliverWithPause(std::size_t afterBytes, double seconds) {
    // Printing the base gives the status line, the fields and the blank line after them, so the
    // body can follow directly. Content-Length already covers the whole body, so the client knows
    // more is to come during the pause.
    std::ostringstream head;
    head << response_.base();
    const std::string& body = response_.body();
    // With the body "abcdef", afterBytes 2 sends the head and "ab", then "cdef" after the pause.
    // With 10 the minimum is 6: the whole body goes first and the second part is empty.
    const std::size_t first = std::min(afterBytes, body.size());
    firstPart_ = head.str() + body.substr(0, first);
    secondPart_ = body.substr(first);
    asio::async_write(stream_, asio::buffer(firstPart_),
                      [self = shared_from_this(), seconds](beast::error_code ec, std::size_t) {
                        if (ec) return;
                        self->timer_.expires_after(
                            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(seconds)));
                        self->timer_.async_wait([self](beast::error_code waitEc) {
                          if (waitEc) return;  // cut meanwhile
                          asio::async_write(self->stream_, asio::buffer(self->secondPart_),
                                            [self](beast::error_code writeEc, std::size_t) {
                                              if (writeEc) return;
                                              if (!self->keepAlive_) {
                                                self->stream_.socket().shutdown(
                                                    tcp::socket::shutdown_send, writeEc);
                                                return;
                                              }
                                              self->ReadRequest();
                                            });
                        });
                      });
  }

  // 431 for a request whose header is over kHeaderLimit, then the connection ends. The rest
  // of the request is read and dropped until the client closes: closing with it unread would
  // reset the connection and could destroy the answer before the client read it.
  void RefuseHeaders() {
    // The text comes to 31 bytes with the limit at 65536, and that is the Content-Length sent.
    // Such a request does not reach Record, so the journal shows nothing of it.
    const std::string text = "request header over " + std::to_string(kHeaderLimit) + " bytes";
    firstPart_ =
        "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Type: text/plain; "
        "charset=utf-8\r\nContent-Length: " +
        std::to_string(text.size()) + "\r\nConnection: close\r\n\r\n" + text;
    asio::async_write(stream_, asio::buffer(firstPart_),
                      [self = shared_from_this()](beast::error_code ec, std::size_t) {
                        if (ec) return;
                        // Only the sending side is shut: the client sees the answer end while this
                        // side can still read what is left of the request.
                        self->stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
                        // Set once for the whole drain, not for each read. When it runs out, the
                        // pending read fails and Drain closes the socket, so a client that keeps
                        // sending cannot hold the session for ever.
                        self->stream_.expires_after(std::chrono::seconds(10));
                        self->Drain();
                      });
  }

  void Drain() {
    // secondPart_ serves as scratch space here; each read overwrites the last.
    secondPart_.resize(64 * 1024);
    stream_.async_read_some(asio::buffer(secondPart_),
                            [self = shared_from_this()](beast::error_code ec, std::size_t) {
                              if (ec) {
                                self->stream_.socket().close(ec);
                                return;
                              }
                              self->Drain();
                            });
  }

  // Writes the head and then the endless part until a write fails: the client went away.
  void DeliverEndless(const BackendAnswer& answer) {
    const auto status = static_cast<unsigned>(answer.Status);
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " +
                       std::string(http::obsolete_reason(http::int_to_status(status))) + "\r\n";
    // The largest value stands for "no limit"; only a claimed length replaces it.
    endlessLeft_ = UINT64_MAX;
    if (answer.Endless == EndlessPart::Headers) {
      endlessPart_.clear();
      // Each line is 10 + 1000 + 2 = 1012 bytes, so one write carries 64768. The head has no
      // closing blank line, so the client stays inside the header section. The answer's own
      // headers and body are not used in this form.
      for (int i = 0; i < 64; ++i) endlessPart_ += "X-Filler: " + std::string(1000, 'h') + "\r\n";
    } else {
      for (const auto& [name, value] : answer.Headers) head += name + ": " + value + "\r\n";
      // An empty body is replaced by filler. An empty chunk would mean the end of a chunked body,
      // and an empty block would end a claimed length at once.
      const std::string block = answer.Body.empty() ? std::string(64 * 1024, 'x') : answer.Body;
      if (answer.ClaimedLength > 0) {
        head += "Content-Length: " + std::to_string(answer.ClaimedLength) + "\r\n\r\n";
        endlessPart_ = block;
        // The block is repeated up to the claimed length: "abc" with a length of 7 goes out as
        // "abc", "abc", "a".
        endlessLeft_ = answer.ClaimedLength;
      } else {
        std::ostringstream size;
        // Chunk sizes are written in hex: a block of 26 bytes gets "1a", the filler of 65536 gets
        // "10000". The same chunk is sent over and over and the closing zero chunk is not.
        size << std::hex << block.size();
        head += "Transfer-Encoding: chunked\r\n\r\n";
        endlessPart_ = size.str() + "\r\n" + block + "\r\n";
      }
    }
    // Raised before the first write; a failed write or a completed claimed length lowers it once
    // through EndEndless.
    ++server_.endlessRunning_;
    firstPart_ = std::move(head);
    asio::async_write(stream_, asio::buffer(firstPart_),
                      [self = shared_from_this()](beast::error_code ec, std::size_t) {
                        if (ec) return self->EndEndless();
                        self->WriteEndless();
                      });
  }

  void WriteEndless() {
    // A full block, or what is left of a claimed length if that is less. With 7 claimed and a
    // block of 3, the sizes are 3, 3, 1 and then 0, which ends it.
    const auto size =
        static_cast<std::size_t>(std::min<std::uint64_t>(endlessPart_.size(), endlessLeft_));
    if (size == 0) {  // a claimed length, all sent
      beast::error_code ec;
      stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
      return EndEndless();
    }
    // The "no limit" value must not be counted down, or it would turn into an ordinary length.
    if (endlessLeft_ != UINT64_MAX) endlessLeft_ -= size;
    asio::async_write(stream_, asio::buffer(endlessPart_.data(), size),
                      [self = shared_from_this()](beast::error_code ec, std::size_t) {
                        if (ec) return self->EndEndless();
                        self->WriteEndless();
                      });
  }

  void EndEndless() { --server_.endlessRunning_; }

  Server& server_;
  beast::tcp_stream stream_;
  asio::steady_timer timer_;
  // The texts being written are members because async_write only borrows them; a local string
  // would be gone before the write is done.
  std::string firstPart_;
  std::string secondPart_;
  std::string endlessPart_;
  std::uint64_t endlessLeft_ = 0;
  beast::flat_buffer buffer_;
  // Optional so that it can be built anew in place for each request.
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> response_;
  bool keepAlive_ = true;
};

// ---------------------------------------------------------------------------------------------

LoopbackBackend::Server::Server(std::uint16_t port) {
  try {
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(asio::socket_base::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(asio::socket_base::max_listen_connections);
    // Port 0 asks the system for a free port, so the real number has to be read back after the
    // bind.
    port_ = acceptor_.local_endpoint().port();
  } catch (const boost::system::system_error& e) {
    throw std::runtime_error("loopback backend: cannot listen on 127.0.0.1:" +
                             std::to_string(port) + ": " + e.code().message());
  }
  // The first accept is queued before the thread starts, so no other thread is using the context
  // yet. A failed bind has thrown before this point, with no thread to join.
  Accept();
  thread_ = std::thread([this] {
    // Keeps run() from returning while nothing is pending; otherwise the thread could end early
    // and later posts would wait unrun.
    auto work = asio::make_work_guard(ioc_);
    // A fault in one connection's handling (a bad scripted status, say) is reported and the
    // server carries on; run() returns normally only once Stop() stopped the context.
    for (;;) {
      try {
        // After a handler has thrown, asio allows run() to be called again without a restart, and
        // it goes on with the remaining handlers.
        ioc_.run();
        return;
      } catch (const std::exception& e) {
        std::fprintf(stderr, "loopback backend: a connection failed: %s\n", e.what());
      }
    }
  });
}

LoopbackBackend::Server::~Server() { Stop(); }

void LoopbackBackend::Server::Stop() {
  {
    // The first caller does the work. A later call returns at once, even while the first is still
    // joining.
    std::lock_guard lock(stopMutex_);
    if (stopped_) return;
    stopped_ = true;
  }
  if (std::this_thread::get_id() == thread_.get_id()) {
    // Joining here would wait on ourselves; a hook must not stop its own backend.
    std::fprintf(stderr, "loopback backend: Stop called from the server thread\n");
    std::abort();
  }
  // Sockets may be touched only on the server thread, so the closing is posted there. The acceptor
  // goes first so that no new connection comes in, and the context is stopped last so that run()
  // returns and the join can finish. Peers then read as closed.
  asio::post(ioc_, [this] {
    beast::error_code ec;
    acceptor_.close(ec);
    CutEverything();
    ioc_.stop();
  });
  thread_.join();
}

// One accept is pending at a time, and its handler posts the next. Closing the acceptor ends the
// chain through the error.
void LoopbackBackend::Server::Accept() {
  acceptor_.async_accept([this](beast::error_code ec, tcp::socket socket) {
    if (ec) return;  // closed: the server is stopping
    auto session = std::make_shared<HttpSession>(*this, std::move(socket));
    // Dropping expired entries at each new connection keeps the list from growing with every
    // connection ever made.
    std::erase_if(httpSessions_, [](const auto& weak) { return weak.expired(); });
    httpSessions_.push_back(session);
    session->Run();
    Accept();
  });
}

void LoopbackBackend::Server::AddSocket(int id, const std::shared_ptr<SocketSession>& session) {
  sockets_[id] = session;
}

// The way for other threads to reach a session. The call returns before the action has run, and
// for an unknown id or a finished session the action is silently dropped. The locked pointer keeps
// the session alive while the action runs.
void LoopbackBackend::Server::WithSocket(int id, std::function<void(SocketSession&)> action) {
  asio::post(ioc_, [this, id, action = std::move(action)] {
    auto found = sockets_.find(id);
    if (found == sockets_.end()) return;
    if (auto session = found->second.lock()) action(*session);
  });
}

bool LoopbackBackend::Server::Busy() {
  {
    // Asked first because a stopped context would not run the probe, and the wait below would then
    // time out and report busy.
    std::lock_guard lock(stopMutex_);
    if (stopped_) return false;
  }
  // Two rounds on the server thread: completions already queued when the probe arrived run
  // between them, and any handler that ran in between means more may follow.
  auto answer = std::make_shared<std::promise<bool>>();
  // The promise is shared with the probe because this caller may give up waiting and return before
  // the probe runs.
  std::future<bool> busy = answer->get_future();
  asio::post(ioc_, [this, answer] {
    const std::uint64_t before = activity_.load();
    asio::post(ioc_, [this, answer, before] {
      // If activity_ was 7 in the first round and a read handler ran before the second, it is 8
      // now and the answer is busy, even if no session has anything queued.
      bool result = activity_.load() != before;
      for (auto& [id, weak] : sockets_) {
        if (auto session = weak.lock(); session && session->Busy()) result = true;
      }
      answer->set_value(result);
    });
  });
  // A server thread stuck in a script hook counts as busy; Settle's own limit ends the wait.
  if (busy.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready) return true;
  try {
    return busy.get();
  } catch (const std::future_error&) {
    return false;  // the server stopped and dropped the probe unrun
  }
}

// Must run on the server thread. It leaves the acceptor alone, so after DropAll clients can
// connect again; Stop closes the acceptor itself beforehand.
void LoopbackBackend::Server::CutEverything() {
  for (auto& weak : httpSessions_) {
    if (auto session = weak.lock()) session->CutNow();
  }
  httpSessions_.clear();
  for (auto& [id, weak] : sockets_) {
    if (auto session = weak.lock()) session->CutNow();
  }
}

BackendRequest LoopbackBackend::Server::Record(const Request& request) {
  BackendRequest record;
  record.Method = std::string(request.method_string());
  record.Target = std::string(request.target());
  std::size_t question = record.Target.find('?');
  // "/jobs?limit=5" gives the Path "/jobs" and the Query "limit=5". Without a question mark the
  // whole target is the path. Nothing is percent-decoded.
  record.Path = record.Target.substr(0, question);
  if (question != std::string::npos) record.Query = record.Target.substr(question + 1);
  for (const auto& field : request) {
    record.Headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
  }
  record.Body = request.body();
  // The number and the journal entry are made under one lock, so the order of the journal is the
  // order of the indexes. Copying the request above needs no lock.
  std::lock_guard lock(mutex_);
  record.Index = requestCount_++;
  journal_.push_back(record);
  return record;
}

// Looks for an exact route, then the longest fitting '*' pattern, then, for GET, a static folder,
// and ends in a 404. The choice is made under the lock; handlers and file reads come after it is
// released.
BackendAnswer LoopbackBackend::Server::Answer(const BackendRequest& request) {
  std::shared_ptr<const Handler> handler;
  std::optional<BackendAnswer> scripted;
  std::optional<std::filesystem::path> file;
  {
    std::lock_guard lock(mutex_);
    RouteEntry* route = nullptr;
    auto exact = routes_.find({request.Method, request.Path});
    if (exact != routes_.end()) {
      route = &exact->second;
    } else {
      std::size_t best = 0;
      for (auto& [key, entry] : routes_) {
        const std::string& pattern = key.second;
        if (key.first != request.Method || pattern.empty() || pattern.back() != '*') continue;
        std::string_view prefix(pattern.data(), pattern.size() - 1);
        if (StartsWith(request.Path, prefix) && (route == nullptr || prefix.size() > best)) {
          route = &entry;
          best = prefix.size();
        }
      }
    }
    if (route != nullptr) {
      // A route with neither a handler nor answers still counts as found: static folders are not
      // tried and the request ends in the 404 below.
      if (route->handler) {
        handler = route->handler;
      } else if (!route->answers.empty()) {
        // With two answers, calls 0 and 1 take the first and the second, and every later call
        // takes the second again.
        std::size_t index = std::min(route->calls, route->answers.size() - 1);
        scripted = route->answers[index];
      }
      ++route->calls;
    } else if (request.Method == "GET") {
      for (const auto& [prefix, folder] : staticFolders_) {
        if (!StartsWith(request.Path, prefix)) continue;
        // With the prefix "/files", the path "/files/a/b.json" gives "a/b.json". Leading slashes
        // must go, or joining would take the rest as an absolute path and ignore the folder.
        std::string relative = request.Path.substr(prefix.size());
        while (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
        // Normalising moves any ".." that leads out of the folder to the front, so the check looks
        // at the first element only: "a/../../b" becomes "../b" and is refused, "a/../b" becomes
        // "b".
        std::filesystem::path candidate = std::filesystem::path(relative).lexically_normal();
        bool climbs = relative.empty() || candidate.is_absolute() ||
                      relative.find('\\') != std::string::npos ||
                      relative.find('\0') != std::string::npos ||
                      (!candidate.empty() && *candidate.begin() == "..");
        if (!climbs) file = folder / candidate;
        // The first matching prefix settles it: when its file is missing or the path is refused,
        // later folders are not tried.
        break;
      }
    }
  }
  // Called without the lock, so a handler may use Route or Journal, which take it. The shared
  // pointer keeps the function alive even if it replaces its own route. A std::exception it throws
  // becomes a 500 with its message, so the client still gets an answer.
  if (handler) {
    try {
      return (*handler)(request);
    } catch (const std::exception& e) {
      return BackendAnswer::Text(500,
                                 std::string("loopback backend: route handler threw: ") + e.what());
    }
  }
  if (scripted) return std::move(*scripted);
  if (file) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(*file, ec)) {
      std::ifstream in(*file, std::ios::binary);
      std::ostringstream content;
      content << in.rdbuf();
      // A file that could not be opened leaves the stream failed and ends in the 404. An empty
      // file passes and is answered with an empty body.
      if (in) {
        BackendAnswer answer;
        answer.Headers.emplace_back("Content-Type", ContentTypeFor(*file));
        answer.Body = std::move(content).str();
        return answer;
      }
    }
  }
  return BackendAnswer::Text(404, "no route for " + request.Method + " " + request.Path);
}

// Matches the path exactly; '*' has no meaning here. The script is returned as a copy, so a
// connection keeps the one it started with when the endpoint is set again.
std::optional<SocketScript> LoopbackBackend::Server::EndpointFor(const std::string& path) {
  std::lock_guard lock(mutex_);
  auto found = endpoints_.find(path);
  if (found == endpoints_.end()) return std::nullopt;
  return found->second;
}

// Ids count from 1, so the peer with id 3 is at index 2.
int LoopbackBackend::Server::RegisterPeer(const BackendRequest& upgrade) {
  std::lock_guard lock(mutex_);
  SocketPeer peer;
  peer.Id = static_cast<int>(peers_.size()) + 1;
  peer.Upgrade = upgrade;
  peers_.push_back(peer);
  return peer.Id;
}

// The change runs with mutex_ held, so it must stay short and must not call anything that takes
// the lock again. An unknown id is ignored.
void LoopbackBackend::Server::UpdatePeer(int id, const std::function<void(SocketPeer&)>& change) {
  std::lock_guard lock(mutex_);
  if (id >= 1 && static_cast<std::size_t>(id) <= peers_.size()) change(peers_[id - 1]);
}

// Returns a copy, so a hook can use it without the lock. An unknown id throws std::out_of_range,
// unlike in UpdatePeer.
SocketPeer LoopbackBackend::Server::PeerSnapshot(int id) {
  std::lock_guard lock(mutex_);
  return peers_.at(id - 1);
}

void LoopbackBackend::Server::RecordReceived(int id, const SocketMessage& message) {
  std::lock_guard lock(mutex_);
  socketJournal_.push_back(SocketReceived{id, message});
}

// ---------------------------------------------------------------------------------------------
// LoopbackBackend: the public face; every call either takes the lock or posts to the server.

LoopbackBackend::LoopbackBackend(std::uint16_t port)
    : server_(std::make_shared<Server>(port)),
      peerId_(Engine::LocalPeers::Add([server = server_] { return server->Busy(); })) {}

LoopbackBackend::~LoopbackBackend() {
  // The registered callback holds its own reference to the server, so it is withdrawn before the
  // server is stopped.
  Engine::LocalPeers::Remove(peerId_);
  Stop();
}

void LoopbackBackend::Stop() { server_->Stop(); }

std::uint16_t LoopbackBackend::Port() const { return server_->Port(); }

std::string LoopbackBackend::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(Port());
}

// The parts are joined as they stand, so pathAndQuery has to bring its own leading slash.
std::string LoopbackBackend::Url(std::string_view pathAndQuery) const {
  return BaseUrl() + std::string(pathAndQuery);
}

std::string LoopbackBackend::SocketUrl(std::string_view pathAndQuery) const {
  return "ws://127.0.0.1:" + std::to_string(Port()) + std::string(pathAndQuery);
}

// A single answer is a list of one, and since the last answer repeats, it serves every request.
void LoopbackBackend::Route(std::string method, std::string path, BackendAnswer answer) {
  Route(std::move(method), std::move(path), std::vector<BackendAnswer>{std::move(answer)});
}

void LoopbackBackend::Route(std::string method, std::string path,
                            std::vector<BackendAnswer> answers) {
  std::lock_guard lock(server_->mutex_);
  // The whole entry is replaced, so a former handler is gone and the answers start from the first
  // again.
  server_->routes_[{std::move(method), std::move(path)}] =
      Server::RouteEntry{std::move(answers), {}, 0};
}

void LoopbackBackend::Route(std::string method, std::string path, Handler handler) {
  std::lock_guard lock(server_->mutex_);
  // An empty function is stored as null, which Answer can test for. Wrapped in a pointer it would
  // look callable and throw when called.
  server_->routes_[{std::move(method), std::move(path)}] = Server::RouteEntry{
      {}, handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr, 0};
}

// A handler that is running at this moment finishes, since its request holds a reference. Later
// requests may fall back to a pattern or a static folder.
void LoopbackBackend::RemoveRoute(const std::string& method, const std::string& path) {
  std::lock_guard lock(server_->mutex_);
  server_->routes_.erase({method, path});
}

void LoopbackBackend::ServeStatic(std::string urlPrefix, std::filesystem::path folder) {
  std::lock_guard lock(server_->mutex_);
  server_->staticFolders_.emplace_back(std::move(urlPrefix), std::move(folder));
}

std::vector<BackendRequest> LoopbackBackend::Journal() const {
  std::lock_guard lock(server_->mutex_);
  return server_->journal_;
}

std::vector<BackendRequest> LoopbackBackend::Requests(std::string_view method,
                                                      std::string_view path) const {
  std::lock_guard lock(server_->mutex_);
  std::vector<BackendRequest> matching;
  for (const auto& request : server_->journal_) {
    // Path is stored without its query, so a request for "/a?b=1" is found under "/a".
    if (request.Method == method && request.Path == path) matching.push_back(request);
  }
  return matching;
}

std::size_t LoopbackBackend::EndlessAnswersRunning() const {
  return server_->endlessRunning_.load();
}

std::size_t LoopbackBackend::RequestCount() const {
  std::lock_guard lock(server_->mutex_);
  return server_->journal_.size();
}

// Clears the HTTP requests only: the socket journal, the peers and the progress of scripted
// answers stay as they are.
void LoopbackBackend::ClearJournal() {
  std::lock_guard lock(server_->mutex_);
  server_->journal_.clear();
}

void LoopbackBackend::SocketEndpoint(std::string path, SocketScript script) {
  std::lock_guard lock(server_->mutex_);
  server_->endpoints_[std::move(path)] = std::move(script);
}

std::vector<SocketPeer> LoopbackBackend::SocketPeers() const {
  std::lock_guard lock(server_->mutex_);
  return server_->peers_;
}

std::vector<SocketReceived> LoopbackBackend::SocketJournal() const {
  std::lock_guard lock(server_->mutex_);
  return server_->socketJournal_;
}

int LoopbackBackend::LastPeerId() const {
  std::lock_guard lock(server_->mutex_);
  // Ids run from 1 without gaps, so the count is also the newest id; 0 means no peer has connected
  // yet.
  return static_cast<int>(server_->peers_.size());
}

// Returns before anything is sent. Pushing to a peer whose handshake is still running is allowed:
// the message waits in the session's queue.
void LoopbackBackend::Push(int peerId, SocketMessage message) {
  server_->WithSocket(peerId, [message = std::move(message)](Server::SocketSession& session) {
    session.Enqueue(message);
  });
}

void LoopbackBackend::Close(int peerId, std::uint16_t code, std::string reason) {
  // A close frame has room for 123 bytes of reason.
  if (reason.size() > 123) reason.resize(123);
  server_->WithSocket(peerId, [code, reason = std::move(reason)](Server::SocketSession& session) {
    session.EnqueueClose(code, reason);
  });
}

// Ends the connection with a reset and no close frame; messages still queued are lost.
void LoopbackBackend::Drop(int peerId) {
  server_->WithSocket(peerId, [](Server::SocketSession& session) { session.CutNow(); });
}

void LoopbackBackend::DropAll() {
  // A plain pointer is enough: the posted function can run only on the server thread, and that
  // thread is joined before the Server is destroyed.
  Server* server = server_.get();
  asio::post(server->ioc_, [server] { server->CutEverything(); });
}

// The predicate runs on the caller's thread and is tried before the clock is checked, so even 0
// seconds gives it one try. It is asked again about every millisecond, so it should be cheap and
// free of side effects.
bool LoopbackBackend::WaitUntil(const std::function<bool()>& predicate, double seconds) const {
  auto deadline = std::chrono::steady_clock::now() +
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                      std::chrono::duration<double>(seconds));
  while (!predicate()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace TestSupport
