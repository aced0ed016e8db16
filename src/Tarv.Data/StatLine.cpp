#include "Tarv.Data/StatLine.h"

#include <string>

#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::Data {
namespace {

float* FloatField(StatLine& line, char letter) {
  switch (letter) {
    case 'A':
      return &line.A;
    case 'B':
      return &line.B;
    case 'C':
      return &line.C;
    case 'E':
      return &line.E;
    case 'M':
      return &line.M;
    case 'N':
      return &line.N;
    case 'P':
      return &line.P;
    case 'R':
      return &line.R;
    case 'S':
      return &line.S;
    case 'T':
      return &line.T;
    default:
      return nullptr;
  }
}

void ApplyPiece(StatLine& line, std::string_view rawPiece) {
  const std::string piece = Engine::Utf8::Trim(rawPiece);
  // Lengths count UTF-16 units; the first character must be an ASCII letter to select
  // a field, so a byte test of the first two characters is exact here.
  if (Engine::Utf8::Utf16Length(piece) < 3 || piece.size() < 2 || piece[1] != ':') return;
  const char letter = Engine::Utf8::ToUpperInvariant(piece.substr(0, 1))[0];
  const std::string_view number = std::string_view(piece).substr(2);
  if (letter == 'D') {
    line.D = Engine::NumberFormat::TryParseInt32(number).value_or(0);
  } else if (float* field = FloatField(line, letter)) {
    *field = Engine::NumberFormat::TryParseFloat(number).value_or(0.0f);
  }
}

}  // namespace

StatLine StatLine::Parse(std::optional<std::string_view> text) {
  StatLine line;
  if (!text || text->empty()) return line;
  std::string_view rest = *text;
  while (true) {
    const auto comma = rest.find(',');
    ApplyPiece(line, rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return line;
}

}  // namespace Tarv::Data
