#include "engine/runtime/LogText.h"

namespace Engine {
namespace {

bool EndsAddress(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\'' || c == '"' || c == ')' ||
         c == '>';
}

}  // namespace

std::string AddressesWithoutQueries(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t http = text.find("http", i);
    if (http == std::string_view::npos) break;
    const std::string_view rest = text.substr(http);
    const std::size_t scheme = rest.starts_with("https://")  ? 8
                               : rest.starts_with("http://") ? 7
                                                             : 0;
    if (scheme == 0) {
      out.append(text.substr(i, http + 4 - i));
      i = http + 4;
      continue;
    }
    out.append(text.substr(i, http - i));
    std::size_t end = http + scheme;
    while (end < text.size() && !EndsAddress(text[end]) && text[end] != '?' && text[end] != '#')
      ++end;
    out.append(text.substr(http, end - http));
    if (end < text.size() && (text[end] == '?' || text[end] == '#')) {
      // The query runs to the end of the address; a colon that ends it there ("...?a=b: refused")
      // belongs to the sentence, not to the address.
      std::size_t stop = end;
      while (stop < text.size() && !EndsAddress(text[stop])) ++stop;
      if (stop > end && text[stop - 1] == ':') --stop;
      end = stop;
    }
    i = end;
  }
  if (i < text.size()) out.append(text.substr(i));
  return out;
}

}  // namespace Engine
