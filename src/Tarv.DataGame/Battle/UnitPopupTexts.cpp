/*
 * Hands out popup texts by asking one shared provider first and building the text from the key
 * catalogue when the wanted callback is empty.
 */
#include "Tarv.DataGame/Battle/UnitPopupTexts.h"

#include "Tarv.Config/BattleKeys.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::DataGame {

namespace {

namespace Keys = Config::BattleKeys;

// A function-local static is built on first use, so Install works even during another file's
// static initialisation.
UnitPopupTexts::Provider& Installed() {
  static UnitPopupTexts::Provider provider;
  return provider;
}

}  // namespace

void UnitPopupTexts::Install(Provider provider) { Installed() = std::move(provider); }

void UnitPopupTexts::Reset() { Installed() = Provider{}; }

UnitPopupTexts::Popup UnitPopupTexts::EnergyGain(const std::string& amountText) {
  if (Installed().EnergyGain) return Installed().EnergyGain(amountText);
  return {std::string(Keys::EnergyGainPrefix) + amountText + std::string(Keys::EnergyGainSuffix),
          std::string(Keys::StylePositive)};
}

// Without a callback, 5 gets the prefix and the positive style, 0 the prefix but the default
// style, and -3 only its own minus sign.
UnitPopupTexts::Popup UnitPopupTexts::HpGain(std::int32_t amount) {
  if (Installed().HpGain) return Installed().HpGain(amount);
  std::string text = amount >= 0 ? std::string(Keys::HpGainPrefix) : std::string();
  text += std::to_string(amount);
  text += Keys::HpGainSuffix;
  return {std::move(text), std::string(amount > 0 ? Keys::StylePositive : Keys::StyleDefault)};
}

ENGINE_STATIC_RESET("Tarv::DataGame::UnitPopupTexts", { UnitPopupTexts::Reset(); });

}  // namespace Tarv::DataGame
