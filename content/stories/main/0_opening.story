# How the player comes to Quillmoor House. The digest and the prologue play before any download,
# and before the player has a name: "me" does not speak in them.

side main_digest_01 prologue all free shipped
  一通の招待状
  An Invitation
  Eine Einladung
  Une invitation
music bgm_02
place orchard dawn
- cutin_letter
  その手紙は、りんごの花の香りがした。
  The letter smells of apple blossom.
  Der Brief duftet nach Apfelblüten.
  La lettre sent la fleur de pommier.
-
  『求む、手紙係。果樹園の宿クイルムーア館。住人は六名、いずれも筆不精』
  "Wanted: someone to run the letter office at Quillmoor House. Six residents, all behind with their post."
  „Gesucht: jemand für die Briefstube von Haus Quillmoor. Sechs Bewohner, alle mit der Post im Rückstand.“
  « Maison Quillmoor cherche quelqu'un pour son bureau des lettres. Six résidents, tous en retard dans leur correspondance. »
place orchard day rule=rule_petals
Ren troubled
  言いたいことは、ある。……言い方が、ないだけだ。
  I've got things to say. Just… nothing to say them with.
  Zu sagen hätte ich genug. Nur… die Worte fehlen.
  J'ai des choses à dire. C'est juste… les mots qui manquent.
place library day rule=rule_wipe
Julian calm
  新作は順調だよ。あとは本文を書くだけだ。
  The new novel is going splendidly. Only the words are missing.
  Der neue Roman macht sich prächtig. Es fehlt nur noch der Text.
  Mon roman avance à merveille. Il ne manque plus que le texte.
place kitchen day rule=rule_wipe
Theo smile
  悩みごと？　じゃあ、まず食べよう！
  Something on your mind? Eat first!
  Hast du Kummer? Erst mal essen!
  Un souci ? On mange d'abord !
place hill night rule=rule_circle
Kaspar smile
  星の光はね、とても遅れて届く手紙なんだ。
  Starlight is only a letter that arrives very, very late.
  Sternenlicht ist nur ein Brief, der sehr, sehr spät ankommt.
  La lumière des étoiles, c'est une lettre qui arrive très, très tard.
place station day
Noel smile
  オレならもっと早く届けるけどね。
  I'd have got it here by Tuesday.
  Ich hätte ihn bis Dienstag zugestellt.
  Moi, je l'aurais livrée mardi.
place workshop evening
Idris calm
  急がなくていい。いい音も、いい言葉も、待てば来ます。
  No hurry. The right note comes if you wait. So does the right word.
  Nur Geduld. Der richtige Ton kommt, wenn man wartet. Das richtige Wort auch.
  Rien ne presse. La note juste vient à qui sait attendre. Le mot juste aussi.
place house evening
-
  六人の住人と、まだ書かれていない六通の手紙。そのうち一通は、私宛てかもしれない。
  Six residents, six letters not yet written. One of them might be addressed to me.
  Sechs Bewohner, sechs ungeschriebene Briefe. Einer davon könnte an mich gerichtet sein.
  Six résidents, six lettres encore à écrire. L'une d'elles me sera peut-être adressée.

story prologue_story_1 common
  共通ストーリー
  Common story
  Gemeinsame Story
  Histoire commune
stage 1 prologue_stage_1
  終点
  The End of the Line
  Endstation
  Terminus
scenario prologue_1 shipped
  終点、クイルムーア
  All Change for Quillmoor
  Quillmoor, alles aussteigen
  Quillmoor, tout le monde descend
music bgm_01
place station day
sound se_bell
-
  汽車は丘を三つ越え、羊を一頭待って、終点に着いた。
  The train crosses three hills, waits for one sheep, and reaches the end of the line.
  Der Zug überquert drei Hügel, wartet auf ein Schaf und erreicht die Endstation.
  Le train franchit trois collines, laisse passer un mouton et arrive au terminus.
Barnaby smile
  クイルムーアへようこそ！　たったの四十分遅れ。今月の最高記録ですぞ。
  Welcome to Quillmoor! Only forty minutes late. That's our best this month.
  Willkommen in Quillmoor! Nur vierzig Minuten Verspätung. Monatsrekord!
  Bienvenue à Quillmoor ! Quarante minutes de retard seulement. Le record du mois !
-
  クイルムーア館への道をたずねる。手紙係の仕事で来たのだ、と。
  I ask the way to Quillmoor House, and say that I've come about the letter office.
  Ich frage nach dem Weg zu Haus Quillmoor und sage, dass ich wegen der Briefstube komme.
  Je demande le chemin de la maison Quillmoor : je viens pour le bureau des lettres.
Barnaby
  おお、ありがたい！　花びらの飛んでくるほうへお歩きなさい。
  Oh, thank goodness! Just walk the way the petals are coming from.
  Dem Himmel sei Dank! Gehen Sie einfach dorthin, woher die Blüten wehen.
  Ah, enfin ! Marchez donc du côté d'où viennent les pétales.
sound se_steps
place orchard day
ambience se_birds
-
  道は白い花の下へ続いていた。風が吹くたび、封を切る前の手紙のような音がする。
  The lane runs on under white blossom. Each breeze rustles like a letter about to be opened.
  Der Weg führt unter weißen Blüten hindurch. Jeder Windhauch raschelt wie ein Brief vor dem Öffnen.
  Le chemin file sous les fleurs blanches. Chaque brise bruisse comme une lettre qu'on va ouvrir.
Ren surprised surprise
  あ。……そこ、根っこが。
  Oh. Mind the… There's a root.
  Oh. Vorsicht, da ist… eine Wurzel.
  Oh. Attention à la… Il y a une racine.
[env ガクガク大 time=300]
-
  忠告は少し遅かった。けれど、支えてくれた腕は間に合った。
  The warning comes a little late. The arm that catches me does not.
  Die Warnung kommt etwas zu spät. Der Arm, der mich auffängt, nicht.
  L'avertissement arrive un peu tard. Le bras qui me rattrape, lui, est à l'heure.
Ren blush
  ……館は、あっちだ。鞄は持つ。
  …House is that way. I'll take your case.
  …Zum Haus geht's da lang. Ich nehm den Koffer.
  …La maison, c'est par là. Je prends ta valise.
ambience off
place house evening
sound se_door
Marguerite smile
  いらっしゃい。主人のマルグリットよ。もうレンに会ったのね。しゃべった？　まあ、珍しい。
  There you are. I'm Marguerite, and this is my house. So you've met Ren. He spoke? How unusual.
  Da sind Sie ja. Ich bin Marguerite, mir gehört das Haus. Ren kennen Sie also schon. Er hat geredet? Wie ungewöhnlich.
  Vous voilà. Je suis Marguerite, la maîtresse de maison. Vous avez donc rencontré Ren. Il a parlé ? Comme c'est rare.
Marguerite cutin_key
  はい、手紙室の鍵。仕事は簡単よ。人が言えずにいることを、紙に乗せてあげるの。
  The key to the letter office. The work is simple: help people put on paper what they cannot say.
  Der Schlüssel zur Briefstube. Die Arbeit ist einfach: Bringen Sie zu Papier, was die Leute nicht sagen können.
  La clé du bureau des lettres. Le travail est simple : aider les gens à écrire ce qu'ils n'osent pas dire.
-
  鍵は手のひらで温かかった。宿帳に名前を書けば、ここでの暮らしが始まる。
  The key is warm in my hand. All that's left is to sign the guest book.
  Der Schlüssel liegt warm in meiner Hand. Jetzt fehlt nur noch mein Name im Gästebuch.
  La clé est tiède dans ma main. Il ne me reste qu'à signer le registre.

# The player signs the guest book (the name screen) on the way into this story.
story main_story_common common
  クイルムーア館の人々
  The People of Quillmoor
  Die Leute von Quillmoor
  Les gens de Quillmoor
stage 1 common_stage_1
  はじめての配達
  The First Round
  Die erste Runde
  La première tournée
scenario common_1
  宛名のない手紙
  A Letter for Nobody
  Ein Brief an niemanden
  Une lettre pour personne
music bgm_01
place room day
sound se_paper
Marguerite smile
  {name}さん。いい字を書くのね。宿帳が喜んでいるわ。
  {name}. What a lovely hand you write. The guest book is quite flattered.
  {name}. Was für eine schöne Handschrift. Das Gästebuch fühlt sich geschmeichelt.
  {name}. Quelle jolie écriture. Le registre en est tout flatté.
sound se_bell
music bgm_03
Noel smile note
  郵便でーす！　お、新しい手紙係？　オレはノエル。さっそく難問をどうぞ。
  Post! Ooh, the new letter keeper? I'm Noel. Here's a puzzle to start you off.
  Post! Oho, Verstärkung für die Briefstube? Ich bin Noel. Hier, ein Rätsel zum Einstand.
  Courrier ! Tiens, du renfort au bureau ? Moi, c'est Noel. Voilà une énigme pour commencer.
- cutin_letter
  封筒には一行だけ。『この館で、いちばん手紙を必要としている人へ』
  The envelope has a single line: "To whoever in this house most needs a letter."
  Auf dem Umschlag steht nur: „An die Person in diesem Haus, die einen Brief am nötigsten hat.“
  Une seule ligne sur l'enveloppe : « À la personne de cette maison qui a le plus besoin d'une lettre ».
place kitchen day rule=rule_wipe
Theo smile
  僕じゃないよ、必要なのはバターだもん。テオです！　はい、焼きたて。
  Not me, what I need is butter. I'm Theo! Here, it's still warm.
  Ich nicht, ich brauche Butter. Ich bin Theo! Hier, noch warm.
  Pas moi, c'est de beurre que j'ai besoin. Je suis Theo ! Tiens, c'est encore chaud.
place library day rule=rule_wipe
Julian troubled sweat
  編集者からなら、ジュリアンは海で行方不明だと伝えてくれ。違う？　では、はじめまして。
  If it's from my editor, Julian was lost at sea. It isn't? Then how do you do.
  Falls er vom Verlag ist: Julian ist auf See verschollen. Nicht? Dann sehr erfreut.
  Si c'est mon éditrice, Julian a disparu en mer. Non ? Alors, enchanté.
music bgm_02
place workshop evening
Idris smile
  イドリスです。私宛てではないでしょう。でも、誰に届くか見当はつきますよ。
  I'm Idris. I don't think it's mine. Though I could guess whose it is.
  Ich bin Idris. Meiner ist es wohl nicht. Aber ich ahne, wem er gehört.
  Je suis Idris. Elle n'est pas pour moi, je crois. Mais je devine pour qui.
place hill night rule=rule_circle
Kaspar calm
  おはよう……もう夜？　よかった。僕はカスパー。その手紙、まだ軌道の途中だね。
  Good morning… It's night? Oh, good. I'm Kaspar. That letter hasn't finished its orbit.
  Guten Morgen… Es ist Nacht? Wie schön. Ich bin Kaspar. Der Brief hat seine Bahn noch nicht vollendet.
  Bonjour… Il fait nuit ? Tant mieux. Je suis Kaspar. Cette lettre n'a pas fini son orbite.
place house night
Ren calm
  ……全員、違ったんだろ。なら、あと一人しかいない。
  …Everyone said no? Then there's only one person left.
  …Alle haben Nein gesagt? Dann bleibt nur eine Person übrig.
  …Tout le monde a dit non ? Alors il ne reste qu'une personne.
sound se_paper
- cutin_letter
  封を切る。『ようこそ、{name}。これで全員に会えたね』。その下に、六つの署名。
  I open it. "Welcome, {name}. Now you've met us all." Underneath are six signatures.
  Ich öffne ihn. „Willkommen, {name}. Jetzt kennst du uns alle.“ Darunter sechs Unterschriften.
  Je l'ouvre. « Bienvenue, {name}. Maintenant, tu nous connais tous. » En dessous, six signatures.
Marguerite smile
  その二行に、六人で三日かかったのよ。あなたが必要なわけ、わかったでしょう？
  Those two lines took the six of them three days. Now you see why we need you.
  Für die zwei Zeilen haben die sechs drei Tage gebraucht. Jetzt wissen Sie, warum wir Sie brauchen.
  Il leur a fallu trois jours, à six, pour ces deux lignes. Vous voyez pourquoi nous avons besoin de vous.
-
  返事を書こう。さて、最初の一通は誰に？
  A letter deserves an answer. Now, whose door shall I knock on first?
  Ein Brief verdient eine Antwort. An wessen Tür klopfe ich zuerst?
  Toute lettre mérite une réponse. Voyons, à quelle porte frapper d'abord ?
