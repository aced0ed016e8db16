// libFuzzer target: JSON text into a record tree. Any input either decodes or raises
// SerializationError; a decoded tree writes and reads back equal, and its text is stable.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/Errors.h"
#include "fuzz/FuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Fuzz::Tree first;
  try {
    first = Engine::FromJson<Fuzz::Tree>(text);
  } catch (const Engine::SerializationError&) {
    return 0;
  }
  std::string written = Engine::ToJson(first);
  Fuzz::Tree second;
  try {
    second = Engine::FromJson<Fuzz::Tree>(written);
  } catch (const Engine::SerializationError& error) {
    if (Fuzz::IsDepthFailure(error)) return 0;
    __builtin_trap();
  }
  if (!(second == first)) __builtin_trap();
  if (Engine::ToJson(second) != written) __builtin_trap();
  return 0;
}
