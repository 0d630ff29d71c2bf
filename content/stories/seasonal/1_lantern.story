# The running event. Each route has an affection gate, then a mission gate; its endings are priced in trust.

event event_lantern running days=7 rejoin=1
  湖の灯籠祭
  The Lantern Festival
  Das Laternenfest
  La fête des lanternes
description
  年に一度、言えなかった言葉を灯籠に書いて湖に流す夜。あなたは誰と岸辺に立ちますか？
  Once a year the village writes what it could not say on lanterns, and sets them afloat. Who will stand on the shore with you?
  Einmal im Jahr schreibt das Dorf Ungesagtes auf Laternen und lässt sie auf den See hinaus. Wer steht mit dir am Ufer?
  Une fois l'an, le village confie au lac des lanternes portant ce qu'il n'a pas su dire. Qui sera avec vous sur la rive ?

story event_lantern_prologue chara_01 picture=route_prologue
  プロローグ
  Prologue
  Prolog
  Prologue
stage 1 event_lantern_prologue_common
  祭りの支度
  Preparations
  Vorbereitungen
  Les préparatifs
scenario lantern_prologue
  三百枚の紙
  Three Hundred Sheets
  Dreihundert Bogen
  Trois cents feuilles
[datecutin month=8 day=14 times=0]
music bgm_03
place room day
sound se_door
Marguerite smile
  {name}さん、薄紙を三百枚お願い。明日は灯籠祭よ。
  Three hundred sheets of your thinnest, {name}. Tomorrow is the Lantern Festival.
  Dreihundert Bogen vom dünnsten, {name}. Morgen ist Laternenfest.
  Trois cents feuilles de votre papier le plus fin, {name}. Demain, c'est la fête des lanternes.
Marguerite
  言えなかったことを書いて、湖に流すの。向こう岸まで消えなければ、伝わるんですって。
  You write what you couldn't say and set it afloat. If it reaches the far shore alight, the message gets through.
  Man schreibt auf, was man nicht sagen konnte. Erreicht die Laterne brennend das andere Ufer, kommt die Botschaft an.
  On y écrit ce qu'on n'a pas su dire. Si la lanterne atteint l'autre rive allumée, le message passe.
Noel angry
  無許可の郵便だよ。しかも配達率は六割。
  It's an unlicensed postal service. With a sixty per cent delivery rate.
  Ein Postdienst ohne Lizenz. Mit sechzig Prozent Zustellquote.
  C'est un service postal clandestin. Avec soixante pour cent de réussite.
me
  ノエルは流さないの？
  So you won't be sending one?
  Du schickst also keine?
  Donc tu n'en enverras pas ?
Noel blush sweat
  ……二枚ちょうだい。競合調査だよ。
  …Give me two sheets. It's market research.
  …Gib mir zwei Bogen. Reine Marktforschung.
  …Donne-moi deux feuilles. C'est une étude de marché.
place lake evening rule=rule_blinds
music bgm_02
-
  紙を抱えて湖へ。水面は、溶かした封蝋の色をしていた。
  I carry the paper down to the lake. The water is the colour of melted sealing wax.
  Ich trage das Papier zum See hinunter. Das Wasser hat die Farbe von geschmolzenem Siegellack.
  Je descends le papier jusqu'au lac. L'eau a la couleur de la cire à cacheter fondue.
Ren troubled
  枠は、剪定した枝で作る。あと二百個。……手が、あと二本あると助かる。
  I make the frames from prunings. Two hundred to go. …Could use two more hands.
  Die Gestelle mache ich aus Schnittholz. Noch zweihundert. …Zwei Hände mehr wären gut.
  Je fais les armatures avec les branches taillées. Encore deux cents. …Deux mains de plus, ça aiderait.
Kaspar calm
  僕は風を読む係。流す時刻を決めるんだ。記録してくれる人がいると、うれしいな。
  I read the wind, and choose the moment to launch. It would be nice if somebody took notes.
  Ich lese den Wind und bestimme den Moment. Schön wäre es, wenn jemand mitschriebe.
  Moi, je lis le vent et je choisis l'heure du départ. J'aimerais bien que quelqu'un prenne des notes.
exit
-
  紙は三百枚。数え直すと、三百一枚あった。
  I count the sheets again. There are three hundred and one.
  Ich zähle die Bogen noch einmal. Es sind dreihunderteins.
  Je recompte les feuilles. Il y en a trois cent une.
- cutin_letter
  余った一枚に、鉛筆で『あなたのぶん。Ｍ』。さて、どちらを手伝おう。
  The extra one is marked in pencil: "Yours. M." Now, who needs me more?
  Auf dem überzähligen steht mit Bleistift: „Ihrer. M.“ Nun, wer braucht mich dringender?
  Sur celle qui est en trop, au crayon : « La vôtre. M. » Voyons, qui a le plus besoin de moi ?

story event_lantern_ren chara_01 picture=lantern_ren
  レン　沈まない灯籠
  Ren: A Lantern That Floats
  Ren: Eine Laterne, die schwimmt
  Ren : une lanterne qui flotte
reward happy event_lantern_keepsake picture=item_lantern
reward normal event_hearts picture=item_heart
stage 1 event_lantern_ren_common
  りんごの枝と薄紙
  Twigs and Tissue
  Zweige und Seidenpapier
  Brindilles et papier de soie
scenario lantern_ren_1 tickets=1
  二百個の枠
  Two Hundred Frames
  Zweihundert Gestelle
  Deux cents armatures
music bgm_01
place orchard day
ambience se_birds
Ren calm
  曲げて、結ぶ。無理に曲げるな。枝が行きたいほうへ。
  Bend it, then tie. Don't force it. Go where the twig wants to go.
  Biegen, dann binden. Nicht zwingen. Dahin, wo der Zweig hinwill.
  Tu courbes, tu noues. Sans forcer. Suis la branche.
-
  レンの枠は月のように丸い。私のは、じゃがいもに似ている。
  Ren's frames are as round as the moon. Mine takes after a potato.
  Rens Gestelle sind rund wie der Mond. Meins gleicht eher einer Kartoffel.
  Les armatures de Ren sont rondes comme la lune. La mienne tient de la pomme de terre.
Ren smile
  ……いい形だ。個性がある。土の中なら、優勝してる。
  …It's got character. Underground, that'd win prizes.
  …Hat Charakter. Unter der Erde würde es Preise gewinnen.
  …Elle a du caractère. Sous terre, elle gagnerait des prix.
-
  木陰に、できあがった枠が積まれていく。どの枝がどの木のものか、彼は全部覚えていた。
  The finished frames pile up in the shade. He remembers which tree gave every twig.
  Im Schatten stapeln sich die fertigen Gestelle. Von jedem Zweig weiß er noch den Baum.
  Les armatures s'empilent à l'ombre. Il se rappelle de quel arbre vient chaque brindille.
me
  レンの灯籠は、毎年向こう岸まで行くんでしょう？
  I suppose your lantern gets across every year?
  Deine Laterne kommt sicher jedes Jahr drüben an?
  J'imagine que ta lanterne traverse tous les ans ?
Ren troubled sweat
  ……沈む。九年連続。書き直しの紙を、上から貼りすぎて。
  …Sinks. Nine years running. I keep pasting corrections on top.
  …Sie sinkt. Seit neun Jahren. Ich kleb immer Verbesserungen drüber.
  …Elle coule. Depuis neuf ans. Je colle trop de corrections par-dessus.
Ren sad
  去年のは、置いた瞬間に沈んだ。いい音がした。
  Last year's went straight down. Made a nice sound, though.
  Die vom letzten Jahr ging sofort unter. Klang aber schön.
  Celle de l'an dernier a coulé à pic. Joli bruit, cela dit.
choice 10
  今年は一緒に作ろう
  Let's make this one together.
  Die hier bauen wir zusammen.
  Faisons celle-ci ensemble.
Ren shy heart
  ……なら、そのじゃがいもがいい。丈夫そうだ。
  …Then I want your potato. It looks seaworthy.
  …Dann will ich deine Kartoffel. Die sieht seetüchtig aus.
  …Alors je veux ta pomme de terre. Elle a l'air de tenir l'eau.
choice 5
  魚には伝わってるね
  The fish must know you well.
  Die Fische kennen dich gut.
  Les poissons te connaissent bien.
Ren smile
  ああ。この湖の鯉は、俺のことを誰より知ってる。
  Yeah. There's a carp out there I can't look in the eye.
  Ja. Da draußen gibt's einen Karpfen, dem kann ich nicht in die Augen sehen.
  Oui. Il y a une carpe que je n'ose plus regarder en face.
after
-
  結び方を教える手が、私の手に重なった。結び目ができても、しばらくそのままだった。
  He covers my hands with his to show me the knot. They stay there for some time after it is tied.
  Er legt seine Hände auf meine, um mir den Knoten zu zeigen. Sie bleiben noch, als er längst sitzt.
  Il pose ses mains sur les miennes pour me montrer le nœud. Elles y restent bien après qu'il est fait.
Ren blush
  ……あと百九十九個。全部、教えたほうがいいか。
  …A hundred and ninety-nine left. Should I show you on all of them?
  …Noch hundertneunundneunzig. Soll ich's dir an allen zeigen?
  …Encore cent quatre-vingt-dix-neuf. Je te montre sur toutes ?

scenario lantern_ren_2 tickets=1 affection=10
  一度きりの下書き
  No Second Draft
  Kein zweiter Entwurf
  Sans brouillon
music bgm_02
place room night
sound se_door
Ren troubled
  遅くに悪い。消しゴムを預かってくれ。のりも。
  Sorry it's late. I need you to keep my eraser. And the paste.
  Entschuldige die Uhrzeit. Verwahr bitte meinen Radiergummi. Und den Kleister.
  Pardon pour l'heure. Garde-moi ma gomme. Et la colle.
-
  机に消しゴムが五つ並んだ。少し迷って、彼は靴下からもう一つ出した。
  He lays five erasers on my desk. After a short struggle, he takes a sixth out of his sock.
  Er legt fünf Radiergummis auf den Tisch. Nach kurzem Ringen zieht er einen sechsten aus der Socke.
  Il aligne cinq gommes sur mon bureau. Après un bref combat, il en tire une sixième de sa chaussette.
me
  これで全部？
  Is that all of them?
  Sind das alle?
  C'est tout ?
Ren sad sweat
  ……納屋のは、明日持ってくる。
  …I'll bring the ones from the shed tomorrow.
  …Die aus dem Schuppen bring ich morgen.
  …J'apporterai celles de la remise demain.
Ren calm
  今年はインクで書く。一回だけ。……間違えたら、どうしたらいい。
  This year I'm using ink. One go. …What if I get it wrong?
  Dieses Jahr nehme ich Tinte. Ein Versuch. …Und wenn ich mich verschreibe?
  Cette année, j'écris à l'encre. Un seul essai. …Et si je me trompe ?
choice 10
  間違いごと受け取るよ
  Mistakes get delivered too.
  Auch Fehler kommen an.
  Les fautes aussi arrivent à bon port.
Ren smile
  傷のあるりんごのほうが甘い、か。人には、いつもそう言ってるのにな。
  The scarred apples are the sweet ones. I tell people that all the time.
  Die Äpfel mit Narben sind die süßen. Das erzähl ich den Leuten ständig.
  Les pommes abîmées sont les plus sucrées. Je le dis tout le temps aux gens.
choice 5
  短く書けば大丈夫
  Keep it short.
  Fass dich kurz.
  Fais court.
Ren smile
  それなら得意だ。
  That I can do.
  Das kann ich.
  Ça, je sais faire.
after
sound se_paper
-
  彼は背中を向け、息を止めて書いた。四秒で終わった。
  He turns his back, holds his breath and writes. It takes four seconds.
  Er dreht mir den Rücken zu, hält die Luft an und schreibt. Es dauert vier Sekunden.
  Il me tourne le dos, retient son souffle et écrit. Cela prend quatre secondes.
Ren blush sweat
  見るな。……明日、火を入れるまでは。
  Don't look. Not till it's lit.
  Nicht gucken. Erst, wenn sie brennt.
  Ne regarde pas. Pas avant qu'elle soit allumée.
Ren shy
  {name}のぶんも、あるんだろ。……何て書くかは、聞かない。聞きたいけど。
  You've got a sheet too, haven't you? I won't ask what it says. …I want to, though.
  Du hast doch auch einen Bogen? Ich frag nicht, was draufsteht. …Würde ich aber gern.
  Tu as une feuille aussi, non ? Je ne demande pas ce qu'elle dit. …J'aimerais bien, pourtant.
-
  薄紙はインクをよく通す。机に残った跡を、私は見ないように拭いた。
  Thin paper lets the ink through. It takes all my professional honour not to read the blotter.
  Dünnes Papier schlägt durch. Es kostet mich meine ganze Berufsehre, das Löschblatt nicht zu lesen.
  Le papier fin laisse passer l'encre. Il me faut tout mon honneur professionnel pour ne pas lire le buvard.

scenario lantern_ren_3 tickets=1 trust=20
  葦のあいだ
  Among the Reeds
  Im Schilf
  Dans les roseaux
[datecutin month=8 day=15 times=3]
music bgm_04
place lake night
dress festive
sound se_bell
-
  鐘が鳴り、三百の灯がいっせいに岸を離れた。
  The bell rings, and three hundred lights leave the shore together.
  Die Glocke läutet, und dreihundert Lichter legen gemeinsam ab.
  La cloche sonne, et trois cents lumières quittent la rive ensemble.
Ren troubled
  待ってくれ。心の準備が。……この服も、首がきつい。
  Hang on. I'm not ready. And this collar's too tight.
  Moment. Ich bin noch nicht so weit. Und der Kragen ist zu eng.
  Attends. Je ne suis pas prêt. Et ce col me serre.
me
  似合ってるよ。さあ、手を放して。
  It suits you. Now let go.
  Er steht dir. Und jetzt lass los.
  Il te va bien. Allez, lâche-la.
-
  彼は苗を植えるときの手つきで、灯籠を水に置いた。
  He sets the lantern on the water the way he beds in a seedling.
  Er setzt die Laterne aufs Wasser, wie er einen Setzling pflanzt.
  Il pose la lanterne sur l'eau comme il mettrait un plant en terre.
Ren surprised surprise
  浮いた。{name}、浮いてる！
  It's floating. {name}, it's floating!
  Sie schwimmt. {name}, sie schwimmt!
  Elle flotte. {name}, elle flotte !
-
  灯籠は堂々と進み、ゆっくり左へ曲がって、葦に引っかかった。
  It sails out proudly, bears slowly to the left, and sticks in the reeds.
  Sie segelt stolz hinaus, driftet langsam nach links und bleibt im Schilf hängen.
  Elle s'élance fièrement, dérive doucement à gauche et se coince dans les roseaux.
Ren sad
  ……まあ、新記録だ。
  …Well. It's a record.
  …Na ja. Immerhin Rekord.
  …Bon. C'est quand même un record.
choice 10
  ボートを出そう
  Let's take the boat out.
  Holen wir das Boot.
  Prenons la barque.
Ren troubled
  手を貸すのは、反則じゃないのか。
  Isn't it cheating, helping it along?
  Ist Nachhelfen nicht geschummelt?
  Ce n'est pas de la triche, de l'aider ?
me
  迷子の郵便を届けるのは、私の仕事。
  It's stranded post. That makes it my department.
  Das ist liegengebliebene Post. Also mein Ressort.
  C'est du courrier en souffrance. Ça me regarde.
choice 5
  風を待とう
  Wait for the wind.
  Warten wir auf Wind.
  Attendons le vent.
-
  私たちは三十秒待った。それからレンは、無言でボートの綱をほどいた。
  We wait for thirty seconds. Then Ren silently unties the boat.
  Wir warten dreißig Sekunden. Dann bindet Ren schweigend das Boot los.
  Nous attendons trente secondes. Puis Ren détache la barque sans un mot.
after
music bgm_02
Ren smile
  つかまれ。……船べりじゃなくて、俺に。
  Hold on. …Not to the boat. It wobbles. To me.
  Halt dich fest. …Nicht am Boot, das wackelt. An mir.
  Accroche-toi. …Pas à la barque, elle tangue. À moi.
-
  櫂が水をすくうたび、灯りが金色にほどけていく。
  With every stroke, the oars stir the lights into ribbons of gold.
  Mit jedem Schlag ziehen die Ruder die Lichter zu goldenen Bändern.
  À chaque coup de rame, les lumières se défont en rubans d'or.

ending happy lantern_ren_happy trust=100 picture=lantern_ren replay
  向こう岸
  The Far Shore
  Das andere Ufer
  L'autre rive
music bgm_02
place lake night
dress festive
-
  葦から灯籠をすくい上げる。火に透けて、文字が浮かんだ。
  I lift the lantern out of the reeds. The flame shines through the ink.
  Ich hebe die Laterne aus dem Schilf. Die Flamme scheint durch die Tinte.
  Je sors la lanterne des roseaux. La flamme brille à travers l'encre.
- cutin_letter
  『{name}のとなりが、いい』。しみがひとつ。直した跡は、ない。
  "Next to {name}. Always." One blot, and no corrections.
  „Neben {name}. Immer.“ Ein Klecks, keine Verbesserung.
  « Près de {name}. Toujours. » Une tache, aucune rature.
Ren blush
  ……向こう岸に着く前に読んだら、効き目がないだろ。
  …It doesn't work if you read it before the far shore.
  …Es wirkt nicht, wenn du es vor dem anderen Ufer liest.
  …Ça ne marche pas si tu lis avant l'autre rive.
me
  宛先には、もう届いたよ。
  It has already reached the addressee.
  Es ist schon an der richtigen Adresse.
  Elle est déjà arrivée à la bonne adresse.
-
  レンは櫂を置き、壊れものを扱うように灯籠を受け取った。
  Ren ships the oars and takes the lantern from me, very gently.
  Ren zieht die Ruder ein und nimmt mir ganz behutsam die Laterne ab.
  Ren rentre les rames et me prend la lanterne, tout doucement.
music bgm_05
[flash]
still cg_lantern_ren
Ren
  九年沈んで、よかった。最初に届くのが、これで。
  I'm glad the other nine sank. I'm glad this is the first one through.
  Gut, dass die anderen neun gesunken sind. Gut, dass diese die erste ist.
  Tant mieux si les neuf autres ont coulé. Tant mieux si c'est elle, la première.
-
  私は自分の灯籠を回して見せた。ほとんど同じことが書いてある。
  I turn my own lantern round for him to see. It says very nearly the same.
  Ich drehe meine Laterne zu ihm. Es steht fast dasselbe darauf.
  Je tourne ma lanterne vers lui. Elle dit presque la même chose.
Ren
  ……写したのか。
  …Did you read my blotter?
  …Hast du mein Löschblatt gelesen?
  …Tu as lu mon buvard ?
me
  ううん。答えが同じだっただけ。
  No. We just got the same answer.
  Nein. Wir sind nur auf dasselbe gekommen.
  Non. On a juste trouvé la même réponse.
-
  二つの灯籠は並んで湖を渡っていった。私たちは、見届けるのを忘れていた。
  The two lanterns cross the lake side by side. We quite forget to watch.
  Die beiden Laternen überqueren Seite an Seite den See. Wir vergessen ganz, hinzusehen.
  Les deux lanternes traversent le lac côte à côte. Nous oublions tout à fait de regarder.

ending normal lantern_ren_normal picture=lantern_ren
  十年目の灯
  Tenth Time Lucky
  Beim zehnten Mal
  La dixième est la bonne
music bgm_04
place lake night
dress festive
-
  あと少しで手が届く、というところで、灯籠はひとりでに葦を離れた。
  Just as I reach for it, the lantern slips out of the reeds by itself.
  Gerade als ich nach ihr greife, löst sich die Laterne von selbst aus dem Schilf.
  Au moment où je tends la main, la lanterne se dégage toute seule.
Ren surprised surprise
  今の……鯉が押したぞ。
  Did you see that? …The carp pushed it.
  Hast du das gesehen? …Der Karpfen hat geschoben.
  Tu as vu ? …C'est la carpe qui l'a poussée.
me
  九年も読んできたから、応援してるんだよ。
  After nine years, it wants to know how the story ends.
  Nach neun Jahren will er wissen, wie es ausgeht.
  Au bout de neuf ans, elle veut connaître la fin.
Ren smile
  ……明日、パンを持ってきてやろう。テオのいいやつを。
  …I'll bring it some bread tomorrow. Theo's good stuff.
  …Morgen bring ich ihm Brot. Das gute von Theo.
  …Demain, je lui apporte du pain. Le bon, celui de Theo.
-
  私たちは漕ぐのをやめた。水の音と、遠い音楽だけが残る。
  We stop rowing. There is only the lap of water, and music a long way off.
  Wir hören auf zu rudern. Nur das Wasser gluckst, und von fern kommt Musik.
  Nous cessons de ramer. Il ne reste que le clapotis, et une musique au loin.
music bgm_05
-
  小さな灯は遠ざかり、向こう岸で止まった。まだ燃えている。
  The little light dwindles, and comes to rest on the far shore, still burning.
  Das kleine Licht entfernt sich und kommt am anderen Ufer zur Ruhe. Es brennt noch.
  La petite lumière s'éloigne et touche l'autre rive, toujours allumée.
Ren blush
  着いた。……何か、伝わった感じはするか。
  It made it. …Do you feel, um. Informed of anything?
  Sie ist drüben. …Fühlst du dich, äh, irgendwie benachrichtigt?
  Elle est arrivée. …Tu as l'impression, euh, d'avoir reçu quelque chose ?
me
  少し。来年、もう一度送って。
  A little. Send it again next year, to be sure.
  Ein bisschen. Schick es nächstes Jahr noch mal, zur Sicherheit.
  Un peu. Renvoie-la l'an prochain, par sécurité.
Ren shy
  ああ。……帰りは、ゆっくり漕ぐ。
  I will. …I'm going to row back slowly.
  Mach ich. …Zurück rudere ich langsam.
  Promis. …Pour le retour, je vais ramer lentement.
-
  行きは五分だった。帰りは、一時間かかった。
  The way out took five minutes. The way back takes an hour.
  Der Hinweg dauerte fünf Minuten. Der Rückweg dauert eine Stunde.
  L'aller a pris cinq minutes. Le retour prend une heure.

story event_lantern_kaspar chara_04 picture=lantern_kaspar
  カスパー　水の上の星座
  Kaspar: Stars on the Water
  Kaspar: Sterne auf dem Wasser
  Kaspar : des étoiles sur l'eau
reward happy event_gems picture=item_gems within=3
stage 1 event_lantern_kaspar_common
  風待ち
  Waiting for the Wind
  Warten auf den Wind
  En attendant le vent
scenario lantern_kaspar_1 tickets=1
  風の観測
  Taking Down the Wind
  Windprotokoll
  Le relevé du vent
music bgm_04
place lake evening
Kaspar calm
  記録して。十九時、風は西から。気分は、ややためらいがち。
  Take this down. Seven o'clock, wind from the west. Mood: a little hesitant.
  Schreib auf: neunzehn Uhr, Wind aus West. Stimmung: etwas zögerlich.
  Note. Dix-neuf heures, vent d'ouest. Humeur : un peu hésitante.
-
  観測器具は、たんぽぽの綿毛と、彼の長い髪だった。
  His instruments are a dandelion clock and his own hair.
  Seine Messgeräte sind eine Pusteblume und sein eigenes Haar.
  Ses instruments : un pissenlit et ses propres cheveux.
me
  『ためらいがち』は、風速でいうと？
  What is "hesitant" in knots?
  Wie viel ist „zögerlich“ in Knoten?
  « Hésitante », ça fait combien de nœuds ?
Kaspar smile
  『内気』より上で、『その気』より下。
  More than "shy", less than "willing".
  Mehr als „schüchtern“, weniger als „geneigt“.
  Plus que « timide », moins que « partante ».
Kaspar troubled
  実はね、この祭りは少し苦手。明るすぎて、星がみんな帰っちゃうんだ。
  To be honest, I find the festival difficult. It's so bright that all the stars go home.
  Ehrlich gesagt fällt mir das Fest schwer. Es ist so hell, dass alle Sterne heimgehen.
  À vrai dire, cette fête me pèse un peu. Il fait si clair que toutes les étoiles rentrent chez elles.
Kaspar sad
  だから合図をしたら、丘へ戻る。灯籠は流したことがないよ。
  So I give the signal and go back up my hill. I've never floated a lantern.
  Also gebe ich das Zeichen und gehe zurück auf meinen Hügel. Eine Laterne habe ich noch nie schwimmen lassen.
  Alors je donne le signal et je remonte sur ma colline. Je n'ai jamais lancé de lanterne.
-
  丘の上から、ひとりで祭りを見下ろす彼を想像した。
  I picture him up there alone, with the whole village shining below.
  Ich stelle ihn mir dort oben vor, allein, und unten leuchtet das ganze Dorf.
  Je l'imagine seul là-haut, avec tout le village qui brille en bas.
choice 10
  今年は私がいるよ
  I won't be going home.
  Ich gehe aber nicht heim.
  Moi, je ne rentrerai pas.
Kaspar blush heart
  ……一等星がひとつ残るなら、観測する価値はあるね。
  …One of the first magnitude, visible all evening. That might be worth staying for.
  …Ein Stern erster Größe, den ganzen Abend sichtbar. Dafür könnte man bleiben.
  …Un astre de première grandeur, visible toute la soirée. Cela vaut peut-être de rester.
choice 5
  屋台も出るのに
  You'll miss Theo's doughnuts.
  Du verpasst Theos Donuts.
  Tu rates les beignets de Theo.
Kaspar surprised
  輪のある食べもの？　土星みたいな？　誰も教えてくれなかった。
  Food with rings? Like Saturn? Nobody told me.
  Essen mit Ringen? Wie der Saturn? Das hat mir keiner gesagt.
  Des choses en anneau ? Comme Saturne ? Personne ne m'a rien dit.
after
-
  風が変わり、銀の髪が私の頬をかすめた。
  The wind shifts, and a strand of silver hair brushes my cheek.
  Der Wind dreht, und eine silberne Strähne streift meine Wange.
  Le vent tourne, et une mèche d'argent me frôle la joue.
Kaspar smile
  記録して。十九時五分、風は君のほうへ。
  Take this down. Five past seven, wind towards you.
  Schreib auf: fünf nach sieben, Wind in deine Richtung.
  Note. Dix-neuf heures cinq, vent dans ta direction.

scenario lantern_kaspar_2 tickets=1 affection=10
  言えないことがない人
  Nothing Left Unsaid
  Nichts Ungesagtes
  Rien à taire
music bgm_02
place hill night
sound se_paper
Kaspar troubled cutin_letter
  灯籠の紙をもらったけど、困ったな。僕、思ったことは全部言っちゃうんだ。
  I've been given a lantern paper, but there's a difficulty. I always say everything I think.
  Ich habe Laternenpapier bekommen, aber es gibt ein Problem. Ich sage immer alles, was ich denke.
  On m'a donné du papier à lanterne, mais il y a un ennui. Je dis toujours tout ce que je pense.
me
  言えないこと、ひとつもないの？
  There's nothing at all you can't say?
  Gibt es gar nichts, was du nicht sagen kannst?
  Il n'y a vraiment rien que tu n'oses dire ?
Kaspar smile
  ジュリアンには本が長いって言ったし、駅長さんには時計が遅れてるって言ったよ。
  I told Julian his book was too long. I told Barnaby his station clock is slow.
  Ich habe Julian gesagt, sein Buch sei zu lang. Und Barnaby, dass seine Bahnhofsuhr nachgeht.
  J'ai dit à Julian que son livre était trop long. Et à Barnaby que l'horloge de la gare retarde.
Kaspar calm
  ほかにも何でも言えるよ。たとえば、君が丘を登ってくる足音がすると、僕はいつも……
  I can say anything. For instance, whenever I hear you coming up the hill, I…
  Ich kann alles sagen. Zum Beispiel: Immer wenn ich dich den Hügel heraufkommen höre, dann…
  Je peux tout dire. Par exemple, chaque fois que je t'entends monter la colline, je…
Kaspar surprised surprise
  …………あれ。出てこない。
  …Oh. It won't come out.
  …Oh. Es will nicht heraus.
  …Tiens. Ça ne sort pas.
-
  彼は口を開け、閉じ、故障した望遠鏡を見るような顔で自分の胸を見た。
  He opens his mouth, shuts it, and peers down at himself as at a faulty telescope.
  Er öffnet den Mund, schließt ihn und blickt an sich hinab wie an einem defekten Fernrohr.
  Il ouvre la bouche, la referme, et s'examine comme une lunette en panne.
choice 10
  新発見だね
  A new discovery.
  Eine Neuentdeckung.
  Une découverte !
Kaspar shy
  うん。こんな近くに、未知の天体があったなんて。
  Yes. And so close by. It must have been there for months.
  Ja. Und so nah. Sie muss schon seit Monaten da sein.
  Oui. Et si proche. Elle devait être là depuis des mois.
choice 5
  お水、飲む？
  Would some water help?
  Hilft ein Glas Wasser?
  Un verre d'eau ?
Kaspar blush sweat
  のどじゃないみたい。もう少し下の、左のほう。
  It isn't my throat. It's lower down, and to the left.
  Es ist nicht der Hals. Es sitzt tiefer, und etwas links.
  Ce n'est pas la gorge. C'est plus bas, un peu à gauche.
after
-
  彼はペンではなく針を取って、紙に小さな穴を開けはじめた。
  Instead of a pen he takes a pin, and starts pricking tiny holes in the paper.
  Statt einer Feder nimmt er eine Nadel und sticht winzige Löcher ins Papier.
  Au lieu d'une plume, il prend une épingle et perce le papier de trous minuscules.
Kaspar smile
  いちばん得意な言葉で書くよ。
  I'll write it in my first language.
  Ich schreibe es in meiner Muttersprache.
  Je vais l'écrire dans ma langue maternelle.
-
  ぷつ、ぷつ。針の音は夜ふけまで続いた。ときどき彼は、私の顔を見て位置を測った。
  Prick, prick, far into the night. Now and then he looks at my face, as if taking a measurement.
  Piks, piks, bis tief in die Nacht. Hin und wieder sieht er mir ins Gesicht, als nähme er Maß.
  Pic, pic, jusque tard dans la nuit. Parfois il regarde mon visage, comme pour prendre une mesure.

scenario lantern_kaspar_3 tickets=1 trust=20
  凪
  Dead Calm
  Flaute
  Calme plat
[datecutin month=8 day=15 times=3]
music bgm_04
place lake night
dress festive
-
  祭りの夜。三百人が灯籠を抱えて待っているのに、風がない。
  Festival night. Three hundred people stand holding their lanterns, and there is not a breath of wind.
  Festnacht. Dreihundert Leute halten ihre Laternen bereit, und kein Lüftchen regt sich.
  Le soir de la fête. Trois cents personnes attendent, lanterne en main, et pas un souffle de vent.
Barnaby troubled
  二十分の遅れですぞ。いや、わしは平気ですが、皆さんは慣れておらん。
  Twenty minutes late. I think nothing of it myself, but these people aren't professionals.
  Zwanzig Minuten Verspätung. Mir macht das nichts, aber die Leute hier sind nicht vom Fach.
  Vingt minutes de retard. Moi, ça ne me fait rien, mais ces gens ne sont pas du métier.
Theo troubled
  ドーナツで時間をかせいでるけど、あと十分が限界だよ！
  I'm holding them off with doughnuts, but I've only got ten minutes' worth!
  Ich halte sie mit Donuts hin, aber die reichen nur noch zehn Minuten!
  Je les fais patienter avec des beignets, mais je n'en ai plus que pour dix minutes !
-
  桟橋の先で、カスパーは穴だらけの灯籠を抱えて立ちつくしていた。
  Kaspar stands at the end of the jetty, hugging a lantern full of pinholes.
  Kaspar steht am Ende des Stegs und umklammert eine Laterne voller Nadelstiche.
  Au bout du ponton, Kaspar serre contre lui une lanterne criblée de trous d'épingle.
Kaspar troubled sweat
  風が読めない。自分の心臓がうるさくて。言えないことがあるって、こんなに騒がしいの？
  I can't hear the wind. My heart's too loud. Is it always this noisy, having a secret?
  Ich höre den Wind nicht. Mein Herz ist zu laut. Macht ein Geheimnis immer so viel Lärm?
  Je n'entends pas le vent. Mon cœur fait trop de bruit. C'est toujours aussi bruyant, un secret ?
choice 10
  手を握る
  Take his hand.
  Seine Hand nehmen.
  Lui prendre la main.
Kaspar blush heart
  もっとうるさくなった。……でも、拍子がそろったよ。
  That's made it louder. …But now it's keeping time with yours.
  Jetzt ist es noch lauter. …Aber im Takt mit deinem.
  C'est encore pire. …Mais il bat en mesure avec le tien.
choice 5
  記録を読み上げる
  Read him my notes.
  Meine Notizen vorlesen.
  Lui lire mes notes.
Kaspar smile
  『ためらいがち』……そうか。この風は、いつも少し遅れて勇気を出すんだ。
  "A little hesitant." Of course. This wind always needs a moment to find its courage.
  „Etwas zögerlich.“ Natürlich. Dieser Wind braucht immer einen Moment, um Mut zu fassen.
  « Un peu hésitante. » Bien sûr. Ce vent met toujours un moment à trouver son courage.
after
music bgm_02
-
  彼は目を閉じた。髪がひとすじ、ふわりと持ち上がる。
  He shuts his eyes. One silver hair lifts from his shoulder.
  Er schließt die Augen. Ein einzelnes silbernes Haar hebt sich von seiner Schulter.
  Il ferme les yeux. Un seul cheveu d'argent se soulève de son épaule.
sound se_bell
Kaspar smile
  ……いま。
  …Now.
  …Jetzt.
  …Maintenant.
-
  灯りがいっせいに滑り出す。彼は丘へ帰らなかった。
  All the lights glide out at once. He does not go back up his hill.
  Alle Lichter gleiten zugleich hinaus. Er geht nicht zurück auf seinen Hügel.
  Toutes les lumières glissent d'un coup. Il ne remonte pas sur sa colline.
Kaspar calm
  もう少し、ここにいるよ。観測したいものが、近くにあるから。
  I think I'll stay. What I want to observe is down here tonight.
  Ich glaube, ich bleibe. Was ich beobachten will, ist heute hier unten.
  Je crois que je vais rester. Ce que je veux observer est ici, ce soir.

ending happy lantern_kaspar_happy trust=100 picture=lantern_kaspar replay
  八十九番目の星座
  The Eighty-Ninth Constellation
  Das neunundachtzigste Sternbild
  La quatre-vingt-neuvième constellation
music bgm_04
place lake night
dress festive
Kaspar surprised
  星が帰ったんじゃなかった。みんな、湖に降りてきてたんだ。
  The stars didn't go home. All these years, they were just down here.
  Die Sterne sind gar nicht heimgegangen. All die Jahre waren sie bloß hier unten.
  Les étoiles ne rentraient pas chez elles. Toutes ces années, elles étaient juste ici.
me
  カスパーの灯籠は？　まだ火が入ってないよ。
  You haven't lit yours.
  Deine brennt noch gar nicht.
  Tu n'as pas allumé la tienne.
Kaspar blush
  うん。初めての星を点けるのは、緊張するね。……マッチ、持っててくれる？
  No. I've never switched a star on before. …Would you hold the match steady with me?
  Nein. Ich habe noch nie einen Stern angezündet. …Hältst du das Streichholz mit mir?
  Non. Je n'ai jamais allumé d'étoile. …Tu tiens l'allumette avec moi ?
-
  彼が灯籠に火を入れると、針の穴から光がこぼれ、私たちの上に散らばった。
  He lights his lantern. The pinholes scatter specks of light all over us.
  Er zündet seine Laterne an. Die Nadelstiche streuen Lichtpunkte über uns beide.
  Il allume sa lanterne. Les trous d'épingle nous couvrent de points de lumière.
sound se_chime
music bgm_05
[flash]
still cg_lantern_kaspar
me
  見たことのない星座だね。
  I don't know that constellation.
  Das Sternbild kenne ich nicht.
  Je ne connais pas cette constellation.
Kaspar
  手紙係座。ここがペン先で、ここが、笑うとできるえくぼ。
  The Letter Keeper. That's the pen, and that one is the dimple you get when you're trying not to laugh.
  Die Schreibfeder. Das da ist die Spitze, und der da ist dein Grübchen, wenn du dir das Lachen verkneifst.
  La Plume. Là, c'est la pointe, et celle-ci, ta fossette quand tu te retiens de rire.
me
  いつ見えるの？
  When is it visible?
  Wann ist es zu sehen?
  Quand est-elle visible ?
-
  彼は少し考えた。光の点が、頬の上で揺れている。
  He considers this. The little lights tremble on his cheek.
  Er denkt nach. Die kleinen Lichter zittern auf seiner Wange.
  Il réfléchit. Les petites lumières tremblent sur sa joue.
Kaspar
  一年じゅう。目を閉じても。……あ、言えた。これ、好きってことだね。
  All year. Even with my eyes shut. …Oh, there it is. It's that I love you.
  Das ganze Jahr. Sogar mit geschlossenen Augen. …Ah, da ist es ja. Es heißt, dass ich dich liebe.
  Toute l'année. Même les yeux fermés. …Ah, voilà, ça sort. C'est que je t'aime.
-
  言えてしまったので、流す必要はなくなった。灯籠は今も、私の窓辺で光っている。
  Now that it has been said, the lantern needn't sail. It shines on my windowsill to this day.
  Nun ist es gesagt, und die Laterne muss nicht mehr fahren. Sie leuchtet bis heute an meinem Fenster.
  Puisque c'est dit, la lanterne n'a plus à partir. Elle brille encore aujourd'hui à ma fenêtre.

ending normal lantern_kaspar_normal picture=lantern_kaspar
  光の速さで
  At the Speed of Lantern
  Mit Laternengeschwindigkeit
  À la vitesse des lanternes
music bgm_04
place lake night
dress festive
-
  カスパーの灯籠は、穴だらけのせいで誰よりも遅かった。
  Being mostly holes, Kaspar's lantern is the slowest on the lake.
  Da sie vor allem aus Löchern besteht, ist Kaspars Laterne die langsamste auf dem See.
  Faite surtout de trous, la lanterne de Kaspar est la plus lente du lac.
Noel smile
  風が全部すり抜けてるじゃん。オレが泳いで届けようか？
  The wind's going straight through it. Want me to swim it across?
  Der Wind pfeift ja glatt durch. Soll ich sie rüberschwimmen?
  Le vent passe au travers. Tu veux que je la livre à la nage ?
Kaspar smile
  ありがとう。でも、あれはあれの速さで行くから。
  That's kind. But it should go at its own speed.
  Lieb von dir. Aber sie soll ihr eigenes Tempo haben.
  C'est gentil. Mais elle doit aller à son rythme.
Kaspar calm
  この速さだと、向こう岸に着くのは十一月だね。
  At that rate it will reach the far shore in November.
  Bei dem Tempo erreicht sie das andere Ufer im November.
  À cette allure, elle touchera l'autre rive en novembre.
me
  何て書いたのか、それまでお預け？
  And I have to wait till then to know what it says?
  Und so lange muss ich warten, bis ich weiß, was draufsteht?
  Et je dois attendre jusque-là pour savoir ce qu'elle dit ?
Kaspar smile
  星からの便りにしては、速達だよ。
  For starlight, that's express.
  Für Sternenlicht ist das Eilpost.
  Pour de la lumière d'étoile, c'est un envoi express.
music bgm_05
place lake dawn
-
  人が帰り、空が白んでも、私たちは桟橋に座って、その小さな星を見ていた。
  The crowd goes home and the sky pales. We sit on the jetty, watching one small star.
  Die Leute gehen heim, der Himmel wird blass. Wir sitzen auf dem Steg und sehen einem kleinen Stern nach.
  La foule s'en va, le ciel pâlit. Depuis le ponton, nous suivons une petite étoile.
me
  十一月になったら、一緒に迎えに行こう。
  In November, we'll go round and meet it.
  Im November gehen wir hinüber und holen sie ab.
  En novembre, nous irons l'accueillir.
Kaspar blush
  うん。着いたとき誰かがいるのは、いいことだからね。
  Yes. It's good to be met, when you've come a long way.
  Ja. Es ist schön, abgeholt zu werden, wenn man von weit her kommt.
  Oui. C'est bon d'être attendu, quand on vient de loin.
Kaspar shy
  記録して。五時、風はなし。気分は……とても、いい。
  Take this down. Five o'clock, no wind. Mood: very good indeed.
  Schreib auf: fünf Uhr, kein Wind. Stimmung: ganz ausgezeichnet.
  Note. Cinq heures, pas de vent. Humeur : vraiment excellente.

side event_lantern_after event/event_lantern chara_01,chara_04 picture=story_ren
  祭りの翌朝
  The Morning After the Lanterns
  Der Morgen nach dem Fest
  Le lendemain de la fête
music bgm_01
place lake dawn
ambience se_birds
Ren calm
  朝になったら、向こう岸で灯籠を全部拾う。読まないのが決まりだ。
  Next morning we collect them all from the far shore. The rule is, you don't read them.
  Am Morgen danach sammeln wir drüben alle ein. Die Regel ist: nicht lesen.
  Le lendemain, on les ramasse toutes sur l'autre rive. La règle, c'est de ne pas lire.
Kaspar smile
  でもこれは字が大きすぎるよ。『マルグリットさん、四十年前から』……
  But this one has such large writing. "Dear Marguerite, for forty years I have…"
  Aber die hier ist so groß beschriftet. „Liebe Marguerite, seit vierzig Jahren…“
  Mais celle-ci est écrite si gros. « Chère Marguerite, depuis quarante ans, je… »
Barnaby surprised sweat
  そ、それは鉄道の備品です！　少々、到着が遅れておるだけで！
  That is railway property! It is merely running a little late!
  Das ist Bahneigentum! Es hat nur ein wenig Verspätung!
  C'est du matériel des chemins de fer ! Elle a juste un peu de retard !
music bgm_02
Marguerite smile
  毎年拾っているのよ。四十個、屋根裏にあるわ。いつ口で言うのかしらね。
  I fetch it every year. I have forty in the attic. One of these days he'll say it aloud.
  Ich hole sie jedes Jahr. Vierzig liegen auf dem Dachboden. Eines Tages sagt er es laut.
  Je viens la chercher chaque année. J'en ai quarante au grenier. Un jour, il le dira tout haut.
-
  言い伝えは本当だった。向こう岸に着いた言葉は、ちゃんと伝わっている。
  So the legend is true. What reaches the far shore does get through.
  Die Sage stimmt also. Was das andere Ufer erreicht, kommt an.
  La légende dit donc vrai. Ce qui atteint l'autre rive arrive à bon port.
