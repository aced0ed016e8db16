#pragma once
// An HTTP/1.1 server on 127.0.0.1 for the remote image tests: fixed bodies by path, sent with
// a Content-Length or chunked, error statuses, connections reset instead of answered, paths
// held unanswered until the test releases them, and a count of requests per path.
// Owned by: the test; the destructor stops listening, cuts every connection (held ones too)
// and joins its threads. Thread: one accepting thread and one per connection; public methods
// from any thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

class ImageServer {
 public:
  enum class Delivery {
    Sized,    // Content-Length, then the body
    Chunked,  // Transfer-Encoding: chunked, in chunks of 64 KiB
  };

  // Listens on a free port. std::runtime_error when it cannot.
  ImageServer();
  ~ImageServer();
  ImageServer(const ImageServer&) = delete;
  ImageServer& operator=(const ImageServer&) = delete;

  // "http://127.0.0.1:<port>" + path.
  std::string Url(std::string_view path) const;

  // ---- Answers by path (exact, without the query); paths set nowhere get 404 ----
  void Serve(std::string path, std::vector<std::uint8_t> body, Delivery delivery = Delivery::Sized);
  void ServeStatus(std::string path, int status);
  // Reads the request, then resets the connection: after bytesBeforeReset bytes of a body
  // announced as twice that long when above 0, else before any answer.
  void ServeReset(std::string path, std::size_t bytesBeforeReset = 0);
  // Requests for the path wait unanswered (until Release or the server stops). They count as
  // hits once read.
  void Hold(std::string path);
  // Lets the held requests of the path, and later ones, be answered.
  void Release(const std::string& path);

  // ---- Counts ----
  std::size_t Hits(std::string_view path) const;
  std::size_t TotalHits() const;
  // Requests read and waiting on a hold right now.
  std::size_t HeldCount() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::uint64_t peerId_ = 0;
};

}  // namespace TestSupport
