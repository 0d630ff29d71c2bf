# Idris, who hides a letter in every violin.

story main_story_chara_6 chara_06
  木の中の手紙
  The Letter in the Wood
  Der Brief im Holz
  La lettre dans le bois
stage 1 idris_stage_1
  百挺目のヴァイオリン
  The Hundredth Violin
  Die hundertste Geige
  Le centième violon
scenario idris_1_1 tickets=1 replay
  誰も読まない手紙
  Letters Nobody Reads
  Ungelesene Briefe
  Des lettres que nul ne lit
music bgm_02
place workshop day
sound se_door
-
  注文は、切手ほどの小さな便箋。工房は、松やにと削りたての木の匂いがした。
  The order is for notepaper the size of a stamp. The workshop smells of resin and fresh shavings.
  Bestellt ist Briefpapier in Markengröße. Die Werkstatt riecht nach Harz und frischen Spänen.
  La commande : du papier à lettres grand comme un timbre. L'atelier sent la résine et les copeaux frais.
Idris smile
  ありがとう、{name}。胴を閉じる前に、中へ手紙を貼るんです。いつか弾く人に宛てて。
  Thank you, {name}. Before I close a violin, I glue a letter inside, to whoever will play it.
  Danke, {name}. Bevor ich eine Geige schließe, klebe ich einen Brief hinein. An den, der sie spielen wird.
  Merci, {name}. Avant de fermer un violon, j'y colle une lettre, pour qui en jouera.
me
  でも、それじゃ読めないでしょう。
  But then they can't read it.
  Aber dann kann ihn doch keiner lesen.
  Mais alors, personne ne peut la lire.
Idris calm
  百年後の修理屋なら。おかげで、とても正直に書けます。
  A repairer might, in a hundred years. It lets me be very honest.
  In hundert Jahren vielleicht, bei einer Reparatur. So kann ich sehr ehrlich sein.
  Un réparateur, peut-être, dans cent ans. Cela me permet d'être très sincère.
Idris smile
  『怒った日にも弾いてください』とか、『あなたは思うより上手です』とか。
  "Play me on your angry days, too." "You are better than you think." That sort of thing.
  „Spiel mich auch an zornigen Tagen.“ „Du bist besser, als du denkst.“ Solche Dinge.
  « Joue-moi aussi les jours de colère. » « Tu vaux mieux que tu ne crois. » Ce genre de choses.
-
  壁に一挺だけ、蓋の開いたままの白いヴァイオリンがあった。
  One pale violin hangs on the wall, finished except that it has never been closed.
  An der Wand hängt eine helle Geige. Sie ist fertig, nur geschlossen wurde sie nie.
  Au mur pend un violon pâle, achevé, mais jamais refermé.
Idris troubled
  百挺目。自分用です。ところが自分宛てとなると、書くことがなくて。もう四年になります。
  My hundredth. That one is for me. And I find I have nothing to say to him. It has been four years.
  Meine hundertste. Die ist für mich. Nur habe ich dem Mann nichts zu sagen. Seit vier Jahren.
  Mon centième. Celui-là est pour moi. Et je ne trouve rien à me dire. Cela fait quatre ans.
preview
choice 10
  黙って隣に座る
  Sit with him in silence.
  Schweigend bei ihm sitzen.
  M'asseoir près de lui, en silence.
-
  かんなの音だけが続いた。光が床を、板一枚ぶん動いた。
  There is only the whisper of the plane. The sunlight moves across one whole floorboard.
  Nur der Hobel flüstert. Das Sonnenlicht wandert eine ganze Diele weiter.
  On n'entend que le rabot. Le soleil traverse toute une latte du plancher.
Idris shy
  ……いい会話でした。休符の上手な人は、めったにいません。
  …That was a good talk. So few people can play the rests.
  …Das war ein gutes Gespräch. Nur wenige können die Pausen spielen.
  …Belle conversation. Si peu de gens savent jouer les silences.
choice 5
  「お元気ですか」は？
  Start by asking how he is.
  Beginn mit „Wie geht's?“
  Commence par « Ça va ? »
Idris smile
  ふふ。そんな難問から始めるんですか。
  You would open with the hardest question?
  Du würdest mit der schwersten Frage anfangen?
  Tu commencerais par la question la plus difficile ?
after
sound se_chime
- note
  帰り支度をしながら鼻歌を歌うと、壁の白い胴が、かすかに鳴った。
  I hum as I gather my things. On the wall, very faintly, the pale violin hums back.
  Beim Zusammenpacken summe ich vor mich hin. An der Wand summt ganz leise die helle Geige mit.
  Je fredonne en rangeant mes affaires. Au mur, tout bas, le violon pâle fredonne aussi.
Idris surprised
  ……四年間、何を聞かせても黙っていたのに。明日も、紙を届けてもらえますか。
  …Four years, and it has never answered anyone. I believe I shall need more paper tomorrow.
  …Vier Jahre lang hat sie niemandem geantwortet. Ich glaube, ich brauche morgen wieder Papier.
  …En quatre ans, il n'a jamais répondu à personne. Je crois qu'il me faudra encore du papier demain.

scenario idris_1_2 tickets=1
  戻ってきた一挺目
  Number One Comes Home
  Nummer eins kehrt heim
  Le retour du numéro un
music bgm_04
place workshop evening
ambience se_rain
-
  小さな便箋は、もう三百年ぶん届けた。その日は、傷だらけのヴァイオリンも一緒だった。
  By now I have delivered three centuries' worth of tiny paper. Today I bring a battered violin as well.
  Inzwischen habe ich winziges Papier für drei Jahrhunderte geliefert. Heute bringe ich auch eine ramponierte Geige.
  J'ai déjà livré du petit papier pour trois siècles. Aujourd'hui, j'apporte aussi un violon cabossé.
Idris surprised surprise
  これは……私の一挺目です。十七のときの。修理の依頼？　開けなくてはいけませんね。
  This is… my first. I was seventeen. For repair? Then I shall have to open it.
  Das ist… meine erste. Ich war siebzehn. Zur Reparatur? Dann muss ich sie wohl öffnen.
  C'est… mon premier. J'avais dix-sept ans. À réparer ? Il va donc falloir l'ouvrir.
-
  薄い刃が継ぎ目を一周する。蓋が外れると、黄ばんだ紙片が見えた。
  A thin blade travels round the seam. The top lifts, and there is a yellowed scrap of paper.
  Eine dünne Klinge wandert die Fuge entlang. Die Decke hebt sich, darunter ein vergilbter Zettel.
  Une fine lame fait le tour du joint. La table se soulève sur un bout de papier jauni.
sound se_paper
- cutin_letter
  『下手でごめんなさい。たくさん弾いてください。僕は人前だと手が震えるから、かわりに』
  "Sorry about the wonky scroll. Please play it a lot. My hands shake when people listen, so do it for me."
  „Entschuldige die schiefe Schnecke. Spiel sie oft. Mir zittern die Hände, wenn jemand zuhört, also tu es für mich.“
  « Pardon pour la volute de travers. Jouez-en beaucoup. Mes mains tremblent quand on m'écoute, alors faites-le pour moi. »
Idris sad
  百年は安全なはずでした。……落ち着いて見えるでしょう。怖いことを、しないだけなんです。
  I was promised a hundred years. …People think me calm. I simply never do the thing that frightens me.
  Hundert Jahre sollten es sein. …Man hält mich für gelassen. Ich tue bloß nie, wovor ich Angst habe.
  On m'avait promis cent ans. …On me croit serein. C'est que je ne fais jamais ce qui me fait peur.
preview
choice 10
  震える音も聴きたい
  I'd like to hear it shake.
  Ich möchte das Zittern hören.
  J'aimerais l'entendre trembler.
me
  それ、ヴィブラートって言うんでしょう？
  Don't violinists call that vibrato?
  Nennt man das bei Geigern nicht Vibrato?
  Les violonistes n'appellent pas ça un vibrato ?
Idris shy heart
  ……十六年の悩みを、一言で奏法にしてしまいましたね。
  …Sixteen years of dread, and you have turned it into a technique.
  …Sechzehn Jahre Angst, und du machst eine Spieltechnik daraus.
  …Seize ans d'angoisse, et tu en fais une technique.
choice 5
  読まなかったことにする
  I can forget I read it.
  Ich kann es wieder vergessen.
  Je peux oublier que je l'ai lue.
Idris calm
  いいえ。……読まれてみると、思ったほど悪くありません。
  No, keep it. …Being read is not as bad as I expected.
  Nein, behalte es. …Gelesen zu werden ist weniger schlimm als gedacht.
  Non, garde-la. …Être lu est moins terrible que je ne pensais.
after
ambience off
music bgm_02
-
  指板はすり減って、くぼんでいた。持ち主は、頼まれたとおりにしたのだ。
  The fingerboard is worn into hollows. Its owner has done exactly as the letter asked, without ever reading it.
  Das Griffbrett ist ganz ausgespielt. Jemand hat genau getan, worum der Brief bat, ohne ihn je zu lesen.
  La touche est creusée par l'usure. On a fait tout ce que demandait la lettre, sans jamais la lire.
Idris smile
  届いていたんですね。では、あの少年に返事をしなくては。
  So it arrived after all. Then I owe that boy an answer.
  Er ist also doch angekommen. Dann schulde ich dem Jungen eine Antwort.
  Elle est donc bien arrivée. Alors je dois une réponse à ce garçon.
me
  便箋なら、たくさんあるよ。
  I hope you have enough paper.
  Hoffentlich reicht dein Papier.
  J'espère que tu as assez de papier.
-
  彼は壁から白いヴァイオリンを下ろし、にかわを火にかけた。
  He takes the pale violin down from the wall and puts the glue on to warm.
  Er nimmt die helle Geige von der Wand und stellt den Leim warm.
  Il décroche le violon pâle et met la colle à chauffer.

ending happy idris_happy affection=15 replay
  百年も待てない
  Not in a Hundred Years
  Keine hundert Jahre
  Pas dans cent ans
music bgm_02
place workshop evening
sound se_door
Idris calm
  ようこそ。本日の演奏会は、満席です。椅子はひとつですが。
  Welcome. Tonight's concert is sold out. There is one chair.
  Willkommen. Das heutige Konzert ist ausverkauft. Es gibt einen Stuhl.
  Bienvenue. Le concert de ce soir est complet. Il y a une chaise.
me
  後ろを向いていようか？
  Shall I face the wall?
  Soll ich mich zur Wand drehen?
  Tu veux que je me tourne vers le mur ?
Idris blush
  いいえ。怖いほうを、選ぶと決めたんです。見ていてください。
  No. I have decided to do the frightening thing. Please look at me.
  Nein. Ich habe beschlossen, das Beängstigende zu tun. Bitte sieh mich an.
  Non. J'ai décidé de faire ce qui me fait peur. Regarde-moi, s'il te plaît.
music off
-
  百挺目は、蜂蜜色になっていた。弓を持つ手が、震えている。彼はそのまま弾きはじめた。
  The hundredth violin is the colour of honey now. His bow hand is shaking. He begins anyway.
  Die hundertste Geige ist jetzt honigfarben. Seine Bogenhand zittert. Er beginnt trotzdem.
  Le centième violon a pris la couleur du miel. Sa main tremble sur l'archet. Il commence quand même.
music bgm_05
[flash]
still cg_idris
-
  知っている旋律だった。あの日の、私のでたらめな鼻歌だ。
  I know the tune. It is the nonsense I was humming that first day, made beautiful.
  Ich kenne die Melodie. Es ist mein Gesumme vom ersten Tag, nur wunderschön.
  Je connais cet air. C'est ce que je fredonnais le premier jour, devenu beau.
me
  中の手紙には、何て書いたの？
  What did you write inside it?
  Was hast du hineingeschrieben?
  Qu'as-tu écrit à l'intérieur ?
Idris
  百年後にわかります。……と言うつもりでしたが、初めて、待つのが嫌になりました。
  You'll find out in a hundred years. …So I meant to say. But for once in my life, I don't want to wait.
  Das erfährst du in hundert Jahren. …Wollte ich sagen. Aber zum ersten Mal mag ich nicht warten.
  Tu le sauras dans cent ans. …Voilà ce que je comptais dire. Mais pour une fois, je ne veux pas attendre.
Idris
  『手は震えたままでいい。震わせる人を、愛しなさい』。……愛しています、{name}。
  "Let your hands shake. Love the one who makes them." …And I do, {name}. I love you.
  „Lass die Hände zittern. Liebe den Menschen, der schuld daran ist.“ …Das tue ich, {name}. Ich liebe dich.
  « Laisse trembler tes mains. Aime la personne qui en est la cause. » …C'est fait, {name}. Je t'aime.
-
  私は彼の手を取った。私の手も震えていた。ぴったり、同じ高さの音で。
  I take his hand. Mine is shaking too, at exactly the same pitch.
  Ich nehme seine Hand. Meine zittert auch, in genau derselben Tonhöhe.
  Je prends sa main. La mienne tremble aussi, exactement sur la même note.
Idris
  共鳴、と言うんですよ。
  That is called resonance.
  Das nennt man Resonanz.
  On appelle cela la résonance.

ending normal idris_normal replay
  開いた窓
  The Open Window
  Das offene Fenster
  La fenêtre ouverte
music bgm_01
place workshop day
Idris smile
  閉じました。手紙も入れて。何と書いたかは、百年後のお楽しみです。
  It is closed, letter and all. You may read it in a hundred years.
  Sie ist geschlossen, samt Brief. In hundert Jahren darfst du ihn lesen.
  Il est fermé, avec sa lettre. Tu pourras la lire dans cent ans.
-
  胴の穴をのぞいても、紙の角しか見えない。私の頭文字に似た字が、ひとつ。
  I peer through the sound hole, but can see only one corner of the paper. Is that my initial?
  Ich spähe durchs Schallloch, sehe aber nur eine Ecke des Zettels. Ist das mein Anfangsbuchstabe?
  Je regarde par l'ouïe, mais ne vois qu'un coin du papier. Serait-ce mon initiale ?
Idris blush
  ……木目です。
  …That is the grain of the wood.
  …Das ist die Maserung.
  …C'est le fil du bois.
me
  弾いてはくれないの？
  And will I hear it sooner than that?
  Und hören darf ich sie früher?
  Et pour l'entendre, faudra-t-il attendre aussi longtemps ?
Idris troubled sweat
  人前では、まだ。ただ……この工房は、夕方になると換気が必要でして。
  Not in front of anyone, yet. However… this workshop does need airing in the evenings.
  Vor Publikum noch nicht. Allerdings… muss diese Werkstatt abends gelüftet werden.
  Pas devant quelqu'un, pas encore. Cela dit… cet atelier a besoin d'être aéré, le soir.
place house evening
music bgm_05
- note
  その夕方、開いた窓から音がこぼれてきた。少し震えて、つまずいて、また続く。
  That evening, music drifts from an open window. It trembles, stumbles, and goes on.
  Am Abend weht Musik aus einem offenen Fenster. Sie zittert, stolpert und geht weiter.
  Ce soir-là, une musique s'échappe d'une fenêtre ouverte. Elle tremble, trébuche, et continue.
Marguerite smile
  しっ。誰も聴いていないことになっているの。植え込みの中の五人もね。
  Hush. Officially, nobody is listening. That includes the five in the shrubbery.
  Pst. Offiziell hört niemand zu. Auch die fünf im Gebüsch nicht.
  Chut. Officiellement, personne n'écoute. Pas même les cinq dans les buissons.
Theo sad
  （ぐすっ）……僕は植え込みです。植え込みは泣きません。
  (Sniff.) I'm a shrub. Shrubs don't cry.
  (Schnief.) Ich bin ein Busch. Büsche weinen nicht.
  (Snif.) Je suis un buisson. Les buissons ne pleurent pas.
sound se_paper
- cutin_letter
  私は切手ほどの紙に『アンコール』と書いて、窓辺に置いた。
  I write "Encore" on a piece of paper the size of a stamp, and leave it on the sill.
  Ich schreibe „Zugabe“ auf ein Papier in Markengröße und lege es aufs Fensterbrett.
  J'écris « Bis » sur un papier grand comme un timbre et je le pose sur le rebord.
-
  次の日、窓は昨日より少しだけ広く開いていた。
  The next evening, the window is open a little wider.
  Am nächsten Abend steht das Fenster ein Stück weiter offen.
  Le lendemain soir, la fenêtre est ouverte un peu plus grand.
