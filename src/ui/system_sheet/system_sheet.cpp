/*
 * `PresentSystemSheet` builds a dimmed, persistent layer with a panel whose wording is looked up
 * by the sheet's kind and whose body comes from `ShowContents`. The function returns at once; the
 * answer arrives later through the sheet's `finished` callback, when a button is tapped. Both
 * buttons take the sheet down before they report.
 */
#include "ui/system_sheet/system_sheet.h"

#include "engine/storage/files.h"
#include "engine/toolkit/focus.h"
#include "engine/toolkit/input_gate.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kStandIn{"スマートフォン機能の代役です", "A stand-in for a service of the phone",
                           "Ersatz für einen Dienst des Telefons", "Simulation d’un service du téléphone"};
constexpr Caption kAdvert{"広告", "Advert", "Werbung", "Publicité"};

// The parts of a sheet that depend on its kind alone; what varies from call to call comes with the
// sheet itself.
struct Wording {
  std::string_view icon;
  Caption title;
  Caption accept;
};

// In the order of `Sheet::Kind`.
constexpr Wording kWordings[] = {
    {"shopping_bag",
     {"ストア", "Store", "Store", "Magasin d’applications"},
     {"購入する（無料）", "Buy (no charge)", "Kaufen (gratis)", "Acheter (gratuit)"}},
    {"ondemand_video", kAdvert, {"最後まで見る", "Watch to the end", "Zu Ende ansehen", "Voir jusqu’au bout"}},
    {"ondemand_video", kAdvert, caption::close},
    {"account_circle",
     {"SNS", "Social network", "Soziales Netzwerk", "Réseau social"},
     {"ログイン", "Sign in", "Anmelden", "Se connecter"}},
    {"forum",
     {"新しい投稿", "New post", "Neuer Beitrag", "Nouvelle publication"},
     {"投稿する", "Post", "Posten", "Publier"}},
    {"share", {"シェア", "Share", "Teilen", "Partager"}, {"送る", "Send", "Senden", "Envoyer"}},
    {"open_in_new",
     {"リンクを開く", "Open a link", "Link öffnen", "Ouvrir un lien"},
     {"開く", "Open", "Öffnen", "Ouvrir"}},
};

// Adverts show fixed pictures and ignore the sheet's detail and image; the other kinds show text,
// beside a picture if there is one.
void ShowContents(Object& body, const platform::Sheet& sheet) {
  using enum platform::Sheet::Kind;
  if (sheet.kind == kRewardedAdvert || sheet.kind == kInterstitial) {
    kit::Picture(body, "Advert", "backdrop/lake_evening", at::Fill(), Image::Fit::kCover).cornerRadius = 14;
    kit::Picture(body, "Logo", "ui/logo", at::Fill(8));
    return;
  }
  // An image file that cannot be read counts as no image, so the sheet still opens with its text.
  const auto bytes = sheet.imageFile.empty() ? std::nullopt : files::Read(sheet.imageFile);
  if (bytes) kit::Picture(body, "Picture", DecodeSprite(sheet.imageFile, *bytes), at::MiddleLeft(0, 200, 200));
  // Beside a picture the text is set as body copy and starts at 224, which leaves 24 after the
  // picture's 200. Alone it is large, centred and uses the full width.
  const kit::Style style = bytes ? kit::kBody : kit::kStrong.Sized(30).Centred();
  kit::Label(body, "Detail", sheet.kind == kSignIn ? "@quillmoor_guest" : sheet.detail,
             at::Fill(bytes ? 224 : 0, 0, 0, 0), style);
}

}  // namespace

void PresentSystemSheet(platform::Sheet sheet) {
  const BuildScope building;
  // The kind is used directly as an index, so a new kind needs its row at the matching place in
  // `kWordings`.
  const Wording& wording = kWordings[static_cast<size_t>(sheet.kind)];
  Object& root = CreatePersistent("SystemSheet");
  root.Add<Canvas>().sortOrder = kit::kSystemSheetOrder;
  root.Add<FocusTrap>();
  // Like a phone's own screens, it takes input while the game's is off.
  root.Add<InputGate>();
  // The dimming layer also blocks the pointer, so that taps beside the panel do not reach what
  // lies below.
  kit::Paint(root, kit::kDim, {.radius = 0}).blocksPointer = true;

  Object& panel =
      kit::Shape(root, "Panel", at::Bottom(-kit::kMargin, 560), kWhite, {.radius = 32, .shadow = true}).Owner();
  kit::Icon(panel, "Icon", wording.icon, at::TopLeft(40, 40, 64, 64), kit::kLeaf);
  kit::Label(panel, "Title", wording.title, at::Top(28, 48, 128, 40), kit::kStrong.Sized(32));
  kit::Label(panel, "Note", kStandIn, at::Top(76, 40, 128, 40), kit::kNote);
  ShowContents(panel.AddChild("Body", at::Fill(40, 144, 40, 184)), sheet);

  // Makes the action of one button. The handle and the callback are captured by value, because
  // `sheet` and the local references are gone by the time of the tap.
  const auto answer = [&](bool accepted) {
    return [root = Handle<Object>(root), finished = sheet.finished, accepted] {
      // The sheet goes first, so `finished` may open another one without the two being stacked.
      Destroy(root);
      finished(accepted);
    };
  };
  Object& row = kit::Row(panel, "Buttons", at::Bottom(2 * kit::kMargin, kit::kTouch, 40));
  row.Get<RowLayout>()->shareLength = true;
  // An interstitial asks nothing: its only button closes it and reports true.
  if (sheet.kind != platform::Sheet::Kind::kInterstitial) {
    kit::SecondaryButton(row, "Dismiss", caption::cancel, answer(false), kit::kButtonSize,
                         {.sound = kit::Sound::kNone});
  }
  kit::PrimaryButton(row, "Accept", wording.accept, answer(true), kit::kButtonSize,
                     {.sound = kit::Sound::kNone, .color = kit::kLeaf});
}

}  // namespace orchard
