#pragma once
// Composite formatting of texts that come from content (descriptions with "{0}").
// Owned by: stateless. Thread: any.
//
// Engine::Format's rules, so a malformed or hostile text is a FormatError, plus a bound
// on the padding its items may ask for, so a short text cannot demand gigabytes
// ("{0,9999999}" a thousand times).

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/runtime/Format.h"

namespace Tarv::Libs {

class ContentFormat {
 public:
  ContentFormat() = delete;

  // The most padding ("{0,N}" widths, summed over the items) a content format may ask for.
  static constexpr std::size_t kMaxPadding = 10'000;

  // Engine::Format, after checking the padding bound (Engine::FormatError beyond it).
  template <typename... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    CheckPadding(format);
    return Engine::Format(format, args...);
  }

  // The widths the items of a format ask for, summed (saturating at the bound's next
  // value); malformed items are left to Engine::Format to reject.
  static std::size_t RequestedPadding(std::string_view format);

 private:
  static void CheckPadding(std::string_view format);
};

}  // namespace Tarv::Libs
