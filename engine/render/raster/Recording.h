#pragma once
// The rasteriser's recordings: the draws and fills of a target made while a DrawRecording
// (raster/Draw.h) is open on it, kept with everything they read (clip-space vertices, indices,
// the built fragment program) and drawn later in bands of rows on the render threads. At most
// one target holds recorded work at a time: a draw or fill elsewhere, and any access to a
// target's pixels, draws it first, so every reader sees what drawing in order would give.
// Owned by: static state (emptied by the static reset). Thread: main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/ShaderProgram.h"
#include "engine/render/raster/Rasterizer.h"
#include "engine/render/raster/Target.h"

namespace Engine::Raster {

// The clip-space vertices of a draw. The vertex stage makes each one in its place, so the
// storage is left unwritten when it is made (a vertex list is one of each draw's few
// allocations; writing every vertex twice was a tenth of recording a frame's draw).
template <class T>
struct UnwrittenAllocator {
  using value_type = T;
  UnwrittenAllocator() = default;
  template <class U>
  explicit UnwrittenAllocator(const UnwrittenAllocator<U>& /*other*/) {}
  T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
  void deallocate(T* p, std::size_t n) { std::allocator<T>().deallocate(p, n); }
  // Made by default: left as the storage was (the stage writes it before it is read).
  template <class U>
  void construct(U* /*p*/) noexcept {}
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const UnwrittenAllocator&, const UnwrittenAllocator&) { return true; }
};
using VaryingsList = std::vector<Varyings, UnwrittenAllocator<Varyings>>;

// Targets of fewer pixels draw at once even inside a DrawRecording: bands would not pay.
inline constexpr std::int64_t kBandedPixels = 65536;

// The first row of each band a target of this height is drawn in on RenderThreads()
// threads, bottom band first (the first is 0).
std::vector<std::int32_t> BandStarts(std::int32_t height);

// Draws whatever is recorded and not drawn yet; nothing when nothing is.
void SettleRecordings();

// Whether a DrawRecording is open on the target (so its draws and fills are recorded).
bool IsRecording(const Target& target);

// Record into the target's recording when one is open on it (answering true), after drawing
// another target's pending work.
bool RecordFill(Target& target, const PixelRect& area, Color32 colour);
bool RecordFillMask(Target& target, const PixelRect& area, std::uint8_t value);
void RecordDraw(Target& target, const RasterState& state, std::span<const Varyings> vertices,
                std::span<const std::int32_t> indices, FragmentProgram fragment);

// Whether the target's draws are recorded for a screen frame (raster/FrameDamage.h), with
// digests: Draw then calls RecordTrackedDraw instead, with the pass's vertex program and the
// draw's vertices as given. The program runs on the render threads before the list is
// drawn (the vertices, their digest, the pixels they reach and what an opaque draw hides
// are made there, each command on its own), so it must keep what it read of the context
// when it was built, as fragment programs do. `reads` holds the digest of everything else.
bool IsTrackedFrame(const Target& target);
struct ReadLog;
void RecordTrackedDraw(Target& target, const RasterState& state, VertexProgram vertex,
                       std::span<const VertexInput> vertices,
                       std::span<const std::int32_t> indices, FragmentProgram fragment,
                       const ReadLog& reads);

// The target is going away: its open recordings close and what it had pending is dropped.
void ForgetRecordings(const Target& target);

}  // namespace Engine::Raster
