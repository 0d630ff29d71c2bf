#include "tools/resources/resources_layout.h"

#include "tools/forms/tool_kit.h"
#include "tools/forms/tool_words.h"
#include "tools/resources/resources_up_load.h"

namespace orchard::tools {
namespace {

constexpr Caption kUpload{"アップロード", "Upload", "Hochladen", "Envoyer"};
constexpr Caption kPath{"ファイルまたはフォルダのパス", "Path of a file or a folder",
                        "Pfad einer Datei oder eines Ordners", "Chemin d’un fichier ou d’un dossier"};
constexpr Caption kSync{"同期", "Sync", "Abgleichen", "Synchroniser"};
constexpr Caption kSyncNote{"前回の同期から変更されたファイルだけを、この端末のデータフォルダにダウンロードします。",
                            "Downloads the files that changed since the last sync into this device’s data folder.",
                            "Lädt die seit dem letzten Abgleich geänderten Dateien in den Datenordner dieses Geräts.",
                            "Télécharge dans le dossier de données les fichiers modifiés depuis la dernière fois."};
constexpr Caption kTransfer{"転送中のファイル", "In transfer", "Übertragung", "Transfert en cours"};

constexpr Placement kCardButton = at::BottomCentre(kPad, 260, 52);

Text& HiddenLabel(Object& parent, std::string name, const Placement& place, const kit::Style& style) {
  Text& label = kit::Label(parent, std::move(name), "", place, style);
  label.Owner().SetActive(false);
  return label;
}

}  // namespace

void BuildResources(Object& screen) {
  auto& resources = screen.Add<ResourcesUpLoad>();
  Object& room = ToolPage(screen, word::resources, "backdrop/station_evening", Opens(kIndexScreen)).room;
  Object& cards = room.AddChild("Cards", at::Size(1064, 476));

  Object& upload = HeadedCard(cards, "UploadCard", "cloud_upload", kUpload, at::TopLeft(0, 0, 520, 268));
  InputField& path = kit::Field(upload, "Path", "", Captioned(upload, kPath, {kPad, kHeadingHeight + 6, 472}), kText);
  SideButton(upload, "Upload", "upload", kUpload, [&] { resources.PushPath(path.Value()); }, kCardButton);

  Object& sync = HeadedCard(cards, "SyncCard", "cloud_download", kSync, at::TopRight(0, 0, 520, 268));
  kit::Label(sync, "Note", kSyncNote, at::Top(kHeadingHeight, 100, kPad), kText);
  MainButton(sync, "Sync", "sync", kSync, [&resources] { resources.Start(resources.Test()); }, kCardButton);

  Object& transfer = HeadedCard(cards, "TransferCard", "swap_vert", kTransfer, at::Bottom(0, 184));
  // Two lines: what kept a sync from starting names the address and the reason.
  Object& well =
      kit::Shape(transfer, "Well", at::Bottom(kPad, 80, kPad), kit::kMist.WithAlpha(0.6f), {.radius = 14}).Owner();
  resources.filenametext = HiddenLabel(well, "filenametext", at::Fill(20, 0, 300, 0), kText);
  resources.num = HiddenLabel(well, "num", at::MiddleRight(130, 160, 56), kText.Right());
  resources.progress = HiddenLabel(well, "progress", at::MiddleRight(20, 100, 56), kBold.In(kit::kBlossom).Right());
  resources.outcome = HiddenLabel(well, "outcome", at::Fill(20, 8, 20, 8), kText);
}

}  // namespace orchard::tools
