#include "Tarv.Game/Grants/CurrencyGrantRouter.h"

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"

namespace Tarv::Game {

namespace Protocol = Config::ProtocolTexts;

void CurrencyGrantRouter::Credit(GrantCredit credit, std::string_view id, std::int64_t amount) {
  switch (credit) {
    case GrantCredit::None:
      return;
    case GrantCredit::Balance:
      if (auto account = Managers::AccountManager::Instance()) account->AddBalance(amount);
      return;
    case GrantCredit::StatusA:
      if (auto account = Managers::AccountManager::Instance()) account->SetStatusA();
      return;
    case GrantCredit::WalletB:
      if (auto state = Managers::PlayerStateManager::Instance()) state->AddWalletValueB(amount);
      return;
    case GrantCredit::WalletC:
      if (auto state = Managers::PlayerStateManager::Instance()) state->AddWalletValueC(amount);
      return;
    case GrantCredit::WalletD:
      if (auto state = Managers::PlayerStateManager::Instance()) state->AddWalletValueD(amount);
      return;
    case GrantCredit::Owned:
      if (auto state = Managers::PlayerStateManager::Instance()) state->MarkOwned(id);
      return;
    case GrantCredit::WalletAPercent:
      if (auto state = Managers::PlayerStateManager::Instance()) state->AddWalletValueAPercent(amount);
      return;
    case GrantCredit::WalletA:
      if (auto state = Managers::PlayerStateManager::Instance()) state->AddWalletValueA(amount);
      return;
  }
}

void CurrencyGrantRouter::Apply(std::string_view grantKind, std::int32_t amount) {
  if (grantKind == Protocol::kGrantKindA) {
    Credit(GrantCredit::Balance, {}, amount);
  } else if (grantKind == Protocol::kGrantKindB) {
    Credit(GrantCredit::WalletB, {}, amount);
  } else if (grantKind == Protocol::kGrantKindC) {
    Credit(GrantCredit::WalletC, {}, amount);
  }
}

}  // namespace Tarv::Game
