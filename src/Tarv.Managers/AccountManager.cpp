#include "Tarv.Managers/AccountManager.h"

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.Managers/ManagerTexts.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Managers {

namespace Protocol = Config::ProtocolTexts;

void AccountManager::LoadFrom(const Dto::AccountRecord* record) {
  if (record == nullptr)
    throw Engine::NullReferenceError("AccountManager.LoadFrom: no account record");
  Kind = record->kind.value_or("");
  Balance = record->balance;
  Status = record->status.value_or("");
  LinkedTextA = record->linked ? record->linked->textA.value_or("") : "";
  LinkedTextB = record->linked ? record->linked->textB.value_or("") : "";
  if (record->linkFlags) {
    LinkFlags.LinkA = record->linkFlags->linkA;
    LinkFlags.LinkB = record->linkFlags->linkB;
    LinkFlags.LinkC = record->linkFlags->linkC;
    LinkFlags.LinkD = record->linkFlags->linkD;
  }
}

void AccountManager::Clear() {
  Kind.clear();
  Status.clear();
  LoginName.clear();
  LinkedTextA.clear();
  LinkedTextB.clear();
  Balance = 0;
  SignedIn = false;
  SessionValues::SetSignedIn(false);
  SessionValues::SetLoginName("");
  SessionValues::SetPlayerId("");
}

void AccountManager::AddBalance(std::int64_t delta) {
  Balance = static_cast<std::int64_t>(static_cast<std::uint64_t>(Balance) +
                                      static_cast<std::uint64_t>(delta));
  Core::TypeEventBus::Publish(BalanceChanged{Balance});
}

void AccountManager::SetBalance(std::int64_t value) {
  Balance = value;
  Core::TypeEventBus::Publish(BalanceChanged{Balance});
}

void AccountManager::SetStatusA() { Status = std::string(Protocol::kAccountStatusA); }
bool AccountManager::HasStatusA() const { return Status == Protocol::kAccountStatusA; }

std::string AccountManager::GetStatusLabel() const {
  return std::string(HasStatusA() ? ManagerTexts::kStatusALabel : ManagerTexts::kStatusOtherLabel);
}

bool AccountManager::IsKindA() const { return Kind == Protocol::kAccountKindA; }
bool AccountManager::IsKindB() const { return Kind == Protocol::kAccountKindB; }
bool AccountManager::IsKindC() const { return Kind == Protocol::kAccountKindC; }

void AccountManager::SetLinkedTexts(const std::optional<std::string>& a,
                                    const std::optional<std::string>& b) {
  LinkedTextA = a.value_or("");
  LinkedTextB = b.value_or("");
}

}  // namespace Tarv::Managers
