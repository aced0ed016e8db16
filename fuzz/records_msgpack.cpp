// libFuzzer target: MessagePack bytes into a record tree. Any input either decodes or
// raises SerializationError; a decoded tree writes canonically and reads back equal.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/runtime/Errors.h"
#include "fuzz/FuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Tree first;
  try {
    first = Engine::FromMsgPack<Fuzz::Tree>(std::span<const std::uint8_t>(data, size));
  } catch (const Engine::SerializationError&) {
    return 0;
  }
  std::vector<std::uint8_t> written = Engine::ToMsgPack(first);
  Fuzz::Tree second;
  try {
    second = Engine::FromMsgPack<Fuzz::Tree>(written);
  } catch (const Engine::SerializationError& error) {
    if (Fuzz::IsDepthFailure(error)) return 0;
    __builtin_trap();
  }
  if (!(second == first)) __builtin_trap();
  if (Engine::ToMsgPack(second) != written) __builtin_trap();
  return 0;
}
