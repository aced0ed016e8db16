#pragma once
// The fixed texts of content loading and navigation: the scene names and addressable keys
// the navigator opens, the loader's status texts, the art table's address, and the log and
// error messages of the asset cache, the preparer, the sprite provider, the scene loader and
// the navigator. They are content and diagnostic conventions, defined once here.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::Core::ContentTexts {

// ---- asset cache and lease scopes
inline constexpr std::string_view kScopeObjectName = "AssetLeaseScope";
inline constexpr std::string_view kScopeDisposed = "the lease scope is disposed";
inline constexpr std::string_view kForGameObjectParameter = "owner";
inline constexpr std::string_view kLeaseForgotten =
    "AssetCache.BeginTransitionLease: a transition lease was still open; it is ended now";
inline constexpr std::string_view kHandToInvalidScene =
    "TransitionLease.HandTo: the target scene is not valid and loaded";
inline constexpr std::string_view kHandToParameter = "target";

// ---- content preparer and key sets
inline constexpr std::string_view kPrepareSizeFailed =
    "ContentPreparer: the download size query failed";
inline constexpr std::string_view kPrepareDownloadFailed =
    "ContentPreparer: the content download failed";
inline constexpr std::string_view kPrepareTimedOut =
    "ContentPreparer: no progress for 120 seconds; the preparation was given up";
inline constexpr std::string_view kKeySetEmptyKey =
    "ContentKeySet.Add: a key must not be empty or white space";
inline constexpr std::string_view kKeySetParameter = "key";

// ---- sprite provider
inline constexpr std::string_view kArtTableAddress = "Art/TransitionArt";
inline constexpr std::string_view kDefaultEntryName = "<default>";
inline constexpr std::string_view kSpriteLoadFailed1 = "SpriteProvider: the art of '";
inline constexpr std::string_view kSpriteLoadFailed2 = "' did not load: ";
inline constexpr std::string_view kTableLoadFailed = "SpriteProvider: the art table did not load: ";

// ---- navigation: keys and labels of content scenes
inline constexpr std::string_view kSceneKeyPrefix = "Scenes/";
inline constexpr std::string_view kSceneKeySuffix = ".scene";
inline constexpr std::string_view kSceneLabelPrefix = "scene:";
inline constexpr std::string_view kScenePathSeparator = "/";

// ---- scene loader: the transition scene and the nine status texts
inline constexpr std::string_view kTransitionSceneName = "Transition";
inline constexpr std::string_view kStatusTransitionLoading = "Opening...";
inline constexpr std::string_view kStatusPreparing = "Preparing...";
inline constexpr std::string_view kStatusSceneLoading = "Loading...";
inline constexpr std::string_view kStatusActivating = "Starting...";
inline constexpr std::string_view kStatusWaiting = "Almost there...";
inline constexpr std::string_view kStatusPrepared = "Ready";
inline constexpr std::string_view kStatusUnloading = "Cleaning up...";
inline constexpr std::string_view kStatusClosing = "Closing...";
inline constexpr std::string_view kStatusEnded = "";
inline constexpr std::string_view kLoaderVerbosePrefix = "[SceneLoader] ";

// ---- transition art view: the three label texts
inline constexpr std::string_view kArtTextLoading = "Loading";
inline constexpr std::string_view kArtTextPreparing = "Preparing";
inline constexpr std::string_view kArtTextPrepared = "Ready";

}  // namespace Tarv::Core::ContentTexts
