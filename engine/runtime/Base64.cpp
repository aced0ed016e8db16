#include "engine/runtime/Base64.h"

#include <array>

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

// The common case: no white space, a whole number of quads, padding only at the end.
// Returns false (leaving `out` in any state) when the text needs the general path.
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
  for (std::size_t q = 0; q < quads; ++q, p += 4, o += 3) {
    std::int32_t a = kDecode[p[0]], b = kDecode[p[1]], c = kDecode[p[2]], d = kDecode[p[3]];
    if ((a | b | c | d) < 0) return false;
    std::uint32_t v = (std::uint32_t(a) << 18) | (std::uint32_t(b) << 12) |
                      (std::uint32_t(c) << 6) | std::uint32_t(d);
    o[0] = static_cast<unsigned char>(v >> 16);
    o[1] = static_cast<unsigned char>(v >> 8);
    o[2] = static_cast<unsigned char>(v);
  }
  if (padding > 0) {
    std::int32_t a = kDecode[p[0]], b = kDecode[p[1]];
    std::int32_t c = padding == 1 ? kDecode[p[2]] : 0;
    if ((a | b | c) < 0) return false;
    std::uint32_t v = (std::uint32_t(a) << 18) | (std::uint32_t(b) << 12) | (std::uint32_t(c) << 6);
    o[0] = static_cast<unsigned char>(v >> 16);
    if (padding == 1) o[1] = static_cast<unsigned char>(v >> 8);
  }
  return true;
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
  for (std::size_t q = 0; q < whole; ++q, p += 3, o += 4) {
    std::uint32_t n = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    o[0] = kAlphabet[(n >> 18) & 63];
    o[1] = kAlphabet[(n >> 12) & 63];
    o[2] = kAlphabet[(n >> 6) & 63];
    o[3] = kAlphabet[n & 63];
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
