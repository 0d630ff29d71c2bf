/*
 * Turns a sound's file name into a decoded clip by trying sources in a fixed order until one
 * yields a clip. A table indexed by SoundKind supplies the folders and getters that differ between
 * music, effects and voices, and the preview mode decides which sources are asked. Server, local
 * and synced files share one HTTP fetch, while bundles and built-in resources are looked up by the
 * name's stem.
 */
#include "assets/audio/clip_sources.h"

#include "assets/bundles/my_asset_bundle_manager.h"
#include "assets/files/file_search.h"
#include "assets/files/web_preview_script.h"
#include "core/play/author_notes.h"
#include "engine/base/log.h"
#include "engine/base/log_context.h"
#include "engine/base/strings.h"
#include "engine/storage/resources.h"

namespace orchard {
namespace {

using Preview = WebPreViewScript;

struct Sources {
  // Held by reference, so a lookup sees the folder's current value although the table is
  // constexpr.
  const std::string& serverFolder;
  std::string (*localPath)(std::string_view);
  Routine<ClipPtr> (*fromBundles)(std::string);
  const char* builtInFolder;
};

// In the order of SoundKind.
constexpr Sources kSources[] = {
    {Preview::preViewFileDir_BGM, FileSearch::BGMFilePath, MyAssetBundleManager::GetAssetBundleBGMAsync, "bgm/"},
    {Preview::preViewFileDir_SE, FileSearch::SeFilePath, MyAssetBundleManager::GetAssetBundleSEAsync, "se/"},
    {Preview::preViewFileDir_VOICE, FileSearch::VoiceFilePath, MyAssetBundleManager::GetAssetBundleVOICEAsync,
     "voice/"},
};

// Takes its strings by value, because they must live in the routine's frame across the wait. Null
// stands for a failed request, which lets the chain go on.
Routine<ClipPtr> Fetch(std::string url, std::string name) {
  const HttpTransfer transfer = http::Send(GetWebRequestMultimediaAudioClip(url));
  co_await transfer;
  co_return transfer.Response().Ok() ? DecodeClip(name, transfer.Response().body) : nullptr;
}

// The search takes frames, so the script has moved on from the line that asked.
void WarnOfMissing(const std::string& name, std::string askedAt) {
  // The swap puts the caller's context in place for this one warning, and the second swap restores
  // the present one.
  log::context.swap(askedAt);
  log::Warning("There is no sound named \"{}\"", name);
  log::context.swap(askedAt);
}

}  // namespace

Routine<ClipPtr> ClipSourceChain(SoundKind kind, std::string name) {
  if (!FileSearch::IsSafeName(name)) co_return nullptr;
  // The enum value is the row index, so a new kind needs its row at the same position.
  const Sources& sources = kSources[static_cast<int>(kind)];
  // Copied before the first wait, since the shared context may belong to another line afterwards.
  const std::string askedAt = log::context;
  ClipPtr clip;
  if (Preview::SearchesServer()) clip = co_await Fetch(Preview::UrlOf(sources.serverFolder, name), name);
  if (!clip && Preview::SearchesLocalFiles()) clip = co_await Fetch(FileSearch::URI + sources.localPath(name), name);
  // A play that a tool started has the sounds that the tools' resource sync fetched, before what is packaged.
  if (const auto synced = !clip && Preview::SearchesPackaged() && author_notes::Listening()
                              ? FileSearch::FindSynced(name, {".ogg", ".wav", ".flac"})
                              : std::nullopt) {
    clip = co_await Fetch(FileSearch::URI + *synced, name);
  }
  if (!clip && Preview::SearchesPackaged()) {
    // "intro.ogg" is asked for as "intro" here, and then as "bgm/intro" among the built-in music.
    clip = co_await sources.fromBundles(FileStem(name));
    if (!clip) clip = resources::Clip(sources.builtInFolder + FileStem(name));
  }
  if (!clip) WarnOfMissing(name, askedAt);
  co_return clip;
}

HttpRequest GetWebRequestMultimediaAudioClip(const std::string& url) {
  return HttpRequest::Get(FileExtension(url).empty() ? url + ".wav" : url);
}

}  // namespace orchard
