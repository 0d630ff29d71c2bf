# A past event, open in the album.

event event_harvest days=7 rejoin=1
  収穫祭
  The Harvest Fair
  Das Erntefest
  La foire des récoltes
description
  りんごが赤くなれば、パイ競争の季節。万年二位のテオに、今年は助手がつきます。
  The apples are red, and the pie contest is on. Theo always comes second, but this year he has an assistant.
  Die Äpfel sind rot, der Kuchenwettbewerb beginnt. Theo wird immer Zweiter, doch diesmal hat er Hilfe.
  Les pommes sont rouges, place au concours de tourtes. Theo finit toujours deuxième, mais cette année il a du renfort.

story event_harvest_prologue chara_03 picture=route_prologue
  プロローグ
  Prologue
  Prolog
  Prologue
stage 1 event_harvest_prologue_common
  挑戦状
  The Challenge
  Die Herausforderung
  Le défi
scenario harvest_prologue
  万年二位
  Always the Runner-Up
  Der ewige Zweite
  L'éternel second
[datecutin month=10 day=3 times=1]
music bgm_03
place orchard day
ambience se_birds
Ren smile cutin_apple
  豊作だ。{name}、頭の上に気をつけろ。
  Good crop. Mind your head, {name}.
  Gute Ernte. Pass auf deinen Kopf auf, {name}.
  Belle récolte. Attention à ta tête, {name}.
[env ガクガク time=250]
-
  今度も忠告は少し遅かった。
  As usual, the warning comes a little late.
  Wie üblich kommt die Warnung etwas zu spät.
  Comme d'habitude, l'avertissement arrive un peu tard.
Ren troubled sweat
  ……すまん。そのかご、厨房に頼む。明日は収穫祭だ。テオが殺気立ってる。
  …Sorry. Take that basket to the kitchen? The fair's tomorrow. Theo's in a state.
  …Tut mir leid. Bringst du den Korb in die Küche? Morgen ist Erntefest. Theo ist außer sich.
  …Pardon. Tu portes ce panier à la cuisine ? La foire, c'est demain. Theo est dans tous ses états.
ambience off
place kitchen day rule=rule_wipe
Noel smile cutin_letter
  テオに挑戦状！　今年も『名なしのパイ職人』から。五年連続の優勝者だよ。
  Challenge for Theo! From "A Humble Amateur", who's won the pie contest five years running.
  Eine Kampfansage für Theo! Von „Einem bescheidenen Laien“, der seit fünf Jahren den Wettbewerb gewinnt.
  Un défi pour Theo ! De la part d'« Un modeste amateur », qui gagne le concours depuis cinq ans.
sound se_paper
-
  『今年も二位の健闘を祈ります』。美しい字だ。どこかで見た気がする。
  "Wishing you another splendid second place." The handwriting is beautiful, and oddly familiar.
  „Ich wünsche erneut einen glänzenden zweiten Platz.“ Die Schrift ist schön und seltsam vertraut.
  « Je vous souhaite encore une brillante deuxième place. » L'écriture est belle, et curieusement familière.
Theo angry
  むうう！　顔も見せないで、あんなにおいしいなんて！
  Ooh! Never even shows up, and has the nerve to be delicious!
  Ooh! Lässt sich nie blicken und schmeckt auch noch unverschämt gut!
  Ooh ! Ça ne se montre jamais, et ça ose être délicieux !
me
  心当たりはないの？
  And you've no idea who it is?
  Und du hast keine Ahnung, wer es ist?
  Et tu n'as aucune idée de qui c'est ?
Marguerite smile
  さあ、誰かしらねえ。あら、袖に小麦粉が。いやだわ、壁のしっくいね。
  Quite a mystery. Oh, is that flour on my sleeve? Plaster, I expect.
  Ein echtes Rätsel. Oh, Mehl an meinem Ärmel? Wird wohl Putz sein.
  Un vrai mystère. Tiens, de la farine sur ma manche ? Du plâtre, sans doute.
Theo smile note
  でも今年は秘密兵器がある。{name}、エプロンつけて！
  But this year I've got a secret weapon. {name}, put this apron on!
  Aber dieses Jahr hab ich eine Geheimwaffe. {name}, Schürze um!
  Mais cette année, j'ai une arme secrète. {name}, enfile ce tablier !
-
  断る間もなく、ひもは背中で蝶結びにされていた。
  Before I can object, I have been tied with a bow.
  Ehe ich widersprechen kann, bin ich mit einer Schleife zugebunden.
  Avant que j'aie pu protester, le nœud est déjà fait.

story event_harvest_theo chara_03 picture=route_theo
  テオ　青いリボン
  Theo: The Blue Ribbon
  Theo: Das blaue Band
  Theo : le ruban bleu
reward happy event_gems picture=item_gems
reward normal event_hearts picture=item_heart
stage 1 event_harvest_theo_common
  パイ競争
  The Pie Contest
  Der Kuchenwettbewerb
  Le concours de tourtes
scenario harvest_theo_1 tickets=1
  秘密兵器
  The Secret Weapon
  Die Geheimwaffe
  L'arme secrète
music bgm_03
place kitchen night
me
  言っておくけど、私はトーストも焦がすよ。
  I should warn you that I can burn toast.
  Ich muss dich warnen: Mir verbrennt sogar Toast.
  Je te préviens, je fais brûler les tartines.
Theo smile
  知ってる！　でも封筒を折らせたら村いちばんでしょ。生地も同じだよ。
  I know! But nobody folds an envelope like you. Pastry's just paper you can eat.
  Weiß ich! Aber niemand faltet Umschläge wie du. Teig ist bloß essbares Papier.
  Je sais ! Mais personne ne plie une enveloppe comme toi. La pâte, c'est du papier qui se mange.
-
  一枚目は破れた。二枚目には、うっかり宛名を書きそうになった。
  The first sheet tears. I very nearly address the second.
  Das erste Blatt reißt. Das zweite hätte ich beinahe adressiert.
  La première feuille se déchire. Je manque d'écrire une adresse sur la deuxième.
Theo calm
  力を抜いて。大事な人への手紙だと思って、そっと。
  Lighter hands. Pretend it's going to someone you really like.
  Mit leichter Hand. Tu so, als ginge es an jemanden, den du sehr magst.
  Plus léger. Fais comme si c'était pour quelqu'un que tu aimes beaucoup.
- cutin_apple
  りんごを包み、四隅を折り、木いちごのジャムで封をする。封筒の形のパイができた。
  Apples in, four corners folded, a seal of raspberry jam. We have made a pie in the shape of a letter.
  Äpfel hinein, vier Ecken falten, ein Siegel aus Himbeermarmelade. Fertig ist ein Kuchen in Briefform.
  Les pommes dedans, quatre coins pliés, un cachet de confiture de framboise. Voilà une tourte en forme de lettre.
Theo surprised surprise
  完璧だ……。ねえ、いま誰のこと考えて折ったの？
  That's perfect… Hang on, who were you thinking of?
  Der ist perfekt… Moment, an wen hast du gedacht?
  Elle est parfaite… Attends, tu pensais à qui ?
Theo troubled
  ねえ。また二位だったら、がっかりする？
  Hey. If I come second again, will you be disappointed?
  Du? Wenn ich wieder Zweiter werde, bist du dann enttäuscht?
  Dis. Si je finis encore deuxième, ça te décevra ?
choice 10
  私の一位は決まってる
  I've picked my winner.
  Mein Sieger steht schon fest.
  J'ai déjà choisi mon gagnant.
Theo blush heart
  ……オーブン、熱すぎない？　あ、まだ火を入れてなかった。
  …Is the oven too hot? Oh. I haven't lit it yet.
  …Ist der Ofen zu heiß? Oh. Der ist noch gar nicht an.
  …Le four n'est pas trop chaud ? Ah. Je ne l'ai pas allumé.
choice 5
  残りを食べられるなら平気
  Not if I get the leftovers.
  Nicht, wenn ich die Reste kriege.
  Pas si j'ai droit aux restes.
Theo smile note
  あはは！　そういうところ、信頼してる。
  Ha! That's the kind of loyalty a cook can rely on.
  Ha! Auf solche Treue kann sich ein Koch verlassen.
  Ha ! Voilà une fidélité sur laquelle un cuisinier peut compter.
after
music bgm_02
-
  焼き上がりを待つあいだ、私たちは床に座って、オーブンの窓を眺めていた。
  We sit on the floor and watch the oven door as if it were a sunset.
  Wir sitzen auf dem Boden und schauen ins Ofenfenster wie in einen Sonnenuntergang.
  Par terre, nous regardons la porte du four comme un coucher de soleil.
Theo calm
  勝ちたかったはずなのに。いまは、焼けなければいいのにって思ってる。
  Funny. I wanted so much to win, and now I just want it to take ages to bake.
  Komisch. Ich wollte so gern gewinnen, und jetzt will ich nur, dass er ewig backt.
  C'est drôle. Je voulais tant gagner, et là, je veux juste que la cuisson dure des heures.

ending happy harvest_theo_happy trust=100 picture=route_theo replay
  一等賞
  First Prize
  Der erste Preis
  Premier prix
music bgm_01
place orchard day
dress festive
sound se_bell
Barnaby smile
  本年の優勝は……封筒のパイ！　定刻どおり、完食であります！
  This year's winner is… the envelope! The judges finished it ahead of schedule!
  Der diesjährige Sieger ist… der Briefkuchen! Die Jury war vor der Zeit fertig!
  Le gagnant de l'année est… l'enveloppe ! Le jury l'a finie en avance sur l'horaire !
Theo surprised
  え。……僕？　二位じゃなくて？　もう一回、数えてもらっていい？
  Me? Not second? Could somebody count again?
  Ich? Nicht Zweiter? Kann bitte jemand nachzählen?
  Moi ? Pas deuxième ? Quelqu'un peut recompter ?
-
  拍手の中、『名なしのパイ職人』の席から、ひとりの婦人が立ち上がった。
  Amid the applause, a lady rises from the seat marked "A Humble Amateur".
  Im Beifall erhebt sich eine Dame von dem Platz mit dem Schild „Ein bescheidener Laie“.
  Sous les applaudissements, une dame se lève de la place marquée « Un modeste amateur ».
Marguerite smile
  やっと負けたわ。五年も夜中にこっそり焼くのは、骨だったのよ。
  Beaten at last, thank heavens. Five years of baking in secret at my age.
  Endlich geschlagen, dem Himmel sei Dank. Fünf Jahre heimlich backen, in meinem Alter.
  Enfin battue, Dieu merci. Cinq ans à pâtisser en cachette, à mon âge.
Theo surprised surprise
  マルグリットさんだったの！？　どうして！
  It was you?! But why?
  Sie waren das?! Aber warum?
  C'était vous ?! Mais pourquoi ?
Marguerite smile
  一人では勝てないとわかれば、誰かに手伝ってと言うでしょう？
  I thought if you lost often enough, you might ask somebody for help.
  Ich dachte, wenn du oft genug verlierst, bittest du vielleicht jemanden um Hilfe.
  Je me disais qu'à force de perdre, tu finirais par demander de l'aide à quelqu'un.
-
  テオは怒ろうとして失敗し、彼女を抱きしめて粉だらけにした。
  Theo tries to be cross, fails, and hugs her until they are both white with flour.
  Theo versucht, böse zu sein, scheitert und drückt sie, bis beide weiß vom Mehl sind.
  Theo essaie de se fâcher, échoue, et la serre jusqu'à ce qu'ils soient blancs de farine.
place orchard evening
music bgm_05
Theo shy heart
  このリボン、いちばんよかったものにつけるんだって。だから……動かないで。
  The ribbon's meant to go on the best thing at the fair. So… hold still.
  Das Band kommt an das Beste auf dem ganzen Fest. Also… halt still.
  Le ruban va à ce qu'il y a de mieux dans la foire. Alors… ne bouge pas.
me
  パイにつけるんじゃないの？
  Shouldn't it go on the pie?
  Gehört es nicht an den Kuchen?
  Il ne devrait pas aller sur la tourte ?
-
  私の襟に、青いリボン。少しバターがついていて、それがいちばんうれしかった。
  He pins it to my collar. It has a buttery thumbprint on it, which is my favourite part.
  Er steckt es mir an den Kragen. Es hat einen buttrigen Daumenabdruck, und der ist das Schönste daran.
  Il l'épingle à mon col. Il y a laissé une empreinte de beurre, et c'est ce que je préfère.

ending normal harvest_theo_normal picture=route_theo
  誤配
  Lost in the Post
  Auf dem Postweg verloren
  Égarée par la poste
music bgm_03
place orchard day
dress festive
Theo surprised surprise
  パイがない！　ここに置いたのに！
  The pie's gone! I put it right here!
  Der Kuchen ist weg! Ich hab ihn genau hier hingestellt!
  La tourte a disparu ! Je l'avais posée là !
me
  審査まで、あと五分だよ。
  The judging starts in five minutes.
  In fünf Minuten beginnt die Wertung.
  Le jury passe dans cinq minutes.
Julian calm
  推理しよう。現場には自転車の跡。そして、目をそらしている郵便屋が一名。
  Let us be methodical. One bicycle track. One postman, avoiding everybody's eye.
  Gehen wir methodisch vor. Eine Fahrradspur. Ein Postbote, der allen Blicken ausweicht.
  Procédons avec méthode. Une trace de vélo. Un facteur qui évite tous les regards.
Noel troubled sweat
  ……あのさ。すごくよくできた封筒が、あったかかったんだけど。もう汽車に乗せちゃった。
  …So, I found this really convincing envelope. Did think it was warm. It's on the noon train.
  …Also, da lag so ein überzeugender Umschlag. Etwas warm, fand ich. Er ist im Mittagszug.
  …Alors, j'ai trouvé une enveloppe très convaincante. Un peu tiède, c'est vrai. Elle est dans le train de midi.
Barnaby troubled
  しかも今日にかぎって、定刻に出てしまいまして。
  And today of all days, I regret to say, it left on time.
  Und ausgerechnet heute, muss ich gestehen, fuhr er pünktlich ab.
  Et justement aujourd'hui, j'en suis navré, il est parti à l'heure.
-
  テオは失格になった。そして、涙が出るまで笑った。
  Theo is disqualified. He laughs until he has to lie down in the grass.
  Theo wird disqualifiziert. Er lacht, bis er sich ins Gras legen muss.
  Theo est disqualifié. Il rit tant qu'il doit s'allonger dans l'herbe.
Theo smile note
  郵便屋さんがだまされたんだよ？　{name}の折り方、世界一ってことじゃない！
  It fooled an actual postman! {name}, that's the best folding in the world!
  Er hat einen echten Postboten getäuscht! {name}, besser faltet niemand auf der Welt!
  Elle a trompé un vrai facteur ! {name}, personne au monde ne plie mieux que toi !
place room evening
music bgm_05
- cutin_letter
  一週間後、中央郵便局から通知が来た。『宛先不明につき、職員一同でいただきました。絶品』
  A week later, the head post office writes. "Item had no address and was eaten by the staff. Outstanding."
  Eine Woche später schreibt das Hauptpostamt. „Sendung ohne Anschrift, vom Personal verzehrt. Vorzüglich.“
  Une semaine plus tard, la poste centrale écrit. « Envoi sans adresse, mangé par le personnel. Remarquable. »
Theo shy
  リボンよりうれしいや。来年も、一緒に折ってくれる？
  That beats a ribbon. Will you fold for me again next year?
  Das ist besser als jedes Band. Faltest du nächstes Jahr wieder für mich?
  Ça vaut tous les rubans. Tu plieras encore pour moi, l'an prochain ?
me
  うん。今度は、テオの宛名を書いておくね。
  Of course. Next time I'll put your address on it.
  Natürlich. Nächstes Mal schreibe ich deine Adresse drauf.
  Bien sûr. La prochaine fois, j'y mettrai ton adresse.
