# A taste of each main story, read from the profiles.

side synopsis_ren synopsis chara_01 free picture=story_ren
  あらすじ　レン
  Preview: Ren
  Vorschau: Ren
  Aperçu : Ren
music bgm_02
place orchard day
-
  果樹園の番人、レン。四百本の木の名前は言えるのに、自分の気持ちは言えない。
  Ren keeps the orchard. He can name all four hundred trees, and none of his feelings.
  Ren hütet den Obstgarten. Er kann alle vierhundert Bäume benennen, aber keines seiner Gefühle.
  Ren veille sur le verger. Il sait nommer ses quatre cents arbres, et aucun de ses sentiments.
Ren troubled
  手紙の書き方を、教えてほしい。宛先は……まだ言えない。
  I need to learn to write a letter. Who to? …Can't say yet.
  Ich muss lernen, einen Brief zu schreiben. An wen? …Kann ich noch nicht sagen.
  Il faut que j'apprenne à écrire une lettre. À qui ? …Je ne peux pas encore le dire.
- cutin_letter
  やがて窓辺に、花だけを入れた封筒が届きはじめる。そして、遅霜の夜が来る。
  Soon, envelopes with nothing but blossom in them appear on my sill. And a late frost is on its way.
  Bald liegen Umschläge auf meinem Fensterbrett, in denen nur eine Blüte steckt. Und ein Spätfrost zieht heran.
  Bientôt, des enveloppes ne contenant qu'une fleur arrivent à ma fenêtre. Et une gelée tardive approche.

side synopsis_julian synopsis chara_02 free picture=story_julian
  あらすじ　ジュリアン
  Preview: Julian
  Vorschau: Julian
  Aperçu : Julian
music bgm_03
place library day
-
  小説家のジュリアン。名作を一冊書き、それから三年、一行も書いていない。
  Julian wrote one famous novel. In the three years since, he has written the words "Chapter One".
  Julian schrieb einen berühmten Roman. Seither hat er in drei Jahren nur die Worte „Erstes Kapitel“ geschrieben.
  Julian a écrit un roman célèbre. Depuis trois ans, il n'a écrit que les mots « Chapitre premier ».
Julian smile
  毎週火曜、編集者への言い訳を書き取ってほしい。良心は置いてきてくれ。
  I need someone to take down my excuses on Tuesdays. Leave your conscience in the hall.
  Ich brauche jemanden, der dienstags meine Ausreden mitschreibt. Das Gewissen bitte an der Garderobe abgeben.
  Il me faut quelqu'un pour noter mes excuses, le mardi. Laissez votre conscience au vestiaire.
- cutin_letter
  嘘ばかりの手紙に、少しずつ本当のことが混ざりはじめる。
  His letters are all lies, until something true starts creeping in.
  Seine Briefe sind lauter Lügen, bis sich etwas Wahres einschleicht.
  Ses lettres ne sont que mensonges, jusqu'au jour où un peu de vérité s'y glisse.

side synopsis_theo synopsis chara_03 free picture=story_theo
  あらすじ　テオ
  Preview: Theo
  Vorschau: Theo
  Aperçu : Theo
music bgm_01
place kitchen day
-
  料理人のテオ。みんなのおなかを満たして、自分は座ったことがない。
  Theo feeds everybody at Quillmoor, and has never been seen to sit down.
  Theo bekocht ganz Quillmoor, und noch nie hat ihn jemand sitzen sehen.
  Theo nourrit tout Quillmoor, et personne ne l'a jamais vu assis.
Theo troubled
  おばあちゃんのレシピ、最後の一行だけ読めないんだ。味見係になってくれない？
  I can read all of Gran's recipe but the last line. Will you be my taster?
  Von Omas Rezept kann ich alles lesen, nur die letzte Zeile nicht. Kostest du für mich vor?
  Je peux lire toute la recette de Mamie, sauf la dernière ligne. Tu veux bien goûter pour moi ?
- cutin_apple
  足りない材料は、どの棚にも置いていないものだった。
  The missing ingredient is not on any shelf.
  Die fehlende Zutat steht in keinem Regal.
  L'ingrédient qui manque ne se trouve sur aucune étagère.

side synopsis_kaspar synopsis chara_04 free picture=story_kaspar
  あらすじ　カスパー
  Preview: Kaspar
  Vorschau: Kaspar
  Aperçu : Kaspar
music bgm_04
place hill night
-
  天文学者のカスパー。私が眠るころに起きて、来ない彗星を待っている。
  Kaspar gets up when I go to bed, to wait for a comet that never comes.
  Kaspar steht auf, wenn ich schlafen gehe, und wartet auf einen Kometen, der nie kommt.
  Kaspar se lève quand je me couche, pour attendre une comète qui ne vient pas.
Kaspar smile
  同じ家に住んで、文通するのもいいものだよ。
  We live in the same house, twelve hours apart. Shall we be pen friends?
  Wir wohnen im selben Haus, zwölf Stunden voneinander entfernt. Wollen wir Brieffreunde sein?
  Nous habitons la même maison, à douze heures de distance. Si nous nous écrivions ?
- cutin_letter
  夜と朝のあいだを、小さなメモが行き来する。望遠鏡が運び去られる、その日まで。
  Notes pass between night and morning, while the days of his telescope are running out.
  Zettel wandern zwischen Nacht und Morgen, während die Tage seines Fernrohrs gezählt sind.
  Des billets passent de la nuit au matin, tandis que les jours de sa lunette sont comptés.

side synopsis_noel synopsis chara_05 free picture=story_noel
  あらすじ　ノエル
  Preview: Noel
  Vorschau: Noel
  Aperçu : Noel
music bgm_03
place station day
-
  郵便屋のノエル。足も口も村いちばん速く、どんな宛先でも探し出す。
  Noel has the fastest bicycle and the fastest tongue in the village. No address has ever beaten him.
  Noel hat das schnellste Rad und das schnellste Mundwerk im Dorf. Noch keine Adresse hat ihn besiegt.
  Noel a le vélo le plus rapide et la langue la mieux pendue du village. Aucune adresse ne lui résiste.
Noel smile note
  オレ宛ての手紙？　ないない。紺屋の白袴ってやつ。
  Letters for me? Nah. The cobbler's children go barefoot.
  Post für mich? Ach was. Der Schuster trägt die schlechtesten Schuhe.
  Du courrier pour moi ? Mais non. Les cordonniers sont les plus mal chaussés.
- cutin_letter
  だから私は書くことにした。彼が初めて、届けられない手紙を。
  So I decide to write the first letter he cannot deliver.
  Also schreibe ich den ersten Brief, den er nicht zustellen kann.
  Alors je décide d'écrire la première lettre qu'il ne saura pas livrer.

side synopsis_idris synopsis chara_06 free picture=story_idris
  あらすじ　イドリス
  Preview: Idris
  Vorschau: Idris
  Aperçu : Idris
music bgm_02
place workshop evening
-
  ヴァイオリン職人のイドリス。九十九挺を作ったが、彼の演奏を聴いた人はいない。
  Idris has made ninety-nine violins. Nobody has ever heard him play one.
  Idris hat neunundneunzig Geigen gebaut. Spielen gehört hat ihn noch niemand.
  Idris a fabriqué quatre-vingt-dix-neuf violons. Personne ne l'a jamais entendu en jouer.
Idris smile
  どの楽器にも、手紙を一通隠してあります。内緒ですよ。
  There is a letter hidden in each of them. That is between ourselves.
  In jeder ist ein Brief versteckt. Das bleibt unter uns.
  Une lettre est cachée dans chacun. Cela reste entre nous.
-
  百挺目は四年間、開いたまま。書けない一通を待っている。
  The hundredth has lain open for four years, waiting for the one letter he cannot write.
  Die hundertste ist seit vier Jahren offen und wartet auf den einen Brief, den er nicht schreiben kann.
  Le centième reste ouvert depuis quatre ans, dans l'attente de la seule lettre qu'il ne sait pas écrire.
