#include "Tarv.Core/Rendering/TextStyleSet.h"

namespace Tarv::Core {

const TextStyle* TextStyleSet::Find(std::string_view name) const {
  for (const TextStyle& style : styles) {
    if (style.name == name) return &style;
  }
  return styles.empty() ? nullptr : &styles.front();
}

}  // namespace Tarv::Core
