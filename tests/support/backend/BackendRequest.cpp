#include "tests/support/backend/BackendRequest.h"

namespace TestSupport {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A malformed escape is kept as it is: the journal shows what the client sent.
std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      int hi = HexDigit(text[i + 1]);
      int lo = HexDigit(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace

std::optional<std::string> BackendRequest::Header(std::string_view name) const {
  for (const auto& [headerName, value] : Headers) {
    if (EqualsIgnoringCase(headerName, name)) return value;
  }
  return std::nullopt;
}

std::vector<std::string> BackendRequest::HeaderNames() const {
  std::vector<std::string> names;
  names.reserve(Headers.size());
  for (const auto& header : Headers) names.push_back(header.first);
  return names;
}

std::optional<std::string> BackendRequest::QueryValue(std::string_view key) const {
  std::string_view rest = Query;
  while (!rest.empty()) {
    std::size_t amp = rest.find('&');
    std::string_view pair = rest.substr(0, amp);
    rest = amp == std::string_view::npos ? std::string_view{} : rest.substr(amp + 1);
    std::size_t eq = pair.find('=');
    std::string name = PercentDecode(pair.substr(0, eq));
    if (name != key) continue;
    return eq == std::string_view::npos ? std::string{} : PercentDecode(pair.substr(eq + 1));
  }
  return std::nullopt;
}

}  // namespace TestSupport
