#pragma once
// One HTTP request as the loopback backend received it: what route handlers see and what
// the journal keeps for assertions. Headers stay in the order and spelling they arrived in.
// Owned by: a plain value (the journal holds copies). Thread: any (a value).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TestSupport {

struct BackendRequest {
  std::string Method;  // "GET", "POST", ... as sent
  std::string Target;  // path and query as sent, undecoded
  std::string Path;    // the target up to '?'
  std::string Query;   // the target after '?', undecoded; empty when there is none
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;  // the raw bytes of the body
  // Sequence number in the journal (0 for the first request the backend received).
  std::size_t Index = 0;

  // The first header of that name (names compare ignoring ASCII case).
  std::optional<std::string> Header(std::string_view name) const;
  // Header names in the order they arrived.
  std::vector<std::string> HeaderNames() const;
  // The value of a query parameter, percent-decoded ('+' stays '+'); none when absent.
  std::optional<std::string> QueryValue(std::string_view key) const;
};

}  // namespace TestSupport
