// Recorded draws and fills, drawn in bands of rows. A band runs every command of the list in
// order with its clip cut to the band's rows; what a pixel receives depends only on the
// commands and the pixel (planes are evaluated per pixel centre, masks are per pixel), so the
// bands together give the bytes of one thread drawing the list.

#include "engine/render/raster/Recording.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <iterator>
#include <new>
#include <thread>
#include <type_traits>
#include <utility>

#include "engine/render/raster/Damage.h"
#include "engine/render/raster/Draw.h"
#include "engine/render/raster/FrameDamage.h"
#include "engine/render/raster/SpinPause.h"
#include "engine/render/raster/ThreadPool.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SceneChanges.h"

namespace Engine::Raster {
namespace {

enum class CommandKind { Draw, Fill, FillMask };

// The render threads that prepare a screen frame's draws while the main thread still records
// it stop (and are waited for) before anything moves what they read or write.
void StopHelpers();

// A vector the render threads may be preparing in while the main thread appends to it: an
// append within its room moves nothing, and one that would grow it past that stops them
// first (their pointers into it would go stale).
template <class T, class A = std::allocator<T>>
class SteadyVector : public std::vector<T, A> {
  using Base = std::vector<T, A>;

 public:
  using Base::Base;
  void push_back(const T& value) {
    Room(1);
    Base::push_back(value);
  }
  void push_back(T&& value) {
    Room(1);
    Base::push_back(std::move(value));
  }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    Room(1);
    return Base::emplace_back(std::forward<Args>(args)...);
  }
  template <std::forward_iterator It>
  typename Base::iterator insert(typename Base::const_iterator at, It first, It last) {
    if (at != this->cend()) StopHelpers();
    Room(static_cast<std::size_t>(std::distance(first, last)));
    return Base::insert(at, first, last);
  }
  void resize(std::size_t count) {
    if (count > this->size()) Room(count - this->size());
    Base::resize(count);
  }
  void reserve(std::size_t count) {
    if (count > this->capacity()) StopHelpers();
    Base::reserve(count);
  }

 private:
  void Room(std::size_t more) {
    if (this->capacity() - this->size() < more) StopHelpers();
  }
};

struct Command {
  CommandKind kind = CommandKind::Draw;
  RasterState state;  // a draw's; its clip narrowed to the rows its vertices span
  // A draw's vertices and indices, in its list's (CommandList) runs of them.
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  FragmentProgram fragment;
  PixelRect area;  // a fill's
  Color32 colour;
  std::uint8_t maskValue = 0;
  // Pixels it writes whatever they held before (a fill's area, an opaque draw's rectangle):
  // nothing an earlier command draws there can show. Empty for most draws.
  PixelRect hides;
  // A screen frame's draw, until the list is prepared (Prepare): the vertex program to run
  // over its list's inputs from firstInput, the digest of everything but the vertices and
  // indices, its entry in the frame's digests, and whether its fragment program is opaque.
  VertexProgram vertex;
  std::uint32_t firstInput = 0;
  Digest digest;
  std::int64_t noted = -1;
  bool opaque = false;
  // Written by the thread that prepares it; read once the preparation is waited for.
  bool prepared = false;
  bool dropped = false;  // prepared, it reaches no pixel (or its vertex program threw)
};

// A list of commands and the vertices and indices they draw, one run each for the whole
// list (a vector of each a draw was two allocations and two frees of every draw a frame).
struct CommandList {
  SteadyVector<Command> commands;
  SteadyVector<Varyings, UnwrittenAllocator<Varyings>> varyings;
  SteadyVector<std::int32_t> indices;
  SteadyVector<VertexInput> inputs;  // what unprepared draws' vertex programs are given
  bool usesMask = false;
  bool unprepared = false;  // some draws' vertices are still to be made
  // Every draw before it is prepared (the helpers' part): the preparation after the
  // recording hands out the rest.
  std::size_t preparedBefore = 0;

  bool empty() const { return commands.empty(); }
  // Emptied, its room kept.
  void clear() {
    commands.clear();
    varyings.clear();
    indices.clear();
    inputs.clear();
    usesMask = false;
    unprepared = false;
    preparedBefore = 0;
  }
  std::size_t capacity() const { return commands.capacity(); }
  void swap(CommandList& other) noexcept {
    commands.swap(other.commands);
    varyings.swap(other.varyings);
    indices.swap(other.indices);
    inputs.swap(other.inputs);
    std::swap(usesMask, other.usesMask);
    std::swap(unprepared, other.unprepared);
    std::swap(preparedBefore, other.preparedBefore);
  }
  std::span<const Varyings> VerticesOf(const Command& command) const {
    return {varyings.data() + command.firstVertex, command.vertexCount};
  }
  std::span<const std::int32_t> IndicesOf(const Command& command) const {
    return {indices.data() + command.firstIndex, command.indexCount};
  }
};

struct OpenScope {
  const Target* target;
  std::uint64_t id;
};

// The last screen frame drawn: what the next one is compared with.
struct KeptFrame {
  bool valid = false;
  const Target* target = nullptr;
  std::uint64_t version = 0;     // the target's after the frame was drawn
  std::uint64_t generation = 0;  // SceneChanges after it
  bool volatileReads = false;    // a draw read the time or a render texture
  std::size_t guiCommands = 0;   // at the end of the list
  SteadyVector<DrawnCommand> drawn;
};

// The render threads preparing the screen frame's list while the main thread records it
// (StartHelpers): they take runs of the commands the main thread has finished, in order, and
// prepare each on its own, as the preparation after the recording would. Each stands on its
// own cache line: the main thread writes `published`, the helpers `claimed`.
struct Helpers {
  bool running = false;
  bool inStep = false;       // SetPreparationInStep
  std::size_t ahead = 0;     // draws they prepared this frame
  std::size_t publishedHere = 0;  // the main thread's copy of `published`
  alignas(64) std::atomic<std::size_t> published{0};  // commands [0, published) are whole
  alignas(64) std::atomic<std::size_t> claimed{0};    // commands [0, claimed) are taken
  alignas(64) std::atomic<bool> stop{false};
  // Where they work: the pending list's runs and the frame's digests, which do not move
  // while they run (SteadyVector).
  Command* commands = nullptr;
  Varyings* varyings = nullptr;
  const VertexInput* inputs = nullptr;
  const std::int32_t* indices = nullptr;
  DrawnCommand* drawn = nullptr;
  PixelRect bounds;
  // Each helper's vertex programs that threw, by command.
  std::vector<std::vector<std::pair<std::size_t, std::exception_ptr>>> errors;
};

struct Recordings {
  std::vector<OpenScope> open;
  std::uint64_t lastId = 0;
  Target* pendingTarget = nullptr;
  CommandList pending;
  // The last screen frame's list, emptied, its room kept for the next one.
  CommandList spare;
  // The screen frame being recorded (raster/FrameDamage.h).
  Target* tracked = nullptr;
  bool trackedWhole = false;  // its list was drawn before the frame's end: drawn whole
  bool trackedClean = false;  // the kept frame was this target's, untouched since
  bool trackedVolatile = false;
  std::size_t trackedGui = 0;
  SteadyVector<DrawnCommand> drawn;
  Helpers helpers;
  std::chrono::steady_clock::time_point trackedStart;
  double trackedPreparing = 0.0;  // the frame's time in Prepare
  KeptFrame kept;
  // How long each band of the last list drawn took, to hand the dearest out first.
  std::vector<double> bandSeconds;
  FrameDamageReport report;
  bool fullRedraw = false;
  bool occlusion = true;
};

// The main thread's wait, in step, until the helpers have taken every published command.
void WaitForHelpers(Helpers& helpers) {
  if (!helpers.inStep) return;
  const std::size_t published = helpers.published.load(std::memory_order_relaxed);
  while (helpers.claimed.load(std::memory_order_acquire) < published) std::this_thread::yield();
}

Recordings& State() {
  static auto* state = new Recordings;
  return *state;
}

// Rows at least this tall: thinner bands would repeat each draw's set-up for little work.
constexpr std::int32_t kMinBandRows = 8;
// Bands per thread: sprites are not spread evenly over the rows, so threads take several.
constexpr std::int32_t kBandsPerThread = 4;

void DrawCommand(Target& target, const CommandList& list, const Command& command,
                 const PixelRect& band) {
  // `band` is any clip rectangle: rows of a band, or a damaged rectangle within them.
  switch (command.kind) {
    case CommandKind::Fill:
      target.DirectFill(command.area.Intersect(band), command.colour);
      return;
    case CommandKind::FillMask:
      target.DirectFillMask(command.area.Intersect(band), command.maskValue);
      return;
    case CommandKind::Draw: {
      const PixelRect clip = command.state.clip.Intersect(band);
      if (clip.IsEmpty()) return;
      RasterState state = command.state;
      state.clip = clip;
      DrawTriangles(target, state, list.VerticesOf(command), list.IndicesOf(command),
                    command.fragment);
      return;
    }
  }
}

// What of a command is left to draw once the opaque commands after it are taken away.
struct Visible {
  enum class Kind : std::uint8_t { Whole, Hidden, Cut };
  Kind kind = Kind::Whole;
  std::uint32_t first = 0;  // its parts, in Occlusion::parts
  std::uint32_t count = 0;
};

// Parts at most a command is cut into: each is drawn on its own (the triangles' set-up
// again), so past this the rest is drawn rather than cut finer.
constexpr std::size_t kMostParts = 24;

// `box` less each rectangle, as rectangles that do not overlap, in `out` (cleared); at most
// kMostParts of them (the rectangles past that are not taken away).
void Subtract(const PixelRect& box, std::span<const PixelRect> holes, std::vector<PixelRect>& out,
              std::vector<PixelRect>& scratch) {
  out.assign(1, box);
  for (const PixelRect& hole : holes) {
    scratch.clear();
    for (const PixelRect& part : out) {
      const PixelRect inside = part.Intersect(hole);
      if (inside.IsEmpty()) {
        scratch.push_back(part);
        continue;
      }
      // Below and above the hole across the part's width, then left and right of it.
      const auto add = [&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
        if (w > 0 && h > 0) scratch.push_back({x, y, w, h});
      };
      add(part.x, part.y, part.width, inside.y - part.y);
      add(part.x, inside.YMax(), part.width, part.YMax() - inside.YMax());
      add(part.x, inside.y, inside.x - part.x, inside.height);
      add(inside.XMax(), inside.y, part.XMax() - inside.XMax(), inside.height);
    }
    if (scratch.size() > kMostParts) return;  // `out` stands without this hole
    out.swap(scratch);
    if (out.empty()) return;
  }
}

// `box` less every hole, however many parts that takes: strips of rows between the holes'
// edges, and in each the runs of columns no hole crosses.
void SubtractInStrips(const PixelRect& box, std::span<const PixelRect> holes,
                      std::vector<PixelRect>& out) {
  out.clear();
  std::vector<std::int32_t> edges = {box.y, box.YMax()};
  for (const PixelRect& hole : holes) {
    edges.push_back(hole.y);
    edges.push_back(hole.YMax());
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<std::pair<std::int32_t, std::int32_t>> runs;
  for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
    const std::int32_t y0 = edges[e];
    const std::int32_t y1 = edges[e + 1];
    if (y0 < box.y || y1 > box.YMax()) continue;
    // Every hole either spans the strip's rows or misses them (its edges are among the strip's).
    runs.clear();
    for (const PixelRect& hole : holes) {
      if (hole.y <= y0 && hole.YMax() >= y1) runs.emplace_back(hole.x, hole.XMax());
    }
    std::sort(runs.begin(), runs.end());
    std::int32_t x = box.x;
    for (const auto& [from, to] : runs) {
      if (from > x) out.push_back({x, y0, from - x, y1 - y0});
      x = std::max(x, to);
    }
    if (x < box.XMax()) out.push_back({x, y0, box.XMax() - x, y1 - y0});
  }
}

// What each command leaves visible: a pixel an opaque command writes later, whatever it held,
// receives from every earlier command nothing that can show, so those are not drawn there.
// A pixel's bytes then come from the last command that hides it and the ones after, as when
// drawing everything. Commands that write the mask are drawn whole: later commands test it.
struct Occlusion {
  std::vector<Visible> visible;
  std::vector<PixelRect> parts;

  Occlusion(const std::vector<Command>& commands, const std::vector<PixelRect>& rects) {
    // Side by side, the commands' rectangles are read in a run rather than a line a command.
    std::vector<std::size_t> hiders;
    std::vector<PixelRect> covers;
    for (std::size_t i = 0; i < commands.size(); ++i) {
      if (commands[i].hides.IsEmpty()) continue;
      hiders.push_back(i);
      covers.push_back(commands[i].hides);
    }
    if (hiders.empty() || !State().occlusion) return;
    visible.resize(commands.size());
    PixelRect drawn = rects.front();
    for (const PixelRect& r : rects) drawn = Union(drawn, r);
    // In runs of commands on the render threads, each with parts of its own, joined after.
    const std::size_t threads = static_cast<std::size_t>(std::max(1, RenderThreads()));
    const std::size_t runs =
        commands.size() < kCommandsARun ? 1 : std::min(threads * 2, commands.size() / 128);
    std::vector<std::vector<PixelRect>> found(runs);
    RunOnRenderThreads(static_cast<std::int32_t>(runs), [&](std::int32_t run) {
      const std::size_t from = commands.size() * static_cast<std::size_t>(run) / runs;
      const std::size_t to = commands.size() * (static_cast<std::size_t>(run) + 1) / runs;
      Find(commands, rects, drawn, hiders, covers, from, to, found[static_cast<std::size_t>(run)]);
    });
    for (std::size_t run = 0; run < runs; ++run) {
      const auto offset = static_cast<std::uint32_t>(parts.size());
      const std::size_t from = commands.size() * run / runs;
      const std::size_t to = commands.size() * (run + 1) / runs;
      for (std::size_t i = from; i < to; ++i) {
        if (visible[i].kind == Visible::Kind::Cut) visible[i].first += offset;
      }
      parts.insert(parts.end(), found[run].begin(), found[run].end());
    }
  }

  // Commands under this many are looked at on one thread.
  static constexpr std::size_t kCommandsARun = 256;

  // What commands [from, to) leave visible, their parts into `found`.
  void Find(const std::vector<Command>& commands, const std::vector<PixelRect>& rects,
            const PixelRect& drawn, const std::vector<std::size_t>& hiders,
            const std::vector<PixelRect>& covers, std::size_t from, std::size_t to,
            std::vector<PixelRect>& found) {
    std::vector<PixelRect> holes;
    std::vector<PixelRect> out;
    std::vector<PixelRect> scratch;
    // hiders[later..] come after the command.
    auto later = static_cast<std::size_t>(std::lower_bound(hiders.begin(), hiders.end(), from) -
                                          hiders.begin());
    for (std::size_t i = from; i < to; ++i) {
      while (later < hiders.size() && hiders[later] <= i) ++later;
      if (later == hiders.size()) break;
      const Command& command = commands[i];
      if (WritesMask(command)) continue;
      // Only what this frame draws of it is cut: a clear under a damaged label is cut around
      // the label's box, not the screen's.
      const PixelRect box = Reach(command).Intersect(drawn);
      if (box.IsEmpty() || std::none_of(rects.begin(), rects.end(), [&](const PixelRect& r) {
            return !r.Intersect(box).IsEmpty();
          })) {
        continue;  // drawn nowhere this frame
      }
      holes.clear();
      bool hidden = false;
      for (std::size_t h = later; h < hiders.size() && !hidden; ++h) {
        const PixelRect hole = covers[h].Intersect(box);
        if (hole.IsEmpty()) continue;
        hidden = hole == box;
        holes.push_back(hole);
      }
      Visible& v = visible[i];
      if (hidden) {
        v.kind = Visible::Kind::Hidden;
        continue;
      }
      if (holes.empty()) continue;
      if (command.kind == CommandKind::Fill) {
        // A fill costs nothing to cut (a clear under a whole screen of panels): all of it.
        SubtractInStrips(box, holes, out);
      } else {
        // The largest first: they take the most with the fewest cuts.
        std::sort(holes.begin(), holes.end(), [](const PixelRect& a, const PixelRect& b) {
          return static_cast<std::int64_t>(a.width) * a.height >
                 static_cast<std::int64_t>(b.width) * b.height;
        });
        Subtract(box, holes, out, scratch);
      }
      if (out.empty()) {
        v.kind = Visible::Kind::Hidden;
      } else if (out.size() > 1 || !(out.front() == box)) {
        v.kind = Visible::Kind::Cut;
        v.first = static_cast<std::uint32_t>(found.size());
        v.count = static_cast<std::uint32_t>(out.size());
        found.insert(found.end(), out.begin(), out.end());
      }
    }
  }

  static bool WritesMask(const Command& command) {
    switch (command.kind) {
      case CommandKind::Fill:
        return false;
      case CommandKind::FillMask:
        return true;
      case CommandKind::Draw:
        return command.state.mask.operation != MaskOperation::Keep &&
               command.state.mask.writeMask != 0;
    }
    return true;
  }

  static PixelRect Reach(const Command& command) {
    return command.kind == CommandKind::Draw ? command.state.clip : command.area;
  }

  // Draws the command within clip, less what later commands hide.
  void Draw(Target& target, const CommandList& list, std::size_t i, const PixelRect& clip) const {
    const Command& command = list.commands[i];
    if (visible.empty()) return DrawCommand(target, list, command, clip);
    const Visible& v = visible[i];
    switch (v.kind) {
      case Visible::Kind::Whole:
        return DrawCommand(target, list, command, clip);
      case Visible::Kind::Hidden:
        return;
      case Visible::Kind::Cut: {
        if (command.kind != CommandKind::Draw) {
          for (std::uint32_t p = v.first; p < v.first + v.count; ++p) {
            const PixelRect part = parts[p].Intersect(clip);
            if (!part.IsEmpty()) DrawCommand(target, list, command, part);
          }
          return;
        }
        // A draw's vertices are mapped once for all its parts.
        PixelRect within[kMostParts];
        std::size_t count = 0;
        const PixelRect reach = command.state.clip.Intersect(clip);
        for (std::uint32_t p = v.first; p < v.first + v.count; ++p) {
          const PixelRect part = parts[p].Intersect(reach);
          if (!part.IsEmpty()) within[count++] = part;
        }
        if (count == 0) return;
        DrawTrianglesIn(target, command.state, std::span<const PixelRect>(within, count),
                        list.VerticesOf(command), list.IndicesOf(command), command.fragment);
        return;
      }
    }
  }
};

// Draws the list within the rectangles (which do not overlap), in bands of rows.
void ExecuteIn(Target& target, const CommandList& list, const std::vector<PixelRect>& rects) {
  const std::vector<Command>& commands = list.commands;
  if (commands.empty() || rects.empty()) return;
  // Made here, on one thread: bands must not race to make it.
  if (list.usesMask) target.MakeMask();
  const Occlusion occlusion(commands, rects);
  const std::vector<std::int32_t> starts = BandStarts(target.Height());
  const auto bands = static_cast<std::int32_t>(starts.size());
  std::vector<std::exception_ptr> errors(starts.size());
  // The threads take the bands dearest first, as the last list drawn found them (a frame
  // costs about what the last one did, and its sprites crowd some rows): the last band
  // taken is then a cheap one, and no thread is left drawing a dear one alone at the end.
  // Which thread draws a band does not change its bytes.
  std::vector<double>& seconds = State().bandSeconds;
  if (seconds.size() != starts.size()) seconds.assign(starts.size(), 0.0);
  std::vector<std::size_t> order(starts.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return seconds[a] > seconds[b]; });
  RunOnRenderThreads(bands, [&](std::int32_t taken) {
    const std::size_t index = order[static_cast<std::size_t>(taken)];
    const auto began = std::chrono::steady_clock::now();
    const std::int32_t end = index + 1 < starts.size() ? starts[index + 1] : target.Height();
    const PixelRect rows{0, starts[index], target.Width(), end - starts[index]};
    for (const PixelRect& rect : rects) {
      const PixelRect clip = rect.Intersect(rows);
      if (clip.IsEmpty()) continue;
      for (std::size_t i = 0; i < commands.size(); ++i) {
        try {
          occlusion.Draw(target, list, i, clip);
        } catch (...) {
          if (!errors[index]) errors[index] = std::current_exception();
        }
      }
    }
    seconds[index] = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  });
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

void Execute(Target& target, const CommandList& list) { ExecuteIn(target, list, {target.Bounds()}); }

// The pixels a draw can reach: the box of its vertices in pixels, a pixel to spare on each
// side, within its clip (vertices no triangle can draw with are left out, as in RowsReached).
PixelRect ReachedBox(const RasterState& state, std::span<const Varyings> vertices,
                     std::span<const std::int32_t> indices) {
  double left = HUGE_VAL;
  double right = -HUGE_VAL;
  double low = HUGE_VAL;
  double high = -HUGE_VAL;
  for (const std::int32_t index : indices) {
    const Vector4& p = vertices[static_cast<std::size_t>(index)].position;
    const double w = p.w;
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(w) || !(w > 0.0)) continue;
    const double x =
        state.viewport.X() + (p.x / w + 1.0) * 0.5 * static_cast<double>(state.viewport.Width());
    const double y =
        state.viewport.Y() + (p.y / w + 1.0) * 0.5 * static_cast<double>(state.viewport.Height());
    if (!std::isfinite(x) || !std::isfinite(y)) continue;
    left = std::min(left, x);
    right = std::max(right, x);
    low = std::min(low, y);
    high = std::max(high, y);
  }
  if (!(left <= right) || !(low <= high)) return {};
  const PixelRect& clip = state.clip;
  const double x0 = std::max(std::floor(left) - 1.0, static_cast<double>(clip.x));
  const double x1 = std::min(std::ceil(right) + 1.0, static_cast<double>(clip.XMax()));
  const double y0 = std::max(std::floor(low) - 1.0, static_cast<double>(clip.y));
  const double y1 = std::min(std::ceil(high) + 1.0, static_cast<double>(clip.YMax()));
  if (!(x0 < x1) || !(y0 < y1)) return {};
  return clip.Intersect({static_cast<std::int32_t>(x0), static_cast<std::int32_t>(y0),
                         static_cast<std::int32_t>(x1 - x0), static_cast<std::int32_t>(y1 - y0)});
}

void Publish(Recordings& state);

void NoteDrawn(Recordings& state, const Target& target, Digest digest, const PixelRect& bounds) {
  if (state.tracked != &target) return;
  state.drawn.push_back({digest.Value(), bounds});
}

// Makes the target the one holding pending work, drawing another's first.
CommandList& PendingOf(Target& target) {
  Recordings& state = State();
  if (state.pendingTarget != &target) {
    SettleRecordings();
    state.pendingTarget = &target;
  }
  if (state.tracked == &target) Publish(state);
  return state.pending;
}

// The rows a draw's vertices reach, with a pixel to spare on each side for snapping; the
// rasteriser decides coverage within them exactly as without.
PixelRect RowsReached(const RasterState& state, std::span<const Varyings> vertices,
                      std::span<const std::int32_t> indices) {
  double low = HUGE_VAL;
  double high = -HUGE_VAL;
  for (const std::int32_t index : indices) {
    const Vector4& p = vertices[static_cast<std::size_t>(index)].position;
    const double w = p.w;
    const double y = p.y;
    if (!std::isfinite(y) || !std::isfinite(w) || !(w > 0.0)) continue;  // drawn by no triangle
    const double screen =
        state.viewport.Y() + (y / w + 1.0) * 0.5 * static_cast<double>(state.viewport.Height());
    if (!std::isfinite(screen)) continue;
    low = std::min(low, screen);
    high = std::max(high, screen);
  }
  if (!(low <= high)) return {};
  const double first = std::max(std::floor(low) - 1.0, static_cast<double>(state.clip.y));
  const double end = std::min(std::ceil(high) + 1.0, static_cast<double>(state.clip.YMax()));
  if (!(first < end)) return {};
  const auto y0 = static_cast<std::int32_t>(first);
  return state.clip.Intersect(
      {state.clip.x, y0, state.clip.width, static_cast<std::int32_t>(end) - y0});
}

PixelRect Hidden(const RasterState& state, std::span<const Varyings> vertices,
                 std::span<const std::int32_t> indices);

// Where a draw's preparation reads and writes: its list's runs and the frame's digests.
struct PreparedRuns {
  Varyings* varyings;
  const VertexInput* inputs;
  const std::int32_t* indices;
  DrawnCommand* drawn;
};

// A screen frame's draw, prepared: its vertices made by its program, the rest of its digest,
// the pixels it can reach (its clip narrowed to them, empty when it reaches none: then it
// draws nothing) and, for an opaque program, what it hides. Reads and writes nothing but the
// command, its own runs of the list and its entry in the digests.
void PrepareDraw(const PreparedRuns& runs, Command& command, const PixelRect& bounds) {
  static_assert(std::is_trivially_destructible_v<Varyings>);
  Varyings* out = runs.varyings + command.firstVertex;
  const VertexInput* in = runs.inputs + command.firstInput;
  // Each vertex made in its place (an assignment through a temporary stalls on its stores).
  for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
    ::new (static_cast<void*>(out + i)) Varyings(command.vertex(in[i]));
  }
  const std::span<const Varyings> vertices(out, command.vertexCount);
  const std::span<const std::int32_t> indices(runs.indices + command.firstIndex,
                                              command.indexCount);
  command.digest.Add(vertices.data(), vertices.size() * sizeof(Varyings));
  command.digest.Add(indices.data(), indices.size() * sizeof(std::int32_t));
  // Clipped to the columns it reaches as well as the rows: a damaged rectangle beside it
  // then skips it without walking its edges.
  const PixelRect reach = ReachedBox(command.state, vertices, indices).Intersect(bounds);
  command.state.clip = command.state.clip.Intersect(reach);
  runs.drawn[static_cast<std::size_t>(command.noted)] = {command.digest.Value(), reach};
  command.dropped = reach.IsEmpty();
  if (command.opaque && !command.dropped) command.hides = Hidden(command.state, vertices, indices);
}

// Prepares the command if it is a screen frame's draw not prepared yet. A vertex program that
// throws leaves its draw drawing nothing; the error goes to `errors` with the command's place.
void PrepareCommand(const PreparedRuns& runs, Command& command, std::size_t at,
                    const PixelRect& bounds,
                    std::vector<std::pair<std::size_t, std::exception_ptr>>& errors) {
  if (command.kind != CommandKind::Draw || command.noted < 0 || command.prepared) return;
  try {
    PrepareDraw(runs, command, bounds);
  } catch (...) {
    errors.emplace_back(at, std::current_exception());
    command.state.clip = {};
    command.hides = {};
    command.dropped = true;
    runs.drawn[static_cast<std::size_t>(command.noted)] = {command.digest.Value(), {}};
  }
  // The program is kept until the list is emptied: freed here, on another thread than
  // the one that made it, each would wait on the allocator's lock.
  command.prepared = true;
}

// Logs each draw's error in the order of the list, whichever thread prepared it.
void LogPrepareErrors(std::vector<std::pair<std::size_t, std::exception_ptr>>& errors) {
  std::stable_sort(errors.begin(), errors.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [at, error] : errors) Debug::LogException(error);
  errors.clear();
}

// Draws a run of the preparation takes at least: fewer do not pay for handing it out.
constexpr std::size_t kPreparedARun = 32;

// Prepares every screen-frame draw of the list not prepared yet, in runs of commands on the
// render threads (the main thread records each draw's inputs; the vertex stages, the digests
// of what they answer and the boxes are each command's own). A vertex program that throws
// leaves its draw drawing nothing; the error is logged and the rest are prepared.
void Prepare(CommandList& list, const PixelRect& bounds, std::vector<DrawnCommand>& drawn) {
  StopHelpers();
  if (!list.unprepared) return;
  const auto began = std::chrono::steady_clock::now();
  list.unprepared = false;
  std::vector<Command>& commands = list.commands;
  // What the helpers prepared while the list was recorded is skipped: the runs share the rest.
  const std::size_t first = std::min(list.preparedBefore, commands.size());
  const std::size_t left = commands.size() - first;
  const auto threads = static_cast<std::size_t>(std::max(1, RenderThreads()));
  const std::size_t runs = std::clamp<std::size_t>(left / kPreparedARun, 1, threads * 4);
  std::vector<std::vector<std::pair<std::size_t, std::exception_ptr>>> errors(runs);
  const PreparedRuns where{list.varyings.data(), list.inputs.data(), list.indices.data(),
                           drawn.data()};
  RunOnRenderThreads(static_cast<std::int32_t>(runs), [&](std::int32_t run) {
    const auto at = static_cast<std::size_t>(run);
    const std::size_t from = first + left * at / runs;
    const std::size_t to = first + left * (at + 1) / runs;
    for (std::size_t i = from; i < to; ++i) PrepareCommand(where, commands[i], i, bounds, errors[at]);
  });
  list.preparedBefore = commands.size();
  State().trackedPreparing +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::vector<std::pair<std::size_t, std::exception_ptr>> all;
  for (auto& run : errors) all.insert(all.end(), run.begin(), run.end());
  LogPrepareErrors(all);
}

// Commands at least recorded before the helpers start: a smaller frame is prepared after its
// recording as it ever was (the threads' wake-up would cost more than they save).
constexpr std::size_t kHelpAfter = 64;
// Commands the main thread finishes between telling the helpers (each telling is a write the
// helpers' reads of it wait on).
constexpr std::size_t kPublishEvery = 8;
// Threads that prepare while the main thread records: one prepares a draw in about a
// third of the time the main thread takes to record it.
constexpr std::int32_t kHelpers = 1;
// Commands the helpers keep behind the last one finished: the main thread writes the commands,
// their runs and their digests at the list's end, and a helper writing a line beside them
// would take it from the main thread's cache at each command.
constexpr std::size_t kHelpLag = 32;
// Commands a helper takes at once.
constexpr std::size_t kHelpRun = 16;
// A helper that finds nothing to take for this long leaves: the main thread is doing
// something else than recording, and what is left is prepared after the recording.
constexpr auto kHelperIdle = std::chrono::microseconds(300);
// How long a helper with nothing to take spins before it yields between looks.
constexpr auto kHelperSpin = std::chrono::microseconds(20);

// One helper's part: runs of whole commands taken in order until told to stop.
void Help(Helpers& helpers, std::vector<std::pair<std::size_t, std::exception_ptr>>& errors) {
  const PreparedRuns where{helpers.varyings, helpers.inputs, helpers.indices, helpers.drawn};
  auto worked = std::chrono::steady_clock::now();
  for (std::uint32_t spin = 1; !helpers.stop.load(std::memory_order_acquire); ++spin) {
    std::size_t from = helpers.claimed.load(std::memory_order_relaxed);
    const std::size_t published = helpers.published.load(std::memory_order_acquire);
    const std::size_t lag = helpers.inStep ? 0 : kHelpLag;
    const std::size_t ready = published - std::min(published, lag);
    if (from >= ready) {
      if (spin % 64 == 0) {
        const auto idle = std::chrono::steady_clock::now() - worked;
        if (!helpers.inStep && idle > kHelperIdle) return;
        // Past a short wait the processor is offered to others: on a loaded machine another
        // process takes it (rather than being moved onto the main thread's); on an idle one
        // this returns at once.
        if (idle > kHelperSpin) std::this_thread::yield();
      }
      SpinPause();
      continue;
    }
    const std::size_t to = std::min(ready, from + kHelpRun);
    if (!helpers.claimed.compare_exchange_weak(from, to, std::memory_order_acq_rel,
                                               std::memory_order_relaxed)) {
      continue;
    }
    for (std::size_t i = from; i < to; ++i) {
      PrepareCommand(where, helpers.commands[i], i, helpers.bounds, errors);
    }
    worked = std::chrono::steady_clock::now();
  }
}

// Hands the screen frame's finished commands to the helpers, starting them once the frame has
// recorded enough. Called by the main thread before each command it records (every command
// before then is whole).
void Publish(Recordings& state) {
  Helpers& helpers = state.helpers;
  CommandList& list = state.pending;
  const std::size_t recorded = list.commands.size();
  if (helpers.running) {
    if (recorded >= helpers.publishedHere + kPublishEvery) {
      helpers.publishedHere = recorded;
      helpers.published.store(recorded, std::memory_order_release);
      WaitForHelpers(helpers);
    }
    return;
  }
  if (recorded < list.preparedBefore + kHelpAfter || !list.unprepared || RenderThreads() <= 1) {
    return;
  }
  helpers.stop.store(false, std::memory_order_relaxed);
  helpers.claimed.store(list.preparedBefore, std::memory_order_relaxed);
  helpers.publishedHere = recorded;
  helpers.published.store(recorded, std::memory_order_relaxed);
  helpers.commands = list.commands.data();
  helpers.varyings = list.varyings.data();
  helpers.inputs = list.inputs.data();
  helpers.indices = list.indices.data();
  helpers.drawn = state.drawn.data();
  helpers.bounds = state.pendingTarget->Bounds();
  helpers.errors.resize(static_cast<std::size_t>(RenderThreads()));
  // The pool's mutex orders the writes above before the helpers' first read.
  const std::int32_t started = StartOnRenderThreads(
      std::min(kHelpers, RenderThreads() - 1), [&helpers](std::int32_t helper) {
        Help(helpers, helpers.errors[static_cast<std::size_t>(helper)]);
      });
  helpers.running = started > 0;
  if (helpers.running) WaitForHelpers(helpers);
}

void StopHelpers() {
  Recordings& state = State();
  Helpers& helpers = state.helpers;
  if (!helpers.running) return;
  helpers.running = false;
  helpers.stop.store(true, std::memory_order_release);
  FinishOnRenderThreads();
  // Every command they took is prepared: the rest are the preparation's.
  const std::size_t claimed = helpers.claimed.load(std::memory_order_relaxed);
  helpers.ahead += claimed - std::min(claimed, state.pending.preparedBefore);
  state.pending.preparedBefore = claimed;
  std::vector<std::pair<std::size_t, std::exception_ptr>> all;
  for (auto& errors : helpers.errors) {
    all.insert(all.end(), errors.begin(), errors.end());
    errors.clear();
  }
  LogPrepareErrors(all);
}

// Draws that reach no pixel leave the frame's digests (as if never recorded) and, while the
// frame's list is pending, the list too, so that the two stay in step (MoveToEnd).
void DropUnreached(Recordings& state) {
  StopHelpers();
  if (state.pendingTarget == state.tracked && state.tracked != nullptr) {
    std::erase_if(state.pending.commands, [](const Command& command) { return command.dropped; });
    state.pending.preparedBefore = 0;  // the flags still tell
  }
  std::erase_if(state.drawn, [](const DrawnCommand& drawn) { return drawn.bounds.IsEmpty(); });
}

}  // namespace

std::vector<std::int32_t> BandStarts(std::int32_t height) {
  const std::int32_t bands = std::clamp(
      std::min(RenderThreads() * kBandsPerThread, height / kMinBandRows), 1, std::max(1, height));
  std::vector<std::int32_t> starts;
  starts.reserve(static_cast<std::size_t>(bands));
  for (std::int32_t band = 0; band < bands; ++band) {
    starts.push_back(static_cast<std::int32_t>(static_cast<std::int64_t>(height) * band / bands));
  }
  return starts;
}

ENGINE_STATIC_RESET("Raster::Recordings", {
  StopHelpers();
  Recordings& state = State();
  state.open.clear();
  state.pendingTarget = nullptr;
  state.pending.clear();
  state.spare.clear();
  state.tracked = nullptr;
  state.drawn.clear();
  state.kept = KeptFrame();
  state.bandSeconds.clear();
  state.report = FrameDamageReport();
  state.helpers.inStep = false;
  state.fullRedraw = false;
  state.occlusion = true;
})

void SettleRecordings() {
  Recordings& state = State();
  if (state.pendingTarget == nullptr) return;
  StopHelpers();
  // A screen frame's list wanted before its end: it cannot be compared yet, so the frame is
  // drawn whole, this part now.
  if (state.pendingTarget == state.tracked) state.trackedWhole = true;
  Target& target = *state.pendingTarget;
  CommandList list = std::move(state.pending);
  state.pending.clear();
  state.pendingTarget = nullptr;
  Prepare(list, target.Bounds(), state.drawn);
  Execute(target, list);
}

bool IsRecording(const Target& target) {
  if (State().tracked == &target) return true;
  const std::vector<OpenScope>& open = State().open;
  return std::any_of(open.begin(), open.end(),
                     [&](const OpenScope& scope) { return scope.target == &target; });
}

bool RecordFill(Target& target, const PixelRect& area, Color32 colour) {
  if (!IsRecording(target)) return false;
  const PixelRect inside = area.Intersect(target.Bounds());
  if (inside.IsEmpty()) return true;
  Command command;
  command.kind = CommandKind::Fill;
  command.area = inside;
  command.colour = colour;
  command.hides = inside;
  PendingOf(target).commands.push_back(std::move(command));
  Digest digest;
  digest.AddValue(static_cast<std::int32_t>(CommandKind::Fill));
  digest.AddValue(inside);
  digest.AddValue(colour);
  NoteDrawn(State(), target, digest, inside);
  return true;
}

bool RecordFillMask(Target& target, const PixelRect& area, std::uint8_t value) {
  if (!IsRecording(target)) return false;
  const PixelRect inside = area.Intersect(target.Bounds());
  if (inside.IsEmpty()) return true;
  Command command;
  command.kind = CommandKind::FillMask;
  command.area = inside;
  command.maskValue = value;
  CommandList& list = PendingOf(target);
  list.commands.push_back(std::move(command));
  if (value != 0) list.usesMask = true;
  Digest digest;
  digest.AddValue(static_cast<std::int32_t>(CommandKind::FillMask));
  digest.AddValue(inside);
  digest.AddValue(value);
  NoteDrawn(State(), target, digest, inside);
  return true;
}

namespace {

// The pixels an opaque program's draw writes whatever they held: for two triangles that make
// an axis-aligned rectangle, of vertex colours with alpha 1 and values all finite, with a
// blend in which a source of alpha 1 leaves nothing of the target, the pixels whose centres
// lie inside the rectangle by more than snapping moves a side (1/512 pixel), within the clip.
// Empty for every other draw.
PixelRect Hidden(const RasterState& state, std::span<const Varyings> vertices,
                 std::span<const std::int32_t> indices) {
  if (!state.colorWrite || state.mask.compare != MaskCompare::Always || indices.size() != 6)
    return {};
  if (state.blend != BlendMode::Replace && state.blend != BlendMode::Alpha &&
      state.blend != BlendMode::Premultiplied) {
    return {};
  }
  // Within the square the rasteriser snaps without clipping first, values far from overflow.
  constexpr double kGuard = 1048576.0;
  constexpr float kLargest = 16777216.0f;
  double xs[6];
  double ys[6];
  for (std::size_t i = 0; i < 6; ++i) {
    const Varyings& v = vertices[static_cast<std::size_t>(indices[i])];
    if (v.color.a != 1.0f) return {};
    const float values[] = {v.color.r, v.color.g,  v.color.b,  v.uv.x,     v.uv.y,    v.uv2.x,
                            v.uv2.y,   v.custom.x, v.custom.y, v.custom.z, v.custom.w};
    for (const float value : values) {
      if (!(std::fabs(value) <= kLargest)) return {};
    }
    const double w = v.position.w;
    if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y) || !(w > 0.0) ||
        !std::isfinite(w)) {
      return {};
    }
    xs[i] = state.viewport.X() + (v.position.x / w + 1.0) * 0.5 * state.viewport.Width();
    ys[i] = state.viewport.Y() + (v.position.y / w + 1.0) * 0.5 * state.viewport.Height();
    if (!(std::fabs(xs[i]) < kGuard) || !(std::fabs(ys[i]) < kGuard)) return {};
  }
  const double x0 = *std::min_element(xs, xs + 6);
  const double x1 = *std::max_element(xs, xs + 6);
  const double y0 = *std::min_element(ys, ys + 6);
  const double y1 = *std::max_element(ys, ys + 6);
  // Every vertex a corner, each triangle three different corners, the two sharing a diagonal.
  unsigned corners[2] = {0, 0};
  for (std::size_t i = 0; i < 6; ++i) {
    const bool onX = xs[i] == x0 || xs[i] == x1;
    const bool onY = ys[i] == y0 || ys[i] == y1;
    if (!onX || !onY) return {};
    const unsigned corner = 1u << ((xs[i] == x1 ? 1 : 0) | (ys[i] == y1 ? 2 : 0));
    unsigned& of = corners[i / 3];
    if ((of & corner) != 0) return {};
    of |= corner;
  }
  const unsigned shared = corners[0] & corners[1];
  if ((corners[0] | corners[1]) != 0xFu || (shared != 0x9u && shared != 0x6u)) return {};
  // A centre c is inside when x0 < c < x1 with room to spare: columns from
  // ceil(x0 + margin - 0.5) to floor(x1 - margin - 0.5).
  constexpr double kMargin = 1.0 / 64.0;
  const double left = std::ceil(x0 + kMargin - 0.5);
  const double right = std::floor(x1 - kMargin - 0.5) + 1.0;
  const double bottom = std::ceil(y0 + kMargin - 0.5);
  const double top = std::floor(y1 - kMargin - 0.5) + 1.0;
  if (!(left < right) || !(bottom < top)) return {};
  return state.clip.Intersect({static_cast<std::int32_t>(left), static_cast<std::int32_t>(bottom),
                               static_cast<std::int32_t>(right - left),
                               static_cast<std::int32_t>(top - bottom)});
}

}  // namespace

void RecordDraw(Target& target, const RasterState& state, std::span<const Varyings> vertices,
                std::span<const std::int32_t> indices, FragmentProgram fragment) {
  if (!fragment) return;
  RasterState narrowed = state;
  narrowed.clip = RowsReached(state, vertices, indices).Intersect(target.Bounds());
  if (narrowed.clip.IsEmpty()) return;
  CommandList& list = PendingOf(target);
  // Made in its place: a command holds its programs' closures and is not small.
  Command& command = list.commands.emplace_back();
  command.kind = CommandKind::Draw;
  command.state = narrowed;
  command.firstVertex = static_cast<std::uint32_t>(list.varyings.size());
  command.vertexCount = static_cast<std::uint32_t>(vertices.size());
  list.varyings.insert(list.varyings.end(), vertices.begin(), vertices.end());
  command.firstIndex = static_cast<std::uint32_t>(list.indices.size());
  command.indexCount = static_cast<std::uint32_t>(indices.size());
  list.indices.insert(list.indices.end(), indices.begin(), indices.end());
  command.fragment = std::move(fragment);
  if (narrowed.mask.UsesMask()) list.usesMask = true;
}

bool IsTrackedFrame(const Target& target) { return State().tracked == &target; }

void RecordTrackedDraw(Target& target, const RasterState& state, VertexProgram vertex,
                       std::span<const VertexInput> vertices,
                       std::span<const std::int32_t> indices, FragmentProgram fragment,
                       const ReadLog& reads) {
  if (!fragment) return;
  Recordings& recordings = State();
  if (reads.readsTime || reads.readsRenderTexture) recordings.trackedVolatile = true;
  CommandList& list = PendingOf(target);
  const auto noted = static_cast<std::int64_t>(recordings.drawn.size());
  recordings.drawn.push_back({0, state.clip});
  // Made in its place: a command holds its programs' closures and is not small.
  Command& command = list.commands.emplace_back();
  command.kind = CommandKind::Draw;
  command.state = state;  // its clip narrowed to what it reaches when prepared
  command.vertex = std::move(vertex);
  command.firstInput = static_cast<std::uint32_t>(list.inputs.size());
  list.inputs.insert(list.inputs.end(), vertices.begin(), vertices.end());
  command.firstVertex = static_cast<std::uint32_t>(list.varyings.size());
  command.vertexCount = static_cast<std::uint32_t>(vertices.size());
  list.varyings.resize(list.varyings.size() + vertices.size());  // made when prepared
  command.firstIndex = static_cast<std::uint32_t>(list.indices.size());
  command.indexCount = static_cast<std::uint32_t>(indices.size());
  list.indices.insert(list.indices.end(), indices.begin(), indices.end());
  command.fragment = std::move(fragment);
  command.digest = reads.digest;
  command.opaque = reads.opaqueProgram;
  // Its entry is made when it is prepared (a draw that reaches no pixel then has none).
  command.noted = noted;
  if (state.mask.UsesMask()) list.usesMask = true;
  list.unprepared = true;
}

void ForgetRecordings(const Target& target) {
  StopHelpers();
  Recordings& state = State();
  if (state.tracked == &target) state.tracked = nullptr;
  if (state.kept.target == &target) state.kept = KeptFrame();
  std::erase_if(state.open, [&](const OpenScope& scope) { return scope.target == &target; });
  if (state.pendingTarget == &target) {
    state.pending.clear();
    state.pendingTarget = nullptr;
    return;
  }
  // Another target's recorded draws may sample this one's pixels.
  try {
    SettleRecordings();
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

DrawRecording::DrawRecording(Target& target) {
  if (static_cast<std::int64_t>(target.Width()) * target.Height() < kBandedPixels ||
      RenderThreads() <= 1) {
    return;
  }
  Recordings& state = State();
  id_ = ++state.lastId;
  state.open.push_back({&target, id_});
}

DrawRecording::~DrawRecording() {
  if (id_ == 0) return;
  Recordings& state = State();
  const auto scope = std::find_if(state.open.begin(), state.open.end(),
                                  [&](const OpenScope& open) { return open.id == id_; });
  if (scope == state.open.end()) return;  // the target went away (or a static reset ran)
  const Target* target = scope->target;
  state.open.erase(scope);
  if (state.pendingTarget != target || IsRecording(*target)) return;
  try {
    SettleRecordings();
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
}

// ---- The screen's frames -------------------------------------------------------------------

void SetFullRedraw(bool on) { State().fullRedraw = on; }

void SetPreparationInStep(bool on) { State().helpers.inStep = on; }

bool FullRedraw() { return State().fullRedraw; }

void AllowOcclusion(bool allowed) { State().occlusion = allowed; }

std::int64_t FrameDamageReport::Pixels() const {
  std::int64_t pixels = 0;
  for (const PixelRect& r : rects) pixels += static_cast<std::int64_t>(r.width) * r.height;
  return pixels;
}

const FrameDamageReport& LastFrameDamage() { return State().report; }

bool KeptFrameIsCurrent(const Target& screen) {
  const Recordings& state = State();
  const KeptFrame& kept = state.kept;
  return !state.fullRedraw && kept.valid && kept.target == &screen &&
         screen.Version() == kept.version && SceneChanges::Generation() == kept.generation &&
         !kept.volatileReads;
}

void ForgetKeptFrame() { State().kept.valid = false; }

void NoteUnchangedFrame() {
  FrameDamageReport& report = State().report;
  report.unchanged = true;
  report.whole = false;
  report.rects.clear();
}

ScreenFrame::ScreenFrame(Target& screen) : screen_(screen), uncaught_(std::uncaught_exceptions()) {
  SettleRecordings();
  Recordings& state = State();
  const KeptFrame& kept = state.kept;
  state.trackedClean = kept.valid && kept.target == &screen && screen.Version() == kept.version;
  state.tracked = &screen;
  state.trackedStart = std::chrono::steady_clock::now();
  // A frame records about what the last one did: room for it at once (the last list's),
  // rather than the commands moved at every growth of the list.
  if (state.pending.empty() && state.pending.capacity() < state.spare.capacity()) {
    state.pending.swap(state.spare);
  }
  state.pending.commands.reserve(kept.drawn.size());
  state.trackedWhole = false;
  state.trackedVolatile = false;
  state.trackedGui = 0;
  state.trackedPreparing = 0.0;
  state.helpers.ahead = 0;
  state.drawn.clear();
}

std::size_t ScreenFrame::Recorded() const { return State().drawn.size(); }

std::size_t ScreenFrame::RecordedReaching() const {
  Recordings& state = State();
  if (state.tracked != &screen_) return 0;
  if (state.pendingTarget == &screen_) Prepare(state.pending, screen_.Bounds(), state.drawn);
  DropUnreached(state);
  return state.drawn.size();
}

bool ScreenFrame::DrawnEarly() const { return State().trackedWhole; }

void ScreenFrame::MoveToEnd(std::size_t count) {
  Recordings& state = State();
  if (state.tracked != &screen_ || count == 0) return;
  StopHelpers();
  // Every command noted is pending (nothing was drawn early), in the same order.
  std::vector<Command>& pending = state.pending.commands;
  if (state.trackedWhole || state.pendingTarget != &screen_ || pending.size() != state.drawn.size() ||
      count > state.drawn.size()) {
    return;
  }
  const auto shift = static_cast<std::ptrdiff_t>(count);
  std::rotate(pending.begin(), pending.begin() + shift, pending.end());
  std::rotate(state.drawn.begin(), state.drawn.begin() + shift, state.drawn.end());
  // The draws still to be prepared keep their entries' new places.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (pending[i].noted >= 0) pending[i].noted = static_cast<std::int64_t>(i);
  }
  state.pending.preparedBefore = 0;  // the flags still tell
}

void ScreenFrame::KeepFrame() { kept_ = true; }

void ScreenFrame::SetGuiCommands(std::size_t count) { State().trackedGui = count; }

std::size_t ScreenFrame::KeptGuiCommands() const { return State().kept.guiCommands; }

ScreenFrame::~ScreenFrame() {
  Recordings& state = State();
  if (state.tracked != &screen_) return;  // the target went away (or a static reset ran)
  const auto recorded = std::chrono::steady_clock::now();
  state.report.recordingSeconds =
      std::chrono::duration<double>(recorded - state.trackedStart).count();
  // Waiting for the helpers' last runs is part of the preparation.
  StopHelpers();
  state.trackedPreparing +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - recorded).count();
  if (kept_ && state.drawn.empty() && !state.trackedWhole &&
      std::uncaught_exceptions() <= uncaught_) {
    state.tracked = nullptr;
    state.kept.version = screen_.Version();
    state.kept.generation = SceneChanges::Generation();
    NoteUnchangedFrame();
    return;
  }
  CommandList commands;
  if (state.pendingTarget == &screen_) {
    commands = std::move(state.pending);
    state.pending.clear();
    state.pendingTarget = nullptr;
  }
  state.tracked = nullptr;
  Prepare(commands, screen_.Bounds(), state.drawn);
  // Draws that reach no pixel have no entry, as if never recorded (the GUI's among them).
  std::size_t guiDropped = 0;
  for (std::size_t i = state.drawn.size() - std::min(state.trackedGui, state.drawn.size());
       i < state.drawn.size(); ++i) {
    if (state.drawn[i].bounds.IsEmpty()) ++guiDropped;
  }
  state.trackedGui -= guiDropped;
  std::erase_if(state.drawn, [](const DrawnCommand& drawn) { return drawn.bounds.IsEmpty(); });
  state.report.preparingSeconds = state.trackedPreparing;
  state.report.preparedAhead = state.helpers.ahead;
  const bool failed = std::uncaught_exceptions() > uncaught_;
  const bool whole = failed || state.fullRedraw || state.trackedWhole || !state.trackedClean;
  std::vector<PixelRect> rects =
      whole ? std::vector<PixelRect>{screen_.Bounds()}
            : DamageBetween(state.kept.drawn, state.drawn, screen_.Bounds());
  try {
    ExecuteIn(screen_, commands, rects);
  } catch (...) {
    Debug::LogException(std::current_exception());
  }
  KeptFrame& kept = state.kept;
  kept.valid = !failed;
  kept.target = &screen_;
  kept.version = screen_.Version();
  kept.generation = SceneChanges::Generation();
  kept.volatileReads = state.trackedVolatile;
  kept.guiCommands = state.trackedGui;
  // The last list's digests go; their room is the next frame's.
  kept.drawn.swap(state.drawn);
  state.drawn.clear();
  commands.clear();
  if (commands.capacity() > state.spare.capacity()) state.spare.swap(commands);
  state.report.unchanged = false;
  state.report.whole = whole || (rects.size() == 1 && rects.front() == screen_.Bounds());
  state.report.rects = std::move(rects);
}

}  // namespace Engine::Raster
