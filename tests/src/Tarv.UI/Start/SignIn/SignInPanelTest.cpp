// The sign-in panel, built from its shipped prefab document, over the loopback backend with
// routes of its own: the known answers of the form (what passes the local checks, what is sent,
// how each refusal is told), the sign-in by a remembered token and its silent fallback to the
// form, a protected store that does not open, the store account link, the scene that opens with
// the overlay still up, and the remembered values living only in the protected store.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/PlatformTicketApi.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.Steam/PlatformLogin.h"
#include "Tarv.UI/Start/Registration/KeyboardAwarePanel.h"
#include "Tarv.UI/Start/SignIn/SignInPanel.h"
#include "Tarv.UI/Start/SignIn/SignInTexts.h"
#include "engine/content/Resources.h"
#include "engine/platform/ProtectedPrefs.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/UrlOpener.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = SignInTexts;
using Config::SessionTokens;
using Engine::ProtectedPrefs;
using TestSupport::SessionAnswer;
using TestSupport::SessionRequest;

const std::string kAuth(Http::EndpointPaths::kAuth487);
const std::string kAccount(Http::EndpointPaths::kAccount387);
const std::string kTicket(Http::EndpointPaths::kPlatformTicket1163);
constexpr std::string_view kRemembered = "tok-remembered";
constexpr std::string_view kStoreTicket = "0A1B2C3D";

// The scene an entry of the navigator's table opens, found through the entry's function.
std::string SceneOf(void (*open)()) {
  for (const Core::ScreenNavigator::EntryPoint& entry : Core::ScreenNavigator::EntryPoints()) {
    if (entry.open == open) return std::string(entry.scene);
  }
  return {};
}

// The sign-in answer; no token member at all when token is empty.
std::string AccountJson(std::string_view token, std::string_view loginName, int balance) {
  std::string json = R"({"account387":{"status":"active","kind":"standard","balance":)" +
                     std::to_string(balance) + R"(,"loginName":")" + std::string(loginName) +
                     R"(","linked":null})";
  if (!token.empty()) json += R"(,"token387":")" + std::string(token) + "\"";
  return json + "}";
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string RememberedToken() {
  return ProtectedPrefs::GetString(*SessionTokens::PrefsKeyB(), "<none>");
}

// The store's sign-in as the panel meets it: the ticket exchange with the backend.
Engine::Task<std::shared_ptr<Steam::PlatformLoginResult>> ExchangeStoreTicket() {
  std::shared_ptr<Dto::PlatformTicketRecord1163> record =
      co_await Http::PlatformTicketApi::Post1163(std::string(kStoreTicket));
  if (!record) co_return nullptr;
  auto result = std::make_shared<Steam::PlatformLoginResult>();
  result->TextA = record->TextA.value_or("");
  result->TextB = record->TextB.value_or("");
  co_return result;
}

class SignInPanelTest : public Testing::SessionScreenFixture {
 protected:
  SignInPanelTest() {
    StartSession();
    // The account outlives the sign-in scene, as it does in the program (the overlay does so
    // by itself); the registry stays too, so the cases can still read the alert afterwards.
    Engine::Object::DontDestroyOnLoad(account_->GetGameObject());
    Engine::Object::DontDestroyOnLoad(registry_->GetGameObject());
    Engine::SceneManager::RegisterBuiltInScene(
        SceneOf(&Core::ScreenNavigator::OpenSessionStartScene),
        [this](Engine::Scene) { ++entryLoads_; });
    Engine::SceneManager::RegisterBuiltInScene(
        SceneOf(&Core::ScreenNavigator::OpenStartupLinkScene1),
        [this](Engine::Scene) { ++registrationLoads_; });
    Steam::PlatformLogin::Register(&ExchangeStoreTicket,
                                   [] { return std::optional<std::string>(); });
    session_.Route("POST", kTicket,
                   SessionAnswer::Json(R"({"textA1163":"store-user-42","textB1163":"linked"})"));
    urls_ = std::make_shared<Engine::RecordingUrlOpener>();
    Engine::Application::SetUrlOpener(urls_);
  }

  // The remembered values of an earlier run, saved and read again as a restart would.
  static void Remember(std::optional<std::string_view> token) {
    ProtectedPrefs::SetString(Texts::kNamePrefsKey, "ayla");
    ProtectedPrefs::SetString(Texts::kPasswordPrefsKey, " Pw 1 ");
    if (token) ProtectedPrefs::SetString(*SessionTokens::PrefsKeyB(), *token);
    ProtectedPrefs::Save();
    ProtectedPrefs::Reload();
  }

  // Instantiates the shipped panel and runs its Start (and a remembered-token sign-in up to
  // its request).
  void Open() {
    Engine::Ref<Engine::GameObject> prefab =
        Engine::Resources::Load<Engine::GameObject>(Texts::kPrefab);
    ASSERT_TRUE(prefab);
    root_ = Engine::Object::Instantiate(prefab);
    // Named as the scene places it, so the input paths start at "SignInPanel".
    root_->SetName(prefab->Name());
    panel_ = root_->GetComponent<SignInPanel>();
    ASSERT_TRUE(panel_);
    world_.Step();
  }
  void AddEventSystem() {
    Engine::Ref<Engine::GameObject> events = world_.CreateObject("Events");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::StandaloneInputModule>();
  }
  Engine::Ref<Engine::Button> ButtonAt(std::string_view path) const {
    Engine::Ref<Engine::Transform> found = root_->GetTransform()->Find(path);
    return found ? found->GetGameObject()->GetComponent<Engine::Button>() : nullptr;
  }
  void Type(std::string_view name, std::string_view password) {
    panel_->NameField()->SetText(name);
    panel_->PasswordField()->SetText(password);
  }
  // Runs until the entry select scene loaded, recording whether the overlay ever went.
  bool RunUntilNextScene() {
    return world_.RunUntilRealTime(
        [&] {
          if (!OverlayOpen()) overlayWentDown_ = true;
          return entryLoads_ > 0;
        },
        20);
  }
  bool AlertHasExtraButton() {
    Engine::Ref<AlertPopup> alert = Alert();
    return alert && alert->GetGameObject()->ActiveSelf() && alert->ExtraButton() &&
           alert->ExtraButton()->GetGameObject()->ActiveSelf();
  }
  std::size_t Failures() const { return Testing::FailuresBesideFonts(world_); }
  std::vector<SessionRequest> SignInRequests() const { return session_.Requests("POST", kAuth); }
  std::vector<SessionRequest> TokenRequests() const { return session_.Requests("GET", kAccount); }

  // What a signed-in session holds: the token in the client and both session values, the
  // account loaded under the name, the account's token remembered, the store link done.
  void ExpectSignedIn(std::string_view usedToken, std::string_view name, std::int64_t balance) {
    EXPECT_EQ(Http::ApiClient::AuthorizationValue(), "Bearer " + std::string(usedToken));
    EXPECT_EQ(SessionTokens::Token(), std::string(usedToken));
    EXPECT_EQ(SessionTokens::SignInToken(), std::string(usedToken));
    EXPECT_EQ(RememberedToken(), usedToken);
    EXPECT_TRUE(account_->SignedIn);
    EXPECT_EQ(account_->LoginName, name);
    EXPECT_EQ(account_->Balance, balance);
    EXPECT_EQ(account_->Status, "active");
    EXPECT_TRUE(Managers::SessionValues::SignedIn());
    EXPECT_EQ(Managers::SessionValues::LoginName(), name);
    EXPECT_EQ(entryLoads_, 1);
    EXPECT_FALSE(overlayWentDown_) << "the overlay stays up into the next scene";
    EXPECT_TRUE(OverlayOpen());
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return !account_->LinkedTextA.empty(); }, 20));
    const std::vector<SessionRequest> tickets = session_.Requests("POST", kTicket);
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets[0].Json, R"({"ticket1163":")" + std::string(kStoreTicket) + R"("})");
    EXPECT_EQ(tickets[0].Http.Header("Authorization"), "Bearer " + std::string(usedToken));
    EXPECT_EQ(account_->LinkedTextA, "store-user-42");
    EXPECT_EQ(account_->LinkedTextB, "linked");
  }
  void ExpectNotSignedIn() {
    EXPECT_FALSE(account_->SignedIn);
    EXPECT_FALSE(Managers::SessionValues::SignedIn());
    EXPECT_FALSE(Http::ApiClient::AuthorizationValue().has_value());
    EXPECT_FALSE(SessionTokens::Token().has_value());
    EXPECT_FALSE(ProtectedPrefs::HasKey(*SessionTokens::PrefsKeyB()));
    EXPECT_EQ(entryLoads_, 0);
    EXPECT_TRUE(session_.Requests("POST", kTicket).empty());
    EXPECT_FALSE(OverlayOpen());
  }

  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<SignInPanel> panel_;
  std::shared_ptr<Engine::RecordingUrlOpener> urls_;
  int entryLoads_ = 0;
  int registrationLoads_ = 0;
  bool overlayWentDown_ = false;
};

// ---- the form's known answers ---------------------------------------------------------------

struct FormCase {
  const char* label;
  std::string typedName;
  std::string typedPassword;
  // The backend's answer; none: the local checks must refuse and nothing is sent.
  std::optional<SessionAnswer> answer;
  std::string_view alert;  // the alert's message, "" for none
  bool signedIn = false;
  int noticeA = 0;  // the general error notice
  int noticeC = 0;  // the forbidden notice
  bool lockedButton = false;
};

class SignInFormTest : public SignInPanelTest, public testing::WithParamInterface<FormCase> {};

TEST_P(SignInFormTest, TheFormChecksSendsAndTellsTheAnswerApart) {
  const FormCase& c = GetParam();
  if (c.answer) session_.Route("POST", kAuth, *c.answer);
  Open();
  ASSERT_FALSE(OverlayOpen()) << "nothing remembered: the form waits";
  world_.ClearLog();
  Type(c.typedName, c.typedPassword);
  ButtonAt("SignInButton")->Press();
  if (c.signedIn) {
    ASSERT_TRUE(RunUntilNextScene());
  } else if (c.answer) {
    Settle();
  } else {
    EXPECT_FALSE(OverlayOpen()) << "a refused check shows no overlay";
    world_.StepFrames(3);
  }

  const std::vector<SessionRequest> sent = SignInRequests();
  if (!c.answer) {
    EXPECT_TRUE(session_.Journal().empty());
  } else {
    ASSERT_EQ(sent.size(), 1u);
    // The name trimmed and lower-cased, the password exactly as typed.
    EXPECT_EQ(sent[0].Json, R"({"id390":0,"password390":")" + c.typedPassword +
                                R"(","spare390":null,"name390":"ayla"})");
  }
  EXPECT_EQ(AlertMessage(), c.alert);
  EXPECT_EQ(AlertHasExtraButton(), c.lockedButton);
  EXPECT_EQ(NoticeA(), c.noticeA);
  auto panel = Game::SystemNoticePanel::TryGetInstance();
  EXPECT_EQ(panel ? panel->NoticeCCount() : 0, c.noticeC);
  if (c.signedIn) {
    ExpectSignedIn("tok-new", "ayla", 250);
    EXPECT_EQ(ProtectedPrefs::GetString(Texts::kNamePrefsKey), "ayla");
    EXPECT_EQ(ProtectedPrefs::GetString(Texts::kPasswordPrefsKey), c.typedPassword);
  } else {
    ExpectNotSignedIn();
    EXPECT_FALSE(ProtectedPrefs::HasKey(Texts::kNamePrefsKey));
    EXPECT_FALSE(ProtectedPrefs::HasKey(Texts::kPasswordPrefsKey));
  }
  if (c.lockedButton) {
    Alert()->ExtraButton()->Press();
    EXPECT_EQ(urls_->Opened(), std::vector<std::string>{std::string(Texts::kPageAddressB)});
  }
}

const FormCase kFormCases[] = {
    {"FourCharactersAfterTrimAndLowerCasePass", "  AyLa \t", " Pw 1 ",
     SessionAnswer::Json(AccountJson("tok-new", "ayla", 250)), "", true},
    {"ThreeCharactersFailWithTheNameMessageEvenWithAShortPassword", " AYL ", "abc", std::nullopt,
     Texts::kNameTooShortMessage},
    {"EmptyNameAndPasswordShowOnlyTheEmptyMessage", "", "", std::nullopt,
     Texts::kEmptyFieldMessage},
    {"ANameOfBlanksIsEmpty", "    ", "abcd", std::nullopt, Texts::kEmptyFieldMessage},
    {"AShortPasswordFailsAfterTheName", "Ayla", "abc", std::nullopt,
     Texts::kPasswordTooShortMessage},
    {"Status401IsAWrongNameOrPassword", "ayla", "wrong-pw",
     SessionAnswer::Error(401, "UNAUTHORIZED", "no such user"), Texts::kRejectedMessage},
    {"Status423OffersTheSecondPage", "ayla", "right-pw",
     SessionAnswer::Error(423, "LOCKED", "locked"), Texts::kLockedMessage, false, 0, 0, true},
    {"Status403WithTheForbiddenCodeOpensItsNotice", "ayla", "right-pw",
     SessionAnswer::Error(403, "FORBIDDEN", "banned"), "", false, 0, 1},
    {"Status403WithAnotherCodeOpensTheGeneralNotice", "ayla", "right-pw",
     SessionAnswer::Error(403, "OTHER", "no"), "", false, 1, 0},
    {"OtherStatusesOpenTheGeneralNotice", "ayla", "right-pw",
     SessionAnswer::Error(400, "BAD_REQUEST", "no"), "", false, 1, 0},
    // An answer without a token would sign the client out while the next scene opens: it is
    // refused before anything of it is kept.
    {"AnAnswerWithoutATokenIsAFailureAndNothingIsKept", "ayla", "right-pw",
     SessionAnswer::Json(AccountJson("", "ayla", 250)), "", false, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(KnownAnswers, SignInFormTest, testing::ValuesIn(kFormCases),
                         [](const testing::TestParamInfo<FormCase>& info) {
                           return std::string(info.param.label);
                         });

// ---- the remembered token -------------------------------------------------------------------

struct TokenCase {
  const char* label;
  std::string answerToken;  // "" : the answer names no token
  std::string_view used;    // the token the session goes on with
};

class RememberedTokenTest : public SignInPanelTest,
                            public testing::WithParamInterface<TokenCase> {};

TEST_P(RememberedTokenTest, SignsInByItselfWithTheOverlayUpThroughout) {
  Remember(kRemembered);
  const std::string answer = AccountJson(GetParam().answerToken, "ayla", 500);
  session_.Route("GET", kAccount, [answer](const SessionRequest& request) {
    if (request.Http.Header("Authorization") != "Bearer " + std::string(kRemembered)) {
      return SessionAnswer::Error(401, "UNAUTHORIZED", "unknown token");
    }
    return SessionAnswer::Json(answer);
  });
  Open();
  EXPECT_TRUE(OverlayOpen());
  // The form is prefilled, but its fields stay out of reach under the overlay.
  EXPECT_EQ(panel_->NameField()->Text(), "ayla");
  EXPECT_EQ(panel_->PasswordField()->Text(), " Pw 1 ");
  EXPECT_FALSE(panel_->NameField()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(panel_->PasswordField()->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(RunUntilNextScene());

  EXPECT_TRUE(SignInRequests().empty()) << "the typed fields are not used";
  ASSERT_EQ(TokenRequests().size(), 1u);
  ExpectSignedIn(GetParam().used, "ayla", 500);
  EXPECT_EQ(Failures(), 0u);
}

const TokenCase kTokenCases[] = {
    // The remembered token may be an entry's: the account's own token, named by the answer,
    // is what the client, the kept account token and the store go on with.
    {"TheAnswersAccountTokenReplacesTheRememberedOne", "tok-account", "tok-account"},
    {"WithoutATokenInTheAnswerTheAcceptedOneStays", "", kRemembered},
};

INSTANTIATE_TEST_SUITE_P(RememberedToken, RememberedTokenTest, testing::ValuesIn(kTokenCases),
                         [](const testing::TestParamInfo<TokenCase>& info) {
                           return std::string(info.param.label);
                         });

struct RefusedTokenCase {
  const char* label;
  SessionAnswer answer;
};

class RefusedTokenTest : public SignInPanelTest,
                         public testing::WithParamInterface<RefusedTokenCase> {};

TEST_P(RefusedTokenTest, TheTokenIsForgottenSilentlyAndTheFormWaitsPrefilled) {
  Remember(kRemembered);
  session_.Route("GET", kAccount, GetParam().answer);
  Open();
  Settle();

  ASSERT_EQ(TokenRequests().size(), 1u);
  EXPECT_EQ(AlertMessage(), "");
  EXPECT_EQ(NoticeA(), 0);
  ExpectNotSignedIn();
  EXPECT_EQ(panel_->NameField()->Text(), "ayla");
  EXPECT_EQ(panel_->PasswordField()->Text(), " Pw 1 ");
  EXPECT_TRUE(panel_->NameField()->GetGameObject()->ActiveInHierarchy());
  EXPECT_TRUE(panel_->PasswordField()->GetGameObject()->ActiveInHierarchy());
  // Forgotten for good: a restart finds no token but still the name and password.
  ProtectedPrefs::Reload();
  EXPECT_FALSE(ProtectedPrefs::HasKey(*SessionTokens::PrefsKeyB()));
  EXPECT_EQ(ProtectedPrefs::GetString(Texts::kNamePrefsKey), "ayla");
  EXPECT_EQ(ProtectedPrefs::GetString(Texts::kPasswordPrefsKey), " Pw 1 ");

  // The prefilled form signs in by hand, without the refused token on the wire.
  session_.Route("POST", kAuth, SessionAnswer::Json(AccountJson("tok-new", "ayla", 250)));
  ButtonAt("SignInButton")->Press();
  ASSERT_TRUE(RunUntilNextScene());
  const std::vector<SessionRequest> sent = SignInRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(sent[0].Http.Header("Authorization").has_value());
  ExpectSignedIn("tok-new", "ayla", 250);
}

const RefusedTokenCase kRefusedTokenCases[] = {
    {"Refused401", SessionAnswer::Error(401, "UNAUTHORIZED", "expired token")},
    {"AnyOtherRefusal", SessionAnswer::Error(400, "BAD_REQUEST", "no")},
    {"AnswerWithoutAnAccount", SessionAnswer::Json(R"({"token387":"tok-x"})")},
};

INSTANTIATE_TEST_SUITE_P(RememberedToken, RefusedTokenTest, testing::ValuesIn(kRefusedTokenCases),
                         [](const testing::TestParamInfo<RefusedTokenCase>& info) {
                           return std::string(info.param.label);
                         });

TEST_F(SignInPanelTest, ATamperedProtectedStoreReadsAsEmptyAndTheFormWaits) {
  Remember(kRemembered);
  std::string sealed = ReadAll(ProtectedPrefs::FilePath());
  ASSERT_GT(sealed.size(), 20u);
  sealed[sealed.size() / 2] = static_cast<char>(sealed[sealed.size() / 2] ^ 0x5a);
  std::ofstream(ProtectedPrefs::FilePath(), std::ios::binary | std::ios::trunc) << sealed;
  ProtectedPrefs::Reload();
  session_.Route("POST", kAuth, SessionAnswer::Json(AccountJson("tok-new", "ayla", 250)));

  Open();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(session_.Journal().empty()) << "no token was read, none was sent";
  EXPECT_EQ(panel_->NameField()->Text(), "");
  EXPECT_EQ(panel_->PasswordField()->Text(), "");
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);
  EXPECT_EQ(AlertMessage(), "");

  // A manual sign-in replaces the store, which then opens again.
  Type("Ayla", "right-pw");
  panel_->SignIn();
  ASSERT_TRUE(RunUntilNextScene());
  ProtectedPrefs::Reload();
  EXPECT_EQ(RememberedToken(), "tok-new");
  EXPECT_EQ(ProtectedPrefs::GetString(Texts::kPasswordPrefsKey), "right-pw");
}

// ---- the prefab as a player uses it ---------------------------------------------------------

TEST_F(SignInPanelTest, TypedAndClickedThroughThePrefabTheTokenLivesOnlyInTheProtectedStore) {
  session_.Route("POST", kAuth, SessionAnswer::Json(AccountJson("tok-typed-9f3", "demo", 1200)));
  AddEventSystem();
  Open();
  ASSERT_TRUE(world_.Type("SignInPanel/NameField", " Demo"));
  ASSERT_TRUE(world_.Type("SignInPanel/PasswordField", "demo-pass"));
  EXPECT_EQ(panel_->PasswordField()->DisplayText(), "*********");
  ASSERT_TRUE(world_.Click("SignInPanel/SignInButton"));
  ASSERT_TRUE(RunUntilNextScene());

  const std::vector<SessionRequest> sent = SignInRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Json,
            R"({"id390":0,"password390":"demo-pass","spare390":null,"name390":"demo"})");
  ExpectSignedIn("tok-typed-9f3", "demo", 1200);

  // Nothing of the sign-in is in the player preferences, and the protected store's file holds
  // none of it as plain text.
  Engine::PlayerPrefs::Save();
  const std::string plain = ReadAll(Engine::PlayerPrefs::FilePath());
  const std::string sealed = ReadAll(ProtectedPrefs::FilePath());
  ASSERT_FALSE(sealed.empty());
  for (std::string_view secret : {std::string_view("tok-typed-9f3"), std::string_view("demo-pass"),
                                  Texts::kNamePrefsKey, Texts::kPasswordPrefsKey}) {
    EXPECT_EQ(plain.find(secret), std::string::npos) << secret;
    EXPECT_EQ(sealed.find(secret), std::string::npos) << secret;
  }
  for (std::string_view key : {Texts::kNamePrefsKey, Texts::kPasswordPrefsKey,
                               std::string_view(*SessionTokens::PrefsKeyB())}) {
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(key)) << key;
  }
  EXPECT_EQ(Failures(), 0u);
}

TEST_F(SignInPanelTest, TheOtherButtonsOpenRegistrationTheInfoPopupAndTheHelpPage) {
  AddEventSystem();
  Open();
  Engine::Ref<KeyboardAwarePanel> keyboard = root_->GetComponent<KeyboardAwarePanel>();
  ASSERT_TRUE(keyboard);
  EXPECT_TRUE(keyboard->Attached());
  EXPECT_EQ(keyboard->Inputs(), (std::vector<Engine::Ref<Engine::InputField>>{
                                    panel_->NameField(), panel_->PasswordField()}));

  ASSERT_FALSE(panel_->InfoPopup()->ActiveSelf());
  ASSERT_TRUE(world_.Click("SignInPanel/InfoButton"));
  EXPECT_TRUE(panel_->InfoPopup()->ActiveSelf());
  ASSERT_TRUE(world_.Click("SignInPanel/InfoPopup/Panel/CloseButton"));
  EXPECT_FALSE(panel_->InfoPopup()->ActiveSelf());

  ASSERT_TRUE(world_.Click("SignInPanel/PageButton"));
  EXPECT_EQ(urls_->Opened(), std::vector<std::string>{std::string(Texts::kPageAddressA)});

  ASSERT_TRUE(world_.Click("SignInPanel/SecondButton"));
  EXPECT_TRUE(OverlayOpen());
  ASSERT_TRUE(world_.RunUntil([&] { return registrationLoads_ > 0; }, 2));
  EXPECT_EQ(registrationLoads_, 1);
  EXPECT_EQ(entryLoads_, 0);
  EXPECT_TRUE(session_.Journal().empty());
  EXPECT_EQ(Failures(), 0u);
}

}  // namespace
}  // namespace Tarv::UI
