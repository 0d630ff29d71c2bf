# Julian, who can write anything except his novel.

story main_story_chara_2 chara_02
  言い訳の傑作
  A Masterpiece of Excuses
  Ein Meisterwerk der Ausrede
  Un chef-d'œuvre d'excuses
stage 1 julian_stage_1
  白い原稿
  The Blank Page
  Das leere Blatt
  La page blanche
scenario julian_1_1 tickets=1 replay
  拝啓、編集者どの
  Dear Editor
  Verehrte Lektorin
  Chère éditrice
music bgm_03
place library day
sound se_door
-
  図書室の机には、原稿が一枚。『第一章』とだけ書かれ、うっすら埃をかぶっている。
  On the library desk lies a single page. It says "Chapter One", and it needs dusting.
  Auf dem Tisch der Bibliothek liegt ein einziges Blatt. „Erstes Kapitel“ steht darauf, unter einer Staubschicht.
  Sur le bureau de la bibliothèque, une seule page. Elle dit « Chapitre premier » et prend la poussière.
Julian calm
  触らないでくれ、{name}。三年かけた労作だ。それより口述筆記を頼みたい。
  Careful, {name}, that's three years' work. Now, take a letter to my editor.
  Vorsicht, {name}, darin stecken drei Jahre Arbeit. Bitte zum Diktat: an meine Lektorin.
  Attention, {name}, c'est trois ans de travail. Prenez plutôt une lettre pour mon éditrice.
sound se_paper
Julian smile
  『拝啓。完成した原稿は、ガチョウに奪われました。寡婦で、文学に恨みのあるガチョウです』
  "Madam, the finished manuscript has been taken by a goose. A widow, with a grudge against literature."
  „Gnädige Frau, das fertige Manuskript wurde von einer Gans geraubt. Einer Witwe, die der Literatur grollt.“
  « Madame, le manuscrit achevé a été enlevé par une oie. Une veuve, brouillée avec la littérature. »
-
  言い訳は六枚続いた。ガチョウの青春時代のくだりで、私は少し泣いた。
  The excuse runs to six pages. During the part about the goose's youth, I cry a little.
  Die Ausrede füllt sechs Seiten. Bei der Jugend der Gans kommen mir ein wenig die Tränen.
  L'excuse fait six pages. Au passage sur la jeunesse de l'oie, je verse une larme.
Julian calm
  追伸も頼む。『なお、ガチョウは第三章を特に酷評しておりました』
  Add a postscript. "The goose was particularly severe on chapter three."
  Noch ein Postskriptum. „Besonders streng urteilte die Gans über das dritte Kapitel.“
  Ajoutez un post-scriptum. « L'oie s'est montrée particulièrement sévère avec le chapitre trois. »
preview
choice 10
  それで、ガチョウは？
  What happens to the goose?
  Und was wird aus der Gans?
  Et l'oie, que devient-elle ?
Julian surprised surprise
  ……続きを聞かれたのは、三年ぶりだ。
  …Nobody has asked me what happens next for three years.
  …Seit drei Jahren hat mich niemand gefragt, wie es weitergeht.
  …Voilà trois ans que personne ne m'a demandé la suite.
Julian blush
  海へ向かう。たぶん。いや、知らないよ。ただの嘘なんだから。
  She makes for the coast, I expect. How should I know? It's only a lie.
  Sie zieht wohl ans Meer. Woher soll ich das wissen? Es ist nur eine Lüge.
  Elle gagne la côte, j'imagine. Qu'en sais-je ? Ce n'est qu'un mensonge.
choice 5
  正直に書いたら？
  You could tell her the truth.
  Wie wäre es mit der Wahrheit?
  Et si vous disiez la vérité ?
Julian troubled sweat
  真実は構成が弱いし、主人公に魅力がない。
  The truth has a weak plot and an unappealing hero.
  Die Wahrheit hat eine dünne Handlung und einen unsympathischen Helden.
  La vérité a une intrigue faible et un héros peu attachant.
me
  私は嫌いじゃないですけど、その主人公。
  I rather like him so far.
  Bisher gefällt er mir ganz gut.
  Pour l'instant, il me plaît assez.
choice 5
  超過料金になります
  That will be extra postage.
  Das kostet Nachporto.
  Il faudra un timbre de plus.
Julian smile
  私の文章に重みがあると言ってくれたのは、君が初めてだ。
  You are the first critic to call my prose weighty.
  Noch nie hat mir jemand gesagt, meine Prosa habe Gewicht.
  C'est la première fois qu'on trouve du poids à ma prose.
after
music bgm_02
Julian calm
  言い訳は毎週火曜に出している。これで百五十通目だ。……来週も頼めるかな。
  I send one every Tuesday. That was the hundred and fiftieth. …Are you free next week?
  Ich schicke jeden Dienstag eine. Das war die hundertfünfzigste. …Haben Sie nächste Woche Zeit?
  J'en envoie une chaque mardi. C'était la cent cinquantième. …Vous êtes libre la semaine prochaine ?
-
  洪水、亡命した伯爵、記憶喪失の郵便ポスト。控えの綴りは、枕ほどの厚さがあった。
  Floods, exiled counts, a pillar box with amnesia. His file of copies is as thick as a pillow.
  Fluten, verbannte Grafen, ein Briefkasten mit Amnesie. Die Mappe mit den Abschriften ist dick wie ein Kissen.
  Crues, comtes en exil, boîte aux lettres amnésique. Son dossier de copies est épais comme un oreiller.
me
  ガチョウのためなら。
  For the goose, certainly.
  Der Gans zuliebe, gern.
  Pour l'oie, volontiers.
-
  眼鏡を直すふりをして、彼は口もとを隠した。
  He adjusts his glasses for exactly as long as it takes to stop smiling.
  Er rückt seine Brille genau so lange zurecht, bis das Lächeln vorbei ist.
  Il ajuste ses lunettes, juste le temps de cesser de sourire.

scenario julian_1_2 tickets=1
  百五十の火曜日
  So Many Tuesdays
  Lauter Dienstage
  Tant de mardis
music bgm_04
place library night
ambience se_rain
-
  何度目かの火曜日。図書室は暗く、ジュリアンは一通の手紙を前に座っていた。
  Several Tuesdays later the library is dark, and Julian is sitting in front of a letter.
  Einige Dienstage später ist die Bibliothek dunkel, und Julian sitzt vor einem Brief.
  Quelques mardis plus tard, la bibliothèque est sombre et Julian fixe une lettre.
Julian sad cutin_letter
  初めて返事が来た。契約解除だろう。開けられずに、もう四時間になる。
  She has answered at last. It will be the end of my contract. I've been not opening it for four hours.
  Sie hat zum ersten Mal geantwortet. Sicher die Kündigung. Ich öffne sie seit vier Stunden nicht.
  Elle a enfin répondu. C'est la fin de mon contrat. Voilà quatre heures que je ne l'ouvre pas.
me
  言い訳なら、あんなにすらすら出てくるのに。
  You never get stuck on the excuses. Why only the novel?
  Bei den Ausreden stocken Sie nie. Warum nur beim Roman?
  Vous ne séchez jamais sur vos excuses. Pourquoi seulement sur le roman ?
Julian troubled
  最初の本は褒められすぎた。以来、一行書くたびに千人が肩越しにのぞく。
  They were too kind about my first book. Now a thousand people read over my shoulder whenever I lift a pen.
  Mein erstes Buch wurde zu sehr gelobt. Seither schauen mir bei jeder Zeile tausend Leute über die Schulter.
  On a trop aimé mon premier livre. Depuis, mille personnes lisent par-dessus mon épaule.
preview
choice 10
  一人のために書けばいい
  Then write for just one.
  Schreiben Sie für eine Person.
  Écrivez pour une seule personne.
Julian blush heart
  ……ガチョウで泣くような、一人のためにか。実は最近、そうしている。
  …One who weeps over geese, perhaps. I'm afraid I may have started already.
  …Eine, die über Gänse weint, etwa? Ich fürchte, ich habe schon damit angefangen.
  …Celle qui pleure pour les oies, peut-être ? Je crains d'avoir déjà commencé.
choice 5
  千人には帰ってもらおう
  I'll ask them all to leave.
  Ich werfe sie alle hinaus.
  Je vais tous les mettre dehors.
Julian smile
  頼もしいな。批評家は窓から出してくれ。
  How capable you are. The critics may use the window.
  Wie tatkräftig. Die Kritiker dürfen das Fenster nehmen.
  Quelle autorité. Les critiques passeront par la fenêtre.
after
me
  開けますよ。手紙係の職権です。
  I'm opening it. It's what I'm paid for.
  Ich öffne ihn jetzt. Von Amts wegen.
  Je l'ouvre. C'est mon métier.
sound se_paper
ambience off
music bgm_02
-
  『言い訳は全部取ってあります。並べたら、あなたの最高傑作でした。あとは最終章だけ』
  "I have kept every excuse. Laid end to end, they are the best thing you ever wrote. Send the last chapter."
  „Ich habe jede Ausrede aufbewahrt. Zusammen sind sie Ihr bestes Buch. Schicken Sie das letzte Kapitel.“
  « J'ai gardé toutes vos excuses. Bout à bout, c'est votre meilleur livre. Envoyez le dernier chapitre. »
Julian surprised surprise
  私は……小説を書いていたのか？　書かないために、あれほど努力したのに？
  I've been writing a novel? After all the trouble I took not to?
  Ich habe einen Roman geschrieben? Nach all der Mühe, es nicht zu tun?
  J'ai écrit un roman ? Après tout le mal que je me suis donné pour l'éviter ?
Julian calm
  追伸がある。『春から文章が恋をしていますね』。……実に無礼な人だ。
  There's a postscript. "Since spring, your prose appears to be in love." …Impertinent woman.
  Ein Postskriptum. „Seit dem Frühling scheint Ihre Prosa verliebt zu sein.“ …Unverschämte Person.
  Un post-scriptum. « Depuis le printemps, votre prose semble amoureuse. » …Quelle impertinence.
-
  彼は『第一章』の埃を払い、裏返して、ペンを取った。
  He blows the dust off "Chapter One", turns it over, and picks up his pen.
  Er pustet den Staub vom „Ersten Kapitel“, dreht das Blatt um und greift zur Feder.
  Il souffle la poussière du « Chapitre premier », retourne la page et prend sa plume.

ending happy julian_happy affection=15 replay
  献辞
  The Dedication
  Die Widmung
  La dédicace
music bgm_02
place room evening
sound se_bell
Noel smile
  小包だよ。本の形で、本の重さ。作者は図書室で、本みたいに固まってる。
  Parcel! Book-shaped. Its author is in the library, pretending not to pace.
  Paket! Buchförmig. Der Verfasser ist in der Bibliothek und tut so, als liefe er nicht auf und ab.
  Un colis ! En forme de livre. L'auteur est à la bibliothèque, il fait semblant de ne pas tourner en rond.
-
  赤い布張りに、金の文字。『遅延のお詫び』。表紙の隅に、小さなガチョウがいる。
  Red cloth, gold letters: "With Apologies for the Delay". In one corner there is a very small goose.
  Rotes Leinen, goldene Lettern: „Mit der Bitte um Nachsicht“. In einer Ecke sitzt eine sehr kleine Gans.
  Toile rouge, lettres d'or : « Veuillez excuser ce retard ». Dans un coin, une toute petite oie.
place library evening
Julian calm
  出版記念会は欠席した。読者が一人、こちらにいるのでね。
  I've excused myself from the launch party. My readership is here.
  Bei der Buchpremiere habe ich mich entschuldigt. Meine Leserschaft ist hier.
  Je me suis fait excuser à la soirée de lancement. Mon lectorat est ici.
me
  今度はどんな言い訳を？
  What was the excuse this time?
  Mit welcher Ausrede diesmal?
  Avec quelle excuse, cette fois ?
Julian blush
  本当のことを書いた。ひどく短かったよ。……最初のページを開いて。
  I told the truth. It was dreadfully short. …Turn to the first page.
  Mit der Wahrheit. Sie war erschreckend kurz. …Schlagen Sie die erste Seite auf.
  J'ai dit la vérité. C'était affreusement court. …Ouvrez à la première page.
sound se_paper
music bgm_05
[flash]
still cg_julian
-
  『{name}へ。君を愛していない言い訳だけは、ひとつも思いつかなかった』
  "For {name}. I have looked for an excuse not to love you, and for once I cannot think of one."
  „Für {name}. Ich habe eine Ausrede gesucht, dich nicht zu lieben, und zum ersten Mal fällt mir keine ein.“
  « Pour {name}. J'ai cherché une excuse pour ne pas t'aimer et, pour une fois, je n'en trouve aucune. »
Julian
  五千部刷ってしまった。断るなら、正誤表をはさむことになる。
  They've printed five thousand. If you refuse me, there will have to be an erratum slip.
  Es sind fünftausend gedruckt. Wenn du ablehnst, brauchen wir einen Korrekturzettel.
  On en a tiré cinq mille. Si tu refuses, il faudra glisser un erratum.
me
  直すところは、一字もありません。
  I wouldn't change a word.
  Ich würde kein Wort ändern.
  Je n'y changerais pas un mot.
-
  彼は何か気の利いたことを言おうとして、やめた。かわりに眼鏡を外した。
  He begins to say something clever, thinks better of it, and takes off his glasses.
  Er setzt zu etwas Geistreichem an, besinnt sich und nimmt die Brille ab.
  Il commence une phrase spirituelle, se ravise, et retire ses lunettes.
-
  ちなみにガチョウは海に着き、再婚した。
  The goose, by the way, reaches the sea and marries again.
  Die Gans erreicht übrigens das Meer und heiratet noch einmal.
  L'oie, soit dit en passant, atteint la mer et se remarie.

ending normal julian_normal replay
  次の火曜日
  To Be Continued
  Fortsetzung folgt
  À suivre
music bgm_01
place station day
sound se_bell
-
  最終章は、火曜の汽車に乗って行った。ジュリアンは見えなくなるまで見送った。
  The last chapter leaves on the Tuesday train. Julian watches until it is out of sight.
  Das letzte Kapitel reist mit dem Dienstagszug ab. Julian sieht ihm nach, bis er verschwunden ist.
  Le dernier chapitre part par le train du mardi. Julian le suit des yeux jusqu'à ce qu'il disparaisse.
Barnaby smile
  ご安心を。当駅の汽車は、ガチョウを一羽も乗せておりません。
  Rest easy, sir. I searched the train for geese myself.
  Keine Sorge, mein Herr. Ich habe den Zug persönlich nach Gänsen abgesucht.
  Soyez tranquille, monsieur. J'ai fouillé le train moi-même : pas une oie.
Julian calm
  三年分の肩の荷が、二等の切手で行ってしまった。妙な気分だ。
  Three years of dread, gone for the price of a second-class stamp. I feel oddly underdressed.
  Drei Jahre Schrecken, fort für das Porto einer Büchersendung. Ich fühle mich seltsam unbekleidet.
  Trois ans d'angoisse, partis pour le prix d'un timbre. Je me sens curieusement dévêtu.
Julian troubled
  困ったな。言い訳がいらなくなると、火曜に君を呼ぶ理由がない。
  This is awkward. With no excuses to dictate, I have no reason to send for you on Tuesdays.
  Wie misslich. Ohne Ausreden zum Diktieren habe ich keinen Grund mehr, Sie dienstags zu rufen.
  C'est fâcheux. Sans excuses à dicter, je n'ai plus de raison de vous appeler le mardi.
me
  次の本は？
  Isn't there a second book in your contract?
  Steht nicht noch ein Buch in Ihrem Vertrag?
  Votre contrat ne prévoit pas un autre livre ?
music bgm_05
Julian surprised surprise
  ……ある。しかも一行も書いていない。なんと素晴らしい。
  …There is. And I haven't written a line. How marvellous.
  …Doch. Und ich habe noch keine Zeile davon geschrieben. Wie wunderbar.
  …Si. Et je n'en ai pas écrit une ligne. C'est merveilleux.
-
  あんなにうれしそうに締め切りを破る人を、私は見たことがない。
  I have never seen a man walk home so happily towards a missed deadline.
  Nie sah ich jemanden so beschwingt einer verpassten Frist entgegengehen.
  Je n'ai jamais vu quelqu'un marcher si gaiement vers un retard de livraison.
place library evening
Julian shy
  『拝啓。執筆が遅れております。手紙係が、あまりに気になるもので』
  "Madam, I am delayed. There is a person in the letter office whom I find most distracting."
  „Gnädige Frau, ich bin im Verzug. In der Briefstube gibt es eine Person, die mich sehr ablenkt.“
  « Madame, j'ai du retard. Il y a au bureau des lettres une personne qui me distrait beaucoup. »
me
  それも作り話？
  Is that one made up too?
  Ist das auch erfunden?
  C'est inventé, ça aussi ?
Julian smile
  続きは、次の火曜日に。
  You'll have to wait for next Tuesday's instalment.
  Das erfahren Sie nächsten Dienstag.
  La suite mardi prochain.
