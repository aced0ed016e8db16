#include "tests/support/backend/BackendAnswer.h"

#include <zlib.h>

#include <stdexcept>

namespace TestSupport {
namespace {

// windowBits picks the wrapper: 15 + 16 gzip, 15 zlib, -15 none (raw deflate).
std::string Deflate(const std::string& body, int windowBits, int level) {
  z_stream stream{};
  if (deflateInit2(&stream, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("content coding: deflateInit2 failed");
  }
  std::string out;
  out.resize(deflateBound(&stream, static_cast<uLong>(body.size())) + 32);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
  stream.avail_in = static_cast<uInt>(body.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  int result = deflate(&stream, Z_FINISH);
  std::size_t produced = stream.total_out;
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("content coding: deflate did not finish");
  out.resize(produced);
  return out;
}

}  // namespace

std::string EncodeContent(const std::string& body, ContentCoding coding, int level) {
  switch (coding) {
    case ContentCoding::Identity:
      return body;
    case ContentCoding::Gzip:
      return Deflate(body, 15 + 16, level);
    case ContentCoding::Deflate:
      return Deflate(body, 15, level);
    case ContentCoding::RawDeflate:
      return Deflate(body, -15, level);
  }
  return body;
}

BackendAnswer BackendAnswer::Text(int status, std::string body) {
  BackendAnswer answer;
  answer.Status = status;
  answer.Headers.emplace_back("Content-Type", "text/plain; charset=utf-8");
  answer.Body = std::move(body);
  return answer;
}

BackendAnswer BackendAnswer::Json(int status, std::string body) {
  BackendAnswer answer;
  answer.Status = status;
  answer.Headers.emplace_back("Content-Type", "application/json");
  answer.Body = std::move(body);
  return answer;
}

BackendAnswer BackendAnswer::Drop() {
  BackendAnswer answer;
  answer.DropConnection = true;
  return answer;
}

BackendAnswer BackendAnswer::EndlessBody(std::uint64_t claimedLength) {
  BackendAnswer answer;
  answer.Headers.emplace_back("Content-Type", "application/octet-stream");
  answer.Endless = EndlessPart::Body;
  answer.ClaimedLength = claimedLength;
  return answer;
}

BackendAnswer BackendAnswer::EndlessHeaders() {
  BackendAnswer answer;
  answer.Endless = EndlessPart::Headers;
  return answer;
}

BackendAnswer BackendAnswer::WithHeader(std::string name, std::string value) && {
  Headers.emplace_back(std::move(name), std::move(value));
  return std::move(*this);
}

BackendAnswer BackendAnswer::WithCoding(ContentCoding coding) && {
  Coding = coding;
  return std::move(*this);
}

BackendAnswer BackendAnswer::WithDelay(double seconds) && {
  DelaySeconds = seconds;
  return std::move(*this);
}

BackendAnswer BackendAnswer::WithPause(std::size_t afterBytes, double seconds) && {
  PauseAfterBytes = afterBytes;
  PauseSeconds = seconds;
  return std::move(*this);
}

}  // namespace TestSupport
