#pragma once
// Percent-encoding of URI components (RFC 3986): every byte of the UTF-8 text except
// the unreserved characters A-Z a-z 0-9 - . _ ~ becomes %XX with upper-case digits.
// Owned by: stateless. Thread: any.

#include <string>
#include <string_view>

namespace Engine {

class PercentEncoding {
 public:
  PercentEncoding() = delete;

  // The bytes are encoded as they are; a text that is not well-formed UTF-8 is not
  // repaired first.
  static std::string Encode(std::string_view text);
};

}  // namespace Engine
