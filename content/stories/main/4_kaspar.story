# Kaspar, who gets up when the player goes to bed.

story main_story_chara_4 chara_04
  夜と朝の往復書簡
  Letters Between Night and Day
  Briefe zwischen Nacht und Tag
  Lettres entre nuit et jour
stage 1 kaspar_stage_1
  遅れてくる彗星
  The Overdue Comet
  Der säumige Komet
  La comète en retard
scenario kaspar_1_1 tickets=1 replay
  十二時間の時差
  Twelve Hours Apart
  Zwölf Stunden Abstand
  Douze heures d'écart
music bgm_01
place room dawn
sound se_paper
- cutin_letter
  朝、机にメモがあった。『昼の人へ。太陽はまだありますか。夜の者より』
  There is a note on my desk. "Dear day person, is the sun still going? Yours, the night person."
  Auf meinem Tisch liegt ein Zettel. „Lieber Tagmensch, gibt es die Sonne noch? Dein Nachtmensch.“
  Un mot sur mon bureau. « Chère personne du jour, le soleil est-il toujours là ? La personne de la nuit. »
-
  『健在です』と返した。文通が二週間続いたころ、私は夜ふかしをして丘へ登った。
  "Going strong," I reply. After two weeks of notes, I stay up late and climb the hill.
  „Bei bester Gesundheit“, antworte ich. Nach zwei Wochen Zettelpost bleibe ich auf und steige auf den Hügel.
  Je réponds : « Fidèle au poste. » Après deux semaines de billets, je veille et je monte sur la colline.
sound se_steps
place hill night rule=rule_circle
music bgm_04
Kaspar surprised surprise
  {name}だ。……筆跡より、背が高いんだね。
  It's {name}. …You're taller than your handwriting.
  Da ist ja {name}. …Du bist größer als deine Handschrift.
  C'est {name}. …Ton écriture est plus petite que toi.
me
  毎晩ここで、何を見ているの？
  What do you look at up here, every night?
  Was schaust du dir hier oben jede Nacht an?
  Que regardes-tu ici, toutes les nuits ?
Kaspar smile
  あそこ。あの、何もないところ。いい場所でしょう。
  That bit there, with nothing in it. Isn't it a good one?
  Die Stelle da, wo nichts ist. Ist sie nicht schön?
  Ce coin-là, où il n'y a rien. Il est bien, non ?
Kaspar calm
  彗星を待ってるんだ。先生が計算して、見ないまま逝った。予定より、もう六年遅れてる。
  I'm waiting for a comet. My teacher worked out its path and didn't live to see it. It's six years late.
  Ich warte auf einen Kometen. Meine Lehrerin hat seine Bahn berechnet und ihn nicht mehr erlebt. Er ist sechs Jahre überfällig.
  J'attends une comète. Ma professeure l'a calculée, sans vivre assez pour la voir. Elle a six ans de retard.
preview
choice 10
  一緒に待ってもいい？
  May I wait with you?
  Darf ich mit dir warten?
  Je peux attendre avec toi ?
Kaspar blush
  何も起きないよ。とても長いあいだ、とてもきれいに。
  Nothing will happen, you know. For a very long time, and very beautifully.
  Es wird aber nichts passieren. Sehr lange, und sehr schön.
  Il ne va rien se passer, tu sais. Très longtemps, et très joliment.
-
  彼は毛布を半分くれた。何も起きなかった。本当に、きれいだった。
  He gives me half his blanket. Nothing happens. It is very beautiful.
  Er gibt mir die Hälfte seiner Decke. Nichts passiert. Es ist sehr schön.
  Il me donne la moitié de sa couverture. Il ne se passe rien. C'est très joli.
choice 5
  ここの汽車みたい
  It must be on our railway.
  Er fährt wohl mit unserer Bahn.
  Elle a dû prendre notre train.
Kaspar smile
  ふふ。木星のあたりで、羊を待ってるのかもしれないね。
  Perhaps it's waiting for a sheep, somewhere near Jupiter.
  Vielleicht wartet er irgendwo beim Jupiter auf ein Schaf.
  Elle laisse peut-être passer un mouton, du côté de Jupiter.
after
Kaspar calm
  学会の人はみんな、あきらめなさいって。でも着いたとき誰もいなかったら、寂しいでしょう。
  The Society says to give up. But imagine coming all that way, and nobody's there to meet you.
  Die Akademie rät mir aufzugeben. Aber stell dir vor, du kommst von so weit her, und keiner holt dich ab.
  L'Académie me dit de renoncer. Mais imagine : venir de si loin, et personne pour t'accueillir.
-
  うなずいたつもりが、そのまま眠ってしまったらしい。
  I mean to nod. Apparently I keep going, and fall asleep on his shoulder.
  Ich will nur nicken. Offenbar nicke ich dabei ein, an seiner Schulter.
  Je veux hocher la tête. Apparemment, elle finit sur son épaule, et je m'endors.
place room day
- cutin_letter
  翌朝のメモ。『観測記録。彗星、なし。寝息、あり。よい夜でした』
  Next morning's note: "Observations. Comets: none. Small snores: eleven. An excellent night."
  Der Zettel am Morgen: „Beobachtungen. Kometen: keine. Kleine Schnarcher: elf. Eine vorzügliche Nacht.“
  Le billet du lendemain : « Observations. Comètes : zéro. Petits ronflements : onze. Excellente nuit. »

scenario kaspar_1_2 tickets=1
  一か七か
  A Seven or a One
  Sieben oder Eins
  Une affaire de chiffre
music bgm_03
place orchard day
ambience se_birds
Kaspar troubled sweat
  こんにちは……。昼って、こんなに全部見えるんだね。落ち着かないな。
  Good afternoon… Is it always this bright? You can see everything. It seems indiscreet.
  Guten Tag… Ist es immer so hell? Man sieht ja alles. Wie indiskret.
  Bonjour… Il fait toujours aussi clair ? On voit tout. C'est indiscret.
me
  カスパー！　こんな時間にどうしたの。
  Kaspar! What are you doing up at this hour?
  Kaspar! Was machst du denn um diese Zeit auf?
  Kaspar ! Que fais-tu debout à une heure pareille ?
music bgm_04
Kaspar sad
  学会が、今月で望遠鏡を引き上げるって。だから昼の暮らしを練習してる。
  The Society wants its telescope back at the end of the month. So I'm practising being a day person.
  Die Akademie will zum Monatsende ihr Fernrohr zurück. Also übe ich, ein Tagmensch zu sein.
  L'Académie reprend sa lunette à la fin du mois. Alors je m'entraîne à vivre le jour.
-
  彼は笑おうとして、まぶしそうに目を細めた。まぶしいせいだけでは、なさそうだった。
  He tries to smile, and his eyes water. I don't think it is only the sun.
  Er versucht zu lächeln, und seine Augen tränen. Ich glaube nicht, dass es nur an der Sonne liegt.
  Il essaie de sourire, et ses yeux se mouillent. Je ne crois pas que ce soit seulement le soleil.
preview
choice 10
  夜のあなたが好きだよ
  I like you nocturnal.
  Ich mag dich als Nachtmensch.
  Je t'aime bien en oiseau de nuit.
Kaspar blush heart
  ……いま、少し軌道がずれた。近くに大きな引力があるみたい。
  …My orbit just wobbled. There must be something very attractive nearby.
  …Meine Bahn hat gerade geschwankt. In der Nähe muss etwas sehr Anziehendes sein.
  …Mon orbite vient de vaciller. Il doit y avoir une forte attraction dans les parages.
choice 5
  まず帽子をかぶろう
  Lesson one: wear a hat.
  Lektion eins: ein Hut.
  Leçon numéro un : un chapeau.
Kaspar smile
  持ち運べる夜だね。昼の人は、賢いなあ。
  A small portable night. You day people think of everything.
  Eine kleine Nacht zum Mitnehmen. Ihr Tagmenschen denkt an alles.
  Une petite nuit portative. Vous pensez à tout, les gens du jour.
after
ambience off
place hill evening
sound se_paper
Kaspar calm cutin_letter
  荷造りしてたら、先生の手紙が出てきた。ほら、ここに彗星の来る年が。
  I found her letter while I was packing. Look, here's the year the comet was due.
  Beim Packen habe ich ihren Brief gefunden. Schau, hier steht das Jahr, in dem er kommen sollte.
  J'ai retrouvé sa lettre en faisant mes cartons. Regarde, voici l'année où la comète devait venir.
-
  悪筆なら毎日読んでいる。私は最後の数字を、じっと見た。
  I read bad handwriting for a living. I take a long look at the last digit.
  Schlechte Handschriften lese ich von Berufs wegen. Ich sehe mir die letzte Ziffer lange an.
  Déchiffrer les pattes de mouche, c'est mon métier. J'examine longuement le dernier chiffre.
music bgm_02
sound se_chime
me
  カスパー。これ、１じゃなくて７だよ。
  Kaspar, that isn't a one. It's a seven.
  Kaspar, das ist keine Eins. Das ist eine Sieben.
  Kaspar, ce n'est pas un 1. C'est un 7.
Kaspar surprised surprise
  じゃあ、遅れてなんかいない。僕が六年、早く来すぎただけだ。……今週だよ！
  Then it isn't late at all. I was six years early. …{name}, it's this week!
  Dann ist er gar nicht zu spät. Ich war sechs Jahre zu früh. …{name}, er kommt diese Woche!
  Alors elle n'est pas en retard. J'avais six ans d'avance. …{name}, c'est cette semaine !
-
  私たちは顔を見合わせ、詰めたばかりの箱を、片っ端から開けはじめた。
  We look at each other. Then we start unpacking everything, very fast.
  Wir sehen uns an. Dann packen wir alles wieder aus, sehr schnell.
  Nous nous regardons. Puis nous défaisons tous les cartons, très vite.

ending happy kaspar_happy affection=15 replay
  夜明けの待ち合わせ
  Meet Me at Dawn
  Treffpunkt Morgengrauen
  Rendez-vous à l'aube
music bgm_04
place hill night
Kaspar smile
  レンズを三回みがいたよ。二百年ぶりのお客さまだからね。
  I've polished the lens three times. It's been two hundred years since its last visit.
  Ich habe die Linse dreimal poliert. Sein letzter Besuch ist zweihundert Jahre her.
  J'ai astiqué la lentille trois fois. Sa dernière visite remonte à deux cents ans.
-
  毛布を半分ずつ。ココアを一口ずつ。星がゆっくり、頭の上を回っていく。
  Half a blanket each, and one flask of cocoa. The stars wheel slowly overhead.
  Eine halbe Decke für jeden, eine Kanne Kakao. Langsam drehen sich die Sterne über uns.
  Une demi-couverture par personne, un thermos de cacao. Les étoiles tournent lentement.
-
  午前三時。果樹園の上に、誰かが銀のペンで線を引いた。
  At three in the morning, somebody draws a line of silver ink above the orchard.
  Um drei Uhr früh zieht jemand einen Strich aus silberner Tinte über den Obstgarten.
  À trois heures du matin, quelqu'un trace un trait d'encre argentée au-dessus du verger.
sound se_chime
music bgm_05
[flash]
still cg_kaspar
Kaspar
  ……おかえり。先生、時間ぴったりでしたよ。
  …Welcome back. Right on time, Professor.
  …Willkommen zurück. Auf die Minute, Frau Professor.
  …Bon retour. Pile à l'heure, madame la professeure.
me
  カスパー、こっちじゃなくて、空を見なきゃ。
  Kaspar, you're looking the wrong way. It's up there.
  Kaspar, du schaust in die falsche Richtung. Er ist da oben.
  Kaspar, tu regardes du mauvais côté. Elle est là-haut.
Kaspar
  見てるよ。君の目に映ってる。ここがいちばん、よく見えるんだ。
  I can see it in your eyes. It's the best view on the hill.
  Ich sehe ihn in deinen Augen. Das ist die beste Aussicht hier oben.
  Je la vois dans tes yeux. C'est la plus belle vue de la colline.
Kaspar
  六年早く来てよかった。待っていたのは、君だったのかもしれない。好きだよ、{name}。
  I'm glad I came six years early. I think it was you I was waiting for. I love you, {name}.
  Gut, dass ich sechs Jahre zu früh war. Ich glaube, ich habe auf dich gewartet. Ich liebe dich, {name}.
  J'ai bien fait d'avoir six ans d'avance. Je crois que c'est toi que j'attendais. Je t'aime, {name}.
me
  私も。でも私たち、起きてる時間が逆だよ。
  And I love you. But one of us is always asleep.
  Ich dich auch. Aber einer von uns schläft immer.
  Moi aussi. Mais l'un de nous dort toujours.
Kaspar
  夜と昼は、一日に二回も会えるんだよ。
  Night and day meet twice daily. For astronomy, that's a whirlwind romance.
  Nacht und Tag treffen sich zweimal täglich. Astronomisch gesehen ist das stürmisch.
  La nuit et le jour se croisent deux fois par jour. En astronomie, c'est une passion folle.
-
  それ以来、私の朝食は彼の夕食だ。夜明けと夕暮れが、私たちのものになった。
  Ever since, my breakfast has been his supper. Every dawn and every dusk belongs to us.
  Seither ist mein Frühstück sein Abendbrot. Jede Dämmerung gehört uns.
  Depuis, mon petit déjeuner est son dîner. Toutes les aubes et tous les crépuscules sont à nous.

ending normal kaspar_normal replay
  共同発見者
  Joint Discoverers
  Gemeinsam entdeckt
  Découverte à deux
music bgm_04
place hill night
ambience se_rain
-
  その週は、ずっと雨だった。最後の夜、私たちは一本の傘の下で空を見上げた。
  It rains all week. On the last night we stand under one umbrella and look up anyway.
  Es regnet die ganze Woche. In der letzten Nacht stehen wir unter einem Schirm und schauen trotzdem hinauf.
  Il pleut toute la semaine. La dernière nuit, sous un même parapluie, nous levons quand même les yeux.
Kaspar calm
  いいんだ。雲の上に来てるのは、わかってるから。
  It's all right. I know it's up there. That's most of astronomy.
  Schon gut. Ich weiß ja, dass er da oben ist. Viel mehr ist Astronomie nicht.
  Ce n'est rien. Je sais qu'elle est là-haut. L'astronomie, c'est surtout ça.
me
  せっかくだから、手を振っておこう。
  Let's wave anyway. It has come a long way.
  Winken wir trotzdem. Er ist weit gereist.
  Faisons-lui signe quand même. Elle vient de loin.
-
  大人が二人、雨雲に向かって一生けんめい手を振った。
  Two grown people stand on a hill and wave at a rain cloud with all their might.
  Zwei Erwachsene stehen auf einem Hügel und winken aus Leibeskräften einer Regenwolke zu.
  Deux adultes, sur une colline, saluent un nuage de pluie de toutes leurs forces.
ambience off
sound se_chime
music bgm_05
-
  そのとき雲が切れた。封筒の口ほどのすき間に、銀色の尾。四秒間だけ。
  Then the clouds part, no wider than a letter box. A silver tail, for four whole seconds.
  Da reißen die Wolken auf, nicht breiter als ein Briefschlitz. Ein silberner Schweif, ganze vier Sekunden lang.
  Alors les nuages s'écartent, à peine une fente de boîte aux lettres. Une queue d'argent, quatre secondes entières.
Kaspar surprised surprise
  見た？　……見たね。証人がいれば、記録になる！
  Did you see? …You saw. With a witness, it counts!
  Hast du's gesehen? …Ja, hast du. Mit Zeugen zählt es!
  Tu as vu ? …Tu as vu. Avec un témoin, ça compte !
Kaspar shy
  六年待って、四秒。……うん。ちょうどいい長さだった。
  Six years, for four seconds. …Yes. That was just the right length.
  Sechs Jahre für vier Sekunden. …Ja. Das war genau die richtige Länge.
  Six ans, pour quatre secondes. …Oui. C'était la bonne durée.
place room day
- cutin_letter
  望遠鏡は丘に残ることになった。報告書には、二人の名前が並んでいる。
  The telescope may stay. The Society's report has both our names on it, side by side.
  Das Fernrohr darf bleiben. Im Bericht der Akademie stehen unsere Namen nebeneinander.
  La lunette restera. Le rapport de l'Académie porte nos deux noms, côte à côte.
sound se_paper
-
  今朝のメモ。『昼の人へ。次は二百年後です。それまで、ときどき一緒に待ちませんか』
  Today's note: "Dear day person, it's back in two hundred years. Would you care to wait with me?"
  Der heutige Zettel: „Lieber Tagmensch, in zweihundert Jahren kommt er wieder. Magst du mit mir warten?“
  Le billet du jour : « Chère personne du jour, elle revient dans deux cents ans. Veux-tu attendre avec moi ? »
-
  『毛布は持参します』と書いて、消した。半分こで足りるから。
  "I'll bring a blanket," I write, and cross it out. Half of his will do.
  „Ich bringe meine eigene Decke mit“, schreibe ich. Dann streiche ich es. Seine halbe genügt.
  J'écris : « J'apporterai ma couverture. » Puis je raye : la sienne suffira.
