/*
 * Turns a sprite's mesh into a short fingerprint and splits its triangle list into connected
 * groups. The fingerprint runs vertices, uvs and indices through one running 128-bit state, so the
 * feeding order is part of the result. The grouping merges vertex indices in a union-find, then
 * sorts triangles by their final root. Neither keeps state between calls.
 */
#include "Tarv.Core/Rendering/SpriteTriangleMask.h"

#include <array>
#include <cstring>
#include <numeric>
#include <unordered_map>

namespace Tarv::Core {
namespace {

// FNV-1a over 128 bits: every byte of a value moves all 128 bits, and the text has a fixed
// length, which is all a rule needs to notice that a sprite's geometry changed.
class Hash128 {
 public:
  void Append(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      state_ ^= bytes[i];
      // The product wraps modulo 2^128, well defined for unsigned values. Multiplying before the
      // XOR would change the hashes, and stored ones would stop matching.
      state_ *= kPrime;
    }
  }
  // Hashes the bit pattern, not the numeric value, so 0.0 and -0.0 differ although they compare
  // equal.
  void AppendFloat(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    AppendWord(bits);
  }
  void AppendInt(std::int32_t value) { AppendWord(static_cast<std::uint32_t>(value)); }
  std::string Text() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(32, '0');
    unsigned __int128 v = state_;
    // Fills from the right, lowest four bits first; leading zeros stay, keeping the length at 32.
    for (int i = 31; i >= 0; --i) {
      text[static_cast<std::size_t>(i)] = kHex[static_cast<unsigned>(v & 0xF)];
      v >>= 4;
    }
    return text;
  }

 private:
  // Little-endian bytes, whatever the machine.
  void AppendWord(std::uint32_t word) {
    const std::array<unsigned char, 4> bytes = {
        static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
        static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)};
    Append(bytes.data(), bytes.size());
  }

  static constexpr unsigned __int128 kPrime =
      (static_cast<unsigned __int128>(1) << 88) + static_cast<unsigned __int128>(0x13B);
  unsigned __int128 state_ = (static_cast<unsigned __int128>(0x6C62272E07BB0142ULL) << 64) |
                             static_cast<unsigned __int128>(0x62B821756295C58DULL);
};

}  // namespace

std::string SpriteTriangleMask::GeometryHash(const Engine::Sprite& sprite) {
  return GeometryHash(sprite.Vertices(), sprite.Uv(), sprite.Triangles());
}

std::string SpriteTriangleMask::GeometryHash(std::span<const Engine::Vector2> vertices,
                                             std::span<const Engine::Vector2> uvs,
                                             std::span<const std::uint16_t> triangles) {
  Hash128 hash;
  for (const Engine::Vector2& v : vertices) {
    hash.AppendFloat(v.x);
    hash.AppendFloat(v.y);
  }
  for (const Engine::Vector2& uv : uvs) {
    hash.AppendFloat(uv.x);
    hash.AppendFloat(uv.y);
  }
  // Each 16-bit index widens to four bytes: 258 feeds 2, 1, 0, 0.
  for (std::uint16_t index : triangles) hash.AppendInt(index);
  return hash.Text();
}

std::vector<std::vector<std::int32_t>> SpriteTriangleMask::TriangleIslands(
    const Engine::Sprite& sprite) {
  const std::vector<std::uint16_t>& triangles = sprite.Triangles();
  std::vector<std::int32_t> parent(sprite.Vertices().size());
  std::iota(parent.begin(), parent.end(), 0);
  // Returns the root and shortens the chain on the way: with 3->2->1->0, find(3) leaves 3 pointing
  // at 1.
  const auto find = [&parent](std::int32_t x) {
    while (parent[static_cast<std::size_t>(x)] != x) {
      auto& p = parent[static_cast<std::size_t>(x)];
      p = parent[static_cast<std::size_t>(p)];  // path halving
      x = p;
    }
    return x;
  };
  // Joins by vertex index, not position, and each index must be below the vertex count. Writing t
  // + 2 avoids unsigned underflow on an empty list and skips an incomplete last triple.
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const std::int32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    parent[static_cast<std::size_t>(find(b))] = find(a);
    parent[static_cast<std::size_t>(find(c))] = find(a);
  }
  std::vector<std::vector<std::int32_t>> islands;
  std::unordered_map<std::int32_t, std::size_t> islandOfKey;
  // Needs a second pass because roots settle only after all merges: (0,1,2), (3,4,5), (2,3,6)
  // become one island, 0, 1, 2.
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const std::int32_t key = find(triangles[t]);
    auto [it, added] = islandOfKey.try_emplace(key, islands.size());
    if (added) islands.emplace_back();
    islands[it->second].push_back(static_cast<std::int32_t>(t / 3));
  }
  return islands;
}

}  // namespace Tarv::Core
