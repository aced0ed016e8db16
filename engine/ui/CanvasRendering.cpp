// Canvas as a SceneDrawable: how a sorting canvas's draw list becomes draws of the
// rasteriser. Items are drawn bottom first, each with its material, its texture as `_MainTex`,
// its alpha multiplied into the vertex colours, its clip rect (a scissor where the root
// canvas lies square on the target, else a discard in the UI shaders) and its stencil state
// on the target's 8-bit mask. Texts draw their glyph quads from the glyph cache at their
// device scale. docs/render.md ("Canvases") gives the rules.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/Draw.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/render/shaders/UiShaders.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/CastMemo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color32.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// What the canvas renderer keeps between draws: a white texture for items without one, the
// stencil-only material, and the index list 0, 1, 2, ... that every triangle list draws with.
struct RenderingState {
  std::shared_ptr<Texture2D> white;
  std::vector<std::int32_t> indices;
};

RenderingState& State() {
  static RenderingState state;
  return state;
}

ENGINE_STATIC_RESET("Engine::Canvas rendering", { State() = RenderingState{}; })

Texture& WhiteTexture() {
  std::shared_ptr<Texture2D>& white = State().white;
  if (!white || !white->IsAlive()) {
    white = Texture2D::Create(1, 1, "UI White");
    white->SetPixel(0, 0, Color32(255, 255, 255, 255));
  }
  return *white;
}

std::span<const std::int32_t> Indices(std::size_t count) {
  std::vector<std::int32_t>& indices = State().indices;
  while (indices.size() < count) indices.push_back(static_cast<std::int32_t>(indices.size()));
  return {indices.data(), count};
}

bool IsSortingCanvas(const Canvas& canvas) {
  return canvas.IsActiveAndEnabled() && GraphicRegistry::SortingCanvasOf(canvas).Get() == &canvas;
}

// Clip space (-1..1 across the viewport, y up) to target pixels.
Matrix4x4 ViewportMatrix(const Rect& viewport) {
  const float halfW = viewport.Width() * 0.5f;
  const float halfH = viewport.Height() * 0.5f;
  return Matrix4x4::Translate(Vector3(viewport.X() + halfW, viewport.Y() + halfH, 0.0f)) *
         Matrix4x4::Scale(Vector3(halfW, halfH, 1.0f));
}

Vector2 ToPixels(const Matrix4x4& toPixels, Vector3 point) {
  const Vector4 p = toPixels * Vector4(point.x, point.y, point.z, 1.0f);
  return {p.x, p.y};
}

std::uint8_t LowBits(std::int32_t count) {
  return count >= 8 ? std::uint8_t{0xFF} : static_cast<std::uint8_t>((1U << count) - 1U);
}

// The mask state of an item: pass where the low maskDepth bits are set; a push sets bit
// maskDepth where it draws, a pop clears it. Bits beyond the eighth do not exist: a push that
// deep only tests.
std::optional<MaskState> MaskStateOf(const CanvasDrawItem& item) {
  const std::int32_t depth = std::clamp(item.maskDepth, 0, 8);
  const bool writes = item.stencilOp != StencilOp::Keep && depth < 8;
  if (depth == 0 && !writes) return std::nullopt;
  MaskState state;
  state.compare = MaskCompare::Equal;
  state.readMask = LowBits(depth);
  state.reference = LowBits(depth);
  state.writeMask = 0;
  state.operation = MaskOperation::Keep;
  if (writes) {
    const auto bit = static_cast<std::uint8_t>(1U << depth);
    state.writeMask = bit;
    state.operation = MaskOperation::Replace;
    if (item.stencilOp == StencilOp::Push) state.reference |= bit;
  }
  return state;
}

bool UsesStencil(const CanvasDrawItem& item) {
  return item.maskDepth > 0 || item.stencilOp != StencilOp::Keep;
}

// One run of triangles drawn with one material and texture (a text's glyphs of one page, or
// one of its sprite sub-meshes; any other graphic's whole mesh).
// The run holds its material and texture, and a glyph run its page: a glyph cache that
// fills up while a text is split (new sizes during a resize drag) lets go of the pages that
// earlier runs of the same text read, and a borrowed page was freed before its run was drawn.
struct DrawRun {
  Ref<Material> material;
  Ref<Texture> texture;
  std::shared_ptr<Texture2D> page;  // a glyph run's page, kept until the run is drawn
  std::vector<VertexInput> vertices;
};

// What a canvas's draw makes from item to item, kept from frame to frame too: the vertex
// scratch, each text's runs (below) and the one property block (whose texture's handle stays
// while the next draw has the same texture). A canvas drawn while another draws (none of the
// engine's does) makes its own.
struct ListScratch {
  std::vector<VertexInput> vertices;
  MaterialPropertyBlock block;
  bool inUse = false;
  // Each text's runs as last made, with what made them (below).
  std::unordered_map<const Text*, struct KeptRuns> texts;
  std::uint64_t draws = 0;  // the lists drawn with this scratch
};

// A text's runs are decided by its own state, not by where it is (its vertices are in its
// own space, its matrix applies at the draw): the mesh (a rebuild makes a new one; held, so
// its address cannot come back for another), the alpha multiplied into the colours, the
// device scale the glyphs were looked up at, the material, and the glyph cache's entries
// (each run holds its page, and the cache's generation tells when it let its entries go).
// While all hold, the runs made last time are the ones the text would make again, so a
// frame that moves or redraws every text does not lay out its glyphs again. A text whose
// runs take another material or a sprite's texture for a sub-mesh is made afresh each time.
struct KeptRuns {
  std::shared_ptr<const std::vector<UIVertex>> mesh;
  float alpha = 0.0f;
  float deviceScale = 0.0f;
  std::uint64_t glyphs = 0;
  std::uint64_t lastDraw = 0;
  bool valid = false;
  std::size_t count = 0;
  std::vector<DrawRun> runs;
};

ListScratch& KeptScratch() {
  static ListScratch scratch;
  return scratch;
}

ENGINE_STATIC_RESET("Engine::Canvas rendering scratch", {
  ListScratch& scratch = KeptScratch();
  if (!scratch.inUse) scratch = ListScratch{};
})

// The kept scratch while no other list holds it, else one of the list's own.
class ScratchLease {
 public:
  ScratchLease() {
    ListScratch& kept = KeptScratch();
    if (!kept.inUse) {
      kept.inUse = true;
      scratch_ = &kept;
    } else {
      own_ = std::make_unique<ListScratch>();
      scratch_ = own_.get();
    }
  }
  ~ScratchLease() {
    if (own_ == nullptr) scratch_->inUse = false;
  }
  ScratchLease(const ScratchLease&) = delete;
  ScratchLease& operator=(const ScratchLease&) = delete;
  ListScratch& operator*() const { return *scratch_; }

 private:
  std::unique_ptr<ListScratch> own_;
  ListScratch* scratch_ = nullptr;
};

// A byte's value as Color32's own conversion gives it, looked up: four divisions a vertex
// were a twentieth of recording a canvas.
struct ByteValues {
  float values[256];
  constexpr ByteValues() : values() {
    for (int b = 0; b < 256; ++b) {
      values[b] = static_cast<Color>(Color32(static_cast<std::uint8_t>(b), 0, 0, 0)).r;
    }
  }
};
constexpr ByteValues kByteValues;

// Every member written in its place: a vertex returned and copied was read back in wide loads
// that waited on its narrow stores (a store-forwarding stall a vertex, most of an image's cost
// here).
__attribute__((always_inline)) inline void ToInput(const UIVertex& vertex, float alpha,
                                                   VertexInput& input) {
  input.position = vertex.position;
  const Color32 byte = vertex.color;
  input.color = {kByteValues.values[byte.r], kByteValues.values[byte.g],
                 kByteValues.values[byte.b], kByteValues.values[byte.a] * alpha};
  input.uv = {vertex.uv0.x, vertex.uv0.y};
  // The second uv set (the handlers') reaches the programs as uv2.
  input.uv2 = {vertex.uv1.x, vertex.uv1.y};
}

// A glyph triangle (uv0 across the ink box, 0..1) widened to the whole rasterised coverage:
// the positions follow the triangle's own affine map from box units to local space, so the
// ink stays exactly where the text engine measured it and its antialiased edge, which
// reaches past the box, is drawn too. The uvs become the page's.
void WidenGlyph(const std::vector<UIVertex>& stream, std::size_t first,
                const GlyphAtlasEntry& entry, VertexInput (&triangle)[3]) {
  const auto box = [&](int k) { return Vector2(stream[first + k].uv0.x, stream[first + k].uv0.y); };
  const Vector2 u0 = box(0);
  const Vector2 d1 = box(1) - u0;
  const Vector2 d2 = box(2) - u0;
  const float det = d1.x * d2.y - d2.x * d1.y;
  const Vector2 scale = entry.drawMax - entry.drawMin;
  const auto widened = [&](Vector2 uv) {
    return Vector2(entry.drawMin.x + uv.x * scale.x, entry.drawMin.y + uv.y * scale.y);
  };
  if (!(std::fabs(det) > 1e-12f)) {
    // No map to follow (a handler flattened the uvs): the box as it is.
    for (int k = 0; k < 3; ++k) triangle[k].uv = entry.PageUv(box(k));
    return;
  }
  const Vector3 p0 = stream[first].position;
  const Vector3 e1 = stream[first + 1].position - p0;
  const Vector3 e2 = stream[first + 2].position - p0;
  // Local-space steps per box unit along u and v.
  const Vector3 du = (e1 * d2.y - e2 * d1.y) / det;
  const Vector3 dv = (e2 * d1.x - e1 * d2.x) / det;
  for (int k = 0; k < 3; ++k) {
    const Vector2 uv = widened(box(k));
    const Vector2 offset = uv - u0;
    triangle[k].position = p0 + du * offset.x + dv * offset.y;
    triangle[k].uv = entry.PageUv(uv);
  }
}

// A text's mesh split into runs by sub-mesh and atlas page, in mesh order, the glyph quads'
// uvs moved onto the glyph cache's coverage at the text's device scale. A quad's positions
// stay what the text engine measured. The runs are made in `runs`, which the caller keeps
// from text to text: the first `count` of them are this text's, and each keeps the room of
// its vertices (a vector of runs and one of vertices a text were a tenth of its recording).
std::size_t TextRuns(const Text& text, const CanvasDrawItem& item, std::vector<DrawRun>& runs) {
  std::size_t count = 0;
  const Engine::TextInfo& info = text.TextInfo();
  const std::vector<UIVertex>& stream = *item.vertices;
  const float deviceScale = text.DeviceScale();

  // The last lookup, reused while the vertices belong to the same glyph (six per quad).
  struct Lookup {
    bool valid = false;
    std::int32_t sub = -1;
    float glyph = -1.0f;
    float bold = -1.0f;
    float pointSize = -1.0f;
    GlyphAtlasEntry entry;
  } last;
  const auto entryOf = [&](const UIVertex& vertex, const FontAsset& asset,
                           std::int32_t sub) -> const GlyphAtlasEntry& {
    if (last.valid && last.sub == sub && last.glyph == vertex.uv2.x && last.bold == vertex.uv2.z &&
        last.pointSize == vertex.uv2.w) {
      return last.entry;
    }
    last.valid = true;
    last.sub = sub;
    last.glyph = vertex.uv2.x;
    last.bold = vertex.uv2.z;
    last.pointSize = vertex.uv2.w;
    const bool bold = vertex.uv2.z > 0.5f;
    Ref<Font> face = bold ? asset.BoldFace() : Ref<Font>();
    if (!face) face = asset.Face();
    last.entry = {};
    if (face && vertex.uv2.x >= 0.0f) {
      last.entry = GlyphCache::Find(*face, static_cast<std::uint32_t>(vertex.uv2.x),
                                    vertex.uv2.w * deviceScale, bold);
    }
    return last.entry;
  };

  for (std::size_t t = 0; t + 3 <= stream.size(); t += 3) {
    const float mark = stream[t].uv2.y;
    if (!(mark >= 0.0f) || mark >= static_cast<float>(info.meshInfo.size())) continue;
    const auto sub = static_cast<std::int32_t>(mark);
    const TextMeshInfo& mesh = info.meshInfo[static_cast<std::size_t>(sub)];
    // Handles are made only for a new run: each copy of one is an atomic count, and a text
    // has a triangle pair a glyph.
    Ref<Material> subMaterial;
    if (sub != 0) subMaterial = text.SubMeshMaterial(sub);
    const Ref<Material>& material = subMaterial ? subMaterial : item.material;
    Ref<Texture> spriteTexture;
    Texture* texture = nullptr;
    const std::shared_ptr<Texture2D>* page = nullptr;
    VertexInput triangle[3];
    bool draws = true;
    if (mesh.spriteAsset) {
      spriteTexture = text.SubMeshTexture(sub);
      texture = spriteTexture.Get();
      for (int k = 0; k < 3; ++k) ToInput(stream[t + k], item.alpha, triangle[k]);
    } else if (mesh.fontAsset) {
      const FontAsset& asset = *mesh.fontAsset;
      const GlyphAtlasEntry* entry = nullptr;
      for (int k = 0; k < 3 && draws; ++k) {
        const UIVertex& vertex = stream[t + k];
        const GlyphAtlasEntry& found = entryOf(vertex, asset, sub);
        if (!found.page || (entry != nullptr && entry->page != found.page)) {
          draws = false;  // nothing to show, or a glyph torn across pages by a handler
          break;
        }
        entry = &found;
        texture = found.page.get();
        page = &found.page;
        ToInput(vertex, item.alpha, triangle[k]);
      }
      if (draws) WidenGlyph(stream, t, *entry, triangle);
    } else {
      draws = false;
    }
    if (!draws) continue;
    if (count == 0 || runs[count - 1].material.Get() != material.Get() ||
        runs[count - 1].texture.Get() != texture) {
      if (count == runs.size()) runs.emplace_back();
      DrawRun& run = runs[count++];
      run.material = material;
      run.texture = Ref<Texture>(texture);
      if (page != nullptr) {
        run.page = *page;
      } else {
        run.page.reset();
      }
      run.vertices.clear();
      // Most texts are one run: room for the rest of the mesh at once, not grown a glyph at
      // a time. Later runs (a sprite amid the glyphs) grow as they go, so texts that switch
      // often do not keep room for the whole mesh in every run.
      if (count == 1) run.vertices.reserve(stream.size() - t);
    }
    std::vector<VertexInput>& vertices = runs[count - 1].vertices;
    vertices.insert(vertices.end(), triangle, triangle + 3);
  }
  return count;
}

class ListDraw {
 public:
  ListDraw(const SceneDrawContext& context, const CanvasDrawList& list)
      : context_(context), list_(list) {
    const Ref<Canvas> root = list.RootCanvas();
    toPixels_ = ViewportMatrix(context.viewport) * context.viewProjection;
    if (root) {
      rootToWorld_ = root->GetTransform()->LocalToWorldMatrix();
      worldToRoot_ = root->GetTransform()->WorldToLocalMatrix();
    }
    rootToPixels_ = toPixels_ * rootToWorld_;
    const Matrix4x4& m = rootToPixels_;
    // The root canvas lies square on the target (not turned, mirrored or tilted): a clip
    // rect is then exactly the pixels a scissor keeps.
    square_ = m(0, 1) == 0.0f && m(1, 0) == 0.0f && m(0, 2) == 0.0f && m(1, 2) == 0.0f &&
              m(0, 0) > 0.0f && m(1, 1) > 0.0f && m(3, 0) == 0.0f && m(3, 1) == 0.0f &&
              m(3, 2) == 0.0f && m(3, 3) == 1.0f;
  }

  void Run() {
    ClearMask();
    draw_ = ++scratch_.draws;
    for (const CanvasDrawItem& item : list_.Items()) DrawItem(item);
    // Texts no list drew for a while let go of their runs (and the pages they hold).
    constexpr std::uint64_t kKeptDraws = 32;
    if (draw_ % kKeptDraws == 0) {
      std::erase_if(scratch_.texts, [&](const auto& entry) {
        return entry.second.lastDraw + kKeptDraws < draw_;
      });
    }
  }

 private:
  // The text's runs: those kept from its last draw while what they came from holds, else
  // made now (and kept when nothing but the text's own state decided them).
  KeptRuns& RunsOf(const Text& text, const CanvasDrawItem& item) {
    KeptRuns& kept = scratch_.texts[&text];
    kept.lastDraw = draw_;
    const float deviceScale = text.DeviceScale();
    const auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    bool holds = kept.valid && kept.mesh == item.vertices && same(kept.alpha, item.alpha) &&
                 same(kept.deviceScale, deviceScale) && kept.glyphs == GlyphCache::Generation();
    for (std::size_t r = 0; holds && r < kept.count; ++r) {
      holds = kept.runs[r].material.Get() == item.material.Get() && kept.runs[r].page != nullptr;
    }
    if (holds) return kept;
    const std::uint64_t glyphs = GlyphCache::Generation();
    kept.count = TextRuns(text, item, kept.runs);
    kept.mesh = item.vertices;
    kept.alpha = item.alpha;
    kept.deviceScale = deviceScale;
    kept.glyphs = glyphs;
    // Only glyph runs of the item's own material are kept, and only when the cache kept
    // its entries throughout.
    kept.valid = GlyphCache::Generation() == glyphs;
    for (std::size_t r = 0; kept.valid && r < kept.count; ++r) {
      kept.valid = kept.runs[r].material.Get() == item.material.Get() && kept.runs[r].page != nullptr;
    }
    return kept;
  }

  // Every pixel an item of the list tests or writes starts at 0: the union of the boxes of
  // the items that use the stencil, within the viewport. The rest of the mask (a camera's
  // sprites, another canvas) is left alone.
  void ClearMask() {
    float x0 = std::numeric_limits<float>::infinity();
    float y0 = x0;
    float x1 = -x0;
    float y1 = -x0;
    for (const CanvasDrawItem& item : list_.Items()) {
      if (!UsesStencil(item) || !item.graphic || item.vertices->empty()) continue;
      const Matrix4x4 toPixels = toPixels_ * item.LocalToWorldMatrix();
      for (const UIVertex& vertex : *item.vertices) {
        const Vector2 p = ToPixels(toPixels, vertex.position);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
      }
    }
    if (!(x0 <= x1 && y0 <= y1)) return;
    const Raster::PixelRect viewport = Raster::PixelRect::Covering(context_.viewport);
    // Whole pixels around the box, one more on each side for centres on its edges.
    const auto floorOf = [](float v) {
      return static_cast<std::int32_t>(std::clamp(std::floor(v), -1.0e9f, 1.0e9f));
    };
    const std::int32_t px0 = floorOf(x0) - 1;
    const std::int32_t py0 = floorOf(y0) - 1;
    const std::int32_t px1 = floorOf(x1) + 2;
    const std::int32_t py1 = floorOf(y1) + 2;
    const Raster::PixelRect area =
        Raster::PixelRect{px0, py0, px1 - px0, py1 - py0}.Intersect(viewport).Intersect(
            context_.target->Bounds());
    if (!area.IsEmpty()) context_.target->FillMask(area, 0);
  }

  // The scissor of a clip rect, and whether the shader must test the rect itself.
  bool ClipOf(const CanvasDrawItem& item, Raster::PixelRect& scissor, bool& inShader) const {
    inShader = false;
    const Rect& r = item.clipRect;
    if (!(r.Width() > 0.0f) || !(r.Height() > 0.0f)) return false;  // an empty clip hides all
    if (square_) {
      const Vector2 a = ToPixels(rootToPixels_, Vector3(r.XMin(), r.YMin(), 0.0f));
      const Vector2 b = ToPixels(rootToPixels_, Vector3(r.XMax(), r.YMax(), 0.0f));
      scissor = Raster::PixelRect::Covering(Rect::MinMaxRect(a.x, a.y, b.x, b.y));
      return true;
    }
    // Turned: the box around the rect's corners bounds the draw (a pixel more on each side),
    // the UI shaders cut the rest exactly.
    float x0 = std::numeric_limits<float>::infinity();
    float y0 = x0;
    float x1 = -x0;
    float y1 = -x0;
    for (const Vector2 corner : {Vector2(r.XMin(), r.YMin()), Vector2(r.XMax(), r.YMin()),
                                 Vector2(r.XMin(), r.YMax()), Vector2(r.XMax(), r.YMax())}) {
      const Vector2 p = ToPixels(rootToPixels_, Vector3(corner.x, corner.y, 0.0f));
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    inShader = true;
    if (!(x0 <= x1 && y0 <= y1)) return true;  // degenerate mapping: the shader decides
    scissor =
        Raster::PixelRect::Covering(Rect::MinMaxRect(x0 - 1.0f, y0 - 1.0f, x1 + 1.0f, y1 + 1.0f));
    return true;
  }

  void DrawItem(const CanvasDrawItem& item) {
    Graphic* graphic = item.graphic.Get();
    if (graphic == nullptr || item.vertices->empty()) return;
    std::optional<Raster::PixelRect> scissor;
    bool clipInShader = false;
    if (item.hasClipRect) {
      Raster::PixelRect rect;
      rect.width = -1;
      if (!ClipOf(item, rect, clipInShader)) return;
      if (rect.width >= 0) scissor = rect;
    }
    const Matrix4x4 toWorld = item.LocalToWorldMatrix();
    const std::optional<MaskState> mask = MaskStateOf(item);
    const bool stencilOnly = !item.colorWrite || item.stencilOp == StencilOp::Pop;

    // One block for every item, emptied at each (its room kept): a block's entries were an
    // allocation an item.
    MaterialPropertyBlock& block = scratch_.block;
    block.ClearExcept(UiShaders::Ids().mainTex);
    if (clipInShader) {
      const Rect& r = item.clipRect;
      block.SetFloat(UiShaders::Ids().useClipRect, 1.0f);
      block.SetVector(UiShaders::Ids().clipRect, Vector4(r.XMin(), r.YMin(), r.XMax(), r.YMax()));
      block.SetMatrix(UiShaders::Ids().clipMatrix, worldToRoot_ * toWorld);
    }
    if (stencilOnly)
      block.SetFloat(UiShaders::Ids().stencilShape,
                     item.stencilOp == StencilOp::Push ? 1.0f : 0.0f);

    if (const Text* text = texts_.Cast(*graphic)) {
      KeptRuns& kept = RunsOf(*text, item);
      for (std::size_t r = 0; r < kept.count; ++r) {
        const DrawRun& run = kept.runs[r];
        DrawVertices(graphic->Name(), run.material.Get(), run.texture.Get(), run.vertices, block,
                     toWorld, scissor, mask, stencilOnly);
      }
      return;
    }
    // Any other graphic is one run of its own material and texture, its vertices made in
    // the list's scratch (kept from item to item: an allocation an item was a tenth of its
    // recording).
    const std::vector<UIVertex>& stream = *item.vertices;
    // Never shrunk: growing it again for the next larger item gave each new vertex its
    // default values first, to be written over at once.
    std::vector<VertexInput>& scratch = scratch_.vertices;
    if (scratch.size() < stream.size()) scratch.resize(stream.size());
    for (std::size_t i = 0; i < stream.size(); ++i) ToInput(stream[i], item.alpha, scratch[i]);
    DrawVertices(graphic->Name(), item.material.Get(), item.texture.Get(),
                 std::span<const VertexInput>(scratch.data(), stream.size()), block, toWorld,
                 scissor, mask, stencilOnly);
  }

  void DrawVertices(const std::string& what, const Material* own,
                    Texture* texture, std::span<const VertexInput> vertices,
                    MaterialPropertyBlock& block, const Matrix4x4& toWorld,
                    const std::optional<Raster::PixelRect>& scissor,
                    const std::optional<MaskState>& mask, bool stencilOnly) {
    const std::size_t count = vertices.size() / 3 * 3;
    if (count == 0) return;
    const Material* material = stencilOnly ? Material::Shared(UiShaders::kStencilOnly) : own;
    if (material == nullptr) material = Graphic::DefaultGraphicMaterial().Get();
    if (material == nullptr) return;
    block.SetTextureKept(UiShaders::Ids().mainTex, texture != nullptr ? *texture : WhiteTexture());
    Raster::DrawRequest request;
    request.material = material;
    request.block = &block.Properties();
    request.objectToWorld = toWorld;
    request.viewProjection = context_.viewProjection;
    request.vertices = std::span<const VertexInput>(vertices.data(), count);
    request.indices = Indices(count);
    request.viewport = context_.viewport;
    request.scissor = scissor;
    request.mask = mask;
    request.what = what;
    Raster::Draw(*context_.target, request);
  }

  const SceneDrawContext& context_;
  const CanvasDrawList& list_;
  CastMemo<const Text, Graphic> texts_;
  ScratchLease lease_;
  ListScratch& scratch_ = *lease_;
  std::uint64_t draw_ = 0;
  Matrix4x4 toPixels_;
  Matrix4x4 rootToWorld_ = Matrix4x4::Identity();
  Matrix4x4 worldToRoot_ = Matrix4x4::Identity();
  Matrix4x4 rootToPixels_;
  bool square_ = false;
};

}  // namespace

bool Canvas::DrawsFor(const Camera& camera) const {
  if (!IsSortingCanvas(*this)) return false;
  switch (RenderMode()) {
    case Engine::RenderMode::ScreenSpaceCamera:
      return WorldCamera().Get() == &camera;
    case Engine::RenderMode::WorldSpace:
      return true;
    case Engine::RenderMode::ScreenSpaceOverlay:
      break;
  }
  return false;
}

bool Canvas::DrawsOverScreen() const {
  if (!IsSortingCanvas(*this)) return false;
  const Engine::RenderMode mode = RenderMode();
  return mode == Engine::RenderMode::ScreenSpaceOverlay ||
         (mode == Engine::RenderMode::ScreenSpaceCamera && !WorldCamera());
}

void Canvas::DrawScene(const SceneDrawContext& context) {
  if (context.target == nullptr || !IsSortingCanvas(*this)) return;
  const CanvasDrawList* list = CanvasDrawList::Of(*this);
  if (list == nullptr || list->Canvas().Get() != this) return;
  ListDraw(context, *list).Run();
}

}  // namespace Engine
