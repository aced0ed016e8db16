#pragma once
// The records of the message dispatch table: a received message of the second realtime
// channel (also the shape of the table's definition sources), and its nested parts. They
// live in the core, below the realtime code that builds them, because the table keeps them.
// Owned by: values; nested parts are shared (absent is nothing). Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarv::Core {

// Two optional 32-bit values.
struct DispatchValuePair {
  std::optional<std::int32_t> A;
  std::optional<std::int32_t> B;
};

// The state part: a value pair (may be absent) and texts.
struct DispatchValues {
  std::optional<DispatchValuePair> Pair;
  std::vector<std::string> Texts;
};

// The note (tag) part: a flag and a text.
struct DispatchNote {
  bool Flag = false;
  std::string Text;
};

struct DispatchMessage {
  std::int64_t ValueA = 0;
  std::string Type;
  std::int64_t ValueB = 0;
  bool Flag = false;
  bool FlagB = false;
  bool FlagC = false;
  std::shared_ptr<DispatchValues> Values;
  std::shared_ptr<DispatchNote> Note;
  std::vector<std::int64_t> Ids;
};

}  // namespace Tarv::Core
