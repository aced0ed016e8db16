// The demo account's one-action panels: the code table (granting codes, refused codes, one
// code a second use refuses), the one-time claim grant, the balance exchange and the attempts
// refill. Each moves the balance and the wallets as the client's panel does, so a re-read of
// the player state agrees with the panel's arithmetic.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRequest917.h"
#include "Tarv.Dto/Endpoints/MenuListRequest524.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Dto/Endpoints/PlayerScreenRecord1003.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Paths = Tarv::Http::EndpointPaths;
namespace Keys = Tarv::Config::KeyTexts;
namespace Texts = DemoTexts;

struct PanelsState {
  std::vector<std::string> usedCodes;
  bool grantClaimed = false;
};

// Credits as the client's panels do: balance and wallets by kind, every other kind an item of
// the stackables.
void CreditPanelGrant(Account& account, Entry& entry, const Texts::PickReward& reward) {
  if (reward.kind == Keys::kGrantBalance || reward.kind == Keys::kGrantWalletB ||
      reward.kind == Keys::kGrantWalletC) {
    account.Grant(entry, reward.kind, reward.amount);
    return;
  }
  AddItem(entry.Inventory().stackables, std::string(reward.id), reward.amount);
}

Tarv::Dto::PlayerDataRecord751 PanelGranted(const Texts::PickReward& reward) {
  Tarv::Dto::PlayerDataRecord751 record;
  record.Kind = std::string(reward.kind);
  record.Id = std::string(reward.id);
  record.Amount = reward.amount;
  return record;
}

SessionAnswer RedeemCode(Account& account, const SessionRequest& request, Entry* entry) {
  const std::string code =
      Body<Tarv::Dto::MenuListRequest524>(request).text.value_or(std::string());
  const auto* found = std::find_if(std::begin(Texts::kPanelCodes), std::end(Texts::kPanelCodes),
                                   [&](const Texts::PanelCode& c) { return c.code == code; });
  if (found == std::end(Texts::kPanelCodes)) {
    return Refused(400, Texts::kPanelCodeUnknown, "no such code");
  }
  if (!found->refusal.empty()) return Refused(400, found->refusal, "the code cannot be used");
  std::vector<std::string>& used = entry->Family<PanelsState>().usedCodes;
  if (found->onceOnly) {
    if (std::find(used.begin(), used.end(), code) != used.end()) {
      return Refused(400, Texts::kPanelCodeUsed, "the code was used already");
    }
    used.push_back(code);
  }
  std::vector<Tarv::Dto::PlayerDataRecord751> granted;
  for (const Texts::PickReward& reward : Texts::kPanelCodeGrants) {
    CreditPanelGrant(account, *entry, reward);
    granted.push_back(PanelGranted(reward));
  }
  return Answer(granted);
}

SessionAnswer ClaimPanelGrant(Account& account, const SessionRequest&, Entry* entry) {
  PanelsState& state = entry->Family<PanelsState>();
  if (state.grantClaimed) return Refused(400, Texts::kPanelGrantClaimed, "claimed already");
  state.grantClaimed = true;
  CreditPanelGrant(account, *entry, Texts::kPanelClaimGrant);
  Tarv::Dto::PlayerScreenRecord1003 answer;
  answer.kind = std::string(Texts::kPanelClaimGrant.kind);
  answer.id = std::string(Texts::kPanelClaimGrant.id);
  answer.amount = Texts::kPanelClaimGrant.amount;
  return Answer(answer);
}

SessionAnswer RefillAttempts(Account& account, const SessionRequest&, Entry*) {
  if (!account.Pay(Texts::kPanelRefillPrice)) {
    return Refused(400, Texts::kInsufficientFunds, "the balance does not pay the refill");
  }
  return SessionAnswer::Empty();
}

SessionAnswer ExchangeBalance(Account& account, const SessionRequest& request, Entry* entry) {
  const std::int64_t amount = Body<Tarv::Dto::MarkerPanelRequest917>(request).value;
  if (amount <= 0 || amount > std::numeric_limits<std::int64_t>::max() / Texts::kPanelExchangeRate) {
    return Refused(400, Texts::kPanelBadAmount, "the amount is not one to exchange");
  }
  if (!account.Pay(amount)) {
    return Refused(400, Texts::kInsufficientFunds, "the balance does not cover the amount");
  }
  account.Grant(*entry, Keys::kGrantWalletB, amount * Texts::kPanelExchangeRate);
  return SessionAnswer::Empty();
}

}  // namespace

void AddPanelsRoutes(Routes& routes) {
  routes.On("POST", std::string(Paths::kMarkerPanelB1029), Takes::Entry, RedeemCode);
  routes.On("GET", std::string(Paths::kPlayerScreen1003), Takes::Entry, ClaimPanelGrant);
  routes.On("POST", std::string(Paths::kPlayerScreen1006), Takes::Entry, RefillAttempts);
  routes.On("POST", std::string(Paths::kMarkerPanelA917), Takes::Entry, ExchangeBalance);
}

}  // namespace TestSupport::Demo
