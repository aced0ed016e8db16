#include "Tarv.UI/Shop/KindShop/KindShopConditionMarks.h"

#include <string>

#include "Tarv.UI/Kit/Cells/ItemIconView.h"

namespace Tarv::UI {
namespace {

void ActivateMark(const Engine::Ref<Engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

void MarkCondition(const Engine::Ref<Engine::GameObject>& met,
                   const Engine::Ref<Engine::GameObject>& unmet, bool value) {
  ActivateMark(met, value);
  ActivateMark(unmet, !value);
}

void WriteCondition(const Engine::Ref<Engine::Text>& text, std::int64_t value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

void ShowKindShopConditions(const KindShopConditionParts& parts, const KindShopConditions& c,
                            bool statusA, std::int64_t requiredLevel) {
  if (parts.statusRow) {
    parts.statusRow->GetGameObject()->SetActive(c.requiresStatus);
    if (c.requiresStatus) {
      parts.statusRow->SetSprite(statusA ? parts.statusMetSprite : parts.statusUnmetSprite);
      MarkCondition(parts.statusMetMark, parts.statusUnmetMark, statusA);
    }
  }
  if (c.prerequisite) {
    if (parts.prerequisiteIcon) {
      parts.prerequisiteIcon->Set(c.prerequisite.As<Data::DataDefinition>());
    }
    MarkCondition(parts.prerequisiteMetMark, parts.prerequisiteUnmetMark, c.prerequisiteMet);
  } else {
    if (parts.prerequisiteIcon) parts.prerequisiteIcon->Clear();
    ActivateMark(parts.prerequisiteMetMark, false);
    ActivateMark(parts.prerequisiteUnmetMark, false);
  }
  WriteCondition(parts.requiredValueText, requiredLevel);
  MarkCondition(parts.valueMetMark, parts.valueUnmetMark, c.valueMet);
  if (c.price == KindShopPrice::Balance) {
    WriteCondition(parts.balancePriceText, c.priceAmount);
    MarkCondition(parts.balanceAffordableMark, parts.balanceShortMark, c.affordable);
  } else if (c.price == KindShopPrice::WalletB) {
    WriteCondition(parts.walletPriceText, c.priceAmount);
    MarkCondition(parts.walletAffordableMark, parts.walletShortMark, c.affordable);
  }
}

}  // namespace Tarv::UI
