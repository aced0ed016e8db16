#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/content/Addressables.h"
#include "engine/content/BundleCache.h"
#include "engine/content/ContentHash.h"
#include "engine/content/ScriptableObject.h"
#include "engine/content/TextAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Behaviour.h"
#include "tests/engine/content/ContentTestSupport.h"

namespace {

using ContentTesting::Await;
using Engine::Addressables;
using Engine::AsyncOperationStatus;
using Engine::ContentPackager;
using Engine::Ref;

class ContentItemAsset final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(ContentItemAsset, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(title, icon, model, amounts)
 public:
  std::string title;
  Ref<Engine::Sprite> icon;
  Engine::AssetReference model;
  std::vector<std::int32_t> amounts;
};

class ContentSpriteHolder final : public Engine::Behaviour {
  ENGINE_COMPONENT(ContentSpriteHolder, Engine::Behaviour)
  ENGINE_FIELDS_INLINE(sprite_)
 public:
  Ref<Engine::Sprite> Sprite() const { return sprite_; }
  int awakened = 0;

 protected:
  void Awake() override { ++awakened; }

 private:
  Ref<Engine::Sprite> sprite_;
};

class AddressablesTest : public ::testing::Test {
 protected:
  // Bundles: "textures" (a texture), "ui" (a sprite of it, an item, a prefab, an atlas),
  // "scenes" (a scene showing the sprite), "extra" (a text file with a label).
  ContentPackager::Output Package(const std::string& version = "1.0.0") {
    ContentPackager packager;
    packager.AddBundle("textures");
    packager.AddBundle("ui");
    packager.AddBundle("scenes");
    packager.AddBundle("extra");
    packager.AddFile("textures", ContentTesting::PngFile("sheet.png", "Art/Sheet", 16));
    packager.AddTextFile(
        "ui", "button.sprite.json",
        R"({"texture":{"guid":"@Art/Sheet"},"rect":[0,0,8,8],"pivot":[0.5,0.5],"ppu":100})",
        "Art/Button", {"boot"});
    packager.AddTextFile(
        "ui", "sword.asset.json",
        R"({"type":"ContentItemAsset","fields":{"title":"Sword","icon":{"guid":"@Art/Button"},)"
        R"("model":{"$ref":"0123456789abcdef0123456789abcdef"},"amounts":[1,2,3]}})",
        "Items/Sword");
    packager.AddTextFile(
        "ui", "card.prefab.json",
        R"({"objects":[{"name":"Card","components":[{"type":"ContentSpriteHolder",)"
        R"("fields":{"sprite":{"guid":"@Art/Button"}}}]}]})",
        "Prefabs/Card");
    packager.AddTextFile("ui", "icons.spriteatlas.json",
                         R"({"tag":"icons","sprites":[{"guid":"@Art/Button"}]})", "icons");
    packager.AddTextFile(
        "scenes", "Home.scene.json",
        R"({"objects":[{"name":"HomeRoot","components":[{"type":"ContentSpriteHolder",)"
        R"("fields":{"sprite":{"guid":"@Art/Button"}}}]}]})",
        "Scenes/Home");
    packager.AddTextFile("extra", "notes.txt", "hello", "Text/Notes", {"boot"});
    return packager.Build(version);
  }

  void Serve(const ContentPackager::Output& output) {
    ContentPackager::PutInto(output, *source_);
    Addressables::SetContentSource(source_);
  }

  const Engine::CatalogBundle& BundleOf(const ContentPackager::Output& output,
                                        const std::string& id) {
    return *output.catalog.FindBundle(id);
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
};

TEST_F(AddressablesTest, AnAssetLoadsOnALaterFrameWithTheBundlesItsReferencesNeed) {
  const auto output = Package();
  Serve(output);
  auto handle = Addressables::LoadAssetAsync<Engine::Sprite>("Art/Button");
  ASSERT_TRUE(handle.IsValid());
  EXPECT_FALSE(handle.IsDone());  // never inside the call
  world_.Step();
  EXPECT_FALSE(handle.IsDone());
  ASSERT_TRUE(Await(world_, handle));
  ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << handle.OperationExceptionText();
  Ref<Engine::Sprite> sprite = handle.Result();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Rect().Width(), 8.0f);
  EXPECT_EQ(sprite->GetTexture()->Width(), 16);
  EXPECT_EQ(handle.PercentComplete(), 1.0f);
  // The sprite's texture lives in another bundle, which the packager made a dependency.
  EXPECT_EQ(source_->FetchCount(BundleOf(output, "textures").file), 1);
  EXPECT_EQ(source_->FetchCount(BundleOf(output, "ui").file), 1);
  EXPECT_EQ(source_->FetchCount(BundleOf(output, "scenes").file), 0);
  EXPECT_EQ(Addressables::OpenBundleCount(), 2);
}

TEST_F(AddressablesTest, HandlesCountOneAssetAndTheLastReleaseFreesItAndClosesItsBundles) {
  Serve(Package());
  auto first = Addressables::LoadAssetAsync<Engine::Sprite>("Art/Button");
  auto second = Addressables::LoadAssetAsync<Engine::Sprite>("Art/Button");
  ASSERT_TRUE(Await(world_, first));
  ASSERT_TRUE(Await(world_, second));
  Ref<Engine::Sprite> sprite = first.Result();
  EXPECT_EQ(second.Result(), sprite);
  EXPECT_EQ(Addressables::LoadedAssetCount(), 2);  // the sprite and its texture
  Addressables::Release(first);
  EXPECT_FALSE(first.IsValid());
  EXPECT_THROW(first.Result(), Engine::InvalidOperationError);
  EXPECT_TRUE(sprite);
  Addressables::Release(second);
  EXPECT_FALSE(sprite);
  EXPECT_EQ(Addressables::LoadedAssetCount(), 0);
  EXPECT_EQ(Addressables::OpenBundleCount(), 0);
  // Releasing again is reported, not fatal.
  Addressables::Release(second);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "not valid"));
}

TEST_F(AddressablesTest, DataAssetsResolveObjectReferencesAndKeepAssetReferencesUnloaded) {
  Serve(Package());
  auto handle = Addressables::LoadAssetAsync<ContentItemAsset>("Items/Sword");
  ASSERT_TRUE(Await(world_, handle));
  ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << handle.OperationExceptionText();
  Ref<ContentItemAsset> item = handle.Result();
  EXPECT_EQ(item->title, "Sword");
  EXPECT_EQ(item->Name(), "sword");
  EXPECT_EQ(item->amounts, (std::vector<std::int32_t>{1, 2, 3}));
  ASSERT_TRUE(item->icon);
  EXPECT_EQ(item->icon->Rect().Width(), 8.0f);
  EXPECT_EQ(item->model.RuntimeKey(), "0123456789abcdef0123456789abcdef");
  EXPECT_TRUE(item->model.RuntimeKeyIsValid());

  // Asked for as another type, the load fails and keeps nothing.
  auto wrong = Addressables::LoadAssetAsync<Engine::TextAsset>("Items/Sword");
  ASSERT_TRUE(Await(world_, wrong));
  EXPECT_EQ(wrong.Status(), AsyncOperationStatus::Failed);
  EXPECT_NE(wrong.OperationExceptionText().find("ContentItemAsset"), std::string::npos);
}

TEST_F(AddressablesTest, APrefabInstantiatesWithItsReferencesAndAnAtlasHoldsItsSprites) {
  Serve(Package());
  auto prefab = Addressables::LoadAssetAsync<Engine::GameObject>("Prefabs/Card");
  auto atlas = Addressables::LoadAssetAsync<Engine::SpriteAtlas>("icons");
  ASSERT_TRUE(Await(world_, prefab));
  ASSERT_TRUE(Await(world_, atlas));
  ASSERT_EQ(prefab.Status(), AsyncOperationStatus::Succeeded) << prefab.OperationExceptionText();
  Ref<Engine::GameObject> copy = Engine::Object::Instantiate(prefab.Result());
  ASSERT_TRUE(copy);
  Ref<ContentSpriteHolder> holder = copy->GetComponent<ContentSpriteHolder>();
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->awakened, 1);
  EXPECT_TRUE(holder->Sprite());
  ASSERT_EQ(atlas.Status(), AsyncOperationStatus::Succeeded) << atlas.OperationExceptionText();
  EXPECT_EQ(atlas.Result()->Tag(), "icons");
  EXPECT_TRUE(atlas.Result()->CanBindTo(holder->Sprite()));
}

TEST_F(AddressablesTest, LocationsDownloadSizeAndDownloadFollowTheCatalogue) {
  const auto output = Package();
  Serve(output);
  auto unknown = Addressables::LoadResourceLocationsAsync("No/Such/Key");
  auto boot = Addressables::LoadResourceLocationsAsync("boot");
  ASSERT_TRUE(Await(world_, unknown));
  ASSERT_TRUE(Await(world_, boot));
  EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_TRUE(unknown.Result().empty());
  ASSERT_EQ(boot.Result().size(), 2u);
  EXPECT_EQ(boot.Result()[0].PrimaryKey, "Art/Button");

  const std::int64_t expected = BundleOf(output, "textures").size + BundleOf(output, "ui").size +
                                BundleOf(output, "extra").size;
  auto size = Addressables::GetDownloadSizeAsync(std::vector<std::string>{"boot", "Art/Button"});
  ASSERT_TRUE(Await(world_, size));
  EXPECT_EQ(size.Result(), expected);

  auto download = Addressables::DownloadDependenciesAsync({"boot"}, Engine::MergeMode::Union);
  ASSERT_TRUE(Await(world_, download));
  ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded)
      << download.OperationExceptionText();
  EXPECT_EQ(download.GetDownloadStatus().TotalBytes, expected);
  EXPECT_EQ(download.GetDownloadStatus().DownloadedBytes, expected);

  auto after = Addressables::GetDownloadSizeAsync("boot");
  ASSERT_TRUE(Await(world_, after));
  EXPECT_EQ(after.Result(), 0);
  // Loading what was downloaded fetches nothing more.
  auto text = Addressables::LoadAssetAsync<Engine::TextAsset>("Text/Notes");
  ASSERT_TRUE(Await(world_, text));
  EXPECT_EQ(text.Result()->Text(), "hello");
  EXPECT_EQ(source_->FetchCount(BundleOf(output, "extra").file), 1);
}

TEST_F(AddressablesTest, ABundleWhoseHashDoesNotMatchIsRefusedAndNothingIsCached) {
  const auto output = Package();
  Serve(output);
  const auto& extra = BundleOf(output, "extra");
  std::vector<std::uint8_t> tampered = output.files.at(extra.file);
  tampered.back() ^= 0x5A;  // same size, other bytes
  source_->Put(extra.file, tampered);
  auto handle = Addressables::LoadAssetAsync<Engine::TextAsset>("Text/Notes");
  ASSERT_TRUE(Await(world_, handle));
  EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
  EXPECT_NE(handle.OperationExceptionText().find("SHA-256"), std::string::npos)
      << handle.OperationExceptionText();
  Engine::BundleCache cache(Addressables::BundleCacheFolder());
  EXPECT_TRUE(cache.Contents().empty());
}

TEST_F(AddressablesTest, ADownloadCutMidBundleLeavesNothingUsableAndTheNextAttemptSucceeds) {
  const auto output = Package();
  Serve(output);
  const auto& extra = BundleOf(output, "extra");
  source_->CutShort(extra.file, static_cast<std::size_t>(extra.size / 2));
  auto download = Addressables::DownloadDependenciesAsync("Text/Notes");
  ASSERT_TRUE(Await(world_, download));
  EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(download.GetDownloadStatus().DownloadedBytes, 0);
  Engine::BundleCache cache(Addressables::BundleCacheFolder());
  EXPECT_TRUE(cache.Contents().empty());
  EXPECT_FALSE(cache.Has(extra.id, extra.sha256, extra.size));
  // No temporary file is left behind either.
  if (std::filesystem::exists(Addressables::BundleCacheFolder())) {
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(Addressables::BundleCacheFolder())) {
      EXPECT_FALSE(file.is_regular_file()) << file.path();
    }
  }
  auto retry = Addressables::LoadAssetAsync<Engine::TextAsset>("Text/Notes");
  ASSERT_TRUE(Await(world_, retry));
  ASSERT_EQ(retry.Status(), AsyncOperationStatus::Succeeded) << retry.OperationExceptionText();
  EXPECT_EQ(source_->FetchCount(extra.file), 2);
}

// A bundle shows its bytes while it arrives, so a large one keeps a download's progress
// moving; the bytes of one that is cut are taken back.
TEST_F(AddressablesTest, BytesMoveWhileABundleArrivesAndACutOneCountsNothing) {
  const auto output = Package();
  Serve(output);
  source_->SetFrames(4);
  source_->SetTrickle(true);
  const auto& extra = BundleOf(output, "extra");
  const auto seen = [&](auto& handle) {
    std::vector<std::int64_t> bytes;
    EXPECT_TRUE(world_.RunUntil(
        [&] {
          bytes.push_back(handle.GetDownloadStatus().DownloadedBytes);
          return handle.IsDone();
        },
        10.0));
    return bytes;
  };
  const auto partial = [&](const std::vector<std::int64_t>& bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [&](std::int64_t b) { return b > 0 && b < extra.size; });
  };

  source_->CutShort(extra.file, static_cast<std::size_t>(extra.size / 2));
  auto cut = Addressables::DownloadDependenciesAsync("Text/Notes");
  EXPECT_TRUE(partial(seen(cut))) << "no partial progress was seen";
  EXPECT_EQ(cut.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(cut.GetDownloadStatus().DownloadedBytes, 0);

  auto whole = Addressables::DownloadDependenciesAsync("Text/Notes");
  std::vector<std::int64_t> moving = seen(whole);
  ASSERT_EQ(whole.Status(), AsyncOperationStatus::Succeeded) << whole.OperationExceptionText();
  EXPECT_TRUE(std::is_sorted(moving.begin(), moving.end()));
  EXPECT_TRUE(partial(moving)) << "no partial progress was seen";
  EXPECT_EQ(whole.GetDownloadStatus().DownloadedBytes, extra.size);
}

TEST_F(AddressablesTest, ACachedBundleDamagedOnDiskIsFetchedAgain) {
  const auto output = Package();
  Serve(output);
  auto first = Addressables::LoadAssetAsync<Engine::TextAsset>("Text/Notes");
  ASSERT_TRUE(Await(world_, first));
  Addressables::Release(first);
  const auto& extra = BundleOf(output, "extra");
  Engine::BundleCache cache(Addressables::BundleCacheFolder());
  {
    std::ofstream damage(cache.PathOf(extra.id, extra.sha256),
                         std::ios::binary | std::ios::in | std::ios::out);
    damage.seekp(5);
    damage.put('!');
  }
  auto second = Addressables::LoadAssetAsync<Engine::TextAsset>("Text/Notes");
  ASSERT_TRUE(Await(world_, second));
  // The damage is found when the bundle opens: the file is not used but fetched again whole.
  ASSERT_EQ(second.Status(), AsyncOperationStatus::Succeeded) << second.OperationExceptionText();
  EXPECT_EQ(second.Result()->Text(), "hello");
  EXPECT_EQ(source_->FetchCount(extra.file), 2);
  EXPECT_TRUE(cache.Read(extra.id, extra.sha256, extra.size).has_value());
}

TEST_F(AddressablesTest, ASceneLoadedWithActivationHeldBackWakesOnlyWhenActivated) {
  Serve(Package());
  world_.CreateObject("Before");
  auto load = Addressables::LoadSceneAsync("Scenes/Home", Engine::LoadSceneMode::Additive, false);
  ASSERT_TRUE(Await(world_, load));
  ASSERT_EQ(load.Status(), AsyncOperationStatus::Succeeded) << load.OperationExceptionText();
  Engine::Scene scene = load.Result().Scene();
  ASSERT_TRUE(scene.IsValid());
  EXPECT_EQ(scene.Name(), "Home");
  EXPECT_FALSE(scene.IsLoaded());
  std::shared_ptr<Engine::AsyncOperation> activation = load.Result().ActivateAsync();
  ASSERT_TRUE(world_.RunUntil([&] { return activation->IsDone(); }, 2.0));
  ASSERT_TRUE(scene.IsLoaded());
  auto roots = scene.GetRootGameObjects();
  ASSERT_EQ(roots.size(), 1u);
  Ref<ContentSpriteHolder> holder = roots[0]->GetComponent<ContentSpriteHolder>();
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->awakened, 1);
  ASSERT_TRUE(holder->Sprite());

  // Unloading the scene releases what it loaded.
  auto unload = Addressables::UnloadSceneAsync(load, false);
  ASSERT_TRUE(Await(world_, unload));
  EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded) << unload.OperationExceptionText();
  EXPECT_FALSE(load.IsValid());
  EXPECT_FALSE(holder);
  EXPECT_EQ(Addressables::LoadedAssetCount(), 0);
  Addressables::Release(unload);
}

TEST_F(AddressablesTest, CatalogueUpdatesAreFoundAppliedAndKeptButAMismatchedTextIsRefused) {
  Serve(Package("1.0.0"));
  auto init = Addressables::InitializeAsync();
  ASSERT_TRUE(Await(world_, init));
  ASSERT_TRUE(init.Result());
  EXPECT_EQ(Addressables::ContentVersion(), "1.0.0");
  auto none = Addressables::CheckForCatalogUpdates();
  ASSERT_TRUE(Await(world_, none));
  EXPECT_TRUE(none.Result().empty());

  const auto next = Package("1.1.0");
  ContentPackager::PutInto(next, *source_);
  auto check = Addressables::CheckForCatalogUpdates();
  ASSERT_TRUE(Await(world_, check));
  ASSERT_EQ(check.Result(), (std::vector<std::string>{"catalog.json"}));
  auto update = Addressables::UpdateCatalogs(check.Result());
  ASSERT_TRUE(Await(world_, update));
  ASSERT_EQ(update.Status(), AsyncOperationStatus::Succeeded) << update.OperationExceptionText();
  EXPECT_EQ(Addressables::ContentVersion(), "1.1.0");
  // The active catalogue is kept for the next start.
  EXPECT_TRUE(std::filesystem::exists(Addressables::CatalogCacheFolder() / "catalog.json"));

  // A served text that does not match the served hash is not used.
  const auto later = Package("1.2.0");
  ContentPackager::PutInto(later, *source_);
  source_->Put("catalog.json", next.catalogJson);
  auto check2 = Addressables::CheckForCatalogUpdates();
  ASSERT_TRUE(Await(world_, check2));
  auto refused = Addressables::UpdateCatalogs(check2.Result());
  ASSERT_TRUE(Await(world_, refused));
  EXPECT_EQ(refused.Status(), AsyncOperationStatus::Failed);
  EXPECT_EQ(Addressables::ContentVersion(), "1.1.0");
}

TEST_F(AddressablesTest, CleaningTheCacheKeepsOnlyBundlesTheCatalogueLists) {
  const auto output = Package();
  Serve(output);
  auto download = Addressables::DownloadDependenciesAsync("boot");
  ASSERT_TRUE(Await(world_, download));
  Engine::BundleCache cache(Addressables::BundleCacheFolder());
  // A bundle of an older catalogue, and a stray half-written file.
  const std::vector<std::uint8_t> old = {1, 2, 3};
  cache.Store("ui", Engine::ContentHash::Sha256Hex(old), 3, old);
  std::ofstream(Addressables::BundleCacheFolder() / "ui" / "junk.partial-1") << "x";
  auto clean = Addressables::CleanBundleCache();
  ASSERT_TRUE(Await(world_, clean));
  EXPECT_TRUE(clean.Result());
  std::set<Engine::BundleCache::Key> left;
  for (auto& key : cache.Contents()) left.insert(key);
  const std::set<Engine::BundleCache::Key> expected = {
      {"textures", BundleOf(output, "textures").sha256},
      {"ui", BundleOf(output, "ui").sha256},
      {"extra", BundleOf(output, "extra").sha256}};
  EXPECT_EQ(left, expected);
  EXPECT_FALSE(
      std::filesystem::exists(Addressables::BundleCacheFolder() / "ui" / "junk.partial-1"));
}

TEST_F(AddressablesTest, TheCacheLimitDropsTheLeastRecentlyUsedBundleFirst) {
  const auto output = Package();
  Serve(output);
  const auto& textures = BundleOf(output, "textures");
  const auto& ui = BundleOf(output, "ui");
  const auto& extra = BundleOf(output, "extra");
  Addressables::SetCacheLimitBytes(textures.size + ui.size);
  auto sprite = Addressables::DownloadDependenciesAsync("Art/Button");  // textures + ui
  ASSERT_TRUE(Await(world_, sprite));
  auto notes = Addressables::DownloadDependenciesAsync("Text/Notes");  // extra: over the limit
  ASSERT_TRUE(Await(world_, notes));
  ASSERT_EQ(notes.Status(), AsyncOperationStatus::Succeeded);
  Engine::BundleCache cache(Addressables::BundleCacheFolder());
  EXPECT_TRUE(cache.Has(extra.id, extra.sha256, extra.size));
  EXPECT_LE(cache.TotalBytes(), textures.size + ui.size + extra.size);
  EXPECT_LE(cache.Contents().size(), 2u);
}

TEST_F(AddressablesTest, TheCacheLimitNeverDropsABundleInUse) {
  const auto output = Package();
  Serve(output);
  const auto& textures = BundleOf(output, "textures");
  const auto& ui = BundleOf(output, "ui");
  auto sprite = Addressables::LoadAssetAsync<Engine::Sprite>("Art/Button");  // textures + ui
  ASSERT_TRUE(Await(world_, sprite));
  ASSERT_EQ(sprite.Status(), AsyncOperationStatus::Succeeded);
  Engine::BundleCache cache(Addressables::BundleCacheFolder());
  struct Case {
    const char* when;
    bool released;
  };
  for (const Case c :
       {Case{"while the sprite is loaded", false}, Case{"after its release", true}}) {
    SCOPED_TRACE(c.when);
    if (c.released) Addressables::Release(sprite);
    Addressables::SetCacheLimitBytes(1);  // far below both bundles: only use keeps them
    EXPECT_EQ(cache.Has(textures.id, textures.sha256, textures.size), !c.released);
    EXPECT_EQ(cache.Has(ui.id, ui.sha256, ui.size), !c.released);
  }
}

TEST_F(AddressablesTest, ClearingTheLocatorsForgetsEveryCatalogueUntilOneLoadsAgain) {
  const auto output = Package();
  Serve(output);
  auto extra = Package("2.0.0");
  source_->Put("more/catalog.json", extra.catalogJson);
  for (const auto& [path, bytes] : extra.files)
    if (path.starts_with("bundles/")) source_->Put("more/" + path, bytes);
  auto init = Addressables::InitializeAsync();
  ASSERT_TRUE(Await(world_, init));
  auto more = Addressables::LoadContentCatalogAsync("more/catalog.json");
  ASSERT_TRUE(Await(world_, more));
  ASSERT_EQ(Addressables::ResourceLocatorIds().size(), 2u);

  EXPECT_EQ(Addressables::ClearResourceLocators(), 2u);
  EXPECT_TRUE(Addressables::ResourceLocatorIds().empty());
  auto none = Addressables::LoadResourceLocationsAsync("Art/Button");
  ASSERT_TRUE(Await(world_, none));
  EXPECT_TRUE(none.Result().empty());

  auto again = Addressables::LoadContentCatalogAsync("more/catalog.json");
  ASSERT_TRUE(Await(world_, again));
  auto found = Addressables::LoadResourceLocationsAsync("Art/Button");
  ASSERT_TRUE(Await(world_, found));
  EXPECT_EQ(found.Result().size(), 1u);
}

// A catalogue loaded from an absolute address fetches its bundles beside it, not under the
// source's base (here: another host than the one the source was set up for).
TEST_F(AddressablesTest, ACatalogueFromAnAbsoluteAddressFindsItsBundlesRelativeToIt) {
  const auto output = Package("7.0.0");
  const std::string base = "http://cdn.example/avatars/v7";
  for (const auto& [path, bytes] : output.files) source_->Put(base + "/" + path, bytes);
  Addressables::SetContentSource(source_);
  auto load = Addressables::LoadContentCatalogAsync(base + "/catalog.json");
  ASSERT_TRUE(Await(world_, load));
  ASSERT_EQ(load.Status(), AsyncOperationStatus::Succeeded) << load.OperationExceptionText();
  EXPECT_EQ(load.Result(), base + "/catalog.json");
  auto sprite = Addressables::LoadAssetAsync<Engine::Sprite>("Art/Button");
  ASSERT_TRUE(Await(world_, sprite));
  ASSERT_EQ(sprite.Status(), AsyncOperationStatus::Succeeded) << sprite.OperationExceptionText();
  EXPECT_EQ(source_->FetchCount(base + "/" + BundleOf(output, "ui").file), 1);
  EXPECT_EQ(source_->FetchCount(base + "/" + BundleOf(output, "textures").file), 1);
  EXPECT_EQ(source_->FetchCount(BundleOf(output, "ui").file), 0);
}

TEST_F(AddressablesTest, AnUnknownKeyFailsTheLoadNamingTheKey) {
  Serve(Package());
  auto missing = Addressables::LoadAssetAsync<Engine::Sprite>("Art/Missing");
  ASSERT_TRUE(Await(world_, missing));
  EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
  EXPECT_TRUE(missing.Result() == nullptr);
  EXPECT_NE(missing.OperationExceptionText().find("Art/Missing"), std::string::npos);
}

}  // namespace

TEST_F(AddressablesTest, AnAssetFlaggedDontUnloadUnusedAssetOutlivesItsLastRelease) {
  Serve(Package());
  auto kept = Addressables::LoadAssetAsync<Engine::Sprite>("Art/Button");
  ASSERT_TRUE(Await(world_, kept));
  Ref<Engine::Sprite> sprite = kept.Result();
  Ref<Engine::Texture2D> texture = sprite->GetTexture();
  sprite->SetHideFlags(Engine::HideFlags::DontSave);  // 52 includes DontUnloadUnusedAsset
  Addressables::Release(kept);
  EXPECT_TRUE(sprite);
  EXPECT_EQ(sprite->GetHideFlags(), 52);
  EXPECT_EQ(sprite->Rect().Width(), 8.0f);
  // Only the flagged object stays: its texture, a separate asset without the flag, is freed.
  EXPECT_FALSE(texture);
  EXPECT_EQ(Addressables::LoadedAssetCount(), 0);
  EXPECT_EQ(Addressables::OpenBundleCount(), 0);
}
