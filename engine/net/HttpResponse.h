#pragma once
// The answer HttpClient obtained for a request: status, headers in the order received, and
// the body with its gzip or deflate content coding undone.
// Owned by: a plain value. Thread: any (a value).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace Engine {

struct HttpResponse {
  int32_t StatusCode = 0;
  // As received, the final response's only (an interim 100 Continue is not kept). Content-
  // Encoding and Content-Length describe the bytes on the wire, not the decoded Body.
  std::vector<HttpHeader> Headers;
  std::vector<std::uint8_t> Body;  // decoded

  // The first header of that name, names compared ignoring ASCII case.
  std::optional<std::string> Header(std::string_view name) const;
  // The body read as UTF-8 text, bytes unchanged (empty when there is no body).
  std::string Text() const { return std::string(Body.begin(), Body.end()); }
};

}  // namespace Engine
