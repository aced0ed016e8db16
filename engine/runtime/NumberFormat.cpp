#include "engine/runtime/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/runtime/Errors.h"

// The layout follows .NET's number formatting: a value becomes a decimal digit buffer
// (significant digits and the decimal point's position), then a standard or custom
// format writes that buffer out. Floating-point digits come from std::to_chars, which
// is exact and correctly rounded (ties to even), as .NET Core 3.0+ is for standard
// formats; custom formats start from 15 (double) or 7 (float) significant digits and
// round those half away from zero, as .NET does for compatibility.

namespace Engine {

namespace {

constexpr int kMaxPrecision = 99;
// Fixed notation of the largest double with 99 + 2 fraction digits fits with room.
constexpr int kMaxDigits = 512;

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kPositiveInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";
constexpr std::string_view kCurrencySymbol = "\xC2\xA4";  // U+00A4, the invariant currency sign
constexpr std::string_view kPerMille = "\xE2\x80\xB0";    // U+2030

// value = 0.d1 d2 d3 ... x 10^scale; no leading or trailing zero digits; zero has none.
struct Number {
  char digits[kMaxDigits];
  int count = 0;
  int scale = 0;
  bool negative = false;
  bool isFloat = false;  // floating-point zero keeps its sign; integers never show -0

  bool IsZero() const { return count == 0; }
};

// ---- Format specifiers ---------------------------------------------------------------

struct Specifier {
  char letter = 0;  // 0: a custom format
  int precision = -1;
};

Specifier ParseSpecifier(std::string_view format) {
  if (format.empty()) return Specifier{'G', -1};
  const char first = format[0];
  const bool isLetter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  if (!isLetter) return Specifier{};
  int precision = -1;
  for (std::size_t i = 1; i < format.size(); ++i) {
    const char c = format[i];
    if (c < '0' || c > '9') return Specifier{};  // a letter then more: custom
    if (precision < 0) precision = 0;
    precision = precision * 10 + (c - '0');
    if (precision > kMaxPrecision) {
      throw FormatError("NumberFormat: format \"" + std::string(format) + "\": precision above 99");
    }
  }
  return Specifier{first, precision};
}

[[noreturn]] void BadSpecifier(std::string_view format, const char* type) {
  throw FormatError("NumberFormat: format \"" + std::string(format) + "\" is not a format for " +
                    type);
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// ---- Digit buffers -------------------------------------------------------------------

void Normalize(Number& n, int leadingIntegerDigits) {
  // `digits` holds `count` raw digits of which the first `leadingIntegerDigits` stand
  // before the decimal point; strip zeros at both ends.
  int start = 0;
  n.scale = leadingIntegerDigits;
  while (start < n.count && n.digits[start] == '0') {
    ++start;
    --n.scale;
  }
  int end = n.count;
  while (end > start && n.digits[end - 1] == '0') --end;
  if (start == end) {
    n.count = 0;
    n.scale = 0;
    return;
  }
  if (start > 0) std::copy(n.digits + start, n.digits + end, n.digits);
  n.count = end - start;
}

Number FromUnsigned(std::uint64_t magnitude, bool negative) {
  Number n;
  n.isFloat = false;
  n.negative = negative;
  auto result = std::to_chars(n.digits, n.digits + kMaxDigits, magnitude);
  n.count = static_cast<int>(result.ptr - n.digits);
  Normalize(n, n.count);
  if (n.IsZero()) n.negative = false;
  return n;
}

enum class Cut { Shortest, Significant, Fraction };

// Exact decimal digits of |value|: shortest round-trip, `amount` significant digits, or
// `amount` digits after the decimal point, each correctly rounded with ties to even.
template <typename F>
Number FromFloat(F value, Cut cut, int amount) {
  Number n;
  n.isFloat = true;
  n.negative = std::signbit(value);
  const F magnitude = std::fabs(value);
  char text[kMaxDigits + 16];
  std::to_chars_result result{};
  switch (cut) {
    case Cut::Shortest:
      result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
      break;
    case Cut::Significant:
      result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                             amount - 1);
      break;
    case Cut::Fraction:
      result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, amount);
      break;
  }
  const char* end = result.ptr;
  n.count = 0;
  int integerDigits = -1;
  int exponent = 0;
  for (const char* p = text; p < end; ++p) {
    const char c = *p;
    if (c >= '0' && c <= '9') {
      n.digits[n.count++] = c;
    } else if (c == '.') {
      integerDigits = n.count;
    } else if (c == 'e') {
      std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
      if (integerDigits < 0) integerDigits = n.count;
      break;
    }
  }
  if (integerDigits < 0) integerDigits = n.count;
  // Scientific text has one digit before the point: the exponent moves it.
  Normalize(n, cut == Cut::Fraction ? integerDigits : 1 + exponent);
  return n;
}

// .NET's rounding of a digit buffer to `pos` digits: floating-point buffers are already
// correctly rounded and only lose trailing zeros; integer and custom-format buffers
// round half away from zero.
void Round(Number& n, int pos, bool awayFromZero) {
  int i = std::clamp(pos, 0, n.count);
  if (i == pos && i < n.count && awayFromZero && n.digits[i] >= '5') {
    while (i > 0 && n.digits[i - 1] == '9') --i;
    if (i > 0) {
      ++n.digits[i - 1];
    } else {
      ++n.scale;
      n.digits[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && n.digits[i - 1] == '0') --i;
  }
  n.count = i;
  if (i == 0) {
    if (!n.isFloat) n.negative = false;
    n.scale = 0;
  }
}

// ---- Standard formats ----------------------------------------------------------------

void AppendExponent(std::string& out, int value, char letter, int minDigits, bool plusSign) {
  out.push_back(letter);
  if (value < 0) {
    out.push_back('-');
    value = -value;
  } else if (plusSign) {
    out.push_back('+');
  }
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  for (int i = static_cast<int>(result.ptr - buffer); i < minDigits; ++i) out.push_back('0');
  out.append(buffer, result.ptr);
}

// Integer digits (grouped by three with ',' when asked), then `decimals` digits.
void AppendFixed(std::string& out, const Number& n, int decimals, bool grouped) {
  int digPos = n.scale;
  int next = 0;
  if (digPos > 0) {
    for (int i = 0; i < digPos; ++i) {
      out.push_back(next < n.count ? n.digits[next++] : '0');
      const int remaining = digPos - 1 - i;
      if (grouped && remaining > 0 && remaining % 3 == 0) out.push_back(',');
    }
  } else {
    out.push_back('0');
  }
  if (decimals > 0) {
    out.push_back('.');
    if (digPos < 0) {
      const int zeros = std::min(-digPos, decimals);
      out.append(static_cast<std::size_t>(zeros), '0');
      decimals -= zeros;
    }
    for (; decimals > 0; --decimals) out.push_back(next < n.count ? n.digits[next++] : '0');
  }
}

void AppendScientific(std::string& out, const Number& n, int digits, char letter) {
  out.push_back(n.count > 0 ? n.digits[0] : '0');
  if (digits != 1) out.push_back('.');
  for (int i = 1; i < digits; ++i) out.push_back(i < n.count ? n.digits[i] : '0');
  AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, letter, 3, true);
}

void AppendGeneral(std::string& out, const Number& n, int maxDigits, char letter) {
  int digPos = n.scale;
  bool scientific = false;
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  int next = 0;
  if (digPos > 0) {
    do {
      out.push_back(next < n.count ? n.digits[next++] : '0');
    } while (--digPos > 0);
  } else {
    out.push_back('0');
  }
  if (next < n.count || digPos < 0) {
    out.push_back('.');
    for (; digPos < 0; ++digPos) out.push_back('0');
    out.append(n.digits + next, n.digits + n.count);
  }
  if (scientific) AppendExponent(out, n.scale - 1, letter, 2, true);
}

// `maxDigits` for G without precision: the digit count, at least the type's
// round-trip width (17 for double, 9 for float), so that -60 stays "-60".
void AppendStandard(std::string& out, Number& n, Specifier spec, int generalMaxDigits,
                    std::string_view format, const char* type) {
  const bool away = !n.isFloat;
  const char letter = spec.letter;
  switch (Upper(letter)) {
    case 'C': {
      const int decimals = spec.precision < 0 ? 2 : spec.precision;
      Round(n, n.scale + decimals, away);
      if (n.negative) out.push_back('(');
      out += kCurrencySymbol;
      AppendFixed(out, n, decimals, true);
      if (n.negative) out.push_back(')');
      return;
    }
    case 'F':
    case 'N': {
      const int decimals = spec.precision < 0 ? 2 : spec.precision;
      Round(n, n.scale + decimals, away);
      if (n.negative) out.push_back('-');
      AppendFixed(out, n, decimals, Upper(letter) == 'N');
      return;
    }
    case 'E': {
      const int digits = (spec.precision < 0 ? 6 : spec.precision) + 1;
      Round(n, digits, away);
      if (n.negative) out.push_back('-');
      AppendScientific(out, n, digits, letter == 'e' ? 'e' : 'E');
      return;
    }
    case 'R':
      if (!n.isFloat) BadSpecifier(format, type);
      [[fallthrough]];
    case 'G': {
      int maxDigits = spec.precision;
      if (Upper(letter) == 'R' || maxDigits < 1) maxDigits = generalMaxDigits;
      Round(n, maxDigits, away);
      if (n.negative) out.push_back('-');
      AppendGeneral(out, n, maxDigits, letter == 'g' || letter == 'r' ? 'e' : 'E');
      return;
    }
    case 'P': {
      const int decimals = spec.precision < 0 ? 2 : spec.precision;
      n.scale += 2;
      Round(n, n.scale + decimals, away);
      if (n.negative) out.push_back('-');
      AppendFixed(out, n, decimals, true);
      out += " %";
      return;
    }
    default:
      BadSpecifier(format, type);
  }
}

// ---- Custom formats --------------------------------------------------------------------

bool IsPerMille(std::string_view format, std::size_t at) {
  return format.compare(at, kPerMille.size(), kPerMille) == 0;
}

// Where section `which` (0 positive, 1 negative, 2 zero) starts; 0 when the format has
// no such section or it is empty.
std::size_t FindSection(std::string_view format, int which) {
  if (which == 0) return 0;
  std::size_t src = 0;
  while (src < format.size()) {
    const char ch = format[src++];
    if (ch == '\'' || ch == '"') {
      while (src < format.size() && format[src++] != ch) {
      }
    } else if (ch == '\\') {
      if (src < format.size()) ++src;
    } else if (ch == ';') {
      if (--which != 0) continue;
      if (src < format.size() && format[src] != ';') return src;
      return 0;
    }
  }
  return 0;
}

void AppendCustom(std::string& out, Number& n, std::string_view format) {
  const std::size_t start = out.size();
  const std::size_t size = format.size();
  std::size_t section = FindSection(format, n.IsZero() ? 2 : n.negative ? 1 : 0);

  int digitCount = 0;
  int decimalPos = -1;
  int firstDigit = INT_MAX;
  int lastDigit = 0;
  bool scientific = false;
  bool thousandSeps = false;
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = INT_MAX;
    lastDigit = 0;
    scientific = false;
    thousandSeps = false;
    int thousandPos = -1;
    int thousandCount = 0;
    int scaleAdjust = 0;
    for (std::size_t src = section; src < size;) {
      const char ch = format[src];
      if (ch == ';') break;
      if (IsPerMille(format, src)) {
        scaleAdjust += 3;
        src += kPerMille.size();
        continue;
      }
      ++src;
      switch (ch) {
        case '#':
          ++digitCount;
          break;
        case '0':
          if (firstDigit == INT_MAX) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (src < size && format[src++] != ch) {
          }
          break;
        case '\\':
          if (src < size) ++src;
          break;
        case 'E':
        case 'e':
          if ((src < size && format[src] == '0') ||
              (src + 1 < size && (format[src] == '+' || format[src] == '-') &&
               format[src + 1] == '0')) {
            while (++src < size && format[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas right before the decimal point divide by a thousand each.
      if (thousandPos == decimalPos) {
        scaleAdjust -= thousandCount * 3;
      } else {
        thousandSeps = true;
      }
    }
    if (!n.IsZero()) {
      n.scale += scaleAdjust;
      const int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
      Round(n, pos, true);
      if (n.IsZero()) {
        // Rounded to zero: the zero section takes over when there is one.
        const std::size_t zeroSection = FindSection(format, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      if (!n.isFloat) n.negative = false;
      n.scale = 0;
    }
    break;
  }

  const int forcedIntegerDigits = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  const int forcedFractionEnd = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos = 0;
  int adjust = 0;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    digPos = std::max(n.scale, decimalPos);
    adjust = n.scale - decimalPos;
  }
  // Separator positions are 3, 6, 9... digits left of the point, below the digit count;
  // `separatorAt` is the highest one not yet written (0: none).
  int separatorAt = 0;
  if (thousandSeps) {
    const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    const int numDigits = std::max(forcedIntegerDigits, totalDigits);
    separatorAt = numDigits > 3 ? (numDigits - 1) / 3 * 3 : 0;
  }
  auto appendDigit = [&](char digit) {
    out.push_back(digit);
    if (separatorAt > 0 && digPos > 1 && digPos == separatorAt + 1) {
      out.push_back(',');
      separatorAt -= 3;
    }
  };

  int next = 0;
  bool decimalWritten = false;
  for (std::size_t src = section; src < size;) {
    const char ch = format[src];
    if (ch == ';') break;
    if (IsPerMille(format, src)) {
      out += kPerMille;
      src += kPerMille.size();
      continue;
    }
    ++src;
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // More integer digits than the format has places: they all go before the first.
      while (adjust > 0) {
        appendDigit(next < n.count ? n.digits[next++] : '0');
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char digit = 0;
        if (adjust < 0) {
          ++adjust;
          digit = digPos <= forcedIntegerDigits ? '0' : 0;
        } else {
          digit = next < n.count ? n.digits[next++] : digPos > forcedFractionEnd ? '0' : 0;
        }
        if (digit != 0) appendDigit(digit);
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;  // a repeated point is not echoed
        if (forcedFractionEnd < 0 || (decimalPos < digitCount && next < n.count)) {
          out.push_back('.');
          decimalWritten = true;
        }
        break;
      case '%':
        out.push_back('%');
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (src < size && format[src] != ch) out.push_back(format[src++]);
        if (src < size) ++src;
        break;
      case '\\':
        if (src < size) out.push_back(format[src++]);
        break;
      case 'E':
      case 'e': {
        if (!scientific) {
          out.push_back(ch);
          if (src < size && (format[src] == '+' || format[src] == '-'))
            out.push_back(format[src++]);
          while (src < size && format[src] == '0') out.push_back(format[src++]);
          break;
        }
        bool plusSign = false;
        if (src < size && format[src] == '0') {
        } else if (src + 1 < size && format[src] == '+' && format[src + 1] == '0') {
          plusSign = true;
          ++src;
        } else if (src + 1 < size && format[src] == '-' && format[src + 1] == '0') {
          ++src;
        } else {
          out.push_back(ch);
          break;
        }
        int zeros = 0;
        while (src < size && format[src] == '0') {
          ++zeros;
          ++src;
        }
        AppendExponent(out, n.IsZero() ? 0 : n.scale - decimalPos, ch, std::min(zeros, 10),
                       plusSign);
        scientific = false;
        break;
      }
      default:
        out.push_back(ch);
        break;
    }
  }

  // The sign is the format's business when it has a negative section; a value that
  // rounded to zero and fell back to the first section gets none either (.NET fixed
  // its "-+0.00" here; the single-section "-0.00" stays, as .NET keeps it).
  const bool hasNegativeSection = FindSection(format, 1) != 0;
  if (n.negative && section == 0 && !hasNegativeSection && (n.scale != 0 || out.size() > start)) {
    out.insert(start, 1, '-');
  }
}

// ---- Entry points ----------------------------------------------------------------------

void AppendInteger(std::string& out, std::uint64_t magnitude, bool negative, std::uint64_t bits,
                   bool is32, std::string_view format) {
  const Specifier spec = ParseSpecifier(format);
  const char upper = Upper(spec.letter);
  if ((upper == 'G' && spec.precision < 1) || upper == 'D') {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    if (negative) out.push_back('-');
    for (int i = static_cast<int>(result.ptr - buffer); i < spec.precision; ++i) out.push_back('0');
    out.append(buffer, result.ptr);
    return;
  }
  if (upper == 'X') {
    if (is32) bits &= 0xFFFFFFFFu;
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    if (spec.letter == 'X') {
      for (char* p = buffer; p < result.ptr; ++p) *p = Upper(*p);
    }
    for (int i = static_cast<int>(result.ptr - buffer); i < spec.precision; ++i) out.push_back('0');
    out.append(buffer, result.ptr);
    return;
  }
  Number n = FromUnsigned(magnitude, negative);
  if (spec.letter == 0) {
    AppendCustom(out, n, format);
  } else {
    AppendStandard(out, n, spec, n.count, format, "integers");
  }
}

template <typename F>
void AppendFloat(std::string& out, F value, std::string_view format) {
  if (std::isnan(value)) {
    out += kNaN;
    return;
  }
  if (std::isinf(value)) {
    out += value > 0 ? kPositiveInfinity : kNegativeInfinity;
    return;
  }
  constexpr bool isDouble = std::is_same_v<F, double>;
  const Specifier spec = ParseSpecifier(format);
  if (spec.letter == 0) {
    Number n = FromFloat(value, Cut::Significant, isDouble ? 15 : 7);
    AppendCustom(out, n, format);
    return;
  }
  const auto digitsFor = [&]() -> Number {
    switch (Upper(spec.letter)) {
      case 'C':
      case 'F':
      case 'N':
        return FromFloat(value, Cut::Fraction, spec.precision < 0 ? 2 : spec.precision);
      case 'P':
        return FromFloat(value, Cut::Fraction, (spec.precision < 0 ? 2 : spec.precision) + 2);
      case 'E':
        return FromFloat(value, Cut::Significant, (spec.precision < 0 ? 6 : spec.precision) + 1);
      case 'G':
        if (spec.precision > 0) return FromFloat(value, Cut::Significant, spec.precision);
        return FromFloat(value, Cut::Shortest, 0);
      case 'R':
        return FromFloat(value, Cut::Shortest, 0);
      default:
        BadSpecifier(format, isDouble ? "double" : "float");
    }
  };
  Number n = digitsFor();
  const int roundTripWidth = isDouble ? 17 : 9;
  AppendStandard(out, n, spec, std::max(n.count, roundTripWidth), format,
                 isDouble ? "double" : "float");
}

// Runs `write` and leaves `out` as it was when it throws.
template <typename Write>
void Guarded(std::string& out, Write write) {
  const std::size_t start = out.size();
  try {
    write();
  } catch (...) {
    out.resize(start);
    throw;
  }
}

// ---- Parsing ---------------------------------------------------------------------------

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimWhite(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

enum class ParseStatus { Ok, Malformed, Overflow };

template <typename T>
struct IntegerParse {
  ParseStatus status;
  T value;
};

template <typename T>
IntegerParse<T> ParseInteger(std::string_view text) {
  std::string_view rest = TrimWhite(text);
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  if (rest.empty()) return {ParseStatus::Malformed, 0};
  using Unsigned = std::make_unsigned_t<T>;
  const Unsigned limit = negative ? static_cast<Unsigned>(std::numeric_limits<T>::max()) + 1
                                  : static_cast<Unsigned>(std::numeric_limits<T>::max());
  Unsigned magnitude = 0;
  bool overflow = false;
  for (const char c : rest) {
    if (c < '0' || c > '9') return {ParseStatus::Malformed, 0};
    const auto digit = static_cast<Unsigned>(c - '0');
    if (magnitude > (limit - digit) / 10) {
      overflow = true;
    } else {
      magnitude = magnitude * 10 + digit;
    }
  }
  if (overflow) return {ParseStatus::Overflow, 0};
  return {ParseStatus::Ok, negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude)};
}

bool MatchesIgnoreCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    char w = word[i];
    if (w >= 'A' && w <= 'Z') w = static_cast<char>(w + 32);
    if (c != w) return false;
  }
  return true;
}

template <typename F>
std::optional<F> ParseFloating(std::string_view text) {
  std::string_view rest = TrimWhite(text);
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  if (MatchesIgnoreCase(rest, "Infinity")) {
    return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
  }
  if (MatchesIgnoreCase(rest, "NaN")) return std::numeric_limits<F>::quiet_NaN();
  // Copy the number without its group separators, then let from_chars round it.
  std::string clean;
  clean.reserve(rest.size());
  std::size_t i = 0;
  int integerDigits = 0;
  int leadingFractionZeros = 0;
  bool sawNonZero = false;
  bool anyDigit = false;
  while (i < rest.size()) {
    const char c = rest[i];
    if (c >= '0' && c <= '9') {
      clean.push_back(c);
      anyDigit = true;
      if (c != '0' || sawNonZero) {
        sawNonZero = true;
        ++integerDigits;
      }
    } else if (c == ',' && anyDigit) {
      // group separator: allowed anywhere after the first digit
    } else {
      break;
    }
    ++i;
  }
  if (i < rest.size() && rest[i] == '.') {
    clean.push_back('.');
    ++i;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') {
      if (rest[i] != '0') sawNonZero = true;
      if (!sawNonZero) ++leadingFractionZeros;
      clean.push_back(rest[i]);
      anyDigit = true;
      ++i;
    }
  }
  if (!anyDigit) return std::nullopt;
  long long exponent = 0;
  if (i < rest.size() && (rest[i] == 'e' || rest[i] == 'E')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < rest.size() && (rest[j] == '+' || rest[j] == '-')) {
      expNegative = rest[j] == '-';
      ++j;
    }
    if (j >= rest.size() || rest[j] < '0' || rest[j] > '9') return std::nullopt;
    clean.push_back('e');
    if (expNegative) clean.push_back('-');
    for (; j < rest.size() && rest[j] >= '0' && rest[j] <= '9'; ++j) {
      clean.push_back(rest[j]);
      if (exponent < 100000) exponent = exponent * 10 + (rest[j] - '0');
    }
    if (expNegative) exponent = -exponent;
    i = j;
  }
  if (i != rest.size()) return std::nullopt;
  F parsed{};
  const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), parsed);
  if (result.ec == std::errc::result_out_of_range) {
    // Beyond the range: infinity when the decimal point sits far right, else zero.
    const long long magnitude =
        (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
    parsed = magnitude > 0 ? std::numeric_limits<F>::infinity() : F(0);
  } else if (result.ec != std::errc() || result.ptr != clean.data() + clean.size()) {
    return std::nullopt;
  }
  return negative ? -parsed : parsed;
}

[[noreturn]] void Malformed(const char* step, std::string_view text, const char* what) {
  throw FormatError(std::string("NumberFormat.") + step + ": \"" + std::string(text) +
                    "\" is not " + what);
}

template <typename T>
T ParseIntegerOrThrow(std::string_view text, const char* step, const char* range) {
  const IntegerParse<T> parsed = ParseInteger<T>(text);
  switch (parsed.status) {
    case ParseStatus::Ok:
      return parsed.value;
    case ParseStatus::Overflow:
      throw ArgumentOutOfRangeError(std::string("NumberFormat.") + step + ": \"" +
                                    std::string(text) + "\" is beyond the " + range + " range");
    case ParseStatus::Malformed:
      break;
  }
  Malformed(step, text, "an integer");
}

}  // namespace

// ---- NumberFormat --------------------------------------------------------------------

std::string NumberFormat::ToString(std::int32_t value, std::string_view format) {
  std::string out;
  AppendTo(out, value, format);
  return out;
}
std::string NumberFormat::ToString(std::int64_t value, std::string_view format) {
  std::string out;
  AppendTo(out, value, format);
  return out;
}
std::string NumberFormat::ToString(std::uint64_t value, std::string_view format) {
  std::string out;
  AppendTo(out, value, format);
  return out;
}
std::string NumberFormat::ToString(float value, std::string_view format) {
  std::string out;
  AppendTo(out, value, format);
  return out;
}
std::string NumberFormat::ToString(double value, std::string_view format) {
  std::string out;
  AppendTo(out, value, format);
  return out;
}

void NumberFormat::AppendTo(std::string& out, std::int32_t value, std::string_view format) {
  Guarded(out, [&] {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    AppendInteger(out, magnitude, negative, static_cast<std::uint64_t>(value), true, format);
  });
}

void NumberFormat::AppendTo(std::string& out, std::int64_t value, std::string_view format) {
  Guarded(out, [&] {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    AppendInteger(out, magnitude, negative, static_cast<std::uint64_t>(value), false, format);
  });
}

void NumberFormat::AppendTo(std::string& out, std::uint64_t value, std::string_view format) {
  Guarded(out, [&] { AppendInteger(out, value, false, value, false, format); });
}

void NumberFormat::AppendTo(std::string& out, float value, std::string_view format) {
  Guarded(out, [&] { AppendFloat(out, value, format); });
}

void NumberFormat::AppendTo(std::string& out, double value, std::string_view format) {
  Guarded(out, [&] { AppendFloat(out, value, format); });
}

std::int32_t NumberFormat::ParseInt32(std::string_view text) {
  return ParseIntegerOrThrow<std::int32_t>(text, "ParseInt32", "32-bit");
}

std::optional<std::int32_t> NumberFormat::TryParseInt32(std::string_view text) {
  const auto parsed = ParseInteger<std::int32_t>(text);
  if (parsed.status != ParseStatus::Ok) return std::nullopt;
  return parsed.value;
}

std::int64_t NumberFormat::ParseInt64(std::string_view text) {
  return ParseIntegerOrThrow<std::int64_t>(text, "ParseInt64", "64-bit");
}

std::optional<std::int64_t> NumberFormat::TryParseInt64(std::string_view text) {
  const auto parsed = ParseInteger<std::int64_t>(text);
  if (parsed.status != ParseStatus::Ok) return std::nullopt;
  return parsed.value;
}

double NumberFormat::ParseDouble(std::string_view text) {
  const auto value = ParseFloating<double>(text);
  if (!value) Malformed("ParseDouble", text, "a number");
  return *value;
}

std::optional<double> NumberFormat::TryParseDouble(std::string_view text) {
  return ParseFloating<double>(text);
}

float NumberFormat::ParseFloat(std::string_view text) {
  const auto value = ParseFloating<float>(text);
  if (!value) Malformed("ParseFloat", text, "a number");
  return *value;
}

std::optional<float> NumberFormat::TryParseFloat(std::string_view text) {
  return ParseFloating<float>(text);
}

}  // namespace Engine
