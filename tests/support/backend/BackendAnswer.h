#pragma once
// A scripted answer of the loopback backend to one HTTP request: status, headers, body and
// how it is delivered (content coding, a delay, a pause, the connection closed with no
// answer, or an answer that never ends).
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

// The part of an answer that goes on without end, as from a broken or hostile server.
enum class EndlessPart {
  None,
  Body,     // the head, then body bytes without end
  Headers,  // the status line, then header lines without end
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
  // Not None: the answer is written until the client goes away (Coding, Delay and Pause do
  // not apply). Body: Body's bytes (64 KiB of 'x' when empty) again and again, chunked, or
  // after "Content-Length: ClaimedLength" when that is above 0 (and then only that many).
  EndlessPart Endless = EndlessPart::None;
  std::uint64_t ClaimedLength = 0;

  static BackendAnswer Text(int status, std::string body);
  static BackendAnswer Json(int status, std::string body);
  static BackendAnswer Drop();
  // 200 with a body without end; claimedLength above 0 announces that Content-Length.
  static BackendAnswer EndlessBody(std::uint64_t claimedLength = 0);
  // 200 whose header lines never end.
  static BackendAnswer EndlessHeaders();
  BackendAnswer WithHeader(std::string name, std::string value) &&;
  BackendAnswer WithCoding(ContentCoding coding) &&;
  BackendAnswer WithDelay(double seconds) &&;
  BackendAnswer WithPause(std::size_t afterBytes, double seconds) &&;
};

// The content codings on their own, for tests that build bodies by hand. level is zlib's,
// 1 (fastest, what answers use) to 9 (smallest).
std::string EncodeContent(const std::string& body, ContentCoding coding, int level = 1);

}  // namespace TestSupport
