#include "engine/records/DecodePath.h"

#include <string>
#include <string_view>

#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

// A failure 500 levels down would otherwise print 500 segments; the outermost and the
// innermost few say where it happened.
constexpr std::size_t kShownEachEnd = 4;

void AppendSegment(std::string& text, const char* typeName, const char* memberName) {
  text += typeName;
  if (memberName != nullptr) {
    text += '.';
    text += memberName;
  }
}

}  // namespace

void DecodePath::Rethrow(const SerializationError& failure, const char* step) const {
  std::string_view detail = failure.what();
  std::string ownPrefix = std::string(step) + ": ";
  if (detail.substr(0, ownPrefix.size()) == ownPrefix) detail.remove_prefix(ownPrefix.size());
  if (segments_.empty()) throw SerializationError(ownPrefix + std::string(detail));

  std::string text = step;
  text += ' ';
  // Segments were noted innermost first; print them outermost first.
  std::size_t count = segments_.size();
  for (std::size_t shown = 0; shown < count; ++shown) {
    if (count > 2 * kShownEachEnd && shown == kShownEachEnd) {
      text += " > ... (" + std::to_string(count - 2 * kShownEachEnd) + " more)";
      shown = count - kShownEachEnd - 1;
      continue;
    }
    if (shown > 0) text += " > ";
    const Segment& segment = segments_[count - 1 - shown];
    AppendSegment(text, segment.typeName, segment.memberName);
  }
  text += ": ";
  text += detail;
  throw SerializationError(text);
}

}  // namespace Engine
