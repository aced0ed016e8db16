#include "engine/runtime/Base64.h"

#include <array>
#include <bit>
#include <cstring>

#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::int8_t kSkip = -2;
constexpr std::int8_t kBad = -1;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> table{};
  for (auto& entry : table) entry = kBad;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = std::int8_t(i);
  table[' '] = kSkip;
  table['\t'] = kSkip;
  table['\r'] = kSkip;
  table['\n'] = kSkip;
  return table;
}

constexpr auto kDecode = MakeDecodeTable();

// The two characters of every 12-bit value, for the encoder.
constexpr std::array<std::array<char, 2>, 4096> MakePairTable() {
  std::array<std::array<char, 2>, 4096> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i] = {kAlphabet[i >> 6], kAlphabet[i & 63]};
  }
  return table;
}

constexpr auto kPairs = MakePairTable();

// The fast path's tables: each gives a character's six bits already at their place in
// the quad's 24, or kBadBits for anything that is not in the alphabet (white space and
// '=' included), so the four looked up together say in one test whether the quad is clean.
constexpr std::uint32_t kBadBits = 0x01000000;

constexpr std::array<std::uint32_t, 256> MakePlacedTable(int shift) {
  std::array<std::uint32_t, 256> table{};
  for (int c = 0; c < 256; ++c) {
    std::int8_t value = kDecode[static_cast<std::size_t>(c)];
    table[static_cast<std::size_t>(c)] =
        value < 0 ? kBadBits : std::uint32_t(value) << shift;
  }
  return table;
}

constexpr auto kPlaced0 = MakePlacedTable(18);
constexpr auto kPlaced1 = MakePlacedTable(12);
constexpr auto kPlaced2 = MakePlacedTable(6);
constexpr auto kPlaced3 = MakePlacedTable(0);

// The common case: no white space, a whole number of quads, padding only at the end.
// Returns false (leaving `out` in any state) when the text needs the general path, which
// finds and names the fault.
template <typename Out>
bool DecodeCanonical(std::string_view text, Out& out) {
  std::size_t n = text.size();
  if (n % 4 != 0) return false;
  if (n == 0) return true;
  std::size_t padding = text[n - 1] == '=' ? (text[n - 2] == '=' ? 2 : 1) : 0;
  out.resize(n / 4 * 3 - padding);
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t quads = n / 4 - (padding > 0 ? 1 : 0);
  // Faults are gathered over the whole text and looked at once, after the loop: a bad
  // text costs a wasted pass, a good one no branch per quad.
  std::uint32_t faults = 0;
  std::size_t q = 0;
  // One 4-byte store a quad while a byte of the next quad's follows to take the fourth.
  for (; q + 1 < quads || (q < quads && padding > 0); ++q, p += 4, o += 3) {
    std::uint32_t v = kPlaced0[p[0]] | kPlaced1[p[1]] | kPlaced2[p[2]] | kPlaced3[p[3]];
    faults |= v;
    std::uint32_t word = v << 8;
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap32(word);
    std::memcpy(o, &word, 4);
  }
  for (; q < quads; ++q, p += 4, o += 3) {
    std::uint32_t v = kPlaced0[p[0]] | kPlaced1[p[1]] | kPlaced2[p[2]] | kPlaced3[p[3]];
    faults |= v;
    o[0] = static_cast<unsigned char>(v >> 16);
    o[1] = static_cast<unsigned char>(v >> 8);
    o[2] = static_cast<unsigned char>(v);
  }
  if (padding > 0) {
    std::uint32_t v = kPlaced0[p[0]] | kPlaced1[p[1]] | (padding == 1 ? kPlaced2[p[2]] : 0);
    faults |= v;
    o[0] = static_cast<unsigned char>(v >> 16);
    if (padding == 1) o[1] = static_cast<unsigned char>(v >> 8);
  }
  return (faults & kBadBits) == 0;
}

template <typename Out>
Out DecodeInto(std::string_view text) {
  Out out;
  if (DecodeCanonical(text, out)) return out;
  out.clear();

  // General path. First pass: count significant characters and padding, so that every
  // error is found before any output is produced.
  std::size_t significant = 0;
  std::size_t padding = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '=') {
      ++padding;
      continue;
    }
    std::int8_t value = kDecode[c];
    if (value == kSkip) continue;
    if (value == kBad) {
      throw FormatError("Base64 decode: invalid character 0x" +
                        std::string{"0123456789ABCDEF"[c >> 4], "0123456789ABCDEF"[c & 15]} +
                        " at offset " + std::to_string(i));
    }
    if (padding > 0) {
      throw FormatError("Base64 decode: data after padding at offset " + std::to_string(i));
    }
    ++significant;
  }
  if (padding > 2) {
    throw FormatError("Base64 decode: " + std::to_string(padding) + " padding characters");
  }
  if ((significant + padding) % 4 != 0) {
    throw FormatError("Base64 decode: length " + std::to_string(significant + padding) +
                      " is not a multiple of 4");
  }
  // One or two characters in the last group carry no whole byte; a third '=' is
  // caught above.
  if (padding > 0 && significant % 4 + padding != 4) {
    throw FormatError("Base64 decode: bad padding");
  }

  out.reserve(significant / 4 * 3 + 2);
  std::uint32_t accumulator = 0;
  int bits = 0;
  for (char ch : text) {
    std::int8_t value = kDecode[static_cast<unsigned char>(ch)];
    if (value < 0) continue;  // white space or padding, already validated
    accumulator = (accumulator << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<typename Out::value_type>((accumulator >> bits) & 0xFF));
    }
  }
  return out;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  std::string out((bytes.size() + 2) / 3 * 4, '\0');
  char* o = out.data();
  const std::uint8_t* p = bytes.data();
  std::size_t whole = bytes.size() / 3;
  // Two characters for each 12 bits: half the look-ups of one per six. Six bytes at a
  // time from one 8-byte read while at least 8 are left, the rest three at a time.
  std::size_t q = 0;
  for (; q * 3 + 8 <= bytes.size(); q += 2, p += 6, o += 8) {
    std::uint64_t n = 0;
    std::memcpy(&n, p, 8);
    if constexpr (std::endian::native == std::endian::little) n = __builtin_bswap64(n);
    std::memcpy(o, kPairs[(n >> 52) & 0xFFF].data(), 2);
    std::memcpy(o + 2, kPairs[(n >> 40) & 0xFFF].data(), 2);
    std::memcpy(o + 4, kPairs[(n >> 28) & 0xFFF].data(), 2);
    std::memcpy(o + 6, kPairs[(n >> 16) & 0xFFF].data(), 2);
  }
  for (; q < whole; ++q, p += 3, o += 4) {
    std::uint32_t n = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    std::memcpy(o, kPairs[n >> 12].data(), 2);
    std::memcpy(o + 2, kPairs[n & 0xFFF].data(), 2);
  }
  std::size_t rest = bytes.size() - whole * 3;
  if (rest > 0) {
    std::uint32_t n = std::uint32_t(p[0]) << 16;
    if (rest == 2) n |= std::uint32_t(p[1]) << 8;
    o[0] = kAlphabet[(n >> 18) & 63];
    o[1] = kAlphabet[(n >> 12) & 63];
    o[2] = rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    o[3] = '=';
  }
  return out;
}

std::string Base64::Encode(std::string_view bytes) {
  return Encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                              bytes.size()));
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
  return DecodeInto<std::vector<std::uint8_t>>(text);
}

std::string Base64::DecodeToString(std::string_view text) { return DecodeInto<std::string>(text); }

}  // namespace Engine
