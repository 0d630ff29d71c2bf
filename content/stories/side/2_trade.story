# Small moments from the trade shop.

side trade_ren trade chara_01 picture=story_ren
  りんごの名前
  Naming an Apple
  Ein Name für einen Apfel
  Un nom de pomme
music bgm_01
place orchard day
ambience se_birds
Ren calm cutin_apple
  新しい品種ができた。七年かかった。登録するのに、名前がいる。
  I've bred a new apple. Took seven years. The register wants a name for it.
  Ich hab eine neue Sorte gezüchtet. Sieben Jahre. Fürs Register braucht sie einen Namen.
  J'ai créé une variété. Sept ans de travail. Il lui faut un nom pour le registre.
me
  どんなりんご？
  What's it like?
  Wie ist sie denn?
  Elle est comment ?
Ren smile
  よそから来たのに、すぐ根づいた。そばの木まで元気になる。毎日見ても、飽きない。
  Came from elsewhere and took root at once. Cheers up the trees round it. I never get tired of looking at it.
  Kam von woanders und hat gleich Wurzeln geschlagen. Tut allen ringsum gut. Ich seh mich nie daran satt.
  Venue d'ailleurs, enracinée tout de suite. Elle fait du bien à ses voisins. Je ne me lasse pas de la regarder.
sound se_paper
-
  申請書をのぞくと、名前の欄はもう埋まっていた。『{name}』
  I glance at the form. The name has been filled in already: "{name}".
  Ich werfe einen Blick aufs Formular. Der Name steht schon da: „{name}“.
  Je jette un œil au formulaire. Le nom y figure déjà : « {name} ».
Ren blush sweat
  ……綴りが合ってるか、聞きたかっただけだ。
  …Just wanted to check the spelling.
  …Wollte nur wissen, ob's richtig geschrieben ist.
  …Je voulais juste vérifier l'orthographe.

side trade_julian trade chara_02 picture=story_julian
  余白の会話
  In the Margins
  Randbemerkungen
  Dans la marge
music bgm_03
place library evening
sound se_paper
-
  借りた恋愛小説は、鉛筆の書き込みだらけだった。『ありえない』『陳腐』『誰もこうは言わない』
  The romance I borrowed is full of pencil notes. "Absurd." "Trite." "Nobody talks like this."
  Der geliehene Liebesroman ist voller Bleistiftnotizen. „Absurd.“ „Platt.“ „So redet kein Mensch.“
  Le roman d'amour que j'ai emprunté est criblé de notes. « Absurde. » « Banal. » « Personne ne parle ainsi. »
me
  最終章だけ、紙がふやけてるんですけど。
  The last chapter is oddly crinkled. As if it had got wet.
  Das letzte Kapitel ist seltsam wellig. Als wäre es nass geworden.
  Le dernier chapitre est tout gondolé. Comme s'il avait pris l'eau.
Julian troubled sweat
  雨漏りだ。きわめて局地的な。
  A leak in the roof. A very local one.
  Ein undichtes Dach. Sehr örtlich begrenzt.
  Une fuite du toit. Très localisée.
-
  『一目で恋に落ちるなど不可能』という書き込みは、新しい線で消してあった。
  One note, "Nobody falls in love over a desk", has been crossed out. The line is quite fresh.
  Eine Notiz, „Niemand verliebt sich über einen Schreibtisch hinweg“, ist durchgestrichen. Ganz frisch.
  Une note, « Nul ne tombe amoureux par-dessus un bureau », a été rayée. Le trait est tout frais.
Julian blush
  学者は、新しい証拠には従うものだよ。
  A scholar must bow to new evidence.
  Ein Gelehrter beugt sich neuen Beweisen.
  Un érudit s'incline devant les faits nouveaux.

side trade_theo trade chara_03 picture=story_theo
  朝四時のパン
  The Four O'Clock Loaf
  Das Vier-Uhr-Brot
  Le pain de quatre heures du matin
music bgm_02
place kitchen dawn
Theo surprised surprise
  {name}？　眠れないの？　じゃあ、これこねて。悩みごとはグルテンになるから。
  {name}? Can't sleep? Knead this. Worries are wonderful for the crumb.
  {name}? Kannst du nicht schlafen? Knete das. Sorgen machen eine herrliche Krume.
  {name} ? Tu ne dors pas ? Pétris ça. Les soucis, c'est excellent pour la mie.
-
  生地は温かく、何をぶつけても黙って受け止めた。
  The dough is warm, and takes everything I have to say without interrupting.
  Der Teig ist warm und nimmt alles hin, was ich zu sagen habe, ohne mich zu unterbrechen.
  La pâte est tiède et encaisse tout ce que j'ai à dire, sans m'interrompre.
Theo calm
  あとは布をかけて、休ませる。何もしてないときに、ふくらむんだよ。人もね。
  Now we cover it and let it rest. It does all its rising while it's doing nothing. So do people.
  Jetzt zudecken und ruhen lassen. Er geht auf, während er nichts tut. Menschen auch.
  Maintenant, on couvre et on laisse reposer. C'est en ne faisant rien qu'elle lève. Les gens aussi.
place kitchen day
-
  目が覚めると、肩にふきんがかかっていた。目の前に、ハート形のパンがひとつ。
  I wake up under a tea towel. In front of me is one small, heart-shaped loaf.
  Ich wache unter einem Geschirrtuch auf. Vor mir liegt ein kleines Brot in Herzform.
  Je me réveille sous un torchon. Devant moi, un petit pain en forme de cœur.
Theo shy
  勝手にそうふくらんだんだ。ほんとだよ。
  It just rose that way. Honest.
  Das ist von allein so aufgegangen. Ehrlich.
  Il a levé comme ça tout seul. Juré.

side trade_kaspar trade chara_04 picture=story_kaspar
  誕生日の光
  Birthday Light
  Geburtstagslicht
  Lumière d'anniversaire
music bgm_04
place hill night
Kaspar smile
  贈りものがあるんだ。包めなかったから、のぞいて。
  I have a present for you. I couldn't wrap it, so you'll have to look through here.
  Ich habe ein Geschenk für dich. Einpacken ging nicht, du musst hier durchschauen.
  J'ai un cadeau pour toi. Je n'ai pas pu l'emballer, regarde là-dedans.
sound se_chime
-
  レンズの真ん中に、小さな金色の星がひとつ。
  In the middle of the lens is one small golden star.
  Mitten in der Linse steht ein kleiner goldener Stern.
  Au milieu de la lentille, une petite étoile dorée.
Kaspar calm
  その光は、君が生まれた年に出発したんだ。今夜、君の目に着くために。
  That light set out in the year you were born. It has been travelling ever since, to land in your eye tonight.
  Dieses Licht ist im Jahr deiner Geburt aufgebrochen. Seither war es unterwegs, um heute in deinem Auge zu landen.
  Cette lumière est partie l'année de ta naissance. Elle a voyagé tout ce temps pour arriver ce soir dans ton œil.
me
  そんなに遠くから、私に会いに？
  All that way, just to meet me?
  So weit gereist, nur um mich zu treffen?
  Tout ce chemin, rien que pour me rencontrer ?
Kaspar shy heart
  気持ちは、よくわかるよ。
  I know just how it feels.
  Das kann ich gut verstehen.
  Je la comprends très bien.

side trade_noel trade chara_05 picture=story_noel
  切手の言葉
  The Language of Stamps
  Die Sprache der Briefmarken
  Le langage des timbres
music bgm_03
place room day
sound se_bell
Noel smile note
  館のこと、よそで話してくれたんだって？　お礼に業界の秘密を教えよう。切手の貼り方には意味がある。
  I hear you've been spreading the word about us. Have a trade secret: how you stick a stamp on means something.
  Wie ich höre, erzählst du überall von uns. Dafür ein Berufsgeheimnis: Wie man eine Marke klebt, hat etwas zu bedeuten.
  Il paraît que tu parles de nous. Tiens, un secret du métier : la façon de coller un timbre a un sens.
Noel calm
  横向きは『返事を待つ』。斜めは『忘れないで』。逆さまは『あなたに夢中』。
  Sideways is "write soon". Slanted is "don't forget me". Upside down is "mad about you".
  Quer heißt „schreib bald“. Schräg heißt „vergiss mich nicht“. Kopfüber heißt „verrückt nach dir“.
  Couché, c'est « écris vite ». Penché, « ne m'oublie pas ». À l'envers, « fou de toi ».
me
  ノエルがくれる受領書、いつも切手が逆さまだけど。
  The stamps on your receipts are always upside down.
  Auf deinen Quittungen kleben die Marken immer kopfüber.
  Sur tes reçus, les timbres sont toujours à l'envers.
Noel blush sweat
  ……おっと、もうこんな時間！　配達、配達！
  …Is that the time? Must dash! Post to deliver!
  …Schon so spät? Ich muss los! Die Post ruft!
  …Déjà cette heure-là ? Je file ! Le courrier n'attend pas !
exit
sound se_door
-
  そもそも受領書に、切手はいらない。
  Receipts, come to think of it, don't need stamps.
  Quittungen brauchen übrigens gar keine Marken.
  D'ailleurs, un reçu n'a pas besoin de timbre.

side trade_idris trade chara_06 picture=story_idris
  楓の表札
  A Maple Nameplate
  Ein Türschild aus Ahorn
  Une plaque en érable
music bgm_02
place workshop day
Idris calm
  楓の端材が出たので、手紙室の表札を作ります。彫る名前を、ここに書いてもらえますか。
  I have some maple left over, and your door has no nameplate. Write your name just as you would like it carved.
  Ich habe Ahorn übrig, und deine Tür hat kein Schild. Schreib deinen Namen so auf, wie ich ihn schnitzen soll.
  Il me reste de l'érable, et ta porte n'a pas de plaque. Écris ton nom tel que tu veux le voir gravé.
[name_edit]
exit
music bgm_02
place workshop evening
Idris smile
  {name}。……いい響きです。彫りながら、何度も口に出してしまいました。
  {name}. …It has a good tone. I found myself saying it over and over as I carved.
  {name}. …Das klingt gut. Beim Schnitzen habe ich es immer wieder vor mich hin gesagt.
  {name}. …Cela sonne bien. Je me suis surpris à le répéter en gravant.
me
  紙の名札で十分だったのに。
  A paper label would have done, you know.
  Ein Zettel hätte auch gereicht.
  Une étiquette en papier aurait suffi, tu sais.
Idris shy
  紙は一年、楓は三百年もちます。どのくらい、いてほしいかという話です。
  Paper lasts a year, and maple three hundred. It is a question of how long one hopes you will stay.
  Papier hält ein Jahr, Ahorn dreihundert. Es kommt darauf an, wie lange man dich hierbehalten möchte.
  Le papier dure un an, l'érable trois cents. Tout dépend du temps qu'on espère te voir rester.
