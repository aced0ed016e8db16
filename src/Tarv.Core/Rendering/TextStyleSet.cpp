/*
 * Finds styles by position or by name, walking the vector in order so that the first of two equal
 * names wins. Results point into that vector and hold only until it is changed.
 */
#include "Tarv.Core/Rendering/TextStyleSet.h"

#include <string>

#include "engine/runtime/Errors.h"

namespace Tarv::Core {

const TextStyle& TextStyleSet::GetAt(std::int32_t index) const {
  if (index < 0 || index >= Count()) {
    throw Engine::IndexOutOfRangeError("TextStyleSet: no style at index " + std::to_string(index));
  }
  return styles[static_cast<std::size_t>(index)];
}

bool TextStyleSet::TryGetEntry(std::string_view name, const TextStyle*& entry) const {
  // Cleared first, so a miss never leaves an old pointer behind.
  entry = nullptr;
  for (const TextStyle& style : styles) {
    if (style.name == name) {
      entry = &style;
      return true;
    }
  }
  return false;
}

const TextStyle* TextStyleSet::Find(std::string_view name) const {
  for (const TextStyle& style : styles) {
    if (style.name == name) return &style;
  }
  return styles.empty() ? nullptr : &styles.front();
}

}  // namespace Tarv::Core
