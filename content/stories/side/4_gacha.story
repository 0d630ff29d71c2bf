# The Blossom box (Ren, Theo, Noel) and the Starlight box (Julian, Kaspar, Idris).

side gacha_ren gacha chara_01 picture=story_ren
  花びらの言い伝え
  Catch a Petal
  Fang ein Blütenblatt
  Attraper un pétale
music bgm_02
place orchard day
ambience se_birds
Ren calm
  落ちる前の花びらをつかまえると、願いがかなう。親父が言ってた。
  Catch a petal before it lands and you get a wish. So my dad said.
  Wer ein Blütenblatt im Flug fängt, hat einen Wunsch frei. Sagte mein Vater.
  Attrape un pétale avant qu'il touche terre, et tu as droit à un vœu. Mon père le disait.
-
  私は十分間跳ね回って、一枚も取れなかった。
  I leap about for ten minutes and catch nothing.
  Ich springe zehn Minuten lang herum und fange nichts.
  Je bondis dix minutes dans tous les sens, sans rien attraper.
Ren smile
  追うと逃げる。じっとしてれば……ほら、髪に。
  They dodge if you chase them. Stand still, and… there. In your hair.
  Wenn du sie jagst, weichen sie aus. Halt still, und… da. In deinem Haar.
  Si tu cours après, ils s'esquivent. Ne bouge plus, et… là. Dans tes cheveux.
me
  取ったのはレンだから、レンの願いだよ。
  You're the one holding it. The wish is yours.
  Du hältst es in der Hand. Der Wunsch gehört dir.
  C'est toi qui le tiens. Le vœu est à toi.
Ren shy heart
  ……いい。いま、だいたいかなってる。
  …Don't need it. This is about what I'd ask for.
  …Brauch ich nicht. Ungefähr das hier hätte ich mir gewünscht.
  …Pas besoin. C'est à peu près ce que j'aurais demandé.

side gacha_theo gacha chara_03 picture=story_theo
  軽いピクニック
  A Light Picnic
  Ein leichtes Picknick
  Un pique-nique léger
music bgm_03
place lake day
ambience se_birds
Theo smile note
  軽くつまめるものだけにしたよ！　残りは手押し車で来る。
  I only packed a few nibbles! The rest is coming by wheelbarrow.
  Ich hab nur ein paar Häppchen dabei! Der Rest kommt mit der Schubkarre.
  Je n'ai pris que deux ou trois bricoles ! Le reste arrive en brouette.
me
  サンドイッチが十四種類あるんだけど。
  Theo, there are fourteen kinds of sandwich.
  Theo, das sind vierzehn Sorten Sandwiches.
  Theo, il y a quatorze sortes de sandwichs.
Theo troubled sweat
  どれが好きか、聞けばよかったんだけど。聞いたら、誘う前にばれちゃうし。
  I didn't know your favourite. And if I'd asked, you'd have guessed I was going to ask you out.
  Ich kannte deine Lieblingssorte nicht. Und hätte ich gefragt, hättest du die Einladung erraten.
  Je ne connaissais pas ton préféré. Et si j'avais demandé, tu aurais deviné que j'allais t'inviter.
-
  私はいちばん端の、バターだけのを選んだ。テオは真剣な顔で手帳に書いた。
  I choose the plain buttered one at the end. He writes this down with great solemnity.
  Ich nehme das schlichte Butterbrot am Rand. Er notiert es mit großem Ernst.
  Je choisis le dernier, au beurre tout simple. Il le note avec une grande solennité.
Theo shy
  よし。じゃあ次は、それを十四個ね。
  Right. Next time, fourteen of those.
  Gut. Nächstes Mal vierzehn davon.
  Parfait. La prochaine fois, quatorze comme ça.

side gacha_noel gacha chara_05 picture=story_noel
  パンク
  A Slow Puncture
  Ein Platten
  La crevaison
music bgm_01
place orchard evening
dress festive
Noel troubled
  あーあ、パンクだ。館まで歩くしかないね。花の下を、二人で、ゆっくり。災難だなあ。
  Oh no, a flat. We'll have to walk. Slowly. Under the blossom. Just us. What rotten luck.
  O nein, ein Platten. Dann müssen wir laufen. Langsam. Unter den Blüten. Zu zweit. So ein Pech.
  Oh non, un pneu à plat. Il va falloir marcher. Lentement. Sous les fleurs. À deux. Quelle poisse.
-
  いつも風のように過ぎる道は、歩くと四十分あった。彼は一度も時計を見なかった。
  The lane he rides in four minutes takes forty on foot. He doesn't look at his watch once.
  Der Weg, den er in vier Minuten fährt, dauert zu Fuß vierzig. Er sieht kein einziges Mal auf die Uhr.
  Le chemin qu'il fait en quatre minutes en prend quarante à pied. Pas une fois il ne regarde sa montre.
me
  ノエル。ポケットから、空気栓が見えてるよ。
  Noel, the valve is sticking out of your pocket.
  Noel, das Ventil guckt aus deiner Tasche.
  Noel, la valve dépasse de ta poche.
Noel blush sweat
  ……いつから気づいてた？
  …How long have you known?
  …Seit wann weißt du es?
  …Tu le sais depuis quand ?
me
  三十九分前から。
  Thirty-nine minutes.
  Seit neununddreißig Minuten.
  Trente-neuf minutes.

side gacha_julian gacha chara_02 picture=story_julian
  月の比喩
  Similes for the Moon
  Vergleiche für den Mond
  La lune en comparaisons
music bgm_04
place house night
dress festive
Julian calm
  月は使い古されている。銀貨、鎌、チーズ。もう誰も新しいことは言えない。
  The moon is worn out. Coin, sickle, cheese. There is nothing left to say about it.
  Der Mond ist abgenutzt. Münze, Sichel, Käse. Es gibt nichts mehr über ihn zu sagen.
  La lune est usée. Pièce, faucille, fromage. Il n'y a plus rien à en dire.
me
  夜の封筒に押した、封蝋みたい。
  It looks like the seal on a big dark envelope.
  Er sieht aus wie das Siegel auf einem großen dunklen Umschlag.
  On dirait le cachet d'une grande enveloppe sombre.
Julian surprised surprise
  ……腹立たしいな。それはもらうよ。
  …How infuriating. I shall be stealing that.
  …Wie ärgerlich. Das werde ich stehlen.
  …C'est exaspérant. Je vais vous le voler.
me
  かわりに何をくれます？
  And what do I get in return?
  Und was bekomme ich dafür?
  Et qu'aurai-je en échange ?
Julian shy
  月がきれいだ。……飾りのない文を人に渡すのは、初めてでね。大事にしてくれ。
  It's a lovely night, and I'm glad you're in it. …My only plain sentence. Do look after it.
  Die Nacht ist schön, und ich bin froh, dass Sie darin vorkommen. …Mein einziger schlichter Satz. Hüten Sie ihn.
  La nuit est belle, et je suis content que vous y soyez. …Ma seule phrase simple. Prenez-en soin.

side gacha_kaspar gacha chara_04 picture=story_kaspar
  流れ星の在庫
  Wishes in Stock
  Wünsche auf Vorrat
  Des vœux en réserve
music bgm_04
place hill midnight
sound se_chime
Kaspar calm
  いまので四千十二個目。流れ星は全部記録してるけど、願いごとはしたことがないんだ。
  That makes four thousand and twelve. I log every shooting star, but I've never used the wishes.
  Das war Nummer viertausendzwölf. Ich notiere jede Sternschnuppe, aber die Wünsche habe ich nie eingelöst.
  Quatre mille douze. Je note chaque étoile filante, mais je n'ai jamais utilisé les vœux.
me
  もったいない。ひとつくらい使ったら？
  What a waste. Go on, spend one.
  Wie schade. Na los, gib einen aus.
  Quel gâchis. Allez, dépenses-en un.
-
  彼は目を閉じた。夜風が冷たくて、私は少しだけそばに寄った。
  He closes his eyes. The night air is cold, so I move a little closer.
  Er schließt die Augen. Die Nachtluft ist kalt, also rücke ich etwas näher.
  Il ferme les yeux. L'air de la nuit est froid, alors je me rapproche un peu.
Kaspar surprised surprise
  ……効いた。
  …It worked.
  …Es hat gewirkt.
  …Ça a marché.
Kaspar shy heart
  あと四千十一回あるよ。再現性を確かめないと。
  Four thousand and eleven left. We ought to see if the result can be repeated.
  Noch viertausendelf. Wir sollten prüfen, ob sich das Ergebnis wiederholen lässt.
  Il en reste quatre mille onze. Il faudrait vérifier que le résultat se reproduit.

side gacha_idris gacha chara_06 picture=story_idris
  音のないワルツ
  A Waltz Without Music
  Walzer ohne Musik
  Une valse sans musique
music bgm_04
place workshop night
dress festive
Idris calm
  ニスが乾くまで、埃を立ててはいけません。つまり、とてもゆっくり動くしかない。
  While the varnish dries, we must raise no dust. We can only move very slowly.
  Solange der Lack trocknet, darf kein Staub auffliegen. Wir können uns nur ganz langsam bewegen.
  Tant que le vernis sèche, pas de poussière. Nous ne pouvons bouger que très lentement.
-
  狭い通路ですれ違おうとして、同じほうへよけた。もう一度。さらに、もう一度。
  We try to pass between the benches and both step the same way. Then again. And again.
  Wir wollen zwischen den Werkbänken aneinander vorbei und weichen zur selben Seite aus. Noch einmal. Und wieder.
  Entre les établis, nous nous effaçons du même côté. Puis encore. Et encore.
Idris smile note
  いち、に、さん。……これはもう、ワルツですね。手をどうぞ。
  One, two, three. …I believe this is already a waltz. We may as well do it properly.
  Eins, zwei, drei. …Ich glaube, das ist schon ein Walzer. Dann können wir ihn auch richtig tanzen.
  Un, deux, trois. …Je crois que c'est déjà une valse. Autant la danser comme il faut.
me
  乾くまで、どのくらい？
  How long does varnish take to dry?
  Wie lange braucht Lack zum Trocknen?
  Combien de temps met le vernis à sécher ?
Idris shy
  三週間ほどです。
  About three weeks.
  Etwa drei Wochen.
  Environ trois semaines.
