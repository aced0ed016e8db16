#include "Tarv.Core/LevelScaling.h"

#include <limits>

#include "Tarv.Config/KindLabels.h"
#include "Tarv.Core/CoreRecordTexts.h"
#include "engine/runtime/Numeric.h"

namespace Tarv::Core {
namespace {

// base + step x max(0, level - 60), saturating instead of overflowing for absurd levels.
std::int64_t Scaled(std::int64_t base, std::int64_t step, std::int64_t level) {
  const std::int64_t above = level > 60 ? level - 60 : 0;
  if (above > (std::numeric_limits<std::int64_t>::max() - base) / step) {
    return std::numeric_limits<std::int64_t>::max();
  }
  return base + step * above;
}

void ReplaceAll(std::string& text, std::string_view marker, const std::string& replacement) {
  std::size_t at = 0;
  while ((at = text.find(marker, at)) != std::string::npos) {
    text.replace(at, marker.size(), replacement);
    at += replacement.size();
  }
}

}  // namespace

std::int64_t LevelScaling::AmountA(std::int64_t level) { return Scaled(1000, 70, level); }

std::int64_t LevelScaling::AmountB(std::int64_t level) { return Scaled(700, 64, level); }

std::int64_t LevelScaling::ShareOfAmountB(std::int64_t level, std::int64_t part,
                                          std::int64_t whole) {
  if (whole < 1) return 0;
  const double share =
      -static_cast<double>(AmountB(level)) * static_cast<double>(part) / static_cast<double>(whole);
  return Engine::SaturatingCast<std::int64_t>(Engine::Numeric::RoundHalfToEven(share));
}

std::string LevelScaling::FillDescription(const Engine::Ref<Data::DefinitionKind6>& definition,
                                          std::int64_t level) {
  if (!definition) return {};
  const Data::DefinitionKind6& d = *definition;
  std::string text =
      d.Description && !d.Description->empty() ? *d.Description : d.AltDescription.value_or("");
  if (text.empty()) return text;
  if (d.KindKey == Config::KindLabels::K1) {
    ReplaceAll(text, CoreRecordTexts::kAmountPlaceholder, std::to_string(AmountA(level)));
  } else if (d.KindKey == Config::KindLabels::K5) {
    ReplaceAll(text, CoreRecordTexts::kAmountPlaceholder, std::to_string(AmountB(level)));
  }
  return text;
}

}  // namespace Tarv::Core
