#pragma once
// The request record without members, for a POST that has nothing to send: its JSON is
// an empty object. All EmptyBody values are equal and hash to 0.
// Owned by: a plain value. Thread: any.

#include <cstddef>
#include <functional>
#include <string>

#include "Tarv.Http/ApiTexts.h"
#include "engine/records/Record.h"

namespace Tarv::Http {

struct EmptyBody {
  std::string ToString() const { return std::string(ApiTexts::kEmptyBodyText); }
};
ENGINE_RECORD(EmptyBody);

}  // namespace Tarv::Http

template <>
struct std::hash<Tarv::Http::EmptyBody> {
  std::size_t operator()(const Tarv::Http::EmptyBody&) const noexcept { return 0; }
};
