#include "Tarv.Managers/PlayerState/LevelStatFormula.h"

#include <array>
#include <cmath>

#include "Tarv.Config/BattleKeys.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/Debug.h"

namespace Tarv::Managers {

namespace Keys = Config::BattleKeys;

namespace {

struct Curve {
  float base;
  float div;
  float mul;
};

struct KindCurves {
  std::int32_t lowD;
  std::int32_t lowA;
  std::int32_t lowB;
  Curve d;
  Curve a;
  Curve b;
};

constexpr std::array<KindCurves, 6> kKinds{{
    {8, 12, 40, {2.0f, 500.0f, 1.2f}, {0.8f, 300.0f, 0.8f}, {5.0f, 2000.0f, 10.0f}},
    {12, 8, 60, {2.0f, 500.0f, 1.6f}, {0.8f, 300.0f, 0.7f}, {5.0f, 2000.0f, 12.0f}},
    {4, 12, 40, {2.0f, 500.0f, 1.0f}, {0.8f, 300.0f, 0.9f}, {5.0f, 2000.0f, 9.8f}},
    {12, 16, 40, {2.0f, 500.0f, 1.8f}, {0.8f, 100.0f, 1.3f}, {4.0f, 2000.0f, 8.0f}},
    {16, 20, 240, {4.0f, 500.0f, 2.4f}, {1.6f, 300.0f, 1.6f}, {5.0f, 2000.0f, 60.0f}},
    {20, 20, 400, {1.0f, 500.0f, 3.0f}, {1.0f, 100.0f, 1.4f}, {1.0f, 500.0f, 60.0f}},
}};
constexpr KindCurves kOtherKind{0, 4, 0, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};

struct Tier {
  std::int32_t step;
  double a;
  float d;
};

// q in single precision, the power in double, m in single widened to double. A flat curve
// (divisor 0, the unsupported kinds) gives 0 rather than 0 to the power of 0 / 0.
double Growth(const Curve& curve, std::uint32_t level) {
  if (curve.div == 0.0f) return 0.0;
  const float l = static_cast<float>(level);
  const float q = l / curve.div;
  const float m = l * curve.mul;
  return std::pow(static_cast<double>(curve.base), static_cast<double>(q)) *
         static_cast<double>(m);
}

double RoundEven(double value) { return std::nearbyint(value); }

std::int32_t ToInt32(double value) { return Engine::SaturatingCast<std::int32_t>(value); }

void ClampLevel(LevelStatRecord& record, std::int32_t level) {
  record.Level = static_cast<std::uint32_t>(level);
  if (record.Level < record.MinLevel) record.Level = record.MinLevel;
  if (record.Level > record.MaxLevel) record.Level = record.MaxLevel;
}

void SetXY(LevelStatRecord& record) {
  const std::uint32_t l = record.Level;
  const float q100 = static_cast<float>(l) / 100.0f;
  const double twiceL = static_cast<double>(static_cast<std::uint32_t>(l + l));
  record.StatX = LevelStatFormula::ToStatXY(
      RoundEven(std::pow(1.5, static_cast<double>(q100)) * twiceL));
  record.StatY = LevelStatFormula::ToStatXY(
      RoundEven(std::pow(5.0, static_cast<double>(q100)) * static_cast<double>(l)));
}

LevelStatRecord& Require(LevelStatRecord* record, const char* step) {
  if (record == nullptr) throw Engine::NullReferenceError(std::string(step) + ": no record");
  return *record;
}

}  // namespace

std::uint32_t LevelStatFormula::ToStatD(double value) {
  if (value < 0.0) return static_cast<std::uint32_t>(ToInt32(value));
  return static_cast<std::uint32_t>(
      static_cast<std::uint64_t>(Engine::SaturatingCast<std::int64_t>(value)));
}

std::uint64_t LevelStatFormula::ToStatXY(double value) {
  constexpr double kHalf = 9223372036854775808.0;  // 2^63
  if (value < 0.0) {
    return static_cast<std::uint64_t>(Engine::SaturatingCast<std::int64_t>(value));
  }
  if (value >= kHalf) {
    return static_cast<std::uint64_t>(Engine::SaturatingCast<std::int64_t>(value - kHalf)) +
           (std::uint64_t{1} << 63);
  }
  return static_cast<std::uint64_t>(Engine::SaturatingCast<std::int64_t>(value));
}

void LevelStatFormula::RecalculateByKind(LevelStatRecord* record, std::int32_t level,
                                         std::int32_t overrideLevel, bool useOverride) {
  LevelStatRecord& r = Require(record, "LevelStatFormula.RecalculateByKind");
  ClampLevel(r, level);
  if (useOverride && !r.LevelLocked) r.Level = static_cast<std::uint32_t>(overrideLevel);
  const bool known = r.Kind >= 1 && r.Kind <= 6;
  if (!known) Engine::Debug::Log(Keys::UnsupportedStatKindLog);
  const KindCurves& k = known ? kKinds[static_cast<std::size_t>(r.Kind - 1)] : kOtherKind;
  const std::uint32_t l = r.Level;
  const double growthB = Growth(k.b, l);
  if (l < 2) {
    r.StatD = static_cast<std::uint32_t>(k.lowD);
    r.StatA = k.lowA;
    r.StatB = k.lowB;
  } else {
    r.StatD = ToStatD(RoundEven(Growth(k.d, l)));
    r.StatA = ToInt32(RoundEven(Growth(k.a, l) + 2.0));
    r.StatB = ToInt32(RoundEven(growthB));
  }
  r.StatC = ToInt32(RoundEven(growthB * 2.0));
  SetXY(r);
}

void LevelStatFormula::RecalculateTiered(LevelStatRecord* record, std::int32_t level,
                                         std::int32_t n, const std::optional<std::string>& text) {
  LevelStatRecord& r = Require(record, "LevelStatFormula.RecalculateTiered");
  ClampLevel(r, level);
  if (text != Keys::EmptyText && !r.LevelLocked) r.Level = static_cast<std::uint32_t>(n);
  SetXY(r);
  const std::uint32_t l = r.Level;
  if (l == 1) {
    r.StatB = 36;
    r.StatC = 36;
    r.StatA = 12;
    r.StatD = 5;
    return;
  }
  Tier tier{};
  if (l == 0 || l == 2) {
    tier = {22, 1.2, 2.9f};
  } else if (l <= 10) {
    tier = {20, 1.4, 3.0f};
  } else if (l <= 14) {
    tier = {22, 1.5, 3.2f};
  } else if (l <= 19) {
    tier = {24, static_cast<double>(1.8f), 3.4f};
  } else if (l <= 29) {
    tier = {28, static_cast<double>(2.2f), 4.1f};
  } else {
    tier = {32, static_cast<double>(2.7f), 4.5f};
  }
  // 32-bit arithmetic wraps, as the content's numbers were computed.
  const auto stepped = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(tier.step) * static_cast<std::uint32_t>(n) + 36u);
  r.StatB = stepped;
  r.StatC = stepped;
  r.StatA = ToInt32(static_cast<double>(n) * tier.a + 12.0);
  const float d = static_cast<float>(n) * tier.d;
  r.StatD = ToStatD(static_cast<double>(d)) + 5u;
}

}  // namespace Tarv::Managers
