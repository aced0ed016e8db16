#pragma once
// Raster damage: which pixels of a frame must be drawn again, found by comparing the frame's
// list of draws and fills with the last frame's. Each command is kept as a digest of
// everything that decides its pixels (its shader pass, the properties and textures its
// programs read, its clip-space vertices, states and clip) and the pixel box it can reach.
// A command of the new list is unchanged when an equal digest of the old list pairs with
// it and the pairs keep their order (the longest such chain); every other command, old or
// new, damages its box. A pixel outside every damaged box then receives the same commands in
// the same order as before, so it keeps its bytes.
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/raster/Target.h"

namespace Engine::Raster {

struct DrawnCommand {
  std::uint64_t digest = 0;
  PixelRect bounds;
};

// The boxes that changed between the two lists, merged (MergeDamage).
std::vector<PixelRect> DamageBetween(std::span<const DrawnCommand> before,
                                     std::span<const DrawnCommand> now, const PixelRect& screen);

// The rectangles clipped to the screen and merged into at most kMaxDamageRects that do not
// overlap (each drawn once: a pixel drawn twice would blend twice) and together cover every
// pixel of the input; the whole screen when they would cover most of it.
inline constexpr std::size_t kMaxDamageRects = 8;
std::vector<PixelRect> MergeDamage(std::vector<PixelRect> rects, const PixelRect& screen);

// The smallest rectangle holding both.
PixelRect Union(const PixelRect& a, const PixelRect& b);

// A 64-bit digest of bytes, fed a run at a time.
class Digest {
 public:
  void Add(const void* data, std::size_t size);
  template <class T>
  void AddValue(const T& value) {
    Add(&value, sizeof value);
  }
  std::uint64_t Value() const;

 private:
  std::uint64_t lanes_[4] = {0x243F6A8885A308D3ULL, 0x13198A2E03707344ULL, 0xA4093822299F31D0ULL,
                             0x082EFA98EC4E6C89ULL};
  std::uint64_t length_ = 0;
};

// What a tracked draw's stages read while they build their programs: the digest the
// property lookups feed (ShaderContext), whether any read the time or a render texture
// (which change without a mark, so the next frame cannot be taken as unchanged), and whether
// the fragment program promised to be opaque (PromiseOpaqueProgram).
struct ReadLog {
  Digest digest;
  bool readsTime = false;
  bool readsRenderTexture = false;
  bool opaqueProgram = false;
};
// The log of the draw being built, or null outside tracked frames.
ReadLog* CurrentReadLog();
// Said by a fragment stage of the program it builds: the program keeps every pixel whose
// interpolated colour has alpha exactly 1 (the vertices' values all finite) and gives it
// alpha exactly 1, whatever the target held. A screen frame's list then skips, under such a
// draw, what earlier commands would have drawn there (raster/Recording.cpp). Nothing outside
// tracked frames.
void PromiseOpaqueProgram();
class ReadLogScope {
 public:
  explicit ReadLogScope(ReadLog* log);
  ~ReadLogScope();
  ReadLogScope(const ReadLogScope&) = delete;
  ReadLogScope& operator=(const ReadLogScope&) = delete;

 private:
  ReadLog* previous_;
};

}  // namespace Engine::Raster
