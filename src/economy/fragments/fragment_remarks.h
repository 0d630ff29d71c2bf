// What each resident says on the fragment screen, in the order of their numbers.
#pragma once

#include <array>

#include "core/language.h"

namespace orchard {

// The two things a resident says, in Japanese, English, German and French. `inviting` goes with
// the watch button and `waiting` with the countdown. Each fills a centred balloon on the fragment
// screen that is 120 high and keeps 8 free above and below, so a new text has to fit a height of
// 104.
struct FragmentRemarks {
  Caption inviting;
  Caption waiting;
};

// Resident n is entry n - 1, so the baker's oven in the third entry belongs to number 3, whose
// backdrop is the kitchen. Swapping two entries would put words into the wrong mouth without any
// error. The size is fixed: a seventh entry does not compile, while a missing one would leave its
// captions without a text of their own. Another resident therefore needs the size raised and an
// entry added at the end.
constexpr std::array<FragmentRemarks, 6> kFragmentRemarks{{
    {{"木の下で何か光ってた。……見に行くか？", "Something glinted under the trees. Shall we look?",
      "Unter den Bäumen hat etwas geglitzert. Sehen wir nach?", "Quelque chose brillait sous les arbres. On y va ?"},
     {"今は全部拾ったな。実るまで待とう。", "That’s all for now. Give it time to ripen.",
      "Das war fürs Erste alles. Lass es nachreifen.", "C’est tout pour l’instant. Laissons mûrir."}},
    {{"短い幕間だ。私の原稿よりは早く終わる。", "A short interlude. It ends sooner than my novel.",
      "Ein kurzes Zwischenspiel. Es endet eher als mein Roman.", "Un bref interlude. Il finira avant mon roman."},
     {"続きは次号で。待つのも物語のうちだよ。", "To be continued. Waiting is part of the story.",
      "Fortsetzung folgt. Das Warten gehört zur Geschichte.", "À suivre. L’attente fait partie de l’histoire."}},
    {{"焼きたてのかけら、ひとつどう？", "Fancy a fragment? Fresh from the oven!",
      "Ein Splitter gefällig? Ganz ofenfrisch!", "Un éclat ? Il sort du four !"},
     {"次の生地は寝かせ中。また来てね！", "The next batch is still rising. Come back later!",
      "Der nächste Teig geht noch. Komm später wieder!", "La pâte lève encore. Reviens plus tard !"}},
    {{"星のかけらが落ちてくる頃だよ。", "It’s the hour when stardust falls.",
      "Um diese Stunde fallen kleine Sternsplitter herab.", "C’est l’heure où tombent les éclats d’étoiles."},
     {"空が半周するまで、ひと眠りしよう。", "Let’s doze while the sky turns halfway round.",
      "Dösen wir, bis der Himmel sich halb gedreht hat.", "Dormons, le temps que le ciel fasse un demi-tour."}},
    {{"あんた宛ての小包だよ。チラシ付きだけどね。", "Parcel for you! It comes with a leaflet, mind.",
      "Päckchen für dich! Allerdings mit Prospekt.", "Un colis pour toi ! Avec un prospectus, hélas."},
     {"かばんは空っぽ。次の配達をお楽しみに。", "Bag’s empty. You’ll have to miss me till the next round.",
      "Die Tasche ist leer. Bis zur nächsten Runde!", "Ma sacoche est vide. À la prochaine tournée !"}},
    {{"小さなかけらも、合わせれば形になります。", "Small pieces, well joined, make something whole.",
      "Aus kleinen Teilen wird mit Geduld ein Ganzes.", "De petites pièces bien jointes font un tout."},
     {"ニスが乾くまで、ゆっくり待ちましょう。", "The varnish needs to dry. No hurry.",
      "Der Lack muss trocknen. Wir haben Zeit.", "Le vernis doit sécher. Rien ne presse."}},
}};

}  // namespace orchard
