#include "assets/download/download_layout.h"

#include "assets/download/download_assrts.h"
#include "assets/flow/waiting_layout.h"
#include "engine/base/strings.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kFetching{"絵と音楽を受け取っています", "Fetching pictures and music",
                            "Bilder und Musik werden geladen", "Réception des images et de la musique"};

// The screen writes its progress as one line, "40 % 5,75 Mo / 14,23 Mo". Under the gauge the share stands at its
// left end and the sizes at its right, so that the two numbers do not read as one.
class ProgressParts : public Component {
 public:
  Handle<Text> line;
  Handle<Text> share;
  Handle<Text> sizes;

 private:
  void OnLateUpdate() override {
    if (line->text == shown_) return;
    shown_ = line->text;
    const size_t sign = shown_.find('%');
    share->text = shown_.substr(0, sign == std::string::npos ? shown_.size() : sign + 1);
    sizes->text = sign == std::string::npos ? "" : Trim(std::string_view(shown_).substr(sign + 1));
  }

  std::string shown_;
};

void SplitProgressLine(Object& card, Text& line) {
  line.Owner().SetActive(false);
  auto& parts = card.Add<ProgressParts>();
  parts.line = line;
  parts.share = kit::Label(card, "Share", "", at::TopLeft(48, 160, 200, 40), kit::kStrong.In(kit::kBlossom));
  parts.sizes = kit::Label(card, "Sizes", "", at::TopRight(48, 160, 360, 40), kit::kStrong.Right());
}

}  // namespace

void BuildDownloadAssets(Object& screen) {
  auto& download = screen.Add<DownloadAssrts>();
  kit::Backdrop(screen, "backdrop/house");
  kit::Picture(screen, "Logo", "ui/logo", at::TopCentre(72, 520, 302));
  download.downloadLayer = screen.AddChild("DownloadLayer");
  BuildResidents(*download.downloadLayer);
  download.loadingLayer = BuildProgressCard(screen, kFetching, download);
  SplitProgressLine(*download.loadingLayer, *download.text);
  download.loadingLayer->SetActive(false);
}

}  // namespace orchard
