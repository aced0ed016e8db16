#pragma once
// The kind value of MessageLinkRecord879. No kind has been given a name yet, so the log of
// MessageLinkApi::LogMessageList shows the number; a value the backend adds later reads as
// it is (the record codec keeps values without an enumerator).
// Owned by: a plain value. Thread: any.

#include <cstdint>

namespace Tarv::Dto {

enum class MessageLinkKind : std::int32_t {};

}  // namespace Tarv::Dto
