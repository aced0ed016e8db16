#include "engine/render/gui/internal/GuiGlyphs.h"

#include <bit>
#include <map>
#include <tuple>

#include "engine/runtime/StaticReset.h"

namespace Engine::detail::GuiGlyphs {
namespace {

// Fonts by instance id, which no later font reuses, so a dead font's entries are never hit.
using Key = std::tuple<std::int32_t, std::uint32_t, std::uint32_t>;

// Enough for a screen of labels in a few sizes; past it the memo starts again.
constexpr std::size_t kMaxEntries = 4096;

std::map<Key, GlyphCoverage>& Memo() {
  static std::map<Key, GlyphCoverage> memo;
  return memo;
}

ENGINE_STATIC_RESET("Engine::GuiGlyphs", { Memo().clear(); })

}  // namespace

const GlyphCoverage& Coverage(const Font& font, std::uint32_t glyph, float pixelsPerEm) {
  auto& memo = Memo();
  const Key key{font.GetInstanceID(), glyph, std::bit_cast<std::uint32_t>(pixelsPerEm)};
  if (auto it = memo.find(key); it != memo.end()) return it->second;
  if (memo.size() >= kMaxEntries) memo.clear();
  return memo.emplace(key, font.RenderGlyph(glyph, pixelsPerEm)).first->second;
}

}  // namespace Engine::detail::GuiGlyphs
