/*
 * Converts between UTF-8, UTF-32 and UTF-16 and measures, cuts, trims and folds UTF-8 text,
 * without keeping state between calls. DecodeAt is the reader: the loops call it at a byte offset
 * and advance by the length it returns, which is at least 1 even for ill-formed input, so they
 * end. Append is the writer, turning a number into bytes. The UTF-16 lengths and cuts count units
 * while walking bytes, so their cost grows with the text and not with the size of the cut.
 */
#include "engine/runtime/Utf8.h"

#include <cstring>

#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The lead byte carries the top bits and each continuation byte carries six. U+20AC takes the
// three-byte branch: 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
void Append(std::string& out, char32_t c) {
  if (IsSurrogate(c) || c > 0x10FFFF) c = Utf8::kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Appends the piece that DecodeAt read: its own bytes when well-formed, U+FFFD else.
void AppendPiece(std::string& out, std::string_view text, std::size_t offset,
                 const Utf8::CodePoint& cp) {
  // Copying the source bytes avoids encoding again, and cp must come from DecodeAt at this same
  // offset or the wrong bytes are copied.
  if (cp.valid) {
    out.append(text.substr(offset, cp.length));
  } else {
    Append(out, Utf8::kReplacement);
  }
}

std::size_t Utf16Units(char32_t c) { return c >= 0x10000 ? 2 : 1; }

}  // namespace

Utf8::CodePoint Utf8::DecodeAt(std::string_view text, std::size_t offset) {
  // Plain char may be signed, and a byte such as 0xE2 would then be negative and pass the ASCII
  // test below.
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(offset);
  if (lead < 0x80) return {lead, 1, true};

  // Table 3-7 of the Unicode standard: the lead fixes the count of continuation
  // bytes and the range of the first one; later ones are always 80..BF.
  std::size_t need;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  char32_t value;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    // Catches stray continuation bytes 80..BF, C0 and C1, which could only start overlong forms,
    // and F5..FF.
    return {kReplacement, 1, false};
  }

  std::size_t length = 1;
  for (std::size_t k = 0; k < need; ++k) {
    std::size_t i = offset + length;
    if (i >= text.size()) return {kReplacement, length, false};
    unsigned char c = byte(i);
    // The offending byte is not counted in length, so the caller decodes it again as a possible
    // lead. E2 82 41 gives one U+FFFD of length 2, then 'A'.
    if (c < low || c > high) return {kReplacement, length, false};
    // A narrowed range applies to the first continuation byte only, so it is widened again for the
    // next ones.
    low = 0x80;
    high = 0xBF;
    value = (value << 6) | (c & 0x3F);
    ++length;
  }
  return {value, length, true};
}

bool Utf8::IsValid(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    // Bodies are mostly ASCII: skip eight such bytes at a time.
    if (i + 8 <= text.size()) {
      std::uint64_t word;
      // memcpy reads the word at an alignment that a pointer cast would not allow. The mask tests
      // the top bit of each byte, so byte order does not matter, and skipping whole ASCII bytes
      // leaves i at the start of a character.
      std::memcpy(&word, text.data() + i, 8);
      if ((word & 0x8080808080808080ull) == 0) {
        i += 8;
        continue;
      }
    }
    CodePoint cp = DecodeAt(text, i);
    if (!cp.valid) return false;
    i += cp.length;
  }
  return true;
}

std::string Utf8::Sanitize(std::string_view bytes) {
  if (IsValid(bytes)) return std::string(bytes);
  std::string out;
  // A single bad byte grows to the three bytes of U+FFFD, so the result can be longer than the
  // input; the reserve is a hint and not a limit.
  out.reserve(bytes.size() + 8);
  for (std::size_t i = 0; i < bytes.size();) {
    CodePoint cp = DecodeAt(bytes, i);
    AppendPiece(out, bytes, i, cp);
    i += cp.length;
  }
  return out;
}

std::string Utf8::FromBytes(std::span<const std::uint8_t> bytes) {
  return Sanitize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::u32string Utf8::ToCodePoints(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    CodePoint cp = DecodeAt(text, i);
    out.push_back(cp.value);
    i += cp.length;
  }
  return out;
}

std::string Utf8::FromCodePoints(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t c : codePoints) Append(out, c);
  return out;
}

std::string Utf8::Encode(char32_t codePoint) {
  std::string out;
  Append(out, codePoint);
  return out;
}

std::u16string Utf8::ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for any input: a code point takes no more UTF-16 units than bytes, as four bytes make
  // two units.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    CodePoint cp = DecodeAt(text, i);
    if (cp.value >= 0x10000) {
      // U+1F600 leaves v = 0xF600; its upper bits 0x3D and lower ten bits 0x200 give the pair D83D
      // DE00.
      char32_t v = cp.value - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp.value));
    }
    i += cp.length;
  }
  return out;
}

std::string Utf8::FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
      // Steps over the low surrogate, which has been consumed together with the high one.
      ++i;
    }
    Append(out, c);  // a lone surrogate becomes U+FFFD here
  }
  return out;
}

std::size_t Utf8::Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    CodePoint cp = DecodeAt(text, i);
    units += Utf16Units(cp.value);
    i += cp.length;
  }
  return units;
}

std::string Utf8::Utf16Substring(std::string_view text, std::size_t start) {
  std::size_t total = Utf16Length(text);
  if (start > total) {
    throw ArgumentOutOfRangeError("Utf16Substring: start " + std::to_string(start) +
                                  " is beyond the text's length " + std::to_string(total));
  }
  return Utf16Substring(text, start, total - start);
}

std::string Utf8::Utf16Substring(std::string_view text, std::size_t start, std::size_t length) {
  std::size_t total = Utf16Length(text);
  // Comparing length with total - start avoids the overflow that start + length could have, and
  // the first test keeps that subtraction from wrapping.
  if (start > total || length > total - start) {
    throw ArgumentOutOfRangeError("Utf16Substring: range [" + std::to_string(start) + ", +" +
                                  std::to_string(length) + ") is outside the text's length " +
                                  std::to_string(total));
  }
  std::size_t end = start + length;
  std::string out;
  std::size_t unit = 0;
  for (std::size_t i = 0; i < text.size() && unit < end;) {
    CodePoint cp = DecodeAt(text, i);
    std::size_t units = Utf16Units(cp.value);
    // A pair that straddles either edge is dropped whole. In "a", U+1F600, "b" (four units), start
    // 2 and length 2 give "b", while start 0 and length 2 give "a".
    if (unit >= start && unit + units <= end) AppendPiece(out, text, i, cp);
    unit += units;
    i += cp.length;
  }
  return out;
}

bool Utf8::IsWhiteSpace(char32_t c) {
  if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
  if (c < 0x85) return false;
  switch (c) {
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

// An ill-formed byte counts as content, as it does in the trimming functions; the two must agree
// for blank to mean the same as trimmed to nothing.
bool Utf8::IsNullOrWhiteSpace(std::optional<std::string_view> text) {
  if (!text) return true;
  for (std::size_t i = 0; i < text->size();) {
    CodePoint cp = DecodeAt(*text, i);
    if (!cp.valid || !IsWhiteSpace(cp.value)) return false;
    i += cp.length;
  }
  return true;
}

std::string Utf8::Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string Utf8::TrimStart(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    CodePoint cp = DecodeAt(text, i);
    if (!cp.valid || !IsWhiteSpace(cp.value)) break;
    i += cp.length;
  }
  return std::string(text.substr(i));
}

// Walks forward over the whole text, since DecodeAt can only read from the start of a character.
// For "a b " keep goes 1, then 3, and the result is "a b"; with white space only it stays 0 and
// the result is empty.
std::string Utf8::TrimEnd(std::string_view text) {
  std::size_t keep = 0;  // byte offset just past the last character that is not white space
  for (std::size_t i = 0; i < text.size();) {
    CodePoint cp = DecodeAt(text, i);
    i += cp.length;
    if (!cp.valid || !IsWhiteSpace(cp.value)) keep = i;
  }
  return std::string(text.substr(0, keep));
}

// Working on single bytes cannot damage a longer character, because all bytes of a multi-byte
// sequence are 0x80 or above and so never fall in 'a'..'z'.
std::string Utf8::ToUpperInvariant(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string Utf8::ToLowerInvariant(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace Engine
