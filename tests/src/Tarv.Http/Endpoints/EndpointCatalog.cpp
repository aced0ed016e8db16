#include "tests/src/Tarv.Http/Endpoints/EndpointCatalog.h"

#include <cstddef>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Dto/MenuActionsEntry.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/ActionPanelApi.h"
#include "Tarv.Http/Endpoints/ActionPanelApiB.h"
#include "Tarv.Http/Endpoints/ActionPanelApiC.h"
#include "Tarv.Http/Endpoints/ActionPopupApiA.h"
#include "Tarv.Http/Endpoints/ActionPopupApiB.h"
#include "Tarv.Http/Endpoints/ActionPopupApiC.h"
#include "Tarv.Http/Endpoints/ActionPopupApiD.h"
#include "Tarv.Http/Endpoints/ActionPopupApiE.h"
#include "Tarv.Http/Endpoints/ActionPopupApiF.h"
#include "Tarv.Http/Endpoints/AuthApi.h"
#include "Tarv.Http/Endpoints/BattleFlowApi.h"
#include "Tarv.Http/Endpoints/BattleRulesApi.h"
#include "Tarv.Http/Endpoints/BootPrefetchApi.h"
#include "Tarv.Http/Endpoints/CollectionPanelApi.h"
#include "Tarv.Http/Endpoints/GrantClaimApi.h"
#include "Tarv.Http/Endpoints/HubApi.h"
#include "Tarv.Http/Endpoints/MarkerPanelApiA.h"
#include "Tarv.Http/Endpoints/MarkerPanelApiB.h"
#include "Tarv.Http/Endpoints/MarkerPanelApiC.h"
#include "Tarv.Http/Endpoints/MarkerPanelApiD.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.Http/Endpoints/MenuListApi.h"
#include "Tarv.Http/Endpoints/MenuPanelApi.h"
#include "Tarv.Http/Endpoints/MessageLinkApi.h"
#include "Tarv.Http/Endpoints/MessageScreenApi.h"
#include "Tarv.Http/Endpoints/OverlayDetailApi.h"
#include "Tarv.Http/Endpoints/OverlayStateApi.h"
#include "Tarv.Http/Endpoints/OverlayViewApi.h"
#include "Tarv.Http/Endpoints/PlatformTicketApi.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Http/Endpoints/PlayerScreenApi.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.Http/Endpoints/PooledListApiA.h"
#include "Tarv.Http/Endpoints/PopupFrameworkApiA.h"
#include "Tarv.Http/Endpoints/PopupFrameworkApiB.h"
#include "Tarv.Http/Endpoints/PopupFrameworkApiC.h"
#include "Tarv.Http/Endpoints/PopupFrameworkApiD.h"
#include "Tarv.Http/Endpoints/SessionViewApi.h"
#include "Tarv.Http/Endpoints/SessionViewApiB.h"
#include "Tarv.Http/Endpoints/SingleAttemptApi.h"
#include "Tarv.Http/Endpoints/SpareLookupApi.h"
#include "Tarv.Http/Endpoints/StateBootstrapApi.h"
#include "Tarv.Http/Endpoints/StateBootstrapApiB.h"
#include "Tarv.Http/Endpoints/WidgetDataApi.h"
#include "engine/records/Record.h"
#include "engine/records/RecordJsonNames.h"

namespace Tarv::Http::Testing {
namespace {

namespace R = EndpointRules;

template <class Rec>
RecordNames NamesOf() {
  RecordNames names{Engine::kRecordDescription<Rec>.name, {}};
  const auto& json = Engine::RecordJsonNames::Of<Rec>();
  for (std::size_t i = 0; i < Engine::kRecordFieldCount<Rec>; ++i) {
    names.jsonNames.emplace_back(json.Name(i));
  }
  return names;
}

std::string Braced(const RecordNames& names) {
  std::string text = names.record + " {";
  for (std::size_t i = 0; i < names.jsonNames.size(); ++i) {
    text += (i > 0 ? ", " : "") + names.jsonNames[i];
  }
  return text + "}";
}

// ---- paths
template <class P>
struct PathText;
template <const std::string_view& S>
struct PathText<R::Fixed<S>> {
  static std::string Get() { return std::string(S); }
};
template <const std::string_view& S>
struct PathText<R::Joined<S, R::Text>> {
  static std::string Get() { return std::string(S) + "{text}"; }
};
template <const std::string_view& S, class N>
struct PathText<R::Joined<S, R::Number<N>>> {
  static std::string Get() { return std::string(S) + "{number}"; }
};
template <class Part>
std::string PartText() {
  if constexpr (R::Detail::IsConst<Part>::value) {
    return R::Detail::IsConst<Part>::Text();
  } else if constexpr (std::is_same_v<Part, R::Text>) {
    return "{text}";
  } else {
    return "{number}";
  }
}
template <const std::string_view& F, class... Parts>
struct PathText<R::Formatted<F, Parts...>> {
  static std::string Get() {
    const std::vector<std::string> parts = {PartText<Parts>()...};
    std::string text(F);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const std::string slot = "{" + std::to_string(i) + "}";
      for (std::size_t at = text.find(slot); at != std::string::npos; at = text.find(slot)) {
        text.replace(at, slot.size(), parts[i]);
      }
    }
    return text;
  }
};
template <>
struct PathText<R::CallerPath> {
  static std::string Get() { return "{path}"; }
};
template <class Sub>
struct SubText;
template <const std::string_view& S>
struct SubText<R::Sub<S>> {
  static std::string Get() { return std::string(S); }
};
template <const std::string_view& P>
struct SubText<R::SubNumber<P>> {
  static std::string Get() { return std::string(P) + "{number}"; }
};
template <const std::string_view& S, const std::string_view& J>
struct SubText<R::SubFilter<S, J>> {
  static std::string Get() { return std::string(S) + "[" + std::string(J) + "{filter}]"; }
};
template <const std::string_view& Start, const std::string_view& Kind, const std::string_view& A,
          const std::string_view& B, const std::string_view& End>
struct SubText<R::SubKind<Start, Kind, A, B, End>> {
  static std::string Get() {
    return std::string(Start) + "{" + std::string(A) + "|" + std::string(B) + "}" +
           std::string(End) + " (" + std::string(A) + " when kind is \"" + std::string(Kind) +
           "\")";
  }
};
template <class Sub>
struct PathText<R::PlayerPath<Sub>> {
  static std::string Get() {
    const std::string sub = SubText<Sub>::Get();
    return std::string(EndpointPaths::kPlayerDataPrefix) + "{playerId}" +
           (sub.empty() ? std::string() : std::string(EndpointPaths::kPlayerDataSeparator) + sub);
  }
};
template <const std::string_view& S>
struct PathText<R::PlayerSuffix<S>> {
  static std::string Get() {
    return std::string(EndpointPaths::kPlayerDataPrefix) + "{playerId}" + std::string(S);
  }
};

// ---- bodies
template <class B>
struct BodyText;
template <>
struct BodyText<R::NoBody> {
  static std::string Get(std::vector<RecordNames>&) { return "none"; }
};
template <>
struct BodyText<R::Empty> {
  static std::string Get(std::vector<RecordNames>&) { return "EmptyBody {}"; }
};
template <class Rec, class... Sel>
struct BodyText<R::Fill<Rec, Sel...>> {
  static std::string Get(std::vector<RecordNames>& records) {
    records.push_back(NamesOf<Rec>());
    return Braced(records.back());
  }
};
template <class Rec>
struct BodyText<R::Pass<Rec>> {
  static std::string Get(std::vector<RecordNames>& records) {
    records.push_back(NamesOf<Rec>());
    return "the caller's " + Braced(records.back());
  }
};
template <>
struct BodyText<R::Serialized> {
  static std::string Get(std::vector<RecordNames>&) { return "the caller's serialised body"; }
};

// ---- answers
template <class A>
struct AnswerText;
template <>
struct AnswerText<R::Nothing> {
  static std::string Get(std::vector<RecordNames>&) { return "nothing"; }
};
template <>
struct AnswerText<R::True> {
  static std::string Get(std::vector<RecordNames>&) { return "true"; }
};
template <class Rec>
struct AnswerText<R::RecordOf<Rec>> {
  static std::string Get(std::vector<RecordNames>& records) {
    records.push_back(NamesOf<Rec>());
    return Engine::kRecordDescription<Rec>.name;
  }
};
template <class Rec>
struct AnswerText<R::ListOf<Rec>> {
  static std::string Get(std::vector<RecordNames>& records) {
    records.push_back(NamesOf<Rec>());
    return std::string("list of ") + Engine::kRecordDescription<Rec>.name;
  }
};
template <class Rec>
struct AnswerText<R::ArrayOf<Rec>> {
  static std::string Get(std::vector<RecordNames>& records) {
    records.push_back(NamesOf<Rec>());
    return std::string("array of ") + Engine::kRecordDescription<Rec>.name;
  }
};
template <>
struct AnswerText<R::Int32> {
  static std::string Get(std::vector<RecordNames>&) { return "int32 (0 for an empty answer)"; }
};
template <>
struct AnswerText<R::JsonString> {
  static std::string Get(std::vector<RecordNames>&) { return "JSON string"; }
};
template <>
struct AnswerText<R::UntypedList> {
  static std::string Get(std::vector<RecordNames>&) { return "list of untyped JSON values"; }
};
template <>
struct AnswerText<R::RawText> {
  static std::string Get(std::vector<RecordNames>&) { return "the answer text, undecoded"; }
};
template <class Rec, class Model>
struct AnswerText<R::Converted<Rec, Model>> {
  static std::string Get(std::vector<RecordNames>& records) {
    records.push_back(NamesOf<Rec>());
    return std::string(Engine::kRecordDescription<Rec>.name) + ", converted to " +
           Engine::kRecordDescription<Model>.name + " (an empty answer fails)";
  }
};
template <>
struct AnswerText<R::SuccessfulState> {
  static std::string Get(std::vector<RecordNames>& records) {
    records.push_back(NamesOf<Dto::BattleFlowRecord1098>());
    return "BattleFlowRecord1098's state (fails unless successful)";
  }
};

// ---- effects and checks
template <class E>
std::string EffectText() {
  if constexpr (std::is_same_v<E, R::NoEffect>) return "";
  if constexpr (std::is_same_v<E, R::CommitState>) return "commits the answer's state";
  if constexpr (std::is_same_v<E, R::CommitFlagged>)
    return "commits the list's first selected state";
  if constexpr (std::is_same_v<E, R::CommitIfSameKey>) {
    return "commits the answer's state when its key is the request's";
  }
  if constexpr (std::is_same_v<E, R::ClearIfKey>) return "the request key's state is gone";
  if constexpr (std::is_same_v<E, R::SetFieldIfKey>) return "sets the key's variant to the text";
  if constexpr (std::is_same_v<E, R::SetListIfKey>) return "sets the key's first list";
  if constexpr (std::is_same_v<E, R::Validate1129>) return "checks the result and error texts";
  if constexpr (std::is_same_v<E, R::CommitLogged1130>) {
    return "commits the answer's state (token taken first)";
  }
  return std::string();
}
template <class Rec, class C>
struct CheckText {
  static std::string Get() { return ""; }
};
template <class Rec, std::size_t I>
struct CheckText<Rec, R::Required<I>> {
  static std::string Get() { return std::string(NamesOf<Rec>().jsonNames[I]) + " required"; }
};
template <class Rec, std::size_t I, std::size_t N>
struct CheckText<Rec, R::ExactCount<I, N>> {
  static std::string Get() {
    return NamesOf<Rec>().jsonNames[I] + " must hold exactly " + std::to_string(N) + " texts";
  }
};

std::string Joined(std::initializer_list<std::string> parts) {
  std::string text;
  for (const auto& part : parts) {
    if (part.empty()) continue;
    text += (text.empty() ? "" : "; ") + part;
  }
  return text;
}

template <class Decl>
EndpointInfo Describe(std::string group, std::string name) {
  EndpointInfo info;
  info.group = std::move(group);
  info.name = std::move(name);
  info.type = typeid(Decl);
  if constexpr (requires { typename Decl::VerbRule; }) {
    using Verb = typename Decl::VerbRule;
    info.verb = std::string(Verb::kName);
    info.path = PathText<typename Decl::PathRule>::Get();
    info.body = BodyText<typename Decl::BodyRule>::Get(info.records);
    info.answer = AnswerText<typename Decl::ResultRule>::Get(info.records);
    std::string via;
    if constexpr (requires { typename Verb::TargetDecl; })
      via = "sent through its class's Post1131";
    std::string check;
    if constexpr (!std::is_same_v<typename Decl::CheckRule, R::NoCheck>) {
      check = CheckText<typename Decl::BodyRule::Record, typename Decl::CheckRule>::Get();
    }
    info.notes = Joined({via, EffectText<typename Decl::EffectRule>(), check});
  } else if constexpr (requires { typename Decl::LoaderDecl; }) {
    info.verb = "forwards";
    info.answer = "DataModel (through the shared versioned store)";
    info.body = "none";
    info.notes = "VersionedStore.GetAsync with the loader below";
  } else {
    info.verb = "forwards";
    info.target = typeid(typename Decl::TargetDecl);
    if constexpr (requires { typename Decl::Path; })
      info.path = PathText<typename Decl::Path>::Get();
  }
  return info;
}

#define TARV_DESCRIBE(Group, name, ...) \
  all.push_back(Describe<::Tarv::Http::Group##Ops::name>(#Group, #name));

std::vector<EndpointInfo> Build() {
  std::vector<EndpointInfo> all;
  TARV_PLATFORM_TICKET_API_ENDPOINTS(TARV_DESCRIBE, PlatformTicketApi)
  TARV_AUTH_API_ENDPOINTS(TARV_DESCRIBE, AuthApi)
  TARV_STATE_BOOTSTRAP_API_ENDPOINTS(TARV_DESCRIBE, StateBootstrapApi)
  TARV_STATE_BOOTSTRAP_API_B_ENDPOINTS(TARV_DESCRIBE, StateBootstrapApiB)
  TARV_BOOT_PREFETCH_API_ENDPOINTS(TARV_DESCRIBE, BootPrefetchApi)
  TARV_HUB_API_ENDPOINTS(TARV_DESCRIBE, HubApi)
  TARV_BATTLE_RULES_API_ENDPOINTS(TARV_DESCRIBE, BattleRulesApi)
  TARV_BATTLE_FLOW_API_ENDPOINTS(TARV_DESCRIBE, BattleFlowApi)
  TARV_SINGLE_ATTEMPT_API_ENDPOINTS(TARV_DESCRIBE, SingleAttemptApi)
  TARV_ACTION_PANEL_API_ENDPOINTS(TARV_DESCRIBE, ActionPanelApi)
  TARV_ACTION_PANEL_API_C_ENDPOINTS(TARV_DESCRIBE, ActionPanelApiC)
  TARV_ACCOUNT_API_ENDPOINTS(TARV_DESCRIBE, AccountApi)
  TARV_MENU_PANEL_API_ENDPOINTS(TARV_DESCRIBE, MenuPanelApi)
  TARV_MENU_LIST_API_ENDPOINTS(TARV_DESCRIBE, MenuListApi)
  TARV_OVERLAY_VIEW_API_ENDPOINTS(TARV_DESCRIBE, OverlayViewApi)
  TARV_COLLECTION_PANEL_API_ENDPOINTS(TARV_DESCRIBE, CollectionPanelApi)
  TARV_SESSION_VIEW_API_ENDPOINTS(TARV_DESCRIBE, SessionViewApi)
  TARV_WIDGET_DATA_API_ENDPOINTS(TARV_DESCRIBE, WidgetDataApi)
  TARV_MENU_ACTIONS_API_ENDPOINTS(TARV_DESCRIBE, MenuActionsApi)
  TARV_MESSAGE_SCREEN_API_ENDPOINTS(TARV_DESCRIBE, MessageScreenApi)
  TARV_OVERLAY_DETAIL_API_ENDPOINTS(TARV_DESCRIBE, OverlayDetailApi)
  TARV_OVERLAY_STATE_API_ENDPOINTS(TARV_DESCRIBE, OverlayStateApi)
  TARV_ACTION_POPUP_API_A_ENDPOINTS(TARV_DESCRIBE, ActionPopupApiA)
  TARV_ACTION_POPUP_API_B_ENDPOINTS(TARV_DESCRIBE, ActionPopupApiB)
  TARV_ACTION_POPUP_API_C_ENDPOINTS(TARV_DESCRIBE, ActionPopupApiC)
  TARV_GRANT_CLAIM_API_ENDPOINTS(TARV_DESCRIBE, GrantClaimApi)
  TARV_MARKER_PANEL_API_A_ENDPOINTS(TARV_DESCRIBE, MarkerPanelApiA)
  TARV_SPARE_LOOKUP_API_ENDPOINTS(TARV_DESCRIBE, SpareLookupApi)
  TARV_PLAYER_DATA_API_ENDPOINTS(TARV_DESCRIBE, PlayerDataApi)
  TARV_MESSAGE_LINK_API_ENDPOINTS(TARV_DESCRIBE, MessageLinkApi)
  TARV_POOLED_LIST_API_A_ENDPOINTS(TARV_DESCRIBE, PooledListApiA)
  TARV_POOLED_LIST_API_ENDPOINTS(TARV_DESCRIBE, PooledListApi)
  TARV_PLAYER_SCREEN_API_ENDPOINTS(TARV_DESCRIBE, PlayerScreenApi)
  TARV_ACTION_PANEL_API_B_ENDPOINTS(TARV_DESCRIBE, ActionPanelApiB)
  TARV_MARKER_PANEL_API_B_ENDPOINTS(TARV_DESCRIBE, MarkerPanelApiB)
  TARV_MARKER_PANEL_API_C_ENDPOINTS(TARV_DESCRIBE, MarkerPanelApiC)
  TARV_MARKER_PANEL_API_D_ENDPOINTS(TARV_DESCRIBE, MarkerPanelApiD)
  TARV_POPUP_FRAMEWORK_API_A_ENDPOINTS(TARV_DESCRIBE, PopupFrameworkApiA)
  TARV_POPUP_FRAMEWORK_API_B_ENDPOINTS(TARV_DESCRIBE, PopupFrameworkApiB)
  TARV_POPUP_FRAMEWORK_API_C_ENDPOINTS(TARV_DESCRIBE, PopupFrameworkApiC)
  TARV_POPUP_FRAMEWORK_API_D_ENDPOINTS(TARV_DESCRIBE, PopupFrameworkApiD)
  TARV_SESSION_VIEW_API_B_ENDPOINTS(TARV_DESCRIBE, SessionViewApiB)
  TARV_ACTION_POPUP_API_D_ENDPOINTS(TARV_DESCRIBE, ActionPopupApiD)
  TARV_ACTION_POPUP_API_E_ENDPOINTS(TARV_DESCRIBE, ActionPopupApiE)
  TARV_ACTION_POPUP_API_F_ENDPOINTS(TARV_DESCRIBE, ActionPopupApiF)
  // A forwarder names its target and, without a path of its own, shows the target's.
  std::map<std::type_index, const EndpointInfo*> byType;
  for (const auto& info : all) byType.emplace(info.type, &info);
  for (auto& info : all) {
    if (info.verb != "forwards" || info.target == typeid(void)) continue;
    const EndpointInfo& target = *byType.at(info.target);
    info.answer = target.answer;
    info.body = target.body;
    info.notes = Joined({"forwards to " + target.name, info.notes});
    if (info.path.empty()) info.path = target.path;
  }
  return all;
}

}  // namespace

const std::vector<EndpointInfo>& EndpointCatalog::All() {
  static const std::vector<EndpointInfo> all = Build();
  return all;
}

const EndpointInfo& EndpointCatalog::Loader1096() {
  static const EndpointInfo loader =
      Describe<BattleFlowApiOps::Loader1096>("BattleFlowApi", "Call1096's loader");
  return loader;
}

std::vector<RecordNames> EndpointCatalog::NestedRecords() {
  return {NamesOf<Dto::DataModel>(),        NamesOf<Dto::MenuActionsEntry>(),
          NamesOf<Dto::AccountRecord>(),    NamesOf<Dto::AccountRequest415Entry>(),
          NamesOf<Dto::BattleEventEntry>(), NamesOf<Dto::MessageLinkRecord885>(),
          // the spot panels' and the own status screen's nested records
          NamesOf<Dto::OwnStatusRow882>(), NamesOf<Dto::SpotEntry885>(), NamesOf<Dto::PlayerCounts890>(),
          NamesOf<Dto::SpotChange891>()};
}

std::string EndpointCatalog::WireSchemaSection() {
  std::ostringstream out;
  out << "Every path goes to the API client prefixed: `<base>" << Config::ProtocolTexts::kPathPrefix
      << Config::ProtocolTexts::kPathSeparator
      << "<path>`. `{text}`, `{filter}` and `{playerId}` are percent-encoded (RFC 3986) "
         "arguments, `{number}` a decimal number, `{path}` a path the caller passes; `[...]` "
         "is added only when the filter is not empty. Bodies are session envelopes of the "
         "record's JSON (members in the order listed), `none` sends no body at all. Generated "
         "from the declarations by `EndpointCatalog` (tests/src/Tarv.Http/Endpoints/).\n";
  std::string group;
  auto row = [&out](const EndpointInfo& info) {
    const std::string path = info.path.empty() ? "(its loader's)" : "`" + info.path + "`";
    out << "| " << info.name << " | " << info.verb << " | " << path << " | " << info.body << " | "
        << info.answer << " | " << info.notes << " |\n";
  };
  for (const auto& info : All()) {
    if (info.group != group) {
      group = info.group;
      out << "\n### " << group << "\n\n"
          << "| operation | verb | path | body | answer | notes |\n"
          << "|---|---|---|---|---|---|\n";
    }
    row(info);
    if (info.group == "BattleFlowApi" && info.name == "Call1096") row(Loader1096());
  }
  // Every record once, with its JSON member names in order.
  std::map<std::string, std::vector<std::string>> records;
  for (const auto& info : All()) {
    for (const auto& names : info.records) records.emplace(names.record, names.jsonNames);
  }
  for (const auto& names : Loader1096().records) records.emplace(names.record, names.jsonNames);
  for (const auto& names : NestedRecords()) records.emplace(names.record, names.jsonNames);
  out << "\n### Record member names\n\n"
      << "| record | JSON members, in order |\n|---|---|\n";
  for (const auto& [record, jsonNames] : records) {
    out << "| " << record << " | ";
    if (jsonNames.empty()) out << "(none yet)";
    for (std::size_t i = 0; i < jsonNames.size(); ++i) out << (i > 0 ? ", " : "") << jsonNames[i];
    out << " |\n";
  }
  return out.str();
}

}  // namespace Tarv::Http::Testing
