/*
 * Turns text settings into laid-out characters, lines and quads, or into a preferred size. Both
 * entry points check the settings and call ForgetStaleChoices before Prepare, so that nothing
 * chosen under an older font setup is used. Prepare yields elements whose sizes are still open,
 * and BreakLines groups them into lines at a given size. Generate then picks the size, may cut the
 * text with an ellipsis and lets Build place everything, while GetPreferredValues stops at the
 * measured lines and remembers their size. Lines are index ranges into the prepared elements, so a
 * change to the elements means breaking the lines again.
 */
#include "engine/render/text/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/text/internal/TextCacheState.h"
#include "engine/render/text/internal/TextElements.h"
#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

using detail::Advance;
using detail::Element;
using detail::EllipsisAfter;
using detail::FontSlot;
using detail::IsContent;
using detail::kBold;
using detail::kBreakAfter;
using detail::Kind;
using detail::kItalic;
using detail::kMark;
using detail::kSpace;
using detail::Prepare;
using detail::Prepared;
using detail::ScaledAdvance;
using detail::SizeOf;
using detail::SpriteAssetFor;

// Synthetic italic: x moves right by this much per unit of height above the baseline.
constexpr float kItalicSlant = 0.2f;
// Fit tests allow this much (in the rect's units) for float rounding.
constexpr float kFitTolerance = 0.001f;
// Longer texts are measured each time rather than remembered.
constexpr std::size_t kMaxMeasuredTextBytes = 4096;
// BreakLines compares with this exact value to skip the width test, so callers without a limit
// pass it rather than some large number.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// ---- Lines ------------------------------------------------------------------------------

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;  // exclusive; a line feed belongs to the line it ends
  float width = 0.0f;   // without trailing white space
  float ascender = 0.0f;
  float descender = 0.0f;
  float lineGap = 0.0f;
  // The descender is zero or negative (MeasureLine starts it at 0 and takes minimums), so
  // subtracting it adds the depth: ascender 30, descender -8 and gap 2 give 40.
  float Height() const { return ascender - descender + lineGap; }
};

void MeasureLine(const Prepared& p, float baseSize, Line& line) {
  // Runs of one face and size share their scale and metrics: worked out once per run.
  std::int16_t lastSlot = -1;
  float lastSize = 0.0f;
  float scale = 0.0f;
  // Also sets `scale`, which the advance below reads, so it has to run first for the element.
  // Ascender, descender and gap are raised separately, so on a line of mixed fonts they may come
  // from different ones.
  const auto metricsOf = [&](const Element& e, float size) {
    if (e.slot == lastSlot && size == lastSize) return;
    lastSlot = e.slot;
    lastSize = size;
    const FontSlot& slot = p.slots[static_cast<std::size_t>(e.slot)];
    scale = size / slot.unitsPerEm;
    line.ascender = std::max(line.ascender, slot.ascender * scale);
    line.descender = std::min(line.descender, slot.descender * scale);
    line.lineGap = std::max(line.lineGap, slot.lineGap * scale);
  };
  float pen = 0.0f;
  for (std::size_t j = line.begin; j < line.end; ++j) {
    const Element& e = p.elements[j];
    const float size = SizeOf(e, baseSize);
    metricsOf(e, size);
    pen += ScaledAdvance(p, e, size, scale);
    // White space moves the pen but not the width, until content follows it: advances 10, 10 and a
    // trailing space of 5 leave a width of 20.
    if (IsContent(e)) line.width = pen;
  }
  // An empty line (after a final line feed) is as tall as the line feed's font.
  if (line.begin == line.end) {
    if (line.begin > 0) {
      const Element& feed = p.elements[line.begin - 1];
      metricsOf(feed, SizeOf(feed, baseSize));
    } else {
      const Element primary;
      metricsOf(primary, baseSize);
    }
  }
}

// Greedy breaking: a line ends at a line feed, or before the content that would pass
// `width`: after the last space or hyphen on the line, else (a word longer than the line)
// between two characters, never before a combining mark. A line always takes its first
// piece of content, however wide.
void BreakLines(const Prepared& p, float baseSize, float width, std::vector<Line>& lines) {
  // Text without elements gives no lines at all, hence a total height and width of 0.
  lines.clear();
  const std::size_t n = p.elements.size();
  std::size_t start = 0;
  while (start < n) {
    Line line;
    line.begin = start;
    line.end = n;
    std::size_t next = n;
    bool endedByFeed = false;
    float pen = 0.0f;
    bool hasContent = false;
    std::size_t lastBreak = 0;  // 0: none on this line (a break is never at its start)
    for (std::size_t j = start; j < n; ++j) {
      const Element& e = p.elements[j];
      if (e.kind == Kind::LineFeed) {
        line.end = next = j + 1;
        endedByFeed = true;
        break;
      }
      if (width == kUnbounded) continue;  // only line feeds end lines
      const float advance = Advance(p, e, baseSize);
      const bool content = IsContent(e);
      // White space may run past the edge, as content alone triggers a break. With width 100 and
      // the pen at 95, a character of advance 10 reaches 105 and starts the next line. Without
      // `hasContent`, a first character wider than the line would end it at its own start and the
      // loop would not advance.
      if (content && hasContent && pen + advance > width + kFitTolerance) {
        // In "ab cd" the space at 2 sets lastBreak to 3. If "d" at 4 is too wide, the line becomes
        // [0, 3), which keeps the space, and the next one starts at "c".
        if (lastBreak > start) {
          line.end = next = lastBreak;
        } else {
          // Steps back from a mark to its base character, so that both move to the next line
          // together. If that reaches the start, the whole line is one base with its marks, and it
          // is split at j because ending at the start would make no progress.
          std::size_t k = j;
          while (k > start && (p.elements[k].flags & kMark) != 0) --k;
          line.end = next = (k > start ? k : j);
        }
        break;
      }
      pen += advance;
      hasContent = hasContent || content;
      if ((e.flags & kBreakAfter) != 0) lastBreak = j + 1;
    }
    MeasureLine(p, baseSize, line);
    lines.push_back(line);
    // A final line feed opens one more line: "a" and a line feed give [0, 2) and the empty [2, 2),
    // whose height MeasureLine takes from the feed.
    if (endedByFeed && next == n) {
      Line empty;
      empty.begin = empty.end = n;
      MeasureLine(p, baseSize, empty);
      lines.push_back(empty);
    }
    // In every case above `next` lies past `start`, which is what ends the loop.
    start = next;
  }
}

// Counts the gap of the last line too, so fitting and vertical alignment both work with a block
// that includes it.
float TotalHeight(const std::vector<Line>& lines) {
  float height = 0.0f;
  for (const Line& line : lines) height += line.Height();
  return height;
}

float MaxWidth(const std::vector<Line>& lines) {
  float width = 0.0f;
  for (const Line& line : lines) width = std::max(width, line.width);
  return width;
}

// ---- Fitting: auto-size and ellipsis -----------------------------------------------------

struct Area {
  float xMin = 0.0f;
  float xMax = 0.0f;
  float yMin = 0.0f;
  float yMax = 0.0f;
  // Margins larger than the rect can push xMax below xMin; that counts as no room rather than as a
  // negative width.
  float Width() const { return std::max(0.0f, xMax - xMin); }
  float Height() const { return std::max(0.0f, yMax - yMin); }
};

// Tests one direction only. Wrapped lines were already broken to the width, so their height
// decides; unwrapped text is judged by its widest line, whatever its height.
bool Fits(const std::vector<Line>& lines, bool wrap, const Area& area) {
  if (wrap) return TotalHeight(lines) <= area.Height() + kFitTolerance;
  return MaxWidth(lines) <= area.Width() + kFitTolerance;
}

// NaN and infinity become 0 as well, so no such size reaches the layout.
float NonNegative(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0f; }

// The largest fontSizeMin + k * 0.1 within fontSizeMax at which the text fits, by bisection
// on the fit test (monotone in the size); fontSizeMin when none fits.
float AutoSize(const Prepared& p, const TextGenerationSettings& settings, bool wrap,
               const Area& area) {
  const double min = NonNegative(settings.fontSizeMin);
  const double max = std::max(min, static_cast<double>(NonNegative(settings.fontSizeMax)));
  // The small addend keeps a quotient that rounding left just under a whole number from losing its
  // last step. From 18 to 72 there are 540 steps, and sizeAt(540) is 72.
  const auto steps = static_cast<std::int64_t>(std::floor((max - min) * 10.0 + 1e-6));
  // Computed from k each time rather than by adding 0.1 repeatedly, so rounding errors do not
  // build up.
  const auto sizeAt = [min](std::int64_t k) {
    return static_cast<float>(min + static_cast<double>(k) / 10.0);
  };
  const float width = wrap ? area.Width() : kUnbounded;
  std::vector<Line> lines;
  const auto fits = [&](std::int64_t k) {
    BreakLines(p, sizeAt(k), width, lines);
    return Fits(lines, wrap, area);
  };
  if (steps <= 0 || !fits(0)) return sizeAt(0);
  // Together with the test of step 0, this sets up the bisection: the lower end fits and the upper
  // end does not.
  if (fits(steps)) return sizeAt(steps);
  std::int64_t low = 0;       // fits
  std::int64_t high = steps;  // does not
  // Each pass moves one end to the middle and keeps that rule, so once the ends are neighbours
  // `low` is the largest step that fits. For 540 steps the first middle is 270, then 405 if that
  // fitted; ten passes at most.
  while (high - low > 1) {
    const std::int64_t middle = low + (high - low) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return sizeAt(low);
}

// Cuts the last line that fits the area at the last character after which an ellipsis
// still fits, drops the rest and appends the ellipsis. False when everything fits.
bool CutWithEllipsis(Prepared& p, FontAsset& primary, float baseSize, bool wrap, const Area& area,
                     std::vector<Line>& lines) {
  // This value means that nothing has to be cut. Text without lines leaves through the same test
  // below, as both sides are then 0.
  std::size_t cut = lines.size();
  float top = 0.0f;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (top + lines[i].Height() > area.Height() + kFitTolerance) {
      // Line i is too tall for what is left, so the ellipsis goes on the line before it. With
      // height 100 and lines of 40, the third would reach 120 and the cut falls on the second. A
      // first line that is itself too tall is still the one cut.
      cut = i == 0 ? 0 : i - 1;
      break;
    }
    // Reached by unwrapped text, or by a single character wider than the area. The cut drops the
    // lines below this one too, even if they would fit.
    if (lines[i].width > area.Width() + kFitTolerance) {
      cut = i;
      break;
    }
    top += lines[i].Height();
  }
  if (cut == lines.size()) return false;

  // The ellipsis after an element depends on its style and size only: shaped once per kind.
  Element known;
  bool haveKnown = false;
  const auto ellipsisAfter = [&](const Element* after) {
    if (haveKnown && after != nullptr && (after->flags & kBold) == (known.flags & kBold) &&
        after->size == known.size) {
      // Slant and colour do not change the shaped glyph, so they are copied from the element
      // instead of shaping again.
      Element e = known;
      e.flags = after->flags & (kBold | kItalic);
      e.color = after->color;
      return e;
    }
    Element e = EllipsisAfter(p, primary, after);
    if (after != nullptr) {
      known = e;
      haveKnown = true;
    }
    return e;
  };

  const Line& line = lines[cut];
  // Staying at line.begin means that no character leaves room for the ellipsis, which then stands
  // alone on the line.
  std::size_t keep = line.begin;  // elements kept: [0, keep)
  float pen = 0.0f;
  for (std::size_t j = line.begin; j < line.end; ++j) {
    const Element& e = p.elements[j];
    pen += Advance(p, e, baseSize);
    // Skipped after the pen has moved, so the ellipsis follows a character and not the space
    // behind it, while the space still counts towards what comes next.
    if (!IsContent(e)) continue;
    const Element ellipsis = ellipsisAfter(&e);
    // With advances of 30 each, an ellipsis of 20 and an area 85 wide, the sums are 50, 80 and
    // 110, so two characters are kept.
    if (pen + Advance(p, ellipsis, baseSize) <= area.Width() + kFitTolerance) keep = j + 1;
  }
  // Takes its style from the last kept element, else from the first element of the cut line, else
  // (an empty last line) from none.
  Element ellipsis = ellipsisAfter(keep > line.begin                ? &p.elements[keep - 1]
                                   : line.begin < p.elements.size() ? &p.elements[line.begin]
                                                                    : nullptr);
  // Points at the first dropped character in the source, or at the end of the text when none is
  // dropped, and covers no source text itself. It must be read before the resize removes that
  // element.
  ellipsis.index = keep < p.elements.size() ? p.elements[keep].index : p.utf16Length;
  ellipsis.length = 0;
  p.elements.resize(keep);
  p.elements.push_back(ellipsis);
  // Everything kept fits, so breaking again ends the same lines, the last with the ellipsis.
  BreakLines(p, baseSize, wrap ? area.Width() : kUnbounded, lines);
  return true;
}

// ---- The result -------------------------------------------------------------------------

class MeshBuilder {
 public:
  // Asking for the primary font's mesh first makes it mesh 0, even when the text has no characters
  // or draws only from fallback fonts.
  explicit MeshBuilder(TextInfo& info, FontAsset& primary) : info_(info) { FontMesh(primary); }

  std::int32_t FontMesh(FontAsset& asset) { return MeshOf(&asset, &asset, nullptr); }
  std::int32_t SpriteMesh(TextSpriteAsset& asset) { return MeshOf(&asset, nullptr, &asset); }

  // Answers the quad's first vertex index.
  std::int32_t AddQuad(std::int32_t mesh, const Vector3 (&corners)[4], Color32 color, Vector2 uvMin,
                       Vector2 uvMax) {
    // The arrays of a mesh grow in step, four entries per quad in each vertex array, so one vertex
    // index serves them all.
    TextMeshInfo& m = info_.meshInfo[static_cast<std::size_t>(mesh)];
    const auto first = static_cast<std::int32_t>(m.vertices.size());
    for (const Vector3& corner : corners) m.vertices.push_back(corner);
    for (int i = 0; i < 4; ++i) m.colors32.push_back(color);
    // Same order as the corners: bottom-left, top-left, top-right, bottom-right. Changing one
    // order without the other would turn the picture on the quad.
    m.uv0.push_back({uvMin.x, uvMin.y});
    m.uv0.push_back({uvMin.x, uvMax.y});
    m.uv0.push_back({uvMax.x, uvMax.y});
    m.uv0.push_back({uvMax.x, uvMin.y});
    for (int i = 0; i < 4; ++i) m.uv1.push_back(Vector2());
    // Two triangles share the diagonal from corner 0 to corner 2. The second quad of a mesh starts
    // at vertex 4 and adds 4, 5, 6, 6, 7, 4.
    for (std::int32_t offset : {0, 1, 2, 2, 3, 0}) m.triangles.push_back(first + offset);
    return first;
  }

 private:
  // Answers the mesh of a source, making it on first use. sources_[i] is the asset behind
  // meshInfo[i], so the two lists must grow together. The addresses are compared and not owned,
  // which suffices for a builder that lives as long as one Build call.
  std::int32_t MeshOf(const void* source, FontAsset* font, TextSpriteAsset* sprites) {
    for (std::size_t i = 0; i < sources_.size(); ++i) {
      if (sources_[i] == source) return static_cast<std::int32_t>(i);
    }
    sources_.push_back(source);
    TextMeshInfo& mesh = info_.meshInfo.emplace_back();
    if (font != nullptr) mesh.fontAsset = Ref<FontAsset>(font);
    if (sprites != nullptr) mesh.spriteAsset = Ref<TextSpriteAsset>(sprites);
    return static_cast<std::int32_t>(sources_.size() - 1);
  }

  TextInfo& info_;
  std::vector<const void*> sources_;
};

// Center is 514 = 512 + 2, so the low byte gives 2 here and the next byte gives 512 in Vertical.
std::int32_t Horizontal(TextAlignmentOptions alignment) {
  return static_cast<std::int32_t>(alignment) & 0xff;
}
std::int32_t Vertical(TextAlignmentOptions alignment) {
  return static_cast<std::int32_t>(alignment) & 0xff00;
}

TextInfo Build(const Prepared& p, const std::vector<Line>& lines, float size,
               const TextGenerationSettings& settings, const Area& area, FontAsset& primary) {
  TextInfo info;
  info.fontSize = size;
  MeshBuilder meshes(info, primary);
  info.characterInfo.reserve(p.elements.size());
  info.lineInfo.reserve(lines.size());

  const float height = TotalHeight(lines);
  // y grows upwards: lines start at the top edge and each one lowers `top` by its height.
  float top = area.yMax;
  switch (Vertical(settings.alignment)) {
    case 512:
      // For an area from 0 to 100 and a block 40 high, this gives 50 + 20 = 70, and the block ends
      // at 30.
      top = (area.yMin + area.yMax) * 0.5f + height * 0.5f;
      break;
    case 1024:
      top = area.yMin + height;
      break;
    default:
      break;
  }

  bool anyVisible = false;
  Vector3 boundsMin;
  Vector3 boundsMax;
  // The first corner sets both ends; starting from zero vectors would stretch the bounds to the
  // rect's origin.
  const auto include = [&](const Vector3& corner) {
    if (!anyVisible) {
      boundsMin = boundsMax = corner;
      anyVisible = true;
    }
    boundsMin = Vector3::Min(boundsMin, corner);
    boundsMax = Vector3::Max(boundsMax, corner);
  };

  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    const float baseline = top - line.ascender;
    float x0 = area.xMin;
    switch (Horizontal(settings.alignment)) {
      case 2:
        // Uses the width without trailing white space, so a space at the end does not shift the
        // line: 0 to 200 with a width of 60 starts at 70.
        x0 = (area.xMin + area.xMax) * 0.5f - line.width * 0.5f;
        break;
      case 4:
        x0 = area.xMax - line.width;
        break;
      default:
        break;
    }
    TextLineInfo lineInfo;
    // Lines cover the elements in order without holes, and one character record is added per
    // element, so an element index is also an index into characterInfo.
    lineInfo.firstCharacterIndex = static_cast<std::int32_t>(line.begin);
    lineInfo.characterCount = static_cast<std::int32_t>(line.end - line.begin);
    // An empty line has a count of 0, which puts its last index one before its first.
    lineInfo.lastCharacterIndex = lineInfo.firstCharacterIndex + lineInfo.characterCount - 1;
    lineInfo.ascender = baseline + line.ascender;
    lineInfo.descender = baseline + line.descender;
    lineInfo.baseline = baseline;
    lineInfo.lineHeight = line.Height();
    lineInfo.width = line.width;
    lineInfo.lineExtents = {Vector2(x0, lineInfo.descender),
                            Vector2(x0 + line.width, lineInfo.ascender)};

    float pen = 0.0f;
    for (std::size_t j = line.begin; j < line.end; ++j) {
      const Element& e = p.elements[j];
      const FontSlot& slot = p.slots[static_cast<std::size_t>(e.slot)];
      const float elementSize = SizeOf(e, size);
      const float scale = elementSize / slot.unitsPerEm;
      const float advance = Advance(p, e, size);
      TextCharacterInfo c;
      c.character = e.character;
      c.index = e.index;
      c.stringLength = e.length;
      c.elementType = e.kind == Kind::Sprite ? TextElementType::Sprite : TextElementType::Character;
      c.style = ((e.flags & kBold) != 0 ? FontStyles::Bold : FontStyles::Normal) |
                ((e.flags & kItalic) != 0 ? FontStyles::Italic : FontStyles::Normal);
      c.lineNumber = static_cast<std::int32_t>(li);
      c.origin = x0 + pen;
      c.xAdvance = c.origin + advance;
      c.baseLine = baseline;
      c.ascender = baseline + slot.ascender * scale;
      c.descender = baseline + slot.descender * scale;
      c.pointSize = elementSize;
      c.color = e.color;
      c.glyphIndex = e.glyph;
      c.boldFace = slot.bold;
      // Done for undrawn characters too, so a fallback font gets a mesh as soon as one of its
      // characters is placed. A drawn sprite replaces the index below.
      c.materialReferenceIndex = meshes.FontMesh(*slot.asset);

      Vector3 corners[4];  // bottom-left, top-left, top-right, bottom-right
      if (e.kind == Kind::Glyph && (e.flags & kSpace) == 0 && slot.face != nullptr) {
        const GlyphExtents ext = slot.face->GetGlyphExtents(e.glyph);
        if (ext.width != 0 && ext.height != 0) {
          const float left = c.origin + static_cast<float>(e.xOffset + ext.xBearing) * scale;
          const float right = left + static_cast<float>(ext.width) * scale;
          // The box is measured from its top bearing, and a negative height runs down. With
          // baseline 100, scale 0.05, bearing 700 and height -700, the top is 135 and the bottom
          // 100.
          const float glyphTop = baseline + static_cast<float>(e.yOffset + ext.yBearing) * scale;
          const float glyphBottom = glyphTop + static_cast<float>(ext.height) * scale;
          corners[0] = Vector3(left, glyphBottom);
          corners[1] = Vector3(left, glyphTop);
          corners[2] = Vector3(right, glyphTop);
          corners[3] = Vector3(right, glyphBottom);
          if ((e.flags & kItalic) != 0) {
            // The shift is zero at the baseline: a corner 20 above it moves 4 to the right, one 5
            // below it moves 1 to the left. The advance stays as it was.
            for (Vector3& corner : corners) corner.x += (corner.y - baseline) * kItalicSlant;
          }
          c.isVisible = true;
          // The uvs run 0 to 1 across the glyph's ink box rather than over an atlas page, so the
          // result does not depend on where a glyph is cached; GlyphAtlasEntry::PageUv maps them
          // to a page.
          c.vertexIndex = meshes.AddQuad(c.materialReferenceIndex, corners, e.color, Vector2(0, 0),
                                         Vector2(1, 1));
        }
      } else if (e.kind == Kind::Sprite && p.sprites != nullptr) {
        const Ref<Sprite> sprite = p.sprites->GetSprite(static_cast<std::int32_t>(e.glyph));
        // A sprite or texture that is gone leaves the character invisible, but its advance still
        // takes up room.
        const Ref<Texture2D> texture = sprite ? sprite->GetTexture() : Ref<Texture2D>();
        if (texture && texture->Width() > 0 && texture->Height() > 0) {
          // A sprite spans its font's ascender to descender and gets its width from the aspect: 30
          // above and 10 below the baseline with an aspect of 1.5 give 40 by 60.
          const float spriteHeight = (slot.ascender - slot.descender) * scale;
          const float right = c.origin + spriteHeight * e.spriteAspect;
          corners[0] = Vector3(c.origin, c.descender);
          corners[1] = Vector3(c.origin, c.ascender);
          corners[2] = Vector3(right, c.ascender);
          corners[3] = Vector3(right, c.descender);
          const Rect rect = sprite->Rect();
          const auto w = static_cast<float>(texture->Width());
          const auto h = static_cast<float>(texture->Height());
          c.isVisible = true;
          c.materialReferenceIndex = meshes.SpriteMesh(*p.sprites);
          // The sprite's rect is in texels of its texture: x from 64 to 128 in a texture 256 wide
          // becomes 0.25 to 0.5.
          c.vertexIndex = meshes.AddQuad(c.materialReferenceIndex, corners, e.color,
                                         Vector2(rect.XMin() / w, rect.YMin() / h),
                                         Vector2(rect.XMax() / w, rect.YMax() / h));
        }
      }
      if (c.isVisible) {
        for (const Vector3& corner : corners) include(corner);
        ++lineInfo.visibleCharacterCount;
      } else {
        // Characters without a quad still get a box, from origin to advance and over the font's
        // height. It does not count towards the text bounds.
        corners[0] = Vector3(c.origin, c.descender);
        corners[1] = Vector3(c.origin, c.ascender);
        corners[2] = Vector3(c.xAdvance, c.ascender);
        corners[3] = Vector3(c.xAdvance, c.descender);
      }
      c.bottomLeft = corners[0];
      c.topLeft = corners[1];
      c.topRight = corners[2];
      c.bottomRight = corners[3];
      info.characterInfo.push_back(c);
      pen += advance;
    }
    info.lineInfo.push_back(lineInfo);
    top -= line.Height();
  }
  if (anyVisible) info.textBounds.SetMinMax(boundsMin, boundsMax);
  return info;
}

// ---- Checks and keys ----------------------------------------------------------------------

FontAsset& CheckSettings(const TextGenerationSettings& settings, std::string_view step) {
  FontAsset* font = settings.fontAsset.Get();
  if (font == nullptr) {
    throw ArgumentNullError("TextGenerator." + std::string(step) + ": no font asset");
  }
  // An enum with a fixed underlying type can hold any 32-bit number. Unlisted values have to stop
  // here, because Build's switches would quietly lay out 259, for one, as top left.
  switch (settings.alignment) {
    case TextAlignmentOptions::TopLeft:
    case TextAlignmentOptions::Top:
    case TextAlignmentOptions::TopRight:
    case TextAlignmentOptions::Left:
    case TextAlignmentOptions::Center:
    case TextAlignmentOptions::Right:
    case TextAlignmentOptions::BottomLeft:
    case TextAlignmentOptions::Bottom:
    case TextAlignmentOptions::BottomRight:
      break;
    default:
      throw ArgumentOutOfRangeError("TextGenerator." + std::string(step) + ": alignment " +
                                    std::to_string(static_cast<std::int32_t>(settings.alignment)) +
                                    " is not supported");
  }
  const auto wrapping = static_cast<std::int32_t>(settings.textWrappingMode);
  if (wrapping != 0 && wrapping != 1) {
    throw ArgumentOutOfRangeError("TextGenerator." + std::string(step) + ": wrapping mode " +
                                  std::to_string(wrapping) + " is not supported");
  }
  const auto overflow = static_cast<std::int32_t>(settings.overflowMode);
  if (overflow != 0 && overflow != 1) {
    throw ArgumentOutOfRangeError("TextGenerator." + std::string(step) + ": overflow mode " +
                                  std::to_string(overflow) + " is not supported");
  }
  return *font;
}

template <class T>
void AppendBytes(std::string& key, const T& value) {
  // Copies the raw bytes, so T must be a plain value without padding. Floats differ by bits: 0 and
  // -0 make two keys, which costs one more measurement but gives no wrong one.
  key.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Everything a measurement depends on besides the font setup (whose changes clear the
// measurements): the font features of the text's font asset, style, size, line width,
// spacing, rich text and the sprite asset, then the text.
void MeasurementKey(const TextGenerationSettings& settings, const FontAsset& font, float size,
                    float width, std::string& key) {
  // Alignment, colour and overflow mode are left out because they do not change the measured size.
  // The fields before the text have fixed lengths, so the text can follow without a separator and
  // still not be mistaken for them.
  key.clear();
  key.push_back(font.FontFeatures() ? 'f' : 'n');
  key.push_back(settings.richText ? 'r' : 'p');
  AppendBytes(key, static_cast<std::int32_t>(settings.fontStyle));
  AppendBytes(key, size);
  AppendBytes(key, width);
  AppendBytes(key, settings.characterSpacing);
  // The resolved asset goes into the key, not the one in the settings, so a change of the default
  // sprite asset leads to another entry.
  const TextSpriteAsset* sprites = SpriteAssetFor(settings);
  AppendBytes(key, sprites != nullptr ? sprites->GetInstanceID() : 0);
  key.append(settings.text);
}

}  // namespace

TextInfo TextGenerator::Generate(const TextGenerationSettings& settings, Rect rect) {
  FontAsset& primary = CheckSettings(settings, "Generate");
  detail::ForgetStaleChoices();
  Area area;
  area.xMin = rect.XMin() + settings.margin.x;
  area.xMax = rect.XMax() - settings.margin.z;
  area.yMax = rect.YMax() - settings.margin.y;
  area.yMin = rect.YMin() + settings.margin.w;
  const bool wrap = settings.textWrappingMode == TextWrappingModes::Normal;

  Prepared p;
  // Elements take their base size at layout, so this one preparation serves every size that
  // AutoSize tries.
  Prepare(settings, p);
  const float size = settings.enableAutoSizing ? AutoSize(p, settings, wrap, area)
                                               : NonNegative(settings.fontSize);
  std::vector<Line> lines;
  // AutoSize keeps its trial lines to itself, so the lines are broken again at the size it chose.
  BreakLines(p, size, wrap ? area.Width() : kUnbounded, lines);
  bool truncated = false;
  if (settings.overflowMode == TextOverflowModes::Ellipsis) {
    truncated = CutWithEllipsis(p, primary, size, wrap, area, lines);
  }
  TextInfo info = Build(p, lines, size, settings, area, primary);
  info.isTruncated = truncated;
  return info;
}

Vector2 TextGenerator::GetPreferredValues(const TextGenerationSettings& settings, float width,
                                          float /*height*/) {
  FontAsset& primary = CheckSettings(settings, "GetPreferredValues");
  detail::ForgetStaleChoices();
  // With auto-sizing the answer is the room needed at the largest size, not at a size fitted to
  // some rect.
  const float size =
      NonNegative(settings.enableAutoSizing ? settings.fontSizeMax : settings.fontSize);
  const bool wrap = settings.textWrappingMode == TextWrappingModes::Normal;
  const Vector4& margin = settings.margin;
  // A width of zero or less means no limit. With width 200 and side margins of 10 the lines get
  // 180, and the margins are added back to the answer.
  const float lineWidth =
      wrap && width > 0.0f ? std::max(0.0f, width - margin.x - margin.z) : kUnbounded;
  const Vector2 margins(margin.x + margin.z, margin.y + margin.w);

  // Scratch kept between calls (main thread only): a remembered text allocates nothing.
  static std::string key;
  static Prepared scratch;
  static std::vector<Line> lines;
  Vector2* entry = nullptr;
  bool made = false;
  detail::FontTextCache* cache = nullptr;
  if (settings.text.size() <= kMaxMeasuredTextBytes) {
    MeasurementKey(settings, primary, size, lineWidth, key);
    cache = &detail::CacheOf(primary);
    // A new entry is reserved before its value is known, and `made` tells it from a remembered
    // one. A null entry means that the result is measured but not stored.
    entry = cache->measurements.FindOrMake(key, key.size(), made);
    // Margins are outside the key, so settings that differ only in margins share an entry when
    // their line width is the same.
    if (entry != nullptr && !made) return *entry + margins;
  }
  try {
    Prepare(settings, scratch);
    BreakLines(scratch, size, lineWidth, lines);
  } catch (...) {
    if (made) cache->measurements.Erase(key);  // no empty entry stays behind
    throw;
  }
  const Vector2 measured(MaxWidth(lines), TotalHeight(lines));
  // `entry` points into the cache, so nothing between the lookup and this write may clear or evict
  // these measurements. ForgetStaleChoices, which clears them, therefore has to run before the
  // lookup.
  if (entry != nullptr) *entry = measured;
  // One huge text would otherwise keep its buffers allocated in the statics; above a capacity of
  // 16384 elements both are let go.
  if (scratch.elements.capacity() > 4 * kMaxMeasuredTextBytes) {
    scratch = Prepared();
    lines = std::vector<Line>();
  }
  return measured + margins;
}

}  // namespace Engine
