#include "engine/render/gui/GUI.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gui/GuiPass.h"
#include "engine/render/raster/Draw.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/render/text/TextGenerator.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GuiMessages.h"
#include "engine/scene/Input.h"
#include "engine/scene/Player.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr std::int32_t kBlendPass = 0;
constexpr std::int32_t kReplacePass = 1;

// An open group: where its children's origin is (GUI units, before the matrix) and the
// screen area (pixels, top-left origin) nothing may be drawn outside.
struct Group {
  Vector2 origin;
  Rect clip;
};

struct GuiState {
  Matrix4x4 matrix = Matrix4x4::Identity();
  Color color = Color::White();
  std::vector<Group> groups;
  // Whether the matrix, the colour or the groups may differ from their starting values (set
  // by every write to them): the reset ahead of each behaviour's OnGUI and the check of open
  // groups behind it are then needed, and are skipped otherwise. Most behaviours have no
  // OnGUI, and both ran for each of them every frame.
  bool touched = false;
  GUIEvent* current = nullptr;
  // While a Repaint is being sent.
  Raster::Target* screen = nullptr;
  std::vector<GUIEvent> queued;
  std::optional<std::int32_t> eventsFrame;
  // Whether a key was held when the last frame's events were made (input changes only at a
  // frame's start): no key can go up in the next frame otherwise, unless it also went down.
  bool keyHeldAtLastEvents = true;
  std::optional<std::int32_t> lastEventsFrame;
  std::optional<Vector2> lastMouse;
  std::shared_ptr<Material> material;
};

GuiState& State() {
  static GuiState state;
  return state;
}

ENGINE_STATIC_RESET("Engine::GUI", { State() = GuiState(); })

// The mouse as the GUI sees it: screen pixels from the top-left.
Vector2 MouseFromTopLeft() {
  const Vector3 mouse = Input::MousePosition();
  return {mouse.x, static_cast<float>(Screen::Height()) - mouse.y};
}

Vector2 ToScreen(Vector2 gui) {
  const Vector3 p = State().matrix.MultiplyPoint(Vector3(gui.x, gui.y, 0.0f));
  return {p.x, p.y};
}

// The rect (current GUI coordinates) in screen pixels, top-left origin: the box of its mapped
// corners.
Rect ScreenBox(const Rect& rect) {
  const Vector2 origin = State().groups.empty() ? Vector2() : State().groups.back().origin;
  const Vector2 corners[] = {ToScreen({origin.x + rect.XMin(), origin.y + rect.YMin()}),
                             ToScreen({origin.x + rect.XMax(), origin.y + rect.YMin()}),
                             ToScreen({origin.x + rect.XMax(), origin.y + rect.YMax()}),
                             ToScreen({origin.x + rect.XMin(), origin.y + rect.YMax()})};
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vector2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.XMin(), b.XMin());
  const float y0 = std::max(a.YMin(), b.YMin());
  const float x1 = std::max(x0, std::min(a.XMax(), b.XMax()));
  const float y1 = std::max(y0, std::min(a.YMax(), b.YMax()));
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

// The scissor of a draw: the screen, the innermost group and the extra clip (top-left pixels),
// as target pixels (bottom-up).
Raster::PixelRect Scissor(const Raster::Target& screen, const std::optional<Rect>& extra) {
  const float height = static_cast<float>(screen.Height());
  Rect clip(0.0f, 0.0f, static_cast<float>(screen.Width()), height);
  if (!State().groups.empty()) clip = Intersect(clip, State().groups.back().clip);
  if (extra) clip = Intersect(clip, *extra);
  return Raster::PixelRect::Covering(
      Rect(clip.X(), height - clip.YMax(), clip.Width(), clip.Height()));
}

Material& GuiMaterial() {
  GuiState& state = State();
  if (!state.material) {
    Ref<Shader> shader = Shader::Find(BuiltinShaders::kGui);
    state.material = Material::Create(shader);
    state.material->SetName("GUI");
  }
  return *state.material;
}

// Quads given by their top-left screen corners (pixels, y down), drawn with texture.
struct ScreenQuad {
  Vector2 corners[4];  // top-left, top-right, bottom-right, bottom-left
  Vector2 uvMin;
  Vector2 uvMax;
  Color color;
};

void DrawQuads(const std::vector<ScreenQuad>& quads, const Ref<Texture>& texture, std::int32_t pass,
               const std::optional<Rect>& extraClip, std::string_view what) {
  GuiState& state = State();
  Raster::Target& screen = *state.screen;
  const Raster::PixelRect scissor = Scissor(screen, extraClip);
  if (scissor.IsEmpty() || quads.empty()) return;
  const float height = static_cast<float>(screen.Height());
  std::vector<VertexInput> vertices;
  std::vector<std::int32_t> indices;
  vertices.reserve(quads.size() * 4);
  indices.reserve(quads.size() * 6);
  for (const ScreenQuad& quad : quads) {
    const auto base = static_cast<std::int32_t>(vertices.size());
    const Vector2 uvs[4] = {{quad.uvMin.x, quad.uvMax.y},
                            {quad.uvMax.x, quad.uvMax.y},
                            {quad.uvMax.x, quad.uvMin.y},
                            {quad.uvMin.x, quad.uvMin.y}};
    for (int k = 0; k < 4; ++k) {
      VertexInput vertex;
      vertex.position = Vector3(quad.corners[k].x, height - quad.corners[k].y, 0.0f);
      vertex.color = quad.color;
      vertex.uv = uvs[k];
      vertices.push_back(vertex);
    }
    for (std::int32_t index : {0, 1, 2, 2, 3, 0}) indices.push_back(base + index);
  }
  Material& material = GuiMaterial();
  material.SetTexture(BuiltinShaders::kMainTex, texture);
  Raster::DrawRequest request;
  request.material = &material;
  request.pass = pass;
  request.viewProjection =
      Matrix4x4::Ortho(0.0f, static_cast<float>(screen.Width()), 0.0f, height, -1.0f, 1.0f);
  request.vertices = vertices;
  request.indices = indices;
  request.viewport = Rect(0.0f, 0.0f, static_cast<float>(screen.Width()), height);
  request.scissor = scissor;
  request.what = what;
  Raster::Draw(screen, request);
  material.SetTexture(BuiltinShaders::kMainTex, nullptr);
}

bool Repainting() {
  const GuiState& state = State();
  return state.screen != nullptr && state.current != nullptr;
}

// ---- Sending --------------------------------------------------------------------------------

void SendOne(GUIEvent event) {
  GuiState& state = State();
  state.current = &event;
  // Both run only while something was touched: the groups are open only after BeginGroup,
  // which touches.
  GuiMessages::SendPlain(
      &state.touched,
      [](Behaviour&) {
        GuiState& s = State();
        s.matrix = Matrix4x4::Identity();
        s.color = Color::White();
        s.groups.clear();
        s.touched = false;
      },
      [](Behaviour& behaviour) {
        GuiState& s = State();
        if (!s.groups.empty()) {
          Debug::LogWarning("GUI: OnGUI left " + std::to_string(s.groups.size()) +
                                " group(s) open (BeginGroup without EndGroup)",
                            &behaviour);
          s.groups.clear();
        }
      });
  state.current = nullptr;
}

GUIEvent MouseEvent(EventType type, Vector2 position, std::int32_t button) {
  GUIEvent event;
  event.type = type;
  event.mousePosition = position;
  event.button = button;
  return event;
}

// What Input saw this frame, as GUI events: presses, a drag, releases, the wheel, keys.
std::vector<GUIEvent> InputEvents() {
  GuiState& state = State();
  std::vector<GUIEvent> events;
  const Vector2 mouse = MouseFromTopLeft();
  constexpr std::int32_t kButtons = 3;
  for (std::int32_t b = 0; b < kButtons; ++b) {
    if (Input::GetMouseButtonDown(b)) events.push_back(MouseEvent(EventType::MouseDown, mouse, b));
  }
  if (state.lastMouse && (mouse.x != state.lastMouse->x || mouse.y != state.lastMouse->y)) {
    for (std::int32_t b = 0; b < kButtons; ++b) {
      if (Input::GetMouseButton(b) && !Input::GetMouseButtonDown(b)) {
        GUIEvent drag = MouseEvent(EventType::MouseDrag, mouse, b);
        drag.delta = Vector2(mouse.x - state.lastMouse->x, mouse.y - state.lastMouse->y);
        events.push_back(drag);
        break;
      }
    }
  }
  for (std::int32_t b = 0; b < kButtons; ++b) {
    if (Input::GetMouseButtonUp(b)) events.push_back(MouseEvent(EventType::MouseUp, mouse, b));
  }
  const Vector2 scroll = Input::MouseScrollDelta();
  if (scroll.x != 0.0f || scroll.y != 0.0f) {
    GUIEvent wheel = MouseEvent(EventType::ScrollWheel, mouse, 0);
    wheel.delta = Vector2(scroll.x, -scroll.y);  // GUI space runs downwards
    events.push_back(wheel);
  }
  // Keyboard keys only: mouse buttons (Mouse0 and up) are the mouse events above. Most frames
  // nothing went down, and nothing was held a frame ago: the keys are then not asked one by one.
  const std::int32_t frame = Time::FrameCount();
  const bool anyDown = Input::AnyKeyDown();
  const bool upPossible = anyDown || state.keyHeldAtLastEvents || !state.lastEventsFrame ||
                          *state.lastEventsFrame != frame - 1;
  state.keyHeldAtLastEvents = Input::AnyKey();
  state.lastEventsFrame = frame;
  for (std::int32_t code = 1; upPossible && code < static_cast<std::int32_t>(KeyCode::Mouse0);
       ++code) {
    const auto key = static_cast<KeyCode>(code);
    for (const auto& [pressed, type] :
         {std::pair{anyDown && Input::GetKeyDown(key), EventType::KeyDown},
          std::pair{Input::GetKeyUp(key), EventType::KeyUp}}) {
      if (!pressed) continue;
      GUIEvent event = MouseEvent(type, mouse, 0);
      event.keyCode = key;
      events.push_back(event);
    }
  }
  state.lastMouse = mouse;
  return events;
}

}  // namespace

// ---- GUIEvent ----------------------------------------------------------------------------------

GUIEvent* GUIEvent::Current() { return State().current; }

// ---- GUI ------------------------------------------------------------------------------------

Matrix4x4 GUI::Matrix() { return State().matrix; }

void GUI::SetMatrix(const Matrix4x4& matrix) {
  State().matrix = matrix;
  State().touched = true;
}

Color GUI::Color() { return State().color; }

void GUI::SetColor(Engine::Color color) {
  State().color = color;
  State().touched = true;
}

void GUI::DrawTexture(const Rect& rect, const Ref<Texture>& texture, ScaleMode scaleMode,
                      bool alphaBlend) {
  if (scaleMode != ScaleMode::StretchToFill) {
    throw NotSupportedError("GUI.DrawTexture: only ScaleMode.StretchToFill is built, not " +
                            std::to_string(static_cast<std::int32_t>(scaleMode)));
  }
  if (!Repainting() || !texture) return;
  const Vector2 origin = State().groups.empty() ? Vector2() : State().groups.back().origin;
  ScreenQuad quad;
  quad.corners[0] = ToScreen({origin.x + rect.XMin(), origin.y + rect.YMin()});
  quad.corners[1] = ToScreen({origin.x + rect.XMax(), origin.y + rect.YMin()});
  quad.corners[2] = ToScreen({origin.x + rect.XMax(), origin.y + rect.YMax()});
  quad.corners[3] = ToScreen({origin.x + rect.XMin(), origin.y + rect.YMax()});
  quad.uvMin = Vector2(0.0f, 0.0f);
  quad.uvMax = Vector2(1.0f, 1.0f);
  quad.color = State().color;
  DrawQuads({quad}, texture, alphaBlend ? kBlendPass : kReplacePass, std::nullopt,
            "GUI.DrawTexture");
}

void GUI::Label(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
  if (!Repainting()) return;
  GuiState& state = State();
  // Text is laid out at its size on the screen, so glyphs are rasterised at their pixel size.
  const float scale = std::hypot(state.matrix.m00, state.matrix.m10);
  if (!(scale > 0.0f) || !std::isfinite(scale)) return;
  const TextGenerationSettings settings = style.Settings(content, state.color, scale);
  const Rect box = ScreenBox(rect);
  const TextInfo info = TextGenerator::Generate(
      settings, Rect(0.0f, 0.0f, rect.Width() * scale, rect.Height() * scale));
  // Layout space is y up from the rect's bottom edge; the screen's is y down from its top.
  const Vector2 topLeft =
      ToScreen({(state.groups.empty() ? 0.0f : state.groups.back().origin.x) + rect.XMin(),
                (state.groups.empty() ? 0.0f : state.groups.back().origin.y) + rect.YMin()});
  const float layoutHeight = rect.Height() * scale;

  std::optional<Rect> clip;
  if (style.clipping == TextClipping::Clip) clip = box;
  // Glyphs come from the glyph cache's pages; each run of consecutive glyphs on one page is
  // one draw, so overlapping glyphs still blend in text order.
  std::shared_ptr<Texture2D> runPage;
  std::vector<ScreenQuad> run;
  const auto drawRun = [&] {
    if (run.empty()) return;
    // The quads put the page's texels on whole pixels: read by point, each pixel shows its
    // texel's coverage exactly, which bilinear reads only up to rounding.
    struct PointSampling {
      Texture2D& page;
      FilterMode before;
      ~PointSampling() { page.SetFilterMode(before); }
    } sampling{*runPage, runPage->FilterMode()};
    runPage->SetFilterMode(FilterMode::Point);
    DrawQuads(run, Ref<Texture>(runPage.get()), kBlendPass, clip, "GUI.Label");
    run.clear();
  };
  for (const TextCharacterInfo& character : info.characterInfo) {
    if (!character.isVisible || character.elementType != TextElementType::Character) continue;
    const auto meshIndex = static_cast<std::size_t>(character.materialReferenceIndex);
    if (meshIndex >= info.meshInfo.size() || !info.meshInfo[meshIndex].fontAsset) continue;
    const FontAsset& asset = *info.meshInfo[meshIndex].fontAsset;
    Ref<Font> face = character.boldFace && asset.BoldFace() ? asset.BoldFace() : asset.Face();
    if (!face) continue;
    // Keyed as the canvases key it, so a glyph both draw is rasterised once.
    const GlyphAtlasEntry entry =
        GlyphCache::Find(*face, character.glyphIndex, character.pointSize, character.boldFace);
    if (!entry.page) continue;
    const GlyphBitmap& bitmap = entry.bitmap;
    // Past the cache's largest size the bitmap is stretched over the glyph's own size.
    const float stretch = character.pointSize > GlyphCache::kMaxPixelSize
                              ? character.pointSize / GlyphCache::kMaxPixelSize
                              : 1.0f;
    // Whole-pixel pen positions keep the coverage's texels on the screen's pixels.
    const auto penX = static_cast<float>(std::lround(topLeft.x + character.origin));
    const auto baseline =
        static_cast<float>(std::lround(topLeft.y + layoutHeight - character.baseLine));
    const float x0 = penX + static_cast<float>(bitmap.left) * stretch;
    const float y0 = baseline - static_cast<float>(bitmap.top) * stretch;
    const float x1 = x0 + static_cast<float>(bitmap.width) * stretch;
    const float y1 = y0 + static_cast<float>(bitmap.height) * stretch;
    if (entry.page != runPage) {
      drawRun();
      runPage = entry.page;
    }
    const auto pageWidth = static_cast<float>(runPage->Width());
    const auto pageHeight = static_cast<float>(runPage->Height());
    ScreenQuad quad;
    quad.corners[0] = {x0, y0};
    quad.corners[1] = {x1, y0};
    quad.corners[2] = {x1, y1};
    quad.corners[3] = {x0, y1};
    quad.uvMin = Vector2(static_cast<float>(bitmap.x) / pageWidth,
                         static_cast<float>(bitmap.y) / pageHeight);
    quad.uvMax = Vector2(static_cast<float>(bitmap.x + bitmap.width) / pageWidth,
                         static_cast<float>(bitmap.y + bitmap.height) / pageHeight);
    quad.color = Engine::Color(character.color.r / 255.0f, character.color.g / 255.0f,
                               character.color.b / 255.0f, character.color.a / 255.0f);
    run.push_back(quad);
  }
  drawRun();
}

void GUI::BeginGroup(const Rect& rect) {
  GuiState& state = State();
  const Rect box = ScreenBox(rect);
  const Vector2 parent = state.groups.empty() ? Vector2() : state.groups.back().origin;
  Group group;
  group.origin = Vector2(parent.x + rect.X(), parent.y + rect.Y());
  group.clip = state.groups.empty() ? box : Intersect(state.groups.back().clip, box);
  state.groups.push_back(group);
  state.touched = true;
}

void GUI::EndGroup() {
  GuiState& state = State();
  if (state.groups.empty()) {
    throw InvalidOperationError("GUI.EndGroup: no group is open (EndGroup without BeginGroup)");
  }
  state.groups.pop_back();
}

void GUI::QueueEvent(const GUIEvent& event) {
  if (event.type == EventType::Layout || event.type == EventType::Repaint) {
    throw ArgumentError("GUI.QueueEvent: Layout and Repaint events are the GUI's own");
  }
  State().queued.push_back(event);
}

// ---- The pass -------------------------------------------------------------------------------

namespace GuiPass {

void SendEvents() {
  GuiState& state = State();
  const std::int32_t frame = Time::FrameCount();
  if (state.eventsFrame == frame) return;
  state.eventsFrame = frame;
  std::vector<GUIEvent> events;
  GUIEvent layout = MouseEvent(EventType::Layout, MouseFromTopLeft(), 0);
  events.push_back(layout);
  for (GUIEvent& event : InputEvents()) events.push_back(event);
  for (GUIEvent& event : state.queued) events.push_back(event);
  state.queued.clear();
  for (const GUIEvent& event : events) SendOne(event);
}

void Repaint(Raster::Target& screen) {
  SendEvents();
  GuiState& state = State();
  state.screen = &screen;
  Raster::SetEngineGlobals(screen);
  try {
    SendOne(MouseEvent(EventType::Repaint, MouseFromTopLeft(), 0));
  } catch (...) {
    state.screen = nullptr;
    throw;
  }
  state.screen = nullptr;
}

}  // namespace GuiPass

}  // namespace Engine

// After LateUpdate and before the Render phase, every frame, whether or not the screen renders.
ENGINE_PLAYER_LOOP_SYSTEM(Engine::PlayerLoopPhase::CanvasUpdate, &Engine::GuiPass::SendEvents)
