#include "Tarv.Managers/Channel/ChannelAccountHandler.h"

#include <memory>
#include <string>

#include "Tarv.Core/Dispatch/MessageDispatchTable.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/Channel/ChannelEnvelope.h"
#include "Tarv.Models/Wire/BalanceAddedPayload.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"

namespace Tarv::Managers {

namespace Texts = Config::ProtocolTexts::Channel;

void ChannelAccountHandler::HandleMessage(const Models::ChannelReply& reply) {
  if (ChannelEnvelope::IsDispatchType(reply)) {
    auto payload = ChannelEnvelope::GetPayload<Models::DispatchPayload>(reply);
    if (!payload)
      throw Engine::NullReferenceError("ChannelAccountHandler: the dispatch payload is nil");
    ForwardToDispatch(*payload);
  } else if (ChannelEnvelope::IsBalanceAddedType(reply)) {
    auto payload = ChannelEnvelope::GetPayload<Models::BalanceAddedPayload>(reply);
    if (!payload)
      throw Engine::NullReferenceError("ChannelAccountHandler: the balance payload is nil");
    if (payload->Added < 1) return;
    if (auto account = AccountManager::Instance()) account->AddBalance(payload->Added);
  } else if (ChannelEnvelope::IsStatusType(reply)) {
    if (auto account = AccountManager::Instance()) account->SetStatusA();
  } else {
    Engine::Debug::LogWarning(std::string(Texts::kUnknownAccountTypeWarning) +
                              reply.Type.value_or(""));
  }
}

void ChannelAccountHandler::ForwardToDispatch(const Models::DispatchPayload& payload) {
  Core::DispatchMessage message;
  message.Type = payload.Type.value_or("");
  message.Flag = payload.Flag;
  if (payload.Values) {
    auto values = std::make_shared<Core::DispatchValues>();
    Core::DispatchValuePair pair;
    if (payload.Values->Pair) {
      pair.A = payload.Values->Pair->A;
      pair.B = payload.Values->Pair->B;
    }
    values->Pair = pair;
    if (payload.Values->Texts) {
      for (const auto& text : *payload.Values->Texts) values->Texts.push_back(text.value_or(""));
    }
    message.Values = std::move(values);
  }
  if (payload.Note) {
    auto note = std::make_shared<Core::DispatchNote>();
    note->Flag = payload.Note->Flag;
    note->Text = payload.Note->Text.value_or("");
    message.Note = std::move(note);
  }
  if (payload.Ids) message.Ids = *payload.Ids;
  if (auto table = Core::MessageDispatchTable::Instance()) table->Dispatch(&message);
}

}  // namespace Tarv::Managers
