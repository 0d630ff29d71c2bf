#include "assets/download/download_layout.h"

#include "assets/download/download_assrts.h"
#include "assets/flow/waiting_layout.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kFetching{"絵と音楽を受け取っています", "Fetching pictures and music",
                            "Bilder und Musik werden geladen", "Réception des images et de la musique"};

}  // namespace

void BuildDownloadAssets(Object& screen) {
  auto& download = screen.Add<DownloadAssrts>();
  kit::Backdrop(screen, "backdrop/house");
  kit::Picture(screen, "Logo", "ui/logo", at::TopCentre(72, 520, 302));
  download.downloadLayer = screen.AddChild("DownloadLayer");
  BuildResidents(*download.downloadLayer);
  download.loadingLayer = BuildProgressCard(screen, kFetching, download);
  download.loadingLayer->SetActive(false);
}

}  // namespace orchard
