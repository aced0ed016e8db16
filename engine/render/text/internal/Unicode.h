#pragma once
// The Unicode properties the text layout asks for, from HarfBuzz's Unicode data (so the
// layout's .cpp files need no HarfBuzz header). Internal to engine/render/text.
// Owned by: stateless. Thread: any.

namespace Engine::detail {

// General category Mn, Mc or Me: a mark that sits on the character before it, so a line
// never breaks before one.
bool IsCombiningMark(char32_t character);

}  // namespace Engine::detail
