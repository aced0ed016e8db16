#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/internal/AddressForMessages.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"

namespace Engine {

std::string_view HttpMethodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get:
      return "GET";
    case HttpMethod::Post:
      return "POST";
    case HttpMethod::Put:
      return "PUT";
    case HttpMethod::Patch:
      return "PATCH";
    case HttpMethod::Delete:
      return "DELETE";
  }
  return "GET";
}

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                           text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

bool IsTokenChar(char c) {
  // RFC 9110 tchar
  if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// ---------------------------------------------------------------------------------------------
// Content codings. The caller decides what it accepts (its own Accept-Encoding header); the
// client undoes whatever the response's Content-Encoding names, so the header order the
// caller gave is never disturbed by a header of curl's.

// More codings than this on one response is a fault or an attack (curl, decoding itself,
// stops at the same count): each layer could otherwise cost a full body's worth of work.
constexpr std::size_t kMaxCodings = 5;

// Response headers, all blocks together, past this are not a response we read. Below curl's
// own 300 KB cut, which would report the failure as a connection reset (a transient fault).
constexpr std::size_t kMaxHeaderBytes = 256 * 1024;

// A body (as received or decoded) larger than the request allows; what names how.
struct BodyOverLimit {
  std::string what;
};

std::string OverLimitDetail(std::uint64_t limit, std::string_view what) {
  return "limit " + std::to_string(limit) + " bytes: " + std::string(what);
}

// Stops at `limit` bytes of output, so a small body that inflates without end (a
// decompression bomb) costs at most the limit.
std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& input, int windowBits,
                                  std::string_view coding, std::uint64_t limit) {
  z_stream stream{};
  if (inflateInit2(&stream, windowBits) != Z_OK) {
    throw HttpRequestError(std::string("inflateInit2 failed for ") + std::string(coding));
  }
  std::vector<std::uint8_t> output;
  output.reserve(static_cast<std::size_t>(
      std::min<std::uint64_t>(static_cast<std::uint64_t>(input.size()) * 4 + 64, limit)));
  stream.next_in = const_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::uint8_t chunk[64 * 1024];
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    stream.next_out = chunk;
    stream.avail_out = sizeof(chunk);
    result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) break;
    const std::size_t produced = sizeof(chunk) - stream.avail_out;
    if (produced > limit - output.size()) {
      inflateEnd(&stream);
      throw BodyOverLimit{std::string(coding) + " decodes to more"};
    }
    output.insert(output.end(), chunk, chunk + produced);
    if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
      result = Z_BUF_ERROR;  // input ended before the stream did
      break;
    }
  }
  const char* message = stream.msg;
  inflateEnd(&stream);
  if (result != Z_STREAM_END) {
    std::string detail =
        result == Z_BUF_ERROR ? "data ends early" : (message != nullptr ? message : "corrupt data");
    throw HttpRequestError(std::string(coding) + ": " + detail);
  }
  return output;
}

// "deflate" is meant to be zlib-wrapped (RFC 9110), but servers also send bare deflate; the
// zlib header check (CMF/FLG) tells the two apart.
bool HasZlibHeader(const std::vector<std::uint8_t>& body) {
  return body.size() >= 2 && (body[0] & 0x0F) == 8 && (body[0] >> 4) <= 7 &&
         ((body[0] << 8) | body[1]) % 31 == 0;
}

// Undoes the codings in reverse order of application. Throws HttpRequestError with the
// coding and what was wrong (the caller adds the request to the message), BodyOverLimit when
// a decoded body outgrows the limit.
std::vector<std::uint8_t> DecodeBody(std::vector<std::uint8_t> body,
                                     std::string_view contentEncoding, std::uint64_t limit) {
  std::vector<std::string> codings;
  std::string_view rest = contentEncoding;
  while (!rest.empty()) {
    std::size_t comma = rest.find(',');
    std::string_view token = Trim(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    if (token.empty()) continue;
    std::string lowered(token);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
    if (lowered == "identity") continue;
    if (codings.size() == kMaxCodings) {
      throw HttpRequestError("more than " + std::to_string(kMaxCodings) + " content codings");
    }
    codings.push_back(std::move(lowered));
  }
  for (auto coding = codings.rbegin(); coding != codings.rend(); ++coding) {
    if (body.empty()) break;  // 304, 204: nothing was coded
    if (*coding == "gzip" || *coding == "x-gzip") {
      body = Inflate(body, 15 + 16, "gzip", limit);
    } else if (*coding == "deflate") {
      body = Inflate(body, HasZlibHeader(body) ? 15 : -15, "deflate", limit);
    } else {
      throw HttpRequestError("unsupported content coding '" + *coding + "'");
    }
  }
  return body;
}

// ---------------------------------------------------------------------------------------------
// Easy handles of finished transfers, kept for the next ones: a fresh handle costs an
// allocation and set-up of curl's whole per-transfer state (and its buffers on first use) for
// every request, a kept one only a reset. Main thread only, like everything here; never
// destroyed, so a transfer released during static destruction still finds it.
constexpr std::size_t kKeptEasyHandles = 4;

std::vector<CURL*>& KeptEasyHandles() {
  static auto* kept = new std::vector<CURL*>();
  return *kept;
}

CURL* TakeEasyHandle() {
  auto& kept = KeptEasyHandles();
  if (kept.empty()) return curl_easy_init();
  CURL* easy = kept.back();
  kept.pop_back();
  return easy;
}

// Before the transfer's form and header list are freed: the reset lets go of them (as the
// cleanup would) and sets every option back to its default, so nothing of this request
// carries over to the next.
void ReleaseEasyHandle(CURL* easy) {
  auto& kept = KeptEasyHandles();
  if (kept.size() < kKeptEasyHandles) {
    curl_easy_reset(easy);
    kept.push_back(easy);
  } else {
    curl_easy_cleanup(easy);
  }
}

void DropKeptEasyHandles() {
  for (CURL* easy : KeptEasyHandles()) curl_easy_cleanup(easy);
  KeptEasyHandles().clear();
}

// ---------------------------------------------------------------------------------------------
// One transfer: the curl handles and everything they point into, kept together so the
// pointers curl holds (body, header list, error buffer) stay valid until cleanup.

struct Transfer {
  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (easy != nullptr) ReleaseEasyHandle(easy);
    if (mime != nullptr) curl_mime_free(mime);
  }

  HttpRequest request;
  // "HTTP GET http://host:port/path" for messages (AddressForMessages); shared with the
  // requests that repeat the method and address (CheckedLabel).
  std::shared_ptr<const std::string> label;
  CURL* easy = nullptr;
  // Shared with the next requests that carry the same headers (HeaderListFor).
  std::shared_ptr<curl_slist> headerList;
  curl_mime* mime = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  HttpResponse response;
  std::size_t reportedBytes = 0;  // body bytes last told to OnProgress
  // The response being read: the status of its latest header block and the header bytes of
  // all its blocks so far.
  int blockStatus = 0;
  std::size_t headerBytes = 0;
  bool headersOverLimit = false;
  // Set when the body outgrew request.MaxBodyBytes: how (the transfer was cut at once).
  std::string bodyOverLimit;
  // The stall watch: bytes moved either way, when they last changed, and whether it cut.
  curl_off_t movedBytes = 0;
  std::chrono::steady_clock::time_point lastMovedAt;
  bool stalled = false;
  TaskCompletionSource<HttpResponse> completion;
  // Raised by the token's registration, from any thread; none without a token that can be
  // cancelled.
  std::shared_ptr<std::atomic<bool>> canceled;
  CancellationRegistration registration;
};

// Called by curl during Poll's perform; a non-zero answer aborts the transfer.
int OnTransferInfo(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
  auto* transfer = static_cast<Transfer*>(user);
  const auto now = std::chrono::steady_clock::now();
  const curl_off_t moved = downloaded + uploaded;
  if (moved != transfer->movedBytes) {
    transfer->movedBytes = moved;
    transfer->lastMovedAt = now;
    return 0;
  }
  const std::chrono::duration<double> still = now - transfer->lastMovedAt;
  if (still.count() < transfer->request.StallSeconds) return 0;
  transfer->stalled = true;
  return 1;
}

// What Poll hands to the awaiter once curl's bookkeeping is over.
struct Finished {
  std::unique_ptr<Transfer> transfer;
  std::exception_ptr error;  // null: success
  bool canceled = false;
};

// Drops what arrived of a body that may not be had, at once rather than with the transfer.
void CutBody(Transfer& transfer, std::string what) {
  transfer.bodyOverLimit = OverLimitDetail(transfer.request.MaxBodyBytes, what);
  std::vector<std::uint8_t>().swap(transfer.response.Body);
}

// Answering anything but the count given makes curl abort the transfer (a write error).
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::size_t bytes = size * count;
  auto& body = transfer->response.Body;
  if (bytes > transfer->request.MaxBodyBytes - body.size()) {
    CutBody(*transfer, "more arrived");
    return 0;
  }
  body.insert(body.end(), data, data + bytes);
  return bytes;
}

// The status code of a status line ("HTTP/1.1 200 OK", "HTTP/2 304"); 0 when unreadable.
int StatusOfLine(std::string_view line) {
  std::size_t space = line.find(' ');
  if (space == std::string_view::npos || line.size() < space + 4) return 0;
  int status = 0;
  for (std::size_t i = space + 1; i < space + 4; ++i) {
    if (line[i] < '0' || line[i] > '9') return 0;
    status = status * 10 + (line[i] - '0');
  }
  return status;
}

// At the end of a final header block: a body announced as larger than the limit is refused
// before any of it is read. Answers false to cut the transfer.
bool AnnouncedBodyFits(Transfer& transfer) {
  const int status = transfer.blockStatus;
  if (status < 200 || status == 204 || status == 304) return true;  // no body follows
  std::optional<std::string> length = transfer.response.Header("Content-Length");
  if (!length || length->empty() || length->size() > 19 ||
      length->find_first_not_of("0123456789") != std::string::npos) {
    return true;  // none, or not a number: curl judges it
  }
  if (std::stoull(*length) <= transfer.request.MaxBodyBytes) return true;
  CutBody(transfer, "Content-Length " + *length);
  return false;
}

std::size_t OnHeaderLine(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::size_t bytes = size * count;
  transfer->headerBytes += bytes;
  if (transfer->headerBytes > kMaxHeaderBytes) {
    transfer->headersOverLimit = true;
    transfer->response.Headers.clear();
    return 0;
  }
  std::string_view line(data, bytes);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  auto& headers = transfer->response.Headers;
  if (line.substr(0, 5) == "HTTP/") {
    headers.clear();  // a new header block: a 100 Continue came first
    transfer->blockStatus = StatusOfLine(line);
  } else if (line.empty()) {
    if (!AnnouncedBodyFits(*transfer)) return 0;
  } else if ((line.front() == ' ' || line.front() == '\t') && !headers.empty()) {
    headers.back().Value += " ";  // obsolete line folding
    headers.back().Value += Trim(line);
  } else {
    std::size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
      // A response has a handful of headers: one allocation for them rather than a growth
      // step at every other one.
      if (headers.capacity() == 0) headers.reserve(8);
      headers.push_back(HttpHeader{std::string(Trim(line.substr(0, colon))),
                                   std::string(Trim(line.substr(colon + 1)))});
    }
  }
  return bytes;
}

std::string_view FailureText(CURLcode code, long osError) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpFailureText::NameNotResolved;
    case CURLE_COULDNT_CONNECT:
      if (osError == ECONNREFUSED) return HttpFailureText::ConnectionRefused;
      if (osError == ETIMEDOUT) return HttpFailureText::TimedOut;
      if (osError == ENETUNREACH || osError == EHOSTUNREACH) {
        return HttpFailureText::HostUnreachable;
      }
      return HttpFailureText::CouldNotConnect;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailureText::TimedOut;
    case CURLE_GOT_NOTHING:
      return HttpFailureText::ClosedWithoutResponse;
    case CURLE_PARTIAL_FILE:
      return HttpFailureText::ResponseCutShort;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
      return HttpFailureText::ConnectionReset;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED:
      return HttpFailureText::TlsHandshakeFailed;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return HttpFailureText::TlsCertificateRejected;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_HTTP3:
    case CURLE_RANGE_ERROR:
      return HttpFailureText::UnreadableResponse;
    case CURLE_BAD_CONTENT_ENCODING:
      return HttpFailureText::BodyNotDecoded;
    default:
      return HttpFailureText::TransferFailed;
  }
}

std::string TransferFailureMessage(const Transfer& transfer, CURLcode code) {
  if (!transfer.bodyOverLimit.empty()) {
    return *transfer.label + ": " + std::string(HttpFailureText::BodyOverLimit) + " (" +
           transfer.bodyOverLimit + ")";
  }
  if (transfer.headersOverLimit) {
    return *transfer.label + ": " + std::string(HttpFailureText::UnreadableResponse) +
           " (headers over the limit of " + std::to_string(kMaxHeaderBytes) + " bytes)";
  }
  long osError = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_OS_ERRNO, &osError);
  std::string message = *transfer.label + ": " + std::string(FailureText(code, osError));
  if (transfer.stalled) {
    message =
        *transfer.label + ": " + std::string(HttpFailureText::TimedOut) +
        " with nothing moving for " +
        std::to_string(static_cast<long long>(std::ceil(transfer.request.StallSeconds * 1000.0))) +
        " ms";
    return message;
  }
  if (code == CURLE_OPERATION_TIMEDOUT) {
    message += " after " +
               std::to_string(
                   static_cast<long long>(std::ceil(transfer.request.TimeoutSeconds * 1000.0))) +
               " ms";
  }
  std::string detail =
      transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(code);
  while (!detail.empty() && (detail.back() == '\n' || detail.back() == '\r')) detail.pop_back();
  message += " (curl: " + detail + ")";
  return message;
}

// ---------------------------------------------------------------------------------------------
// Building the curl request. Throws ArgumentError for requests that cannot be sent as given.

// Returns the request's label for messages, "HTTP <METHOD> <address as messages show it>"
// (AddressForMessages), once curl has found the address a valid http(s) one; throws
// ArgumentError. The last address that passed is kept with its label: calls repeat their
// method and address, and the parse (and the label's own allocation) is a fair share of a
// request's set-up. Main thread only, like Send.
std::shared_ptr<const std::string> CheckedLabel(const HttpRequest& request) {
  static auto* lastPassed = new std::string();
  static auto* lastMethod = new HttpMethod(HttpMethod::Get);
  static auto* lastLabel = new std::shared_ptr<const std::string>();
  if (*lastLabel && request.Method == *lastMethod && request.Url == *lastPassed) return *lastLabel;
  std::string method(HttpMethodName(request.Method));
  CURLU* url = curl_url();
  if (url == nullptr) throw HttpRequestError("HTTP " + method + ": curl_url failed");
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> guard(url, curl_url_cleanup);
  if (curl_url_set(url, CURLUPART_URL, request.Url.c_str(), 0) != CURLUE_OK) {
    throw ArgumentError("HTTP " + method + ": the address is not an absolute URL");
  }
  auto part = [&](CURLUPart which) {
    char* text = nullptr;
    std::string value;
    if (curl_url_get(url, which, &text, 0) == CURLUE_OK && text != nullptr) value = text;
    curl_free(text);
    return value;
  };
  std::string scheme = part(CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") {
    throw ArgumentError("HTTP " + method + ": scheme '" + scheme +
                        "' is not supported (http and https are)");
  }
  auto label =
      std::make_shared<const std::string>("HTTP " + method + " " +
                                          detail::AddressForMessages(request.Url));
  *lastPassed = request.Url;
  *lastMethod = request.Method;
  *lastLabel = label;
  return label;
}

void Check(CURLcode code, const std::string& label, const char* option) {
  if (code != CURLE_OK) {
    throw HttpRequestError(label + ": setting " + option +
                           " failed (curl: " + curl_easy_strerror(code) + ")");
  }
}

// A request's headers as curl's list, with the lines that stop curl adding its own. Calls
// repeat their headers, so the last list built is kept and handed to the next request with
// the same headers and the same kind of body; a transfer holds its list until it ends.
// Main thread only, like Send.
struct HeaderList {
  std::vector<HttpHeader> headers;
  bool hasForm = false;
  bool callerContentType = false;
  std::shared_ptr<curl_slist> list;
};

std::shared_ptr<const HeaderList>& LastHeaderList() {
  static auto* last = new std::shared_ptr<const HeaderList>();
  return *last;
}

std::shared_ptr<const HeaderList> HeaderListFor(const HttpRequest& request, bool hasForm,
                                                const std::string& label) {
  std::shared_ptr<const HeaderList>& last = LastHeaderList();
  if (last && last->hasForm == hasForm && last->headers == request.Headers) return last;

  auto built = std::make_shared<HeaderList>();
  built->headers = request.Headers;
  built->hasForm = hasForm;
  curl_slist* lines = nullptr;
  std::unique_ptr<curl_slist*, void (*)(curl_slist**)> guard(&lines, [](curl_slist** held) {
    if (*held != nullptr) curl_slist_free_all(*held);
  });
  auto append = [&](const char* line) {
    curl_slist* grown = curl_slist_append(lines, line);
    if (grown == nullptr) throw HttpRequestError(label + ": out of memory for headers");
    lines = grown;
  };
  bool callerContentType = false;
  bool callerExpect = false;
  for (const auto& header : request.Headers) {
    if (header.Name.empty() || !std::all_of(header.Name.begin(), header.Name.end(), IsTokenChar)) {
      throw ArgumentError(label + ": header name '" + header.Name + "' is not a valid token");
    }
    if (header.Value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
      throw ArgumentError(label + ": the value of header '" + header.Name +
                          "' contains a line break or NUL");
    }
    callerContentType = callerContentType || EqualsIgnoringCase(header.Name, "Content-Type");
    callerExpect = callerExpect || EqualsIgnoringCase(header.Name, "Expect");
    // "Name;" is curl's way to send a header with an empty value ("Name:" would remove it).
    std::string line = header.Value.empty() ? header.Name + ";" : header.Name + ": " + header.Value;
    append(line.c_str());
  }
  // curl would announce "Expect: 100-continue" for larger bodies and wait for the server;
  // and invent a form Content-Type for plain bodies. Neither is ours to add.
  if (!callerExpect) append("Expect:");
  if (!callerContentType && !hasForm) append("Content-Type:");
  built->callerContentType = callerContentType;
  // Out of the guard first: should the shared pointer's own allocation fail, it frees the
  // list itself.
  curl_slist* owned = lines;
  lines = nullptr;
  built->list = std::shared_ptr<curl_slist>(owned, [](curl_slist* list) {
    if (list != nullptr) curl_slist_free_all(list);
  });
  last = built;
  return built;
}

void Configure(Transfer& transfer) {
  HttpRequest& request = transfer.request;
  std::string method(HttpMethodName(request.Method));
  transfer.label = CheckedLabel(request);
  const std::string& label = *transfer.label;

  if (!(request.TimeoutSeconds > 0) || !std::isfinite(request.TimeoutSeconds)) {
    throw ArgumentError(label + ": the time-out must be a positive number of seconds");
  }
  if (!(request.StallSeconds >= 0) || !std::isfinite(request.StallSeconds)) {
    throw ArgumentError(label +
                        ": the stall limit must be 0 (none) or a positive number of seconds");
  }
  if (request.MaxBodyBytes == 0) {
    throw ArgumentError(label + ": the response body limit must be above 0 bytes");
  }
  bool hasForm = !request.FormParts.empty();
  if (request.Method == HttpMethod::Get && (!request.Body.empty() || hasForm)) {
    throw ArgumentError(label + ": a GET request carries no body");
  }
  if (hasForm && request.Method == HttpMethod::Delete) {
    throw ArgumentError(label + ": a form upload needs POST, PUT or PATCH");
  }
  if (hasForm && !request.Body.empty()) {
    throw ArgumentError(label + ": a request has either a body or form parts, not both");
  }

  std::shared_ptr<const HeaderList> headers = HeaderListFor(request, hasForm, label);
  if (hasForm && headers->callerContentType) {
    throw ArgumentError(label + ": a form upload sets its own Content-Type header");
  }
  transfer.headerList = headers->list;

  CURL* easy = TakeEasyHandle();
  if (easy == nullptr) throw HttpRequestError(label + ": curl_easy_init failed");
  transfer.easy = easy;

  Check(curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str()), label, "the address");
  Check(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"), label, "protocols");
  Check(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L), label, "no signals");
  Check(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L), label, "peer verification");
  Check(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L), label, "host verification");
  Check(curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L), label, "raw content");
  Check(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(std::ceil(request.TimeoutSeconds * 1000.0))),
        label, "the time-out");
  if (request.StallSeconds > 0) {
    // curl's own low-speed limit averages over several seconds, so a burst followed by
    // silence would pass; the stall is measured here from the last byte that moved.
    transfer.lastMovedAt = std::chrono::steady_clock::now();
    Check(curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnTransferInfo), label,
          "the stall watch");
    Check(curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer), label, "the stall watch");
    Check(curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L), label, "the stall watch");
  }
  Check(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList.get()), label, "headers");
  Check(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer), label, "errors");
  Check(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody), label, "the body sink");
  Check(curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer), label, "the body sink");
  Check(curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeaderLine), label, "the header sink");
  Check(curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer), label, "the header sink");
  Check(curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer), label, "the transfer");

  if (hasForm) {
    transfer.mime = curl_mime_init(easy);
    if (transfer.mime == nullptr) throw HttpRequestError(label + ": curl_mime_init failed");
    for (const auto& formPart : request.FormParts) {
      curl_mimepart* part = curl_mime_addpart(transfer.mime);
      if (part == nullptr || curl_mime_name(part, formPart.Name.c_str()) != CURLE_OK ||
          curl_mime_data(part, reinterpret_cast<const char*>(formPart.Bytes.data()),
                         formPart.Bytes.size()) != CURLE_OK ||
          (!formPart.FileName.empty() &&
           curl_mime_filename(part, formPart.FileName.c_str()) != CURLE_OK) ||
          (!formPart.ContentType.empty() &&
           curl_mime_type(part, formPart.ContentType.c_str()) != CURLE_OK)) {
        throw HttpRequestError(label + ": building form part '" + formPart.Name + "' failed");
      }
    }
    Check(curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer.mime), label, "the form");
    if (request.Method != HttpMethod::Post) {
      Check(curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str()), label, "the method");
    }
    return;
  }

  // POST, PUT and PATCH always announce their length, 0 included; DELETE only with a body.
  bool sendsBody = request.Method == HttpMethod::Post || request.Method == HttpMethod::Put ||
                   request.Method == HttpMethod::Patch ||
                   (request.Method == HttpMethod::Delete && !request.Body.empty());
  if (request.Method == HttpMethod::Get) {
    Check(curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L), label, "the method");
  } else if (sendsBody) {
    static const char kEmpty[] = "";
    const char* data =
        request.Body.empty() ? kEmpty : reinterpret_cast<const char*>(request.Body.data());
    Check(curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                           static_cast<curl_off_t>(request.Body.size())),
          label, "the body size");
    Check(curl_easy_setopt(easy, CURLOPT_POSTFIELDS, data), label, "the body");
    if (request.Method != HttpMethod::Post) {
      Check(curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str()), label, "the method");
    }
  } else {
    Check(curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str()), label, "the method");
  }
}

// ---------------------------------------------------------------------------------------------
// The process-wide client state.

class ClientState {
 public:
  ClientState() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    OpenMulti();
  }
  ~ClientState() {
    for (auto& transfer : active) curl_multi_remove_handle(multi_, transfer->easy);
    active.clear();
    early.clear();
    CloseMulti();
  }

  CURLM* Multi() { return multi_; }

  std::vector<std::unique_ptr<Transfer>> active;
  // Failures found while starting a request, delivered by the next Poll so that a task never
  // completes inside Send.
  std::vector<Finished> early;
  bool polling = false;
  // A transfer finished inside WaitAndTransfer: its completion waits in curl for Poll, and
  // having no socket left it would not end a wait.
  bool finishedBeforePoll = false;
  // What one Poll completes; kept between Polls (empty) for its capacity. Poll is not
  // re-entered, so one is enough.
  std::vector<Finished> completing;

  // Requests in flight are abandoned, not completed: their awaiters belonged to the previous
  // test, and resuming them could touch what that test already destroyed.
  void Reset() {
    for (auto& transfer : active) {
      curl_multi_remove_handle(multi_, transfer->easy);
      AbandonTask(std::move(transfer));
    }
    active.clear();
    for (auto& finished : early) AbandonTask(std::move(finished.transfer));
    early.clear();
    polling = false;
    finishedBeforePoll = false;
    DropKeptEasyHandles();
    LastHeaderList().reset();
    CloseMulti();
    OpenMulti();
  }

 private:
  void OpenMulti() {
    multi_ = curl_multi_init();
    if (multi_ == nullptr) throw HttpRequestError("HTTP client: curl_multi_init failed");
  }
  void CloseMulti() {
    if (multi_ != nullptr) curl_multi_cleanup(multi_);
    multi_ = nullptr;
  }
  static void AbandonTask(std::unique_ptr<Transfer> transfer) {
    transfer->registration.Dispose();
    transfer.reset();
  }

  CURLM* multi_ = nullptr;
};

ClientState& State() {
  static ClientState state;
  return state;
}

ENGINE_STATIC_RESET("Engine::HttpClient", { State().Reset(); })

void Complete(Finished& finished) {
  Transfer& transfer = *finished.transfer;
  transfer.registration.Dispose();
  if (finished.canceled) {
    transfer.completion.TrySetCanceled();
  } else if (finished.error) {
    transfer.completion.TrySetException(finished.error);
  } else {
    transfer.completion.TrySetResult(std::move(transfer.response));
  }
}

Finished FinishTransfer(std::unique_ptr<Transfer> transfer, CURLcode code) {
  Finished finished;
  if (code != CURLE_OK) {
    finished.error =
        std::make_exception_ptr(HttpRequestError(TransferFailureMessage(*transfer, code)));
    finished.transfer = std::move(transfer);
    return finished;
  }
  long status = 0;
  curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
  transfer->response.StatusCode = static_cast<int32_t>(status);
  if (auto encoding = transfer->response.Header("Content-Encoding")) {
    try {
      transfer->response.Body =
          DecodeBody(std::move(transfer->response.Body), *encoding, transfer->request.MaxBodyBytes);
    } catch (const BodyOverLimit& over) {
      CutBody(*transfer, over.what);
      finished.error =
          std::make_exception_ptr(HttpRequestError(TransferFailureMessage(*transfer, code)));
    } catch (const HttpRequestError& e) {
      finished.error = std::make_exception_ptr(
          HttpRequestError(*transfer->label + ": " + std::string(HttpFailureText::BodyNotDecoded) +
                           " (" + e.what() + ")"));
    }
  }
  finished.transfer = std::move(transfer);
  return finished;
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& header : Headers) {
    if (EqualsIgnoringCase(header.Name, name)) return header.Value;
  }
  return std::nullopt;
}

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token) {
  assert(Dispatcher::IsMainThread() && "HttpClient::Send is for the main thread");
  ClientState& state = State();
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(request);
  Task<HttpResponse> task = transfer->completion.GetTask();
  try {
    Configure(*transfer);
  } catch (...) {
    state.early.push_back(Finished{std::move(transfer), std::current_exception(), false});
    return task;
  }
  if (token.IsCancellationRequested()) {
    state.early.push_back(Finished{std::move(transfer), nullptr, true});
    return task;
  }
  if (token.CanBeCanceled()) {
    // May run on any thread: it only raises a flag that the next Poll acts on.
    transfer->canceled = std::make_shared<std::atomic<bool>>(false);
    transfer->registration = token.Register([flag = transfer->canceled] { flag->store(true); });
  }
  CURLMcode added = curl_multi_add_handle(state.Multi(), transfer->easy);
  if (added != CURLM_OK) {
    auto error = std::make_exception_ptr(HttpRequestError(
        *transfer->label + ": starting failed (curl: " + curl_multi_strerror(added) + ")"));
    state.early.push_back(Finished{std::move(transfer), error, false});
    return task;
  }
  state.active.push_back(std::move(transfer));
  return task;
}

bool HttpClient::WaitAndTransfer(double seconds) {
  assert(Dispatcher::IsMainThread() && "HttpClient::WaitAndTransfer is for the main thread");
  ClientState& state = State();
  if (state.polling || state.active.empty()) return false;
  const auto until = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(std::max(0.0, seconds)));
  while (true) {
    int running = 0;
    // A transfer that finishes here waits for the next Poll to complete it; it has no
    // socket left, so the wait below is for the others (or, with none, a plain sleep).
    curl_multi_perform(state.Multi(), &running);
    if (static_cast<std::size_t>(running) < state.active.size()) state.finishedBeforePoll = true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return true;
    curl_multi_poll(state.Multi(), nullptr, 0, static_cast<int>(left.count()), nullptr);
  }
}

bool HttpClient::WaitForActivity(double seconds) {
  assert(Dispatcher::IsMainThread() && "HttpClient::WaitForActivity is for the main thread");
  ClientState& state = State();
  if (state.polling || state.active.empty() || !state.early.empty() ||
      state.finishedBeforePoll) {
    return false;
  }
  for (const auto& transfer : state.active) {
    if (transfer->canceled && transfer->canceled->load()) return false;
  }
  const double milliseconds = std::ceil(std::clamp(seconds, 0.0, 3600.0) * 1000.0);
  curl_multi_poll(state.Multi(), nullptr, 0, static_cast<int>(milliseconds), nullptr);
  return true;
}

std::size_t HttpClient::Poll() {
  assert(Dispatcher::IsMainThread() && "HttpClient::Poll is for the main thread");
  ClientState& state = State();
  if (state.polling) return 0;
  state.polling = true;
  struct PollingFlag {
    bool& flag;
    ~PollingFlag() { flag = false; }
  } pollingFlag{state.polling};

  // Emptied on the way out, whatever happens: the transfers go then, as they would with
  // a vector of this call's own.
  std::vector<Finished>& finished = state.completing;
  struct Emptied {
    std::vector<Finished>& list;
    ~Emptied() { list.clear(); }
  } emptied{finished};
  finished.swap(state.early);

  for (auto it = state.active.begin(); it != state.active.end();) {
    if ((*it)->canceled && (*it)->canceled->load()) {
      curl_multi_remove_handle(state.Multi(), (*it)->easy);
      finished.push_back(Finished{std::move(*it), nullptr, true});
      it = state.active.erase(it);
    } else {
      ++it;
    }
  }

  state.finishedBeforePoll = false;
  if (!state.active.empty()) {
    int running = 0;
    curl_multi_perform(state.Multi(), &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(state.Multi(), &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      CURLcode code = message->data.result;
      auto found = std::find_if(state.active.begin(), state.active.end(),
                                [easy](const auto& transfer) { return transfer->easy == easy; });
      curl_multi_remove_handle(state.Multi(), easy);
      if (found == state.active.end()) continue;
      std::unique_ptr<Transfer> transfer = std::move(*found);
      state.active.erase(found);
      finished.push_back(FinishTransfer(std::move(transfer), code));
    }
  }

  // Progress of the transfers still running, told after curl's bookkeeping (a callback may
  // start or cancel requests) and only to what is not complete.
  std::vector<std::pair<std::function<void(std::uint64_t)>, std::uint64_t>> progress;
  for (const auto& transfer : state.active) {
    const std::size_t received = transfer->response.Body.size();
    if (transfer->request.OnProgress && received > transfer->reportedBytes) {
      transfer->reportedBytes = received;
      progress.emplace_back(transfer->request.OnProgress, received);
    }
  }
  for (auto& [callback, received] : progress) {
    try {
      callback(received);
    } catch (...) {
      Debug::LogException(std::current_exception());  // one listener's fault stops no transfer
    }
  }

  // Completing resumes awaiters right here; they may start new requests, which is why curl's
  // bookkeeping above is finished first.
  for (auto& done : finished) Complete(done);
  return finished.size();
}

std::size_t HttpClient::ActiveCount() {
  ClientState& state = State();
  return state.active.size() + state.early.size();
}

}  // namespace Engine
