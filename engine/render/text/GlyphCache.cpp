#include "engine/render/text/GlyphCache.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/render/text/Font.h"
#include "engine/runtime/StaticReset.h"

namespace Engine {
namespace {

// Texels of white without coverage between glyphs: a quad widened by a pixel past its bitmap
// reads at most one and a half texels out, so bilinear reads never reach the neighbour.
constexpr std::int32_t kGap = 2;
const Color32 kEmpty{255, 255, 255, 0};

struct Key {
  std::int32_t font = 0;
  std::uint32_t glyph = 0;
  std::int32_t size64 = 0;  // pixels per em in 1/64, the rasteriser's own resolution
  bool bold = false;
  friend bool operator==(const Key&, const Key&) = default;
};

struct KeyHash {
  std::size_t operator()(const Key& key) const {
    std::uint64_t h = static_cast<std::uint32_t>(key.font);
    h = h * 0x9E3779B97F4A7C15ULL + key.glyph;
    h = h * 0x9E3779B97F4A7C15ULL + static_cast<std::uint32_t>(key.size64);
    h = h * 0x9E3779B97F4A7C15ULL + (key.bold ? 1U : 0U);
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

// A page filled shelf by shelf, left to right.
struct Page {
  std::shared_ptr<Texture2D> texture;
  std::int32_t shelfY = kGap;
  std::int32_t shelfHeight = 0;
  std::int32_t cursorX = kGap;
};

struct CacheState {
  std::unordered_map<Key, GlyphAtlasEntry, KeyHash> entries;
  std::vector<Page> pages;
  std::int64_t rasterised = 0;
};

CacheState& State() {
  static CacheState state;
  return state;
}

// Outside the state: a reset must move it too, never start it again.
std::uint64_t generation = 0;

ENGINE_STATIC_RESET("Engine::GlyphCache", {
  State() = CacheState{};
  ++generation;
})

std::shared_ptr<Texture2D> NewPageTexture(std::int32_t width, std::int32_t height) {
  auto texture = Texture2D::Create(width, height, TextureFormat::RGBA32, false, "Glyph Atlas");
  texture->SetFilterMode(FilterMode::Bilinear);
  texture->SetWrapMode(TextureWrapMode::Clamp);
  std::span<Color32> texels = texture->GetPixelData<Color32>();
  std::fill(texels.begin(), texels.end(), kEmpty);
  return texture;
}

// Finds room for a bitmap of width x height (gaps included on the far sides) and answers the
// page and the bitmap's bottom-left texel there.
Page& Place(std::int32_t width, std::int32_t height, std::int32_t& x, std::int32_t& y) {
  CacheState& state = State();
  const std::int32_t needW = width + kGap;
  const std::int32_t needH = height + kGap;
  const auto fits = [&](Page& page) {
    const std::int32_t side = page.texture->Width();
    if (page.cursorX + needW > side) {
      page.shelfY += page.shelfHeight;
      page.shelfHeight = 0;
      page.cursorX = kGap;
    }
    return page.cursorX + needW <= side && page.shelfY + needH <= page.texture->Height();
  };
  const bool oversized = needW + kGap > GlyphCache::kPageSize || needH + kGap > GlyphCache::kPageSize;
  if (!oversized && !state.pages.empty()) {
    // Only the last regular page has room left: earlier ones were full when it was made.
    Page& last = state.pages.back();
    if (last.texture->Width() == GlyphCache::kPageSize && fits(last)) {
      x = last.cursorX;
      y = last.shelfY;
      last.cursorX += needW;
      last.shelfHeight = std::max(last.shelfHeight, needH);
      return last;
    }
  }
  if (state.pages.size() >= GlyphCache::kMaxPages) {
    // Entries handed out keep their pages; what the cache held is rasterised again when asked.
    state.entries.clear();
    state.pages.clear();
    ++generation;
  }
  Page page;
  page.texture = oversized ? NewPageTexture(needW + kGap, needH + kGap)
                           : NewPageTexture(GlyphCache::kPageSize, GlyphCache::kPageSize);
  x = page.cursorX;
  y = page.shelfY;
  page.cursorX += needW;
  page.shelfHeight = needH;
  if (oversized) {
    // Nothing else goes on a page made for one glyph.
    page.cursorX = page.texture->Width();
    page.shelfY = page.texture->Height();
  }
  state.pages.push_back(std::move(page));
  return state.pages.back();
}

GlyphAtlasEntry Rasterise(const Font& font, std::uint32_t glyph, float pixelsPerEm) {
  const GlyphCoverage coverage = font.RenderGlyph(glyph, pixelsPerEm);
  ++State().rasterised;
  if (coverage.width <= 0 || coverage.height <= 0) return {};
  std::int32_t x = 0;
  std::int32_t y = 0;
  Page& page = Place(coverage.width, coverage.height, x, y);
  Texture2D& texture = *page.texture;
  std::span<Color32> texels = texture.GetPixelData<Color32>();
  const auto side = static_cast<std::size_t>(texture.Width());
  for (std::int32_t row = 0; row < coverage.height; ++row) {
    // Bitmap rows run from the top; the page's from the bottom.
    const std::size_t start =
        static_cast<std::size_t>(y + coverage.height - 1 - row) * side + static_cast<std::size_t>(x);
    const std::uint8_t* source = coverage.alpha.data() + static_cast<std::ptrdiff_t>(row) * coverage.width;
    for (std::int32_t column = 0; column < coverage.width; ++column) {
      texels[start + static_cast<std::size_t>(column)].a = source[column];
    }
  }

  // The ink box as the layout measured it (font units from the glyph origin), in the
  // bitmap's pixels: the bitmap's bottom-left corner is (left, top - height).
  const GlyphExtents ink = font.GetGlyphExtents(glyph);
  const float x0 = static_cast<float>(ink.xBearing) * coverage.pixelsPerUnitX;
  const float x1 = static_cast<float>(ink.xBearing + ink.width) * coverage.pixelsPerUnitX;
  const float yTop = static_cast<float>(ink.yBearing) * coverage.pixelsPerUnitY;
  const float yBottom = static_cast<float>(ink.yBearing + ink.height) * coverage.pixelsPerUnitY;
  const auto bitmapLeft = static_cast<float>(coverage.left);
  const auto bitmapBottom = static_cast<float>(coverage.top - coverage.height);
  const float width = static_cast<float>(texture.Width());
  const float height = static_cast<float>(texture.Height());
  GlyphAtlasEntry entry;
  entry.page = page.texture;
  entry.bitmap = {x, y, coverage.width, coverage.height, coverage.left, coverage.top};
  entry.uvMin = {(static_cast<float>(x) + x0 - bitmapLeft) / width,
                 (static_cast<float>(y) + std::min(yBottom, yTop) - bitmapBottom) / height};
  entry.uvMax = {(static_cast<float>(x) + x1 - bitmapLeft) / width,
                 (static_cast<float>(y) + std::max(yBottom, yTop) - bitmapBottom) / height};
  const float inkLow = std::min(yBottom, yTop);
  const float inkHigh = std::max(yBottom, yTop);
  if (x1 > x0) {
    entry.drawMin.x = (bitmapLeft - 1.0f - x0) / (x1 - x0);
    entry.drawMax.x = (bitmapLeft + static_cast<float>(coverage.width) + 1.0f - x0) / (x1 - x0);
  }
  if (inkHigh > inkLow) {
    entry.drawMin.y = (bitmapBottom - 1.0f - inkLow) / (inkHigh - inkLow);
    entry.drawMax.y =
        (bitmapBottom + static_cast<float>(coverage.height) + 1.0f - inkLow) / (inkHigh - inkLow);
  }
  return entry;
}

}  // namespace

GlyphAtlasEntry GlyphCache::Find(const Font& font, std::uint32_t glyph, float pixelsPerEm,
                                 bool bold) {
  if (!(pixelsPerEm > 0.0f) || !std::isfinite(pixelsPerEm)) return {};
  const float size = std::min(pixelsPerEm, kMaxPixelSize);
  const auto size64 = static_cast<std::int32_t>(std::lround(size * 64.0f));
  if (size64 <= 0) return {};
  const Key key{font.GetInstanceID(), glyph, size64, bold};
  CacheState& state = State();
  if (auto found = state.entries.find(key); found != state.entries.end()) return found->second;
  GlyphAtlasEntry entry = Rasterise(font, glyph, static_cast<float>(size64) / 64.0f);
  state.entries.emplace(key, entry);
  return entry;
}

std::size_t GlyphCache::GlyphCount() { return State().entries.size(); }
std::size_t GlyphCache::PageCount() { return State().pages.size(); }
std::int64_t GlyphCache::RasterCount() { return State().rasterised; }
void GlyphCache::Clear() {
  State().entries.clear();
  State().pages.clear();
  ++generation;
}
std::uint64_t GlyphCache::Generation() { return generation; }

}  // namespace Engine
