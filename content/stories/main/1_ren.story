# Ren, who is bad with words. Any answers pass the affection gate; the best ones open the dawn route and the happy ending.

story main_story_chara_1 chara_01
  言葉のかわりに
  Instead of Words
  Statt vieler Worte
  À défaut de mots
stage 1 ren_stage_1
  花の便り
  Blossom Post
  Blütenpost
  Courrier de fleurs
scenario ren_1_1 tickets=1 replay
  三語の手紙
  A Letter of Three Words
  Ein Brief aus drei Wörtern
  Une lettre de trois mots
music bgm_01
place room day
sound se_door
-
  手紙室の前を、同じ足音が四度通り過ぎた。五度目に、扉が開いた。
  The same boots pass the letter office four times. On the fifth, the door opens.
  Dieselben Stiefel gehen viermal an der Briefstube vorbei. Beim fünften Mal geht die Tür auf.
  Les mêmes bottes passent quatre fois devant le bureau. À la cinquième, la porte s'ouvre.
Ren troubled
  {name}。苗木屋に礼状を書いた。……見てくれるか。
  {name}. I wrote a thank-you to the tree nursery. Would you… look it over?
  {name}. Ich hab der Baumschule einen Dankesbrief geschrieben. Schaust du… mal drüber?
  {name}. J'ai écrit un mot de remerciement à la pépinière. Tu peux… le relire ?
sound se_paper
- cutin_letter
  『木、無事。レン』。消しゴムの跡で、紙が透けている。
  "Trees fine. Ren." The paper has been rubbed so often that I can see through it.
  „Bäume gut. Ren.“ Das Papier ist vom Radieren fast durchsichtig.
  « Arbres en forme. Ren. » Le papier a été tant gommé qu'on voit à travers.
Ren sad sweat
  二時間かかった。
  It took two hours.
  Hat zwei Stunden gedauert.
  Ça m'a pris deux heures.
preview
choice 10
  その木のこと、聞かせて
  Tell me about the trees.
  Erzähl mir von den Bäumen.
  Parle-moi de ces arbres.
Ren smile
  いちばん小さいのが、今朝芽を出した。寝起きの猫の耳みたいで……つい、おはようって言った。
  The smallest budded this morning. Leaves like a sleepy cat's ears. I… said good morning to it.
  Der kleinste hat heute ausgetrieben. Blätter wie müde Katzenohren. Ich… hab ihm Guten Morgen gesagt.
  Le plus petit a bourgeonné ce matin. Des feuilles comme des oreilles de chat au réveil. Je… lui ai dit bonjour.
me
  はい、書き取った。それが、もう手紙だよ。
  There, I've taken that down. That's your letter.
  So, mitgeschrieben. Das ist dein Brief.
  C'est noté. Et voilà ta lettre.
choice 5
  簡潔でいいと思う
  Well, it's to the point.
  Immerhin kurz und bündig.
  Au moins, c'est concis.
Ren troubled
  前のは『届いた』だけだった。これでも長くしたんだ。
  Last year's just said "Arrived." This is the long version.
  Letztes Jahr stand da nur „Angekommen“. Das hier ist die lange Fassung.
  L'an dernier, j'avais mis « Reçus ». Ça, c'est la version longue.
-
  二人でもう一文だけ足した。新芽がきれいだ、と。
  Together we add one more sentence, to say that the new leaves are beautiful.
  Gemeinsam fügen wir einen Satz hinzu: dass die jungen Blätter schön sind.
  Ensemble, nous ajoutons une phrase pour dire que les jeunes feuilles sont belles.
after
Ren surprised
  ……それで、いいのか。思ったことを、そのままで。
  …That's allowed? Just writing what you think?
  …Das darf man? Einfach schreiben, was man denkt?
  …On a le droit ? D'écrire juste ce qu'on pense ?
me
  たいていの手紙は、それがいちばん。
  The best letters do nothing else.
  Die besten Briefe tun nichts anderes.
  Les meilleures lettres ne font rien d'autre.
Ren shy cutin_apple
  礼だ。去年の最後の一個。……いちばん甘いのを、取っておいた。
  For your trouble. The last apple of last year's crop. I always save the sweetest.
  Für deine Mühe. Der letzte Apfel der letzten Ernte. Den süßesten heb ich immer auf.
  Pour ta peine. La dernière pomme de la récolte passée. Je garde toujours la plus sucrée.
-
  帰りぎわ、彼は封筒を一束買っていった。礼状は一通だけのはずなのに。
  On his way out he buys a whole bundle of envelopes. For one thank-you note.
  Im Gehen kauft er ein ganzes Bündel Umschläge. Für einen einzigen Dankesbrief.
  En partant, il achète tout un paquet d'enveloppes. Pour un seul mot de remerciement.

scenario ren_1_2 tickets=1
  白紙の封筒
  The Blank Envelopes
  Die leeren Umschläge
  Les enveloppes blanches
route
  昼の果樹園で、差出人をたずねる
  Ask around the orchard by day
  Bei Tag im Obstgarten nachfragen
  Enquêter au verger en plein jour
music bgm_03
place room day
- cutin_letter
  毎朝、窓辺に封筒が届く。中身は花が一輪だけ。今日で七通目だ。
  Every morning there's an envelope on my sill, with one blossom inside and no note. Today's is the seventh.
  Jeden Morgen liegt ein Umschlag auf meinem Fensterbrett, darin nur eine Blüte. Heute der siebte.
  Chaque matin, une enveloppe m'attend à la fenêtre. Dedans, une fleur, sans un mot. C'est la septième.
Noel smile
  オレじゃないよ。切手なし、泥の指紋つき。いやあ、迷宮入りだね。
  Not one of mine. No stamp, one muddy thumbprint. We may never crack the case.
  Nicht von mir zugestellt. Keine Briefmarke, dafür ein erdiger Daumenabdruck. Der Fall bleibt wohl ungelöst.
  Pas ma tournée. Pas de timbre, une empreinte de terre. On ne résoudra jamais cette affaire.
place orchard day
ambience se_birds
music bgm_02
me
  レン、この花がどの木のものか、わかる？
  Ren, could you tell me which tree these came from?
  Ren, weißt du, von welchem Baum die hier stammen?
  Ren, tu saurais me dire de quel arbre elles viennent ?
Ren calm
  七本とも別の木だ。その朝いちばんきれいに咲いたのを……あ。
  Seven different trees. Whichever had the best bloom that morning, so I… Oh.
  Von sieben verschiedenen. Immer von dem, der morgens am schönsten blühte, also hab ich… Oh.
  De sept arbres différents. Le plus beau du matin, à chaque fois, alors j'ai… Oh.
route affection=10
  夜明けの窓辺で、差出人を待つ
  Wait at the window at dawn
  Im Morgengrauen am Fenster warten
  Guetter à la fenêtre, à l'aube
music bgm_04
place room dawn
- cutin_letter
  毎朝、窓辺に花を一輪入れた封筒が届く。七日目の今日は、早起きして待つことにした。
  Every morning there's an envelope on my sill with one blossom inside. On the seventh day, I get up first.
  Jeden Morgen liegt ein Umschlag mit einer Blüte auf meinem Fensterbrett. Am siebten Tag stehe ich früher auf.
  Chaque matin, une enveloppe avec une fleur m'attend à la fenêtre. Le septième jour, je me lève avant l'aube.
sound se_steps
place orchard dawn
ambience se_birds
music bgm_02
Ren surprised surprise
  うわっ。……お、おはよう。これは、その、窓の点検だ。
  Whoa! M-morning. I'm, um. Inspecting the window.
  Huch! M-Morgen. Ich, äh, prüfe das Fenster.
  Ah ! B-bonjour. Je, euh… j'inspecte la fenêtre.
-
  震える私に気づくと、彼は黙って上着をかけてくれた。日なたと若葉の匂いがした。
  He sees me shiver and puts his jacket round me without a word. It smells of sunshine and new leaves.
  Er sieht mich frösteln und legt mir wortlos seine Jacke um. Sie riecht nach Sonne und jungem Laub.
  Il me voit frissonner et me couvre de sa veste, sans un mot. Elle sent le soleil et les jeunes feuilles.
Ren shy
  毎朝、いちばんきれいなのを見つけると……{name}に見せたくなる。
  Every morning I find the best one, and then… I want you to see it, {name}.
  Jeden Morgen finde ich die schönste, und dann… will ich, dass du sie siehst, {name}.
  Chaque matin, je trouve la plus belle, et après… j'ai envie que tu la voies, {name}.
choice 10
  ちゃんと読めたよ
  I could read every one.
  Ich konnte jeden lesen.
  Je les ai toutes comprises.
Ren blush heart
  ……何も書いてないのに？　まいったな。筒抜けか。
  …With nothing written in them? That's worse. That's much worse.
  …Obwohl nichts drinsteht? Oje. Das ist ja noch schlimmer.
  …Sans rien d'écrit ? Aïe. C'est encore pire.
choice 5
  切手代、七通ぶんです
  You owe me seven stamps.
  Du schuldest mir sieben Briefmarken.
  Tu me dois sept timbres.
Ren smile
  ははっ。……りんご払いでいいか。秋まで待ってくれ。
  Ha! Do you take apples? You'd have to wait till autumn.
  Ha! Nimmst du auch Äpfel? Du müsstest bis zum Herbst warten.
  Ha ! Tu acceptes les pommes ? Il faudra attendre l'automne.
after
Ren troubled
  本当は、便箋も入れるつもりだった。でも毎回、名前を書いたところで止まる。
  There was meant to be a letter too. But I get as far as your name, and then I just look at it.
  Eigentlich sollte ein Brief dazu. Aber ich komme bis zu deinem Namen, und dann schau ich ihn nur an.
  Il devait y avoir une lettre avec. Mais j'écris ton nom, et après je reste à le regarder.
me
  急がなくていいよ。手紙室は逃げないから。
  Take your time. The letter office isn't going anywhere.
  Lass dir Zeit. Die Briefstube läuft nicht weg.
  Prends ton temps. Le bureau des lettres ne va pas s'envoler.
Ren calm
  逃げないのか。木と同じだな。……そういうの、好きだ。
  Stays where it's planted, then. Like a tree. …I like that in a… an office.
  Bleibt also, wo sie steht. Wie ein Baum. …Das mag ich an… Briefstuben.
  Il reste où il est planté, alors. Comme un arbre. …J'aime ça, chez un… bureau.
Ren smile
  ……じゃあ、明日も届ける。
  …Same time tomorrow, then.
  …Dann bis morgen, selbe Zeit.
  …Alors à demain, même heure.
-
  七つの花は、辞書にはさんだ。どの言葉よりも雄弁なページになった。
  I press the seven blossoms in my dictionary. It has never been so eloquent.
  Ich presse die sieben Blüten in meinem Wörterbuch. So beredt war es noch nie.
  Je glisse les sept fleurs dans mon dictionnaire. Il n'a jamais été aussi éloquent.

stage 2 ren_stage_2
  遅霜
  Late Frost
  Spätfrost
  Gelée tardive
scenario ren_2_1 tickets=1 affection=10
  いちばん古い木
  The Oldest Tree
  Der älteste Baum
  Le plus vieil arbre
music bgm_04
place room evening
ambience se_rain
- cutin_letter
  雨の日、レンに立派な封書が届いた。南の大農園から、園長に迎えたいという誘いだった。
  On a wet day, a grand letter comes for Ren. A great estate in the south wants him as head gardener.
  An einem Regentag kommt ein vornehmer Brief für Ren. Ein großes Gut im Süden will ihn als Obergärtner.
  Un jour de pluie, Ren reçoit une lettre imposante. Un grand domaine du Sud le veut comme chef jardinier.
Ren calm
  ……雨がやんだら、少し歩かないか。会わせたい相手がいる。
  …Walk with me when the rain stops? There's someone I want you to meet.
  …Gehst du ein Stück mit, wenn der Regen aufhört? Ich möchte dir jemanden vorstellen.
  …On fait quelques pas, quand la pluie aura cessé ? Je voudrais te présenter quelqu'un.
ambience off
place orchard evening
music bgm_02
Ren smile
  『公爵夫人』だ。九十歳。親父が最後に接ぎ木した木で、もう五年、実をつけてない。
  This is the Duchess. She's ninety. The last tree my dad ever grafted. No fruit for five years.
  Das ist die Herzogin. Neunzig Jahre. Der letzte Baum, den mein Vater veredelt hat. Trägt seit fünf Jahren nicht.
  Voici la Duchesse. Quatre-vingt-dix ans. La dernière greffe de mon père. Pas un fruit depuis cinq ans.
-
  私がお辞儀をすると、レンは真顔で「気に入ったみたいだ」と言った。
  I bow to her. "She likes you," says Ren, perfectly serious.
  Ich verneige mich vor ihr. „Sie mag dich“, sagt Ren, vollkommen ernst.
  Je la salue. « Tu lui plais », dit Ren, le plus sérieusement du monde.
Ren sad
  今年だめなら、俺の腕じゃ足りないってことだ。そのときは、南へ行こうと思ってた。
  If she fails again, I'm not the keeper my dad was. I told myself I'd go south if that happened.
  Wenn sie wieder nicht trägt, reiche ich nicht an meinen Vater heran. Dann gehe ich nach Süden, hab ich mir gesagt.
  Si elle ne donne rien cette année encore, c'est que je ne vaux pas mon père. Je m'étais dit qu'alors, je partirais dans le Sud.
preview
choice 10
  レンは、どうしたいの？
  What do you want, Ren?
  Und was willst du, Ren?
  Et toi, que veux-tu ?
Ren surprised
  俺が？　……木のしたいことしか、考えたことがなかった。
  Me? …I only ever ask what the trees want.
  Ich? …Ich frage sonst nur, was die Bäume wollen.
  Moi ? …D'habitude, je demande seulement ce que veulent les arbres.
Ren blush
  朝、あの窓まで歩きたい。これからも。
  I want to keep walking to that window in the morning.
  Ich will weiter jeden Morgen zu diesem Fenster gehen.
  Je veux continuer à marcher jusqu'à cette fenêtre, le matin.
choice 5
  いい話だと思う
  It's a fine offer.
  Das Angebot ist gut.
  C'est une belle offre.
Ren troubled
  ああ。いい話だ。……なんで、そう言われると困るんだろうな。
  Yeah. It is. …So why did I hope you wouldn't say that?
  Ja. Ist es. …Warum hab ich dann gehofft, dass du das nicht sagst?
  Oui. C'est vrai. …Alors pourquoi j'espérais que tu ne dirais pas ça ?
me
  いい話だとは言ったけど、行ってほしいとは言ってないよ。
  I said it was a fine offer. I didn't say I wanted you to go.
  Ich sagte, das Angebot ist gut. Nicht, dass du gehen sollst.
  J'ai dit que c'était une belle offre. Pas que je voulais te voir partir.
after
sound se_chime
-
  そのとき、雫の光る高い枝に、薄紅色が見えた。
  Just then, high up among the dripping branches, I see a speck of pink.
  Da entdecke ich hoch oben in den tropfenden Zweigen einen Tupfer Rosa.
  C'est alors que, tout en haut des branches ruisselantes, j'aperçois un point rose.
Ren surprised surprise
  つぼみ……！　あそこにも。{name}、あっちにも！
  Buds! And there. {name}, look, and there!
  Knospen! Und da. {name}, schau, da auch!
  Des boutons ! Et là. {name}, regarde, là aussi !
-
  彼は笑い、それから晴れていく空を見て、笑うのをやめた。今夜は冷える。
  He laughs. Then he looks at the clearing sky, and stops. It is going to be a cold night.
  Er lacht. Dann sieht er, wie der Himmel aufklart, und verstummt. Die Nacht wird kalt.
  Il rit. Puis il voit le ciel se dégager, et se tait. La nuit sera froide.

scenario ren_2_2 tickets=1 trust=20 replay
  百の火
  A Hundred Fires
  Hundert Feuer
  Cent feux
music bgm_04
place house night
sound se_bell
Kaspar troubled
  雲がひとつもない。星には最高の夜だけど……明け方には霜が降りるよ。
  Not a single cloud. Perfect for stars, I'm afraid. There will be frost before dawn.
  Keine einzige Wolke. Perfekt für Sterne, leider. Vor dem Morgen gibt es Frost.
  Pas un nuage. Parfait pour les étoiles, hélas. Il gèlera avant l'aube.
Ren angry
  火鉢を百個焚けば、花は守れる。でも一人じゃ間に合わない。……くそ。
  A hundred fire pots would save the blossom. I can't light that many alone. Blast it.
  Hundert Feuertöpfe würden die Blüte retten. Allein schaff ich das nie. Verflixt.
  Cent braseros sauveraient les fleurs. Seul, je n'y arriverai jamais. Bon sang.
me
  頼めばいいんだよ。思ったことを、そのまま書いて。
  Then ask. Just write what you think, remember?
  Dann bitte um Hilfe. Einfach schreiben, was du denkst, weißt du noch?
  Alors demande. Écris juste ce que tu penses, tu te souviens ?
sound se_paper
- cutin_letter
  『助けてくれ。頼む。レン』。二時間ではなく、二秒で書けた。
  "Help me. Please. Ren." This one takes him two seconds, not two hours. I copy it twenty times.
  „Helft mir. Bitte. Ren.“ Diesmal dauert es zwei Sekunden statt zwei Stunden. Ich schreibe es zwanzigmal ab.
  « Aidez-moi. S'il vous plaît. Ren. » Cette fois, il lui faut deux secondes, pas deux heures. J'en fais vingt copies.
Noel smile
  超特急だね。村じゅう叩き起こしてくる！
  Express delivery! I've always wanted to wake the whole village.
  Eilzustellung! Ich wollte schon immer mal das ganze Dorf wecken.
  En express ! J'ai toujours rêvé de réveiller tout le village.
place orchard night
music bgm_02
-
  みんなが来た。テオはココアを、ジュリアンは焚きつけに自分の原稿を持って。
  Everyone comes. Theo brings cocoa. Julian brings his manuscript, for kindling.
  Alle kommen. Theo bringt Kakao. Julian bringt sein Manuskript, zum Anfeuern.
  Tout le monde vient. Theo apporte du cacao. Julian, son manuscrit, pour allumer le feu.
Ren troubled
  {name}、手が真っ赤だ。もう中に入ってろ。
  {name}, your hands are frozen. Go on inside.
  {name}, deine Hände sind eiskalt. Geh lieber rein.
  {name}, tu as les mains gelées. Rentre te réchauffer.
choice 10
  朝までここにいる
  I'm staying till sunrise.
  Ich bleibe, bis es hell wird.
  Je reste jusqu'au matin.
Ren shy heart
  ……なら、手を貸せ。いや、そうじゃなくて。こうして、温めるから。
  …Then give me a hand. No, not with the pots. Here. In mine.
  …Dann gib mir die Hand. Nein, nicht zum Helfen. Hier. In meine.
  …Alors donne-moi la main. Non, pas un coup de main. Là. Dans la mienne.
choice 5
  ココアをもらってくる
  I'll fetch us some cocoa.
  Ich hole uns Kakao.
  Je vais chercher du cacao.
Ren smile
  二つ頼む。……戻ってくるんだろ？
  Bring two. …You are coming back, right?
  Bring zwei mit. …Du kommst doch wieder?
  Prends-en deux. …Tu reviens, hein ?
after
place orchard dawn
ambience se_birds
-
  夜が明けた。野原は真っ白。けれど果樹園の白は、すべて花だった。
  Dawn. The fields are white with frost, but every bit of white in the orchard is blossom.
  Der Morgen graut. Die Felder sind weiß vom Reif, doch alles Weiß im Obstgarten ist Blüte.
  L'aube. Les champs sont blancs de givre, mais au verger, tout ce qui est blanc est fleur.
Ren smile
  公爵夫人も無事だ。……書かなきゃいけない手紙が、二通できた。
  The Duchess made it. …Now I've got two letters to write.
  Die Herzogin hat's geschafft. …Jetzt hab ich zwei Briefe zu schreiben.
  La Duchesse a tenu. …Maintenant, j'ai deux lettres à écrire.

ending happy ren_happy affection=30 replay
  名前のつづき
  What Comes After Your Name
  Was nach deinem Namen kommt
  Ce qui suit ton nom
music bgm_02
place room day
- cutin_letter
  その朝の封筒には、花がなかった。かわりに一行。『公爵夫人の下で』
  This morning's envelope holds no blossom, just one line: "Under the Duchess."
  Im heutigen Umschlag liegt keine Blüte, nur eine Zeile: „Unter der Herzogin.“
  Ce matin, pas de fleur dans l'enveloppe, mais une ligne : « Sous la Duchesse. »
place orchard day
ambience se_birds
Ren blush
  ……来たか。笑うなよ。これでも髪はとかした。
  …You came. Don't laugh. This is me with my hair combed.
  …Da bist du. Lach nicht. So sehe ich gekämmt aus.
  …Te voilà. Ne ris pas. Là, je suis coiffé.
Ren calm
  南には断りを出した。もう一通は、十一枚書いて、十枚捨てた。読むぞ。
  I said no to the estate in the south. The other letter ran to eleven pages. I pruned it. Here goes.
  Dem Gut im Süden hab ich abgesagt. Der andere Brief hatte elf Seiten. Ich hab ihn zurückgeschnitten. Also dann.
  J'ai dit non au domaine du Sud. L'autre lettre faisait onze pages. Je l'ai taillée. Je me lance.
Ren shy
  その前に白状する。あのりんご、最後の一個じゃなかった。今日のために、もう一個隠してた。
  Wait. That apple I gave you wasn't the last. I hid one more, in case I ever got this far.
  Warte. Der Apfel damals war nicht der letzte. Einen hab ich versteckt, falls ich es je bis hierher schaffe.
  Attends. Cette pomme, ce n'était pas la dernière. J'en avais caché une, au cas où j'irais jusque-là.
sound se_paper
music bgm_05
[flash]
still cg_ren
Ren
  『{name}へ。りんごの木は、一本では実をつけない。そばに、もう一本いる』
  "Dear {name}. An apple tree can't bear fruit alone. It needs another one close by."
  „{name}, ein Apfelbaum trägt allein keine Früchte. Er braucht einen zweiten in der Nähe.“
  « {name}, un pommier ne donne rien tout seul. Il lui en faut un autre tout près. »
Ren
  『知っていたのに、自分のことだとは思わなかった』
  "I've always known that. I just never thought it was about me."
  „Das wusste ich immer. Ich dachte nur nie, dass es auch für mich gilt.“
  « Je l'ai toujours su. Je n'avais jamais pensé que ça parlait de moi. »
Ren
  ……最後の一行は、見なくても言える。好きだ。ここに根を張ってくれ。
  …I don't need the paper for the last bit. I love you. Put down roots here.
  …Für den Schluss brauch ich kein Papier. Ich liebe dich. Schlag hier Wurzeln.
  …Pour la fin, pas besoin du papier. Je t'aime. Prends racine ici.
me
  返事は短くていい？　『私も。ずっと』
  May I answer in your style? "Love you. Staying."
  Darf ich in deinem Stil antworten? „Dich auch. Bleibe.“
  Je peux répondre à ta façon ? « Moi aussi. Je reste. »
Ren
  ……今までもらった中で、いちばんいい手紙だ。
  …That's the best letter I ever got.
  …Das ist der beste Brief, den ich je bekommen hab.
  …C'est la plus belle lettre que j'aie jamais reçue.
-
  その秋、公爵夫人は二つだけ実をつけた。私たちには、ちょうどよかった。
  That autumn the Duchess bears exactly two apples. They are all we need.
  Im Herbst trägt die Herzogin genau zwei Äpfel. Mehr brauchen wir nicht.
  Cet automne-là, la Duchesse donne deux pommes, pas une de plus. C'est tout ce qu'il nous faut.

ending normal ren_normal replay
  実りを待って
  Ripe by Autumn
  Reif im Herbst
  Mûre à l'automne
music bgm_01
place room day
sound se_door
Ren calm
  南への返事だ。出してくれ。
  My answer to the south. Would you send it?
  Meine Antwort an den Süden. Schickst du sie ab?
  Ma réponse pour le Sud. Tu veux bien l'envoyer ?
- cutin_letter
  『行かない。ここが好きだ。レン』。消しゴムの跡は、ひとつもない。
  "Not coming. Happy here. Ren." Nothing has been rubbed out at all.
  „Komme nicht. Bin gern hier. Ren.“ Kein einziges Mal radiert.
  « Je reste. Heureux ici. Ren. » Pas la moindre trace de gomme.
me
  長くなったね。直すところはないよ。
  Five whole words. You're getting positively chatty.
  Sechs Wörter. Du wirst ja richtig gesprächig.
  Cinq mots. Tu deviens bavard.
Ren smile
  先生がいいからな。
  Good teacher.
  Guter Unterricht.
  J'ai été à bonne école.
me
  手紙は二通じゃなかった？
  Weren't there two letters?
  Waren es nicht zwei Briefe?
  Il n'y avait pas deux lettres ?
Ren blush sweat
  もう一通は……まだ青い。今もぐと、すっぱい。
  The other one's… still green. It'd be sour if I picked it now.
  Der andere ist… noch grün. Jetzt gepflückt wäre er sauer.
  L'autre est… encore verte. Si je la cueille maintenant, elle sera acide.
place orchard evening
music bgm_05
-
  花の散った枝先に、豆粒ほどの実がついていた。
  Where the Duchess's petals have fallen, there are apples the size of peas.
  Wo die Blüten der Herzogin gefallen sind, sitzen erbsengroße Äpfel.
  Là où les pétales de la Duchesse sont tombés, il y a des pommes grosses comme des pois.
Ren smile
  これが赤くなるころには、書き上がる。……それまで、いてくれるか。
  I'll have it finished by the time these are red. Will you still be here?
  Bis die rot sind, hab ich ihn fertig. Bist du dann noch da?
  Je l'aurai finie quand elles seront rouges. Tu seras encore là ?
me
  受け取るまでが、手紙係の仕事だから。
  I can hardly leave with post outstanding.
  Ich kann ja schlecht gehen, solange noch Post aussteht.
  Je ne vais pas partir avec du courrier en attente.
-
  翌朝の封筒には、緑の葉が一枚。秋が、こんなに待ち遠しいのは初めてだ。
  Next morning's envelope holds one green leaf. I have never so looked forward to autumn.
  Am nächsten Morgen liegt ein grünes Blatt im Umschlag. Noch nie habe ich mich so auf den Herbst gefreut.
  Le lendemain, l'enveloppe contient une feuille verte. Jamais je n'ai tant attendu l'automne.
