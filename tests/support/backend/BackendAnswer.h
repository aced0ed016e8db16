#pragma once
// A scripted answer of the loopback backend to one HTTP request: status, headers, body and
// how it is delivered (content coding, a delay, or the connection closed with no answer).
// Owned by: a plain value; routes keep copies. Thread: any (a value).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

enum class ContentCoding {
  Identity,    // the body as given
  Gzip,        // gzip-coded (RFC 1952), "Content-Encoding: gzip"
  Deflate,     // zlib-wrapped deflate (RFC 1950), "Content-Encoding: deflate"
  RawDeflate,  // bare deflate without the zlib wrapper, as some servers send "deflate"
};

struct BackendAnswer {
  int Status = 200;
  // Sent in this order, before Content-Length (which the backend sets itself) and before
  // Content-Encoding (set from Coding).
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;
  ContentCoding Coding = ContentCoding::Identity;
  // Seconds to wait before answering; other connections are served meanwhile.
  double DelaySeconds = 0;
  // Close the connection after reading the request, without answering.
  bool DropConnection = false;
  // When above 0: send the head and the first PauseAfterBytes bytes of the (coded) body, wait
  // this long, then send the rest, as a slow or stalled link would.
  double PauseSeconds = 0;
  std::size_t PauseAfterBytes = 0;

  static BackendAnswer Text(int status, std::string body);
  static BackendAnswer Json(int status, std::string body);
  static BackendAnswer Drop();
  BackendAnswer WithHeader(std::string name, std::string value) &&;
  BackendAnswer WithCoding(ContentCoding coding) &&;
  BackendAnswer WithDelay(double seconds) &&;
  BackendAnswer WithPause(std::size_t afterBytes, double seconds) &&;
};

// The content codings on their own, for tests that build bodies by hand.
std::string EncodeContent(const std::string& body, ContentCoding coding);

}  // namespace TestSupport
