// The character creation screen over the loopback backend, from its shipped prefab document:
// what the name and choice checks refuse (nothing sent), the controls' effect on the preview,
// the creation chain's requests and their order, the first screen it opens (Home, or the state
// screen when the state asks for a reset) with the overlay up from the click to the scene
// change, each step's failure (overlay down, the notice, the player stays), a screen destroyed
// during the reload, and the part designs: present ones kept, a failing load reported with the
// screen left usable.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Dto/Endpoints/AccountRecord387.h"
#include "Tarv.Dto/Endpoints/AccountRecord392.h"
#include "Tarv.Dto/Endpoints/AccountRequest390.h"
#include "Tarv.Dto/Endpoints/AccountRequest392.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRecord1146.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRecord984.h"
#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Start/Creation/CharacterCreationScreen.h"
#include "Tarv.UI/Start/Creation/CreationTexts.h"
#include "Tarv.UI/Start/EntrySelect/EntrySelectScreen.h"
#include "Tarv.UI/Kit/Scenes/SessionShortcuts.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Application.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/support/session/StateAnswer.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
using TestSupport::SessionRequest;
namespace Paths = Http::EndpointPaths;
namespace Texts = CreationTexts;

constexpr std::string_view kScreenPrefab = "UI/Creation/CharacterCreationScreen";
constexpr const char* kEventsJson = R"({"objects": [{"name": "Events",
  "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]}]})";
// The creation answer carries this id, and the tests expect it again in the sign-in request and in
// CreatedEntry().
constexpr std::uint64_t kNewEntry = 4242;
// The two tokens differ, and neither is a suffix of the other, so HasToken can tell a request sent
// before the sign-in answer from one sent after it.
constexpr const char* kAccountToken = "account-token";
constexpr const char* kEntryToken = "new-entry-token";
// A design of variant A. The constructor packs an image under this key, so a load that expects a
// prefab there fails.
constexpr std::string_view kBrokenKey = "Items/EquipmentC/body_a_03/body_a_03";

// ---- the name and choice checks ----------------------------------------------------------------

struct InputCase {
  const char* name;
  std::string text;
  std::string choice;
  std::string_view problem;  // empty: accepted
};

// Joins `times` copies of `part`; zero or a negative count gives an empty string.
std::string Repeat(std::string_view part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

// Must stay above kInputCases: the rows build strings from it, and dynamic initialisation within
// one source file runs from top to bottom.
const std::string kGrin = "\xF0\x9F\x98\x80";  // one code point, two UTF-16 units

// The rows fix the limits, 4 to 20 UTF-16 units inclusive, and the order of the rules. Three
// blanks with no choice break the blank, length and choice rules at once, and the expected answer
// is kNameBlank. "a" plus one pair is 1 + 2 = 3 units, too short, while ten pairs are 20 and pass.
// In the byte rows the N of "Name" also ends the hex escape; a following letter from A to F would
// be read as part of it.
const InputCase kInputCases[] = {
    {"ThreeUnits", "abc", "north", Texts::kNameTooShort},
    {"FourUnits", "abcd", "north", {}},
    {"TwentyUnits", Repeat("a", 20), "north", {}},
    {"TwentyOneUnits", Repeat("a", 21), "north", Texts::kNameTooLong},
    {"FourBlanks", "    ", "north", Texts::kNameBlank},
    {"Empty", "", "north", Texts::kNameBlank},
    {"BlankRuleBeforeChoice", "   ", "", Texts::kNameBlank},
    {"NoChoice", "Valid Name", "", Texts::kNoChoice},
    // Blanks count: the length rule reads the name as typed.
    {"PaddedToFour", " ab ", "north", {}},
    // Two units per surrogate pair: two of them are four, eleven are 22.
    {"TwoSurrogatePairs", kGrin + kGrin, "north", {}},
    {"TenSurrogatePairs", Repeat(kGrin, 10), "north", {}},
    {"ElevenSurrogatePairs", Repeat(kGrin, 11), "north", Texts::kNameTooLong},
    {"ThreeUnitsWithAPair", "a" + kGrin, "north", Texts::kNameTooShort},
    {"ControlCharacter", "Hero\x01Name", "north", Texts::kNameUnusable},
    {"LineBreak", "Hero\nName", "north", Texts::kNameUnusable},
    {"C1Control", "Hero\xC2\x85Name", "north", Texts::kNameUnusable},
    {"NotUtf8", "Hero\xFF\xFEName", "north", Texts::kNameUnusable},
    {"LoneSurrogateBytes", "Hero\xED\xA0\x80Name", "north", Texts::kNameUnusable},
};

class CreationInputTest : public testing::TestWithParam<InputCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, CreationInputTest, testing::ValuesIn(kInputCases),
                         [](const testing::TestParamInfo<InputCase>& info) {
                           // The name becomes the test's suffix, so gtest needs it unique in the
                           // table and made of letters, digits and underscores only.
                           return std::string(info.param.name);
                         });

TEST_P(CreationInputTest, TheFirstFailingRuleNamesTheProblem) {
  const InputCase& c = GetParam();
  // InputProblem is static and needs no screen or session, so these cases run without the world
  // the later tests build. An accepted input returns an empty text, which equals the default
  // `problem`.
  EXPECT_EQ(CharacterCreationScreen::InputProblem(c.text, c.choice), c.problem);
}

// ---- the screen ------------------------------------------------------------------------------

class CharacterCreationTest : public Testing::SessionScreenFixture {
 protected:
  // brokenDesign: one design of variant A does not load.
  explicit CharacterCreationTest(bool brokenDesign = false) {
    // The steps below build on one another: the content is packed and served before the session
    // starts, and the routes are all in place before a test calls Open(). They answer a creation
    // that succeeds; a test replaces one by routing the same method and path again.
    source_ = std::make_shared<Engine::MemoryContentSource>();
    Engine::ContentPackager packager;
    packager.AddBundle("figures");
    // One design of variant B; the others are not in the content.
    packager.AddTextFile(
        "figures", "body_b_02.prefab.json",
        R"({"objects":[{"name":"DesignB2","components":[{"type":"AppearancePart"}]}]})",
        "Items/EquipmentC/body_b_02/body_b_02");
    // A missing design is none; what fails is a key the cache already holds as another kind
    // of asset (content that named the wrong file).
    if (brokenDesign) {
      // Must be added before ServeFigures, which builds the bundles from what the packager holds
      // at that moment.
      packager.AddFile("figures", ContentFixtures::Image("a3.png", std::string(kBrokenKey)));
    }
    ServeFigures(packager);
    StartSession();
    if (brokenDesign) {
      // Loads the key as a sprite first, so the cache holds it as one by the time Open() makes the
      // screen load its designs.
      Engine::Task<Engine::Ref<Engine::Sprite>> sprite =
          Core::AssetCache::LoadAsync<Engine::Sprite>(kBrokenKey);
      // EXPECT rather than ASSERT: gtest's ASSERT macros return from the function with a value
      // expression that a constructor does not accept.
      EXPECT_TRUE(world_.RunUntilRealTime([&] { return sprite.IsCompleted(); }, 10));
    }
    (void)world_.LoadPrefab(kEventsJson)->InstantiateRoots();
    // The player is signed in to the account but not yet to a character. The chain test expects
    // the sign-in request to carry this token and the requests after it to carry kEntryToken.
    Http::ApiClient::SetAuthToken(kAccountToken);
    Config::SessionTokens::SetToken(std::string(kAccountToken));
    Config::SessionTokens::SetSignInToken(std::string(kAccountToken));

    Dto::AccountRecord392 created;
    created.id = kNewEntry;
    ServeCreation(SessionAnswer::Json(Engine::ToJson(created)));
    Dto::AccountRecord387 signIn;
    signIn.Token = kEntryToken;
    session_.Route("POST", std::string(Paths::kAccountSignIn),
                   SessionAnswer::Json(Engine::ToJson(signIn)));
    ServeState(TestSupport::StateAnswer::Minimal());
    // This row and the one in the next list have recognisable values, so the chain test can find
    // "k1" in EntriesB and "v" in EntriesC and know that each list reached its own place.
    Dto::StateBootstrapRecord1146 entry;
    entry.key = "k1";
    entry.first = "one";
    entry.second = "two";
    session_.Route(
        "GET", std::string(Paths::kStateBootstrapB1146),
        SessionAnswer::Json(Engine::ToJson(std::vector<Dto::StateBootstrapRecord1146>{entry})));
    Dto::StateBootstrapRecord984 current;
    current.key = "c1";
    current.value = "v";
    session_.Route(
        "GET", std::string(Paths::kStateBootstrap984),
        SessionAnswer::Json(Engine::ToJson(std::vector<Dto::StateBootstrapRecord984>{current})));
    // Records whether the overlay is up at the very moment a scene is asked for. The tests have no
    // such scenes, so each request shows as an error line naming the scene, and the handler runs
    // while that line is being logged. Looking after the frame would be too late, because the
    // navigator may have taken the overlay down by then.
    logToken_ = Engine::Application::LogMessageReceived().Add(
        [this](const std::string& text, const std::string&, Engine::LogType type) {
          if (type == Engine::LogType::Error && text.find("Scene '") != std::string::npos) {
            overlayAtSceneRequest_.push_back(OverlayOpen());
          }
        });
  }
  // The handler captures `this`. A derived destructor's body runs before the members and the base
  // fixture go, so lines logged during their teardown no longer reach it.
  ~CharacterCreationTest() override { Engine::Application::LogMessageReceived().Remove(logToken_); }

  // Expects a packager that is already filled: its bundles are built here and put into source_,
  // the source Addressables has just been given.
  void ServeFigures(Engine::ContentPackager& packager) {
    Engine::Addressables::SetContentSource(source_);
    Core::AssetCache::RegisterSceneHook();
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
  }
  void ServeCreation(SessionAnswer answer) {
    session_.Route("POST", std::string(Paths::kAccount388), std::move(answer));
  }
  // Call it before the chain reaches the state request. A second call replaces the state the
  // constructor serves.
  void ServeState(const Dto::StateRecord& state) {
    session_.Route("GET", std::string(Paths::kAccountState),
                   SessionAnswer::Json(Engine::ToJson(state)));
  }

  // Instantiates the shipped screen as its scene places it and lets its Start end.
  void Open() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(kScreenPrefab);
    ASSERT_TRUE(prefab);
    root_ = Engine::Object::Instantiate(prefab);
    // Path() starts with this name, so every click and lookup made through it depends on the
    // object being called exactly so.
    root_->SetName("CharacterCreationScreen");
    screen_ = root_->GetComponent<CharacterCreationScreen>();
    ASSERT_TRUE(screen_);
    // One frame before the wait, so that Start can raise the overlay. Without it the wait could
    // find the overlay down simply because nothing had begun.
    world_.Step();
    ASSERT_TRUE(world_.RunUntilRealTime([this] { return !OverlayOpen(); }, 10));
    world_.StepFrames(2);
  }
  // Inactive ones too.
  Engine::Ref<Engine::GameObject> Child(std::string_view below) const {
    // Searches from the screen's own transform, so `below` is relative and takes no Path() prefix.
    // A missing child gives a null reference.
    Engine::Ref<Engine::Transform> found = root_->GetTransform()->Find(below);
    return found ? found->GetGameObject() : Engine::Ref<Engine::GameObject>();
  }
  // The full path from the scene root, as Click and GameObject::Find are given it; Child() takes
  // the short form instead.
  static std::string Path(std::string_view below) {
    return "CharacterCreationScreen/" + std::string(below);
  }
  void TypeName(std::string name) {
    auto field =
        Engine::GameObject::Find(Path("Options/NameField"))->GetComponent<Engine::InputField>();
    // Sets the whole text at once and replaces what was there, so a test can call TypeName again
    // to change the name.
    field->SetText(name);
  }
  // A valid name and a choice, then the create button, as a player would.
  void FillAndCreate() {
    ASSERT_TRUE(world_.Click(Path("Options/Choices/ChoiceForest")));
    // The outer blanks are deliberate. The text has 2 + 10 + 1 = 13 units, within the limits, and
    // the failure test later checks that the field still holds it untrimmed.
    TypeName("  Brave Hero ");
    ASSERT_TRUE(world_.Click(Path("Options/CreateButton")));
  }
  void Run() {
    ASSERT_TRUE(world_.RunForSettled(3.0));
    world_.StepFrames(5);
  }
  // The guided battle is a content scene: the tests serve no content, so its opening ends in
  // a line of the navigator naming it.
  bool GuidedBattleRequested() const {
    // Both fragments must stand in the same log entry; a navigator line about another scene does
    // not count.
    for (const auto& entry : world_.Logs()) {
      if (entry.text.find("ScreenNavigator") != std::string::npos &&
          entry.text.find("'ReloadTarget'") != std::string::npos)
        return true;
    }
    return false;
  }
  std::size_t SceneRequests(std::string_view scene) const {
    // The closing quote is part of the fragment, so "Home" does not match a scene whose name
    // merely begins with it.
    const std::string fragment = "Scene '" + std::string(scene) + "'";
    std::size_t count = 0;
    for (const auto& entry : world_.Logs()) {
      if (entry.type == Engine::LogType::Error && entry.text.find(fragment) != std::string::npos)
        ++count;
    }
    return count;
  }
  // One "METHOD path" text per request, in the journal's order, so a test can compare the sequence
  // with plain strings.
  std::vector<std::string> RequestPaths() const {
    std::vector<std::string> paths;
    for (const auto& request : session_.Journal())
      paths.push_back(request.Http.Method + " " + request.Path);
    return paths;
  }
  static bool HasToken(const SessionRequest& request, const std::string& token) {
    // Compares only the end of the header, which leaves room for a scheme word before the token. A
    // request without the header counts as not having the token.
    const std::optional<std::string> value = request.Http.Header("Authorization");
    return value && value->ends_with(token);
  }

  std::shared_ptr<Engine::MemoryContentSource> source_;
  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<CharacterCreationScreen> screen_;
  Engine::EventToken logToken_;
  // One value per scene request, in the order logged: true when the overlay was up. back() is the
  // latest request.
  std::vector<bool> overlayAtSceneRequest_;
};

TEST_F(CharacterCreationTest, TheScreenOpensOnVariantBWithTheDefaultColourAndOnlyPresentDesigns) {
  Open();
  EXPECT_EQ(screen_->VariantText(), Texts::kVariantB);
  // The selected design is the first of the list even though its prefab is not in the content: the
  // id and the loaded prefabs are kept apart.
  EXPECT_EQ(screen_->PartId(), "body_b_01");
  EXPECT_EQ(screen_->ColourText(), Texts::kDefaultColour);
  EXPECT_EQ(screen_->Stepper()->Label()->GetText(), "01 / 16");
  EXPECT_EQ(screen_->Toggle()->Label()->GetText(), Texts::kVariantLabelB);
  // Designs missing from the content do not keep loading from finishing. Variant A's map ends
  // empty and variant B's holds one entry, keyed by the design id.
  EXPECT_TRUE(screen_->PartsLoaded());
  EXPECT_TRUE(screen_->PartPrefabsA().empty());
  ASSERT_EQ(screen_->PartPrefabsB().size(), 1u);
  EXPECT_TRUE(screen_->PartPrefabsB().contains("body_b_02"));
  ASSERT_TRUE(screen_->SelectedSwatch());
  EXPECT_TRUE(screen_->SelectedSwatch()->IsSelected());
  // The figure wears variant B's body form; the first design is not in the content, so no
  // body part is placed on it.
  EXPECT_TRUE(Child("Preview/Character/Body/BodyB")->ActiveSelf());
  EXPECT_FALSE(Child("Preview/Character/Body/BodyA")->ActiveSelf());
  EXPECT_FALSE(screen_->Appearance()->BodyPartInstance());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
  // Opening the screen sends no request; the first one comes with the create button.
  EXPECT_TRUE(session_.Journal().empty());
}

TEST_F(CharacterCreationTest, TheControlsChangeThePreviewAndWhatTheCreationSends) {
  Open();
  // The stepper's next design is the one the content has: it is placed on the figure.
  ASSERT_TRUE(world_.Click(Path("Options/PartStepper/NextButton")));
  EXPECT_EQ(screen_->PartId(), "body_b_02");
  EXPECT_EQ(screen_->Stepper()->Label()->GetText(), "02 / 16");
  EXPECT_TRUE(screen_->Appearance()->BodyPartInstance());

  // The other variant starts again at its first design.
  ASSERT_TRUE(world_.Click(Path("Options/VariantButton")));
  EXPECT_EQ(screen_->VariantText(), Texts::kVariantA);
  EXPECT_EQ(screen_->PartId(), "body_a_01");
  EXPECT_EQ(screen_->Stepper()->Index(), 0);
  EXPECT_EQ(screen_->Stepper()->Label()->GetText(), "01 / 16");
  EXPECT_EQ(screen_->Toggle()->Label()->GetText(), Texts::kVariantLabelA);
  EXPECT_TRUE(Child("Preview/Character/Body/BodyA")->ActiveSelf());
  EXPECT_FALSE(screen_->Appearance()->BodyPartInstance());
  // Stepping back from the first design wraps round to the last: index 0 of 16 goes to body_a_16.
  ASSERT_TRUE(world_.Click(Path("Options/PartStepper/PreviousButton")));
  EXPECT_EQ(screen_->PartId(), "body_a_16");

  // A colour swatch tints the preview and replaces the selected one.
  const auto first = screen_->SelectedSwatch();
  ASSERT_TRUE(world_.Click(Path("Options/Swatches/Swatch3")));
  EXPECT_EQ(screen_->ColourText(), "#6B8FB8");
  EXPECT_FALSE(first->IsSelected());
  EXPECT_TRUE(screen_->SelectedSwatch()->IsSelected());
  const Engine::Color tint = screen_->ColourPreview()->Color();
  // The last two hex digits are blue: 0xB8 is 184, and 184 / 255 is about 0.72. The tolerance
  // allows for float rounding.
  EXPECT_NEAR(tint.b, 0xB8 / 255.0f, 1e-3f);
  EXPECT_EQ(screen_->Appearance()->BodyColours(), "#6B8FB8");
  // A colour text that does not parse tints the preview white; the text still goes on.
  Child("Options/Swatches/Swatch5")->GetComponent<OneShotNotifier>()->SetColourText("no colour");
  ASSERT_TRUE(world_.Click(Path("Options/Swatches/Swatch5")));
  EXPECT_EQ(screen_->ColourPreview()->Color(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_EQ(screen_->Appearance()->BodyColours(), "no colour");
  // Goes back to a colour that parses, so the creation request below is expected to carry
  // "#6B8FB8" and not "no colour".
  ASSERT_TRUE(world_.Click(Path("Options/Swatches/Swatch3")));

  // One choice at a time.
  ASSERT_TRUE(world_.Click(Path("Options/Choices/ChoiceHarbour")));
  // Held across the next click for the same reason as the first swatch: the screen then reports
  // only the new choice.
  const auto harbour = screen_->SelectedChoice();
  ASSERT_TRUE(world_.Click(Path("Options/Choices/ChoiceHighlands")));
  EXPECT_FALSE(harbour->IsSelected());
  EXPECT_FALSE(Child("Options/Choices/ChoiceHarbour/Mark")->ActiveSelf());
  EXPECT_TRUE(Child("Options/Choices/ChoiceHighlands/Mark")->ActiveSelf());
  EXPECT_EQ(screen_->ChoiceId(), "highlands");

  TypeName(" Brave Hero ");
  ASSERT_TRUE(world_.Click(Path("Options/CreateButton")));
  Run();
  const std::vector<SessionRequest> sent = session_.Requests("POST", Paths::kAccount388);
  ASSERT_EQ(sent.size(), 1u);
  // The body must match the last state of the controls: Highlands rather than Harbour, variant A,
  // the swatch chosen again, and body_a_16, which is sent although no prefab was loaded for it.
  // The name was typed with a blank on each side and goes out without them.
  const auto body = Engine::FromJson<Dto::AccountRequest392>(sent[0].Json);
  EXPECT_EQ(body.a, "highlands");
  EXPECT_EQ(body.b, Texts::kVariantA);
  EXPECT_EQ(body.c, "#6B8FB8");
  EXPECT_EQ(body.d, "body_a_16");
  EXPECT_EQ(body.e, "Brave Hero");
}

TEST_F(CharacterCreationTest, RefusedInputShowsTheAlertAndSendsNothing) {
  Open();
  // The name is valid here, so only the missing choice can be refused. The second half turns this
  // round, with a choice made and a name of three units.
  TypeName("Brave Hero");
  ASSERT_TRUE(world_.Click(Path("Options/CreateButton")));
  EXPECT_EQ(AlertMessage(), Texts::kNoChoice);
  EXPECT_FALSE(OverlayOpen());
  CloseAlert();
  ASSERT_TRUE(world_.Click(Path("Options/Choices/ChoiceForest")));
  TypeName("abc");
  ASSERT_TRUE(world_.Click(Path("Options/CreateButton")));
  EXPECT_EQ(AlertMessage(), Texts::kNameTooShort);
  // Gives a request sent by mistake time to reach the journal before it is checked for being
  // empty.
  Run();
  EXPECT_TRUE(session_.Journal().empty());
}

TEST_F(CharacterCreationTest, TheChainCreatesSignsInLoadsAndOpensHomeUnderOneOverlay) {
  Open();
  FillAndCreate();
  // Frame by frame until the scene is asked for: the overlay is never down in between.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool alwaysUp = true;
  // Ends when Home is asked for or after 20 seconds. If the time runs out, the count below is
  // still zero and the ASSERT stops the test.
  while (SceneRequests("Home") == 0 && std::chrono::steady_clock::now() < deadline) {
    world_.Step();
    // The tests have no Home scene: the navigator takes the overlay down after asking for it.
    if (SceneRequests("Home") == 0) alwaysUp = alwaysUp && OverlayOpen();
  }
  EXPECT_TRUE(alwaysUp);
  ASSERT_EQ(SceneRequests("Home"), 1u);
  // Covers the one frame the loop leaves out: the value was taken by the log handler at the moment
  // of the request.
  EXPECT_TRUE(overlayAtSceneRequest_.back());
  Run();

  const std::vector<std::string> paths = RequestPaths();
  ASSERT_EQ(paths.size(), 5u);
  EXPECT_EQ(paths[0], "POST " + std::string(Paths::kAccount388));
  EXPECT_EQ(paths[1], "POST " + std::string(Paths::kAccountSignIn));
  EXPECT_EQ(paths[2], "GET " + std::string(Paths::kAccountState));
  // The two list requests may arrive in either order, so the pair is sorted before comparing. The
  // first three have a fixed order because each needs the answer of the one before.
  EXPECT_EQ((std::vector<std::string>{std::min(paths[3], paths[4]), std::max(paths[3], paths[4])}),
            (std::vector<std::string>{"GET " + std::string(Paths::kStateBootstrapB1146),
                                      "GET " + std::string(Paths::kStateBootstrap984)}));
  const std::vector<SessionRequest> journal = session_.Journal();
  EXPECT_EQ(Engine::FromJson<Dto::AccountRequest390>(journal[1].Json).id, kNewEntry);
  EXPECT_TRUE(HasToken(journal[1], kAccountToken));
  // From index 2 on, the requests must carry the token from the sign-in answer. A chain that kept
  // the account token would fail here even with the right paths.
  for (std::size_t i = 2; i < journal.size(); ++i) EXPECT_TRUE(HasToken(journal[i], kEntryToken));
  EXPECT_EQ(Config::SessionTokens::Token(), kEntryToken);

  ASSERT_EQ(Game::SessionCatalog::EntriesB().size(), 1u);
  EXPECT_EQ(Game::SessionCatalog::EntriesB()[0].Key, "k1");
  ASSERT_EQ(Game::SessionCatalog::EntriesC().size(), 1u);
  EXPECT_EQ(Game::SessionCatalog::EntriesC()[0].ValueA, "v");
  EXPECT_FALSE(GuidedBattleRequested());
  EXPECT_EQ(NoticeA(), 0);
}

TEST_F(CharacterCreationTest, AStateThatAsksForAResetOpensTheGuidedBattleInstead) {
  Dto::StateRecord state = TestSupport::StateAnswer::Minimal();
  // Only this flag differs from the state the other tests serve, so the change of destination
  // comes from it alone.
  state.flags->flag = true;
  ServeState(state);
  Open();
  FillAndCreate();
  Run();
  EXPECT_TRUE(GuidedBattleRequested());
  EXPECT_EQ(Managers::ScreenStateStore::SectionText, ScreenShortcuts::kResetContextKey);
  // The guided battle replaces Home; the chain must not ask for both.
  EXPECT_EQ(SceneRequests("Home"), 0u);
}

// One step of the chain made to fail, either by an error status or by a successful answer that
// lacks what the next step needs.
struct ChainFailure {
  const char* name;
  const char* method;
  std::string_view path;
  int status;  // 0: the answer below
  // Null in the rows with a status. The test builds a Json answer only when the status is 0, so
  // the null pointer is never turned into a string.
  const char* json;
  // Includes the failing request itself, so a refused sign-in gives 2: the creation and the
  // sign-in.
  std::size_t requests;  // sent before the chain stopped
};

// The counts follow the chain: creation 1, sign-in 2, state 3. The last row jumps to 5 because
// both lists are requested even when one is refused.
const ChainFailure kChainFailures[] = {
    {"CreationRefused", "POST", Paths::kAccount388, 409, nullptr, 1},
    {"CreationWithoutASignInValue", "POST", Paths::kAccount388, 0, "{}", 1},
    {"SignInRefused", "POST", Paths::kAccountSignIn, 400, nullptr, 2},
    {"SignInWithoutAToken", "POST", Paths::kAccountSignIn, 0, R"({"token387":null})", 2},
    {"StateRefused", "GET", Paths::kAccountState, 400, nullptr, 3},
    {"StateMissingItsParts", "GET", Paths::kAccountState, 0, "{}", 3},
    {"BootstrapListRefused", "GET", Paths::kStateBootstrap984, 400, nullptr, 5},
};

// Takes WithParamInterface rather than TestWithParam, since the fixture is already a gtest Test
// and a second Test base would clash with it.
class CharacterCreationFailureTest : public CharacterCreationTest,
                                     public testing::WithParamInterface<ChainFailure> {};

INSTANTIATE_TEST_SUITE_P(Cases, CharacterCreationFailureTest, testing::ValuesIn(kChainFailures),
                         [](const testing::TestParamInfo<ChainFailure>& info) {
                           return std::string(info.param.name);
                         });

TEST_P(CharacterCreationFailureTest, AFailureTakesTheOverlayDownAndKeepsThePlayerOnTheScreen) {
  const ChainFailure& c = GetParam();
  // Replaces the constructor's answer for this one path before the screen opens; the other steps
  // still succeed, so the chain stops exactly here.
  session_.Route(
      c.method, std::string(c.path),
      c.status != 0 ? SessionAnswer::Error(c.status, "FAILED", "no") : SessionAnswer::Json(c.json));
  Open();
  FillAndCreate();
  Run();
  EXPECT_EQ(session_.Journal().size(), c.requests);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_EQ(SceneRequests("Home"), 0u);
  EXPECT_FALSE(GuidedBattleRequested());
  EXPECT_TRUE(root_);
  // The field keeps the text as typed, outer blanks included: trimming affects what is sent and
  // not what the player sees.
  EXPECT_EQ(Engine::GameObject::Find(Path("Options/NameField"))
                ->GetComponent<Engine::InputField>()
                ->Text(),
            "  Brave Hero ");
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "creation-"));
}

TEST_F(CharacterCreationTest, ConfirmingAgainAfterAFailedSignInUsesTheCharacterAlreadyMade) {
  session_.Route("POST", std::string(Paths::kAccountSignIn),
                 SessionAnswer::Error(400, "FAILED", "no"));
  Open();
  FillAndCreate();
  Run();
  // The creation succeeded before the sign-in failed, so the screen already holds the new id. The
  // second confirmation relies on it.
  ASSERT_EQ(screen_->CreatedEntry(), kNewEntry);
  HideNotices();
  Dto::AccountRecord387 signIn;
  signIn.Token = kEntryToken;
  session_.Route("POST", std::string(Paths::kAccountSignIn),
                 SessionAnswer::Json(Engine::ToJson(signIn)));
  ASSERT_TRUE(world_.Click(Path("Options/CreateButton")));
  Run();
  // Two clicks give one creation and two sign-ins. Creating again would leave the player with a
  // second character.
  EXPECT_EQ(Sent("POST", Paths::kAccount388), 1u);
  EXPECT_EQ(Sent("POST", Paths::kAccountSignIn), 2u);
  EXPECT_EQ(SceneRequests("Home"), 1u);
}

TEST_F(CharacterCreationTest, AScreenDestroyedWhileTheStateIsOnItsWayStopsBeforeTheCatalogue) {
  std::promise<void> release;
  // A shared_future can be copied, so the route's handler holds its own. `asked` is shared in the
  // same way, and the handler refers to no local of this test.
  std::shared_future<void> released = release.get_future().share();
  auto asked = std::make_shared<std::atomic<bool>>(false);
  const std::string answer = Engine::ToJson(TestSupport::StateAnswer::Minimal());
  session_.Route("GET", std::string(Paths::kAccountState),
                 [released, asked, answer](const SessionRequest&) {
                   // Tells the test that the state request has arrived, then holds the answer
                   // until the test releases it, for 10 seconds at most.
                   asked->store(true);
                   released.wait_for(std::chrono::seconds(10));
                   return SessionAnswer::Json(answer);
                 });
  Open();
  FillAndCreate();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!asked->load() && std::chrono::steady_clock::now() < deadline) world_.Step();
  ASSERT_TRUE(asked->load());
  // The order matters: destroy the screen, step once so that the destruction takes effect, and
  // only then release the answer, which so arrives for a screen that is gone.
  Engine::Object::Destroy(root_);
  world_.Step();
  release.set_value();
  Run();
  // The state answer did come, yet nothing after it ran: no list request, no catalogue entries, no
  // scene and no notice.
  EXPECT_EQ(Sent("GET", Paths::kStateBootstrap984), 0u);
  EXPECT_EQ(Sent("GET", Paths::kStateBootstrapB1146), 0u);
  EXPECT_TRUE(Game::SessionCatalog::EntriesB().empty());
  EXPECT_EQ(SceneRequests("Home"), 0u);
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
  EXPECT_EQ(NoticeA(), 0);
}

TEST_F(CharacterCreationTest, LeavingAsksEntrySelectToShowItsListEvenWhenEmpty) {
  Open();
  // The flag is static and outlives a single test, so it is cleared first; otherwise a value left
  // from earlier could pass the check below.
  EntrySelectScreen::ReturnRequested = false;
  ASSERT_TRUE(world_.Click(Path("BackButton")));
  world_.StepFrames(3);
  EXPECT_TRUE(EntrySelectScreen::ReturnRequested);
  EXPECT_EQ(SceneRequests("SessionStart"), 1u);
  EXPECT_TRUE(session_.Journal().empty());
}

// A design that fails to load: reported, the overlay down, the screen usable with none.
class CharacterCreationBrokenDesignTest : public CharacterCreationTest {
 protected:
  // Passing true makes the base constructor pack the image under kBrokenKey and load it into the
  // cache as a sprite.
  CharacterCreationBrokenDesignTest() : CharacterCreationTest(true) {}
};

TEST_F(CharacterCreationBrokenDesignTest, TheFailureIsReportedAndTheScreenStaysUsable) {
  Open();
  EXPECT_FALSE(OverlayOpen());
  // The screen opens on variant B while the broken design belongs to variant A, so the designs of
  // both variants are loaded on opening, not when a variant is first shown.
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "creation-parts"));
  EXPECT_EQ(screen_->PartId(), "body_b_01");
  EXPECT_EQ(screen_->Stepper()->Label()->GetText(), "01 / 16");
  HideNotices();
  FillAndCreate();
  Run();
  // The whole chain still reaches Home, so the failed design blocks neither the controls nor the
  // creation.
  EXPECT_EQ(SceneRequests("Home"), 1u);
}

}  // namespace
}  // namespace Tarv::UI
