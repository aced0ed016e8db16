#pragma once
// The exception kinds of the engine and the system. Every failure is one of these,
// carrying a message that names the step and what was wrong; handlers catch by kind.
// Thread: any.

#include <stdexcept>
#include <string>

namespace Engine {

// Base of every engine error kind, so a handler can tell ours from std:: failures.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

#define ENGINE_DECLARE_ERROR(Name, Base)                                  \
  class Name : public Base {                                              \
   public:                                                                \
    explicit Name(const std::string& message) : Base(message) {}          \
  };

ENGINE_DECLARE_ERROR(InvalidOperationError, Error)
ENGINE_DECLARE_ERROR(ArgumentError, Error)
ENGINE_DECLARE_ERROR(ArgumentNullError, ArgumentError)
ENGINE_DECLARE_ERROR(ArgumentOutOfRangeError, ArgumentError)
ENGINE_DECLARE_ERROR(NullReferenceError, Error)
ENGINE_DECLARE_ERROR(IndexOutOfRangeError, Error)
ENGINE_DECLARE_ERROR(InvalidCastError, Error)
ENGINE_DECLARE_ERROR(FormatError, Error)
ENGINE_DECLARE_ERROR(KeyNotFoundError, Error)
ENGINE_DECLARE_ERROR(NotSupportedError, Error)
ENGINE_DECLARE_ERROR(TimeoutError, Error)
ENGINE_DECLARE_ERROR(OperationCanceledError, Error)
ENGINE_DECLARE_ERROR(CryptoAuthenticationError, Error)
ENGINE_DECLARE_ERROR(SerializationError, Error)
ENGINE_DECLARE_ERROR(HttpRequestError, Error)

#undef ENGINE_DECLARE_ERROR

}  // namespace Engine
