// libFuzzer target: JSON text into a record tree. Any input either decodes or raises
// SerializationError; a decoded tree writes and reads back equal, and its text is stable.
// The reading straight from the text never accepts what the parsed document refuses, and
// where both read they read the same tree.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/Errors.h"
#include "fuzz/FuzzRecords.h"

namespace {

void CheckTheTextReadingAgainstTheDocument(std::string_view text) {
  Fuzz::Tree fromText;
  if (!Engine::Detail::TryReadJsonText(text, fromText)) return;
  Fuzz::Tree fromDocument;
  try {
    fromDocument = Engine::Detail::FromJsonDocument<Fuzz::Tree>(text);
  } catch (const Engine::SerializationError&) {
    __builtin_trap();  // the text reading accepted what the document refuses
  }
  if (Engine::ToJson(fromText) != Engine::ToJson(fromDocument)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckTheTextReadingAgainstTheDocument(text);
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
