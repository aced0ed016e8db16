#pragma once
// Builds an endpoint's path from its fixed texts and its arguments: value arguments are
// percent-encoded (RFC 3986) as they are joined in, so no argument can add segments or
// query parameters; fixed texts, decimal numbers and paths built from fixed texts are
// joined unchanged.
// Owned by: a plain value (one per call). Thread: any.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/runtime/Format.h"
#include "engine/runtime/PercentEncoding.h"

namespace Tarv::Http {

class EndpointPath {
 public:
  explicit EndpointPath(std::string_view fixed = {}) : text_(fixed) {}

  // A fixed text of the endpoint's class, as it stands.
  EndpointPath& Fixed(std::string_view fixed) {
    text_ += fixed;
    return *this;
  }
  // An argument that carries a value (an id, a name, a filter).
  EndpointPath& Value(std::string_view argument) {
    text_ += Engine::PercentEncoding::Encode(argument);
    return *this;
  }
  // A number as decimal text (64-bit values too).
  template <std::integral N>
  requires(!std::same_as<N, bool> && !std::same_as<N, char>) EndpointPath& Number(N value) {
    text_ += std::to_string(value);
    return *this;
  }
  // A path that is itself built from fixed texts (what forwarding overloads pass).
  EndpointPath& Path(std::string_view builtPath) {
    text_ += builtPath;
    return *this;
  }

  const std::string& Text() const& { return text_; }
  std::string Text() && { return std::move(text_); }

  // A fixed format text ("{0}/entries?kind={1}") with the arguments inserted: texts
  // percent-encoded, numbers as decimal text.
  template <class... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    return Engine::Format(format, Prepare(args)...);
  }

 private:
  template <class T>
  static auto Prepare(const T& argument) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      return std::to_string(argument);
    } else {
      return Engine::PercentEncoding::Encode(std::string_view(argument));
    }
  }

  std::string text_;
};

}  // namespace Tarv::Http
