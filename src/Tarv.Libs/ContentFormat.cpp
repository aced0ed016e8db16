#include "Tarv.Libs/ContentFormat.h"

#include "engine/runtime/Errors.h"

namespace Tarv::Libs {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::size_t ContentFormat::RequestedPadding(std::string_view format) {
  std::size_t total = 0;
  std::size_t pos = 0;
  const std::size_t size = format.size();
  while (total <= kMaxPadding) {
    const std::size_t brace = format.find_first_of("{}", pos);
    if (brace == std::string_view::npos) break;
    pos = brace + 1;
    // Doubled braces are literal text.
    if (pos < size && format[pos] == format[brace]) {
      ++pos;
      continue;
    }
    if (format[brace] == '}') continue;
    while (pos < size && IsDigit(format[pos])) ++pos;
    while (pos < size && format[pos] == ' ') ++pos;
    if (pos < size && format[pos] == ',') {
      ++pos;
      while (pos < size && format[pos] == ' ') ++pos;
      if (pos < size && format[pos] == '-') ++pos;
      std::size_t width = 0;
      while (pos < size && IsDigit(format[pos]) && width <= kMaxPadding) {
        width = width * 10 + static_cast<std::size_t>(format[pos] - '0');
        ++pos;
      }
      total += width;
    }
    const std::size_t close = format.find('}', pos);
    if (close == std::string_view::npos) break;
    pos = close + 1;
  }
  return total > kMaxPadding ? kMaxPadding + 1 : total;
}

void ContentFormat::CheckPadding(std::string_view format) {
  if (RequestedPadding(format) > kMaxPadding) {
    throw Engine::FormatError("content format: its items ask for more than " +
                              std::to_string(kMaxPadding) + " characters of padding");
  }
}

}  // namespace Tarv::Libs
