#include "engine/runtime/Format.h"

#include "engine/runtime/Errors.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Utf8.h"

namespace Engine {

namespace {

// .NET's limits on an item's index and width: more digits than this are malformed.
constexpr std::size_t kIndexLimit = 1'000'000;
constexpr std::size_t kWidthLimit = 1'000'000;

[[noreturn]] void Malformed(std::string_view format, std::size_t position,
                            const std::string& what) {
  throw FormatError("Format: \"" + std::string(format) + "\": " + what + " at position " +
                    std::to_string(position));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
  switch (kind_) {
    case Kind::Int32:
      NumberFormat::AppendTo(out, static_cast<std::int32_t>(integer_), format);
      return;
    case Kind::Int64:
      NumberFormat::AppendTo(out, integer_, format);
      return;
    case Kind::UInt64:
      NumberFormat::AppendTo(out, unsignedInteger_, format);
      return;
    case Kind::Float:
      NumberFormat::AppendTo(out, single_, format);
      return;
    case Kind::Double:
      NumberFormat::AppendTo(out, real_, format);
      return;
    case Kind::Bool:
      out += integer_ != 0 ? "True" : "False";
      return;
    case Kind::Text:
      out += text_;
      return;
    case Kind::DateTime:
      static_cast<const DateTime*>(object_)->AppendTo(out, format);
      return;
    case Kind::TimeSpan:
      TimeSpan(integer_).AppendTo(out, format);
      return;
    case Kind::Custom:
      writer_(out, object_, format);
      return;
  }
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  // Short texts stay in the string's own buffer; reserving would allocate for them.
  if (format.size() > 15) out.reserve(format.size() + 16 * args.size());
  const std::size_t size = format.size();
  std::size_t pos = 0;
  while (true) {
    const std::size_t brace = format.find_first_of("{}", pos);
    if (brace == std::string_view::npos) {
      out.append(format.substr(pos));
      return out;
    }
    out.append(format.substr(pos, brace - pos));
    pos = brace + 1;
    if (format[brace] == '}') {
      if (pos < size && format[pos] == '}') {
        out.push_back('}');
        ++pos;
        continue;
      }
      Malformed(format, brace, "a '}' that is not part of an item must be doubled");
    }
    if (pos < size && format[pos] == '{') {
      out.push_back('{');
      ++pos;
      continue;
    }

    // An item: index, optional alignment, optional format, closing brace.
    if (pos >= size || !IsDigit(format[pos])) {
      Malformed(format, brace, "'{' must be followed by an argument index");
    }
    std::size_t index = 0;
    while (pos < size && IsDigit(format[pos]) && index < kIndexLimit) {
      index = index * 10 + static_cast<std::size_t>(format[pos] - '0');
      ++pos;
    }
    while (pos < size && format[pos] == ' ') ++pos;
    std::size_t width = 0;
    bool leftAlign = false;
    if (pos < size && format[pos] == ',') {
      ++pos;
      while (pos < size && format[pos] == ' ') ++pos;
      if (pos < size && format[pos] == '-') {
        leftAlign = true;
        ++pos;
      }
      if (pos >= size || !IsDigit(format[pos])) {
        Malformed(format, brace, "the alignment after ',' must be a number");
      }
      while (pos < size && IsDigit(format[pos]) && width < kWidthLimit) {
        width = width * 10 + static_cast<std::size_t>(format[pos] - '0');
        ++pos;
      }
      while (pos < size && format[pos] == ' ') ++pos;
    }
    std::string_view itemFormat;
    if (pos < size && format[pos] == ':') {
      const std::size_t start = ++pos;
      while (pos < size && format[pos] != '}') {
        if (format[pos] == '{') Malformed(format, pos, "an item's format may not contain '{'");
        ++pos;
      }
      itemFormat = format.substr(start, pos - start);
    }
    if (pos >= size) Malformed(format, brace, "the item is not closed with '}'");
    if (format[pos] != '}') Malformed(format, pos, "unexpected character in an item");
    ++pos;
    if (index >= args.size()) {
      Malformed(format, brace,
                "argument index " + std::to_string(index) + " is beyond the " +
                    std::to_string(args.size()) + " argument(s)");
    }

    const std::size_t itemStart = out.size();
    args[index].AppendTo(out, itemFormat);
    if (width > 0) {
      // Widths count UTF-16 code units, as the texts of the program are measured.
      const std::size_t length = Utf8::Utf16Length(std::string_view(out).substr(itemStart));
      if (length < width) {
        if (leftAlign) {
          out.append(width - length, ' ');
        } else {
          out.insert(itemStart, width - length, ' ');
        }
      }
    }
  }
}

}  // namespace Engine
