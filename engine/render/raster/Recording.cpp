// Recorded draws and fills, drawn in bands of rows. A band runs every command of the list in
// order with its clip cut to the band's rows; what a pixel receives depends only on the
// commands and the pixel (planes are evaluated per pixel centre, masks are per pixel), so the
// bands together give the bytes of one thread drawing the list.

#include "engine/render/raster/Recording.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/render/raster/Draw.h"
#include "engine/render/raster/ThreadPool.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"

namespace Engine::Raster {
namespace {

enum class CommandKind { Draw, Fill, FillMask };

struct Command {
  CommandKind kind = CommandKind::Draw;
  RasterState state;  // a draw's; its clip narrowed to the rows its vertices span
  std::vector<Varyings> vertices;
  std::vector<std::int32_t> indices;
  FragmentProgram fragment;
  PixelRect area;  // a fill's
  Color32 colour;
  std::uint8_t maskValue = 0;
};

struct OpenScope {
  const Target* target;
  std::uint64_t id;
};

struct Recordings {
  std::vector<OpenScope> open;
  std::uint64_t lastId = 0;
  Target* pendingTarget = nullptr;
  std::vector<Command> pending;
  bool pendingUsesMask = false;
};

Recordings& State() {
  static auto* state = new Recordings;
  return *state;
}

// Rows at least this tall: thinner bands would repeat each draw's set-up for little work.
constexpr std::int32_t kMinBandRows = 8;
// Bands per thread: sprites are not spread evenly over the rows, so threads take several.
constexpr std::int32_t kBandsPerThread = 4;

void DrawCommand(Target& target, const Command& command, const PixelRect& band) {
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
      DrawTriangles(target, state, command.vertices, command.indices, command.fragment);
      return;
    }
  }
}

void Execute(Target& target, const std::vector<Command>& commands, bool usesMask) {
  // Made here, on one thread: bands must not race to make it.
  if (usesMask) target.MakeMask();
  const std::vector<std::int32_t> starts = BandStarts(target.Height());
  const auto bands = static_cast<std::int32_t>(starts.size());
  std::vector<std::exception_ptr> errors(starts.size());
  RunOnRenderThreads(bands, [&](std::int32_t band) {
    const auto index = static_cast<std::size_t>(band);
    const std::int32_t end = index + 1 < starts.size() ? starts[index + 1] : target.Height();
    const PixelRect rows{0, starts[index], target.Width(), end - starts[index]};
    for (const Command& command : commands) {
      try {
        DrawCommand(target, command, rows);
      } catch (...) {
        if (!errors[index]) errors[index] = std::current_exception();
      }
    }
  });
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

// Makes the target the one holding pending work, drawing another's first.
std::vector<Command>& PendingOf(Target& target) {
  Recordings& state = State();
  if (state.pendingTarget != &target) {
    SettleRecordings();
    state.pendingTarget = &target;
  }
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
  Recordings& state = State();
  state.open.clear();
  state.pendingTarget = nullptr;
  state.pending.clear();
  state.pendingUsesMask = false;
})

void SettleRecordings() {
  Recordings& state = State();
  if (state.pendingTarget == nullptr) return;
  Target& target = *state.pendingTarget;
  std::vector<Command> commands = std::move(state.pending);
  const bool usesMask = state.pendingUsesMask;
  state.pending.clear();
  state.pendingTarget = nullptr;
  state.pendingUsesMask = false;
  Execute(target, commands, usesMask);
}

bool IsRecording(const Target& target) {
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
  PendingOf(target).push_back(std::move(command));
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
  PendingOf(target).push_back(std::move(command));
  if (value != 0) State().pendingUsesMask = true;
  return true;
}

void RecordDraw(Target& target, const RasterState& state, std::vector<Varyings> vertices,
                std::span<const std::int32_t> indices, FragmentProgram fragment) {
  if (!fragment) return;
  RasterState narrowed = state;
  narrowed.clip = RowsReached(state, vertices, indices).Intersect(target.Bounds());
  if (narrowed.clip.IsEmpty()) return;
  Command command;
  command.kind = CommandKind::Draw;
  command.state = narrowed;
  command.vertices = std::move(vertices);
  command.indices.assign(indices.begin(), indices.end());
  command.fragment = std::move(fragment);
  std::vector<Command>& pending = PendingOf(target);
  pending.push_back(std::move(command));
  if (state.mask.UsesMask()) State().pendingUsesMask = true;
}

void ForgetRecordings(const Target& target) {
  Recordings& state = State();
  std::erase_if(state.open, [&](const OpenScope& scope) { return scope.target == &target; });
  if (state.pendingTarget == &target) {
    state.pending.clear();
    state.pendingTarget = nullptr;
    state.pendingUsesMask = false;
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

}  // namespace Engine::Raster
