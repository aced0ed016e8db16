#pragma once
// What the action popup tests share: the screen session fixture with the action popups' prefab
// documents in its registry, and the fee items some popups charge.
// Owned by: each test. Thread: main thread.

#include <cstdint>
#include <string>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Kit/Popups/ActionPopupEntries.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Testing {

class ActionPopupFixture : public SessionScreenFixture {
 protected:
  ActionPopupFixture() {
    StartSession();
    AddActionPopupEntries(*registry_);
  }

  void SetFeeItems(std::int64_t count) {
    const std::string id(Config::KeyTexts::kFeeItemId);
    state_->Inventory->AddStackable(id, count - state_->Inventory->GetAmount(id));
  }
  std::int64_t FeeItems() const {
    return state_->Inventory->GetAmount(std::string(Config::KeyTexts::kFeeItemId));
  }
};

}  // namespace Tarv::UI::Testing
