#pragma once
// The content system's error for an asset key that no loaded catalogue knows: a fault of
// the request, not of the moment, so callers do not retry it.
// Thread: any.

#include "engine/runtime/Errors.h"

namespace Engine {

class InvalidKeyError : public Error {
 public:
  explicit InvalidKeyError(const std::string& message) : Error(message) {}
};

}  // namespace Engine
