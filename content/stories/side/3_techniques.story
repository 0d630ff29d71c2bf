# Gentle lessons from the techniques shop.

side tech_listening tech all picture=story_idris
  聴くということ
  How to Listen
  Vom Zuhören
  L'art d'écouter
music bgm_02
place workshop day
Idris calm
  板の良し悪しは、叩いて聴きます。大事なのは、叩いたあと何もしないこと。
  To judge a piece of wood, I tap it. The skill lies in doing nothing afterwards.
  Um ein Holz zu prüfen, klopfe ich daran. Die Kunst ist, danach nichts zu tun.
  Pour juger un bois, je le tapote. Tout l'art est de ne rien faire ensuite.
Idris
  人も同じです。相手が話し終えたら、三つ数える。本当の話は、たいていその後に来ます。
  People are the same. When they stop talking, count to three. What they really meant usually comes next.
  Bei Menschen ist es genauso. Wenn sie verstummen, zähl bis drei. Das Eigentliche kommt meist danach.
  Les gens, c'est pareil. Quand ils se taisent, compte jusqu'à trois. L'essentiel vient souvent après.
Idris smile
  そして直そうとせず、聞こえたことを返す。『それは疲れましたね』と。それだけで響きます。
  Then don't mend anything. Just give back what you heard: "That sounds tiring." It is enough.
  Und dann nichts reparieren. Gib nur zurück, was du gehört hast: „Das klingt anstrengend.“ Das genügt.
  Ensuite, ne répare rien. Rends seulement ce que tu as entendu : « Ça doit être fatigant. » Cela suffit.
[messageoff]
[wait time=1500]
-
  いち、に、さん。私は黙って待ってみた。
  One, two, three. I say nothing, and wait.
  Eins, zwei, drei. Ich schweige und warte.
  Un, deux, trois. Je me tais, et j'attends.
Idris blush
  ……あなたが来る日は、朝から床を掃いています。ああ、よく効きますね、これは。
  …I sweep the floor on days when you might come. Ah. It works rather well, doesn't it?
  …An Tagen, an denen du kommen könntest, fege ich den Boden. Ah. Es wirkt ziemlich gut, nicht?
  …Je balaie le sol les jours où tu pourrais passer. Ah. Cela marche plutôt bien, n'est-ce pas ?

side tech_breathing tech all picture=story_kaspar
  四つの星の呼吸
  Breathing by the Stars
  Atmen mit den Sternen
  Respirer avec les étoiles
music bgm_04
place hill night
Kaspar calm
  考えごとが止まらない夜はね、星を四つ選んで、四角を作るんだ。
  When your thoughts won't settle, pick four stars that make a square. A window will do, too.
  Wenn die Gedanken nicht zur Ruhe kommen, such dir vier Sterne im Quadrat. Ein Fenster geht auch.
  Quand tes pensées s'agitent, choisis quatre étoiles en carré. Une fenêtre fait aussi l'affaire.
Kaspar
  最初の辺をなぞりながら、四つ数えて吸う。次の辺は、そのまま止める。
  Follow the first side with your eyes and breathe in, to a count of four. Along the second, hold it gently.
  Folge der ersten Seite mit den Augen und atme ein, bis vier. Entlang der zweiten halte sanft inne.
  Suis le premier côté des yeux en inspirant, jusqu'à quatre. Le long du deuxième, retiens doucement.
Kaspar smile
  三つ目で、ゆっくり吐く。四つ目は、一休み。苦しければ、小さい四角でいいよ。
  Breathe out along the third, and rest along the fourth. If that feels too long, pick a smaller square.
  Entlang der dritten atme aus, auf der vierten ruh dich aus. Ist das zu lang, nimm ein kleineres Quadrat.
  Expire sur le troisième, repose-toi sur le quatrième. Si c'est trop long, prends un carré plus petit.
exit
[messageoff]
[wait time=3000]
-
  三周するころには、肩が下りていた。悩みはまだあるけれど、星くらい遠くに見える。
  After three rounds my shoulders have come down. My worries are still there, but about as far off as the stars.
  Nach drei Runden sinken meine Schultern. Die Sorgen sind noch da, aber etwa so fern wie die Sterne.
  Au bout de trois tours, mes épaules se relâchent. Mes soucis sont toujours là, mais loin comme les étoiles.
Kaspar smile
  上手。僕はたいてい、二周目で寝ちゃうんだ。
  Well done. I've never stayed awake past the second.
  Gut gemacht. Ich bin noch nie über die zweite hinaus wach geblieben.
  Bravo. Moi, je ne suis jamais resté éveillé au-delà du deuxième tour.

# The player finds the way round the house by the map, or by the film first. The registered jump leads straight to
# the choice; a side story's script is known by the key "side:ID:1".
side tech_rooms tech all picture=story_julian
  館の歩き方
  Finding Your Way
  Sich zurechtfinden
  Trouver son chemin
music bgm_03
place house day
@seljumpregister scenario=side:tech_rooms:1 label=*ask month=4 day=22 times=0
Julian calm
  新しい場所では、まず全体を眺めることです。細かいところは、あとからで構いません。
  In a new place, first take in the whole. The details can wait.
  An einem neuen Ort erst das Ganze ansehen. Die Einzelheiten können warten.
  Dans un lieu nouveau, regardez d'abord l'ensemble. Les détails attendront.
Julian
  地図でも、映像でも。道に迷うのは、全体を知らないときだけです。
  A map will do, or a film. One only gets lost without the whole.
  Eine Karte genügt, oder ein Film. Verirren kann man sich nur ohne das Ganze.
  Un plan suffit, ou un film. On ne se perd que sans l'ensemble.
*ask|
Julian smile
  さて、どちらから始めますか。
  So, where shall we begin?
  Also, womit fangen wir an?
  Alors, par quoi commençons-nous ?
[seladd text="{text}" target=*map]
  地図を見る
  The map.
  Die Karte.
  Le plan.
[seladd text="{text}" target=*film]
  映像を先に
  The film first.
  Erst der Film.
  Le film d'abord.
[select]
*film|
Julian
  では、映像から。館を一回りしてきます。
  The film, then. It goes once round the house.
  Also der Film. Er führt einmal ums Haus.
  Le film, donc. Il fait le tour de la maison.
[movie file=_jux_op]
Julian smile
  全体は見えましたね。では、地図で細部を。
  Now you have the whole. Let the map give the details.
  Jetzt kennen Sie das Ganze. Die Karte liefert die Einzelheiten.
  Vous avez l'ensemble. Au plan de donner les détails.
*map|
[cacheclear]
[mapinit mapNo=0]
[mapset selectNo=0 storage=tech_rooms_orchard_{language} charaIcon=0 supIcon=true]
[mapset selectNo=1 storage=tech_rooms_library_{language} charaIcon=1 supIcon=false]
[mapselect]

script tech_rooms_orchard
music bgm_02
place orchard day rule=rule_petals
Ren calm
  果樹園は、館の南だ。迷ったら、りんごの匂いのほうへ来ればいい。
  The orchard lies south of the house. If you're lost, follow the smell of apples.
  Der Obstgarten liegt südlich vom Haus. Wer sich verläuft, folgt dem Duft der Äpfel.
  Le verger est au sud de la maison. Si tu te perds, suis l'odeur des pommes.
exit

script tech_rooms_library
music bgm_03
place library day rule=rule_blinds
Julian smile
  図書室は東の翼です。廊下の突き当たり、いちばん静かな扉を。
  The library is in the east wing: the quietest door at the end of the passage.
  Die Bibliothek ist im Ostflügel: die stillste Tür am Ende des Gangs.
  La bibliothèque est dans l'aile est : la porte la plus calme, au bout du couloir.
exit
