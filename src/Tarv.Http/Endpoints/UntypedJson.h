#pragma once
// One element of a "list of untyped JSON values" answer (PlayerDataApi.Post740,
// PlayerScreenApi.Post1005): the element's compact JSON text, of any kind, for the caller to
// read with JsonTextCodec::JsonDeserializeOrDefault once it knows the shape.
// Owned by: a plain value. Thread: any.

#include <string>
#include <string_view>

namespace Tarv::Http {

struct UntypedJson {
  std::string Json;

  friend bool operator==(const UntypedJson&, const UntypedJson&) = default;
};

}  // namespace Tarv::Http
