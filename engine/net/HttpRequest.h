#pragma once
// One HTTP request for HttpClient: method, address, headers in the order they are to be
// sent, body bytes or multipart form parts, and its own time-out.
// Owned by: a plain value; HttpClient::Send takes it by value. Thread: any (a value).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class HttpMethod { Get, Post, Put, Patch, Delete };

// "GET", "POST", ...
std::string_view HttpMethodName(HttpMethod method);

struct HttpHeader {
  std::string Name;
  std::string Value;
  bool operator==(const HttpHeader&) const = default;
};

// One part of a multipart/form-data upload. An empty FileName sends the part without a
// filename (a plain field); an empty ContentType leaves the part's type to the server.
struct HttpFormPart {
  std::string Name;
  std::string FileName;
  std::string ContentType;
  std::vector<std::uint8_t> Bytes;
};

struct HttpRequest {
  // Response body limits. API answers are small, so anything past 8 MiB is a fault or an
  // attack; content files (the catalogue, bundles) are the largest bodies the client fetches.
  static constexpr std::uint64_t kDefaultMaxBodyBytes = 8ull * 1024 * 1024;
  static constexpr std::uint64_t kContentMaxBodyBytes = 64ull * 1024 * 1024;

  HttpMethod Method = HttpMethod::Get;
  std::string Url;  // absolute http:// or https:// address
  // Sent in this order after the transport's own Host and Accept lines. The client adds no
  // Accept-Encoding (the caller decides what it accepts); a Content-Type of its own only for
  // multipart forms. An empty value sends the header with no value.
  std::vector<HttpHeader> Headers;
  // The upload content; empty means none. GET carries none.
  std::vector<std::uint8_t> Body;
  // When not empty, the body is a multipart/form-data form of these parts (POST or PUT;
  // Body must then be empty, and the Content-Type header is the form's own).
  std::vector<HttpFormPart> FormParts;
  // Whole-exchange limit from the start of the transfer (connect, send, receive).
  double TimeoutSeconds = 30.0;
  // When above 0, the exchange also fails (timed out) once no byte has moved either way for
  // this many seconds: a long download that keeps moving is not cut, a stalled one is.
  double StallSeconds = 0.0;
  // The most body bytes the response may have, on the wire and once its content coding is
  // undone: past it the exchange fails (HttpFailureText::BodyOverLimit) and what arrived is
  // dropped. A Content-Length above it fails before any of the body is read. Above 0.
  std::uint64_t MaxBodyBytes = kDefaultMaxBodyBytes;
  // Called from HttpClient::Poll with the count of body bytes received so far, each time more
  // have arrived before the response is complete (never from Send, never after completion).
  std::function<void(std::uint64_t receivedBytes)> OnProgress;

  HttpRequest() = default;
  HttpRequest(HttpMethod method, std::string url) : Method(method), Url(std::move(url)) {}

  void AddHeader(std::string name, std::string value) {
    Headers.push_back({std::move(name), std::move(value)});
  }
  void SetBody(std::string_view text) { Body.assign(text.begin(), text.end()); }
};

}  // namespace Engine
