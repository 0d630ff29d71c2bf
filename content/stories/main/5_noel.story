# Noel, who brings everybody's letters and gets none.

story main_story_chara_5 chara_05
  配達人宛て
  Care of the Postman
  Zu Händen des Postboten
  Aux bons soins du facteur
stage 1 noel_stage_1
  空っぽの郵便受け
  The Empty Letter Box
  Der leere Briefkasten
  La boîte aux lettres vide
scenario noel_1_1 tickets=1 replay
  荷台の特等席
  Second-Class Passenger
  Als Päckchen unterwegs
  En colis accompagné
music bgm_03
place house day
sound se_bell
Noel smile note
  {name}、手紙の行き先を見たくない？　荷台に乗りなよ。『われもの注意』貼ってあげる。
  {name}! Want to see where your letters go? Hop on the back. I'll mark you "fragile".
  {name}! Willst du sehen, wo deine Briefe landen? Spring hinten auf. Ich kleb dir „zerbrechlich“ drauf.
  {name} ! Tu veux voir où vont tes lettres ? Monte derrière. Je te colle une étiquette « fragile ».
place orchard day rule=rule_wipe
[env ガクガク time=900]
-
  自転車は坂を飛ぶように下る。ブレーキはあるらしい。使うところは見ていない。
  The bicycle takes the hill like a dropped plate. I am told it has brakes.
  Das Fahrrad nimmt den Hang wie ein fallender Teller. Angeblich hat es Bremsen.
  Le vélo dévale la pente comme une assiette qu'on lâche. Il paraît qu'il a des freins.
-
  彼は全員を知っていた。目の悪い人には読んであげ、便りのない人の家でも必ず止まる。
  He knows everyone. He reads aloud to those with bad eyes, and stops even where there is nothing to deliver.
  Er kennt alle. Wer schlecht sieht, dem liest er vor, und er hält auch dort, wo es nichts zuzustellen gibt.
  Il connaît tout le monde. Il fait la lecture à ceux qui voient mal, et s'arrête même là où il n'a rien à livrer.
Noel calm
  ベルさんちは今日も手紙なし。だから『なし』を届ける。お茶一杯ぶん、かかるけどね。
  Nothing for old Mrs Bell again, so I deliver the nothing. It takes about one cup of tea.
  Wieder nichts für die alte Frau Bell, also stelle ich das Nichts zu. Dauert etwa eine Tasse Tee.
  Encore rien pour la vieille madame Bell, alors je lui livre le rien. Ça prend une tasse de thé.
place station evening
music bgm_01
Noel calm
  終点、オレんち。駅の二階。あ、その郵便受けは開けないで。コマドリが住んでる。
  Last stop, my place, over the station. Don't open the letter box. There's a robin living in it.
  Endstation, meine Bude überm Bahnhof. Lass den Briefkasten zu, da wohnt ein Rotkehlchen.
  Terminus, chez moi, au-dessus de la gare. N'ouvre pas la boîte aux lettres, un rouge-gorge y habite.
me
  手紙が来たらどうするの？
  What happens when you get a letter?
  Und wenn du mal Post bekommst?
  Et quand tu reçois une lettre ?
Noel smile
  来たことないから平気。あの子、もう三代目だよ。
  Never come up. That's the third generation of robins.
  Ist noch nie passiert. Das ist schon die dritte Generation Rotkehlchen.
  Ce n'est jamais arrivé. On en est à la troisième génération de rouges-gorges.
preview
choice 10
  笑わなくていいよ
  You needn't make it a joke.
  Du musst keinen Witz draus machen.
  Pas besoin d'en plaisanter.
Noel surprised surprise
  ……うわ。封も切らずに中身を読むの、反則だろ。
  …Oi. Reading the contents without opening the envelope is against regulations.
  …He. Den Inhalt lesen, ohne den Umschlag zu öffnen, ist gegen die Vorschrift.
  …Hé. Lire le contenu sans ouvrir l'enveloppe, c'est contraire au règlement.
choice 5
  家賃は取ってる？
  Does it pay rent?
  Zahlt es wenigstens Miete?
  Il paie un loyer, au moins ?
Noel smile note
  歌で払ってる。朝の四時にね。いいね、あんたとは気が合いそう。
  In song. At four in the morning. Oh, I like you.
  In Liedern. Morgens um vier. Du gefällst mir.
  En chansons. À quatre heures du matin. Toi, tu me plais.
after
music bgm_02
Noel calm
  毎日会うやつに、手紙なんか書かないでしょ。オレは届ける側。それで十分。
  Who'd write to someone they see every day? I'm the bit in between. Suits me fine.
  Wer schreibt schon einem, den er jeden Tag sieht? Ich bin nur der, der sie bringt. Mir reicht das.
  Qui écrirait à quelqu'un qu'on voit tous les jours ? Moi, je fais juste le trajet. Ça me va très bien.
-
  そう言いながら、彼は通りすがりに郵便受けをちらりと見た。たぶん、毎日そうしている。
  But he glances at the box as he passes. I think he does it every day.
  Doch im Vorbeigehen schielt er zum Kasten. Ich glaube, das tut er jeden Tag.
  Mais en passant, il jette un œil à la boîte. Je crois qu'il le fait tous les jours.

scenario noel_1_2 tickets=1
  配達不能
  Undeliverable
  Unzustellbar
  En souffrance
music bgm_03
place room day
sound se_paper
- cutin_letter
  いちばんいい便箋で手紙を書いた。宛名は『村でいちばん足の速い、いちばん鈍い人へ』。
  I write a letter on my best paper and address it "To the quickest and slowest man in the village".
  Ich schreibe auf meinem besten Papier und adressiere: „An den schnellsten und langsamsten Mann im Dorf“.
  J'écris sur mon plus beau papier, et j'adresse : « À l'homme le plus rapide et le plus lent du village ».
Noel troubled
  なにこれ、いい紙。いい匂い。……ふうん。そういう相手、いたんだ。
  Fancy paper. Smells nice, too. …Huh. Didn't know you had someone like that.
  Feines Papier. Riecht auch noch gut. …Aha. Wusste nicht, dass du so jemanden hast.
  Joli papier. Et parfumé. …Ah. Je ne savais pas que tu avais quelqu'un.
-
  それから三日間、彼は村じゅうの男の人に、足は速いかと聞いて回った。
  For three days he goes round asking every man in the village how fast he can run.
  Drei Tage lang fragt er jeden Mann im Dorf, wie schnell er laufen kann.
  Pendant trois jours, il demande à tous les hommes du village s'ils courent vite.
place station evening
ambience se_rain
music bgm_04
Barnaby troubled
  わしまで走らされました。あの子、食事ものどを通らんようで。何とかしてやってください。
  He timed me along the platform. The lad's off his food. Do put him out of his misery.
  Er hat meine Zeit auf dem Bahnsteig gestoppt. Der Junge isst nichts mehr. Erlösen Sie ihn doch.
  Il m'a chronométré sur le quai. Le petit ne mange plus. Abrégez ses souffrances, je vous prie.
Noel sad
  ごめん、{name}。初めての配達不能だ。……本当は、見つけたくなかったのかも。
  Sorry, {name}. My first undeliverable. …Maybe I didn't want to find him.
  Tut mir leid, {name}. Mein erster unzustellbarer Brief. …Vielleicht wollte ich ihn gar nicht finden.
  Pardon, {name}. Ma première lettre non distribuée. …Peut-être que je n'avais pas envie de le trouver.
preview
choice 10
  その人、いま雨に濡れてる
  He's standing in the rain.
  Er steht gerade im Regen.
  Il est sous la pluie, là.
Noel troubled
  こんな日に？　ばかだな。どこ？　ホームにはオレしか……
  In this? What an idiot. Where? There's nobody on the platform but…
  Bei dem Wetter? So ein Trottel. Wo? Auf dem Bahnsteig ist doch nur…
  Par ce temps ? Quel idiot. Où ça ? Sur le quai, il n'y a que…
choice 5
  コマドリに聞いてみて
  Try asking the robin.
  Frag mal das Rotkehlchen.
  Demande au rouge-gorge.
Noel troubled
  あいつが知ってるのは、大家のことくらいで……
  The only man that bird knows is its landlord, and…
  Der Vogel kennt doch nur seinen Vermieter, und…
  Cet oiseau ne connaît que son propriétaire, et…
after
ambience off
sound se_chime
music bgm_02
Noel surprised surprise
  …………オレ？
  …Me?
  …Ich?
  …Moi ?
me
  ね、いちばん鈍いでしょう。
  I did say the slowest.
  Ich schrieb ja: der langsamste.
  J'avais bien dit le plus lent.
Noel blush
  ま、待って。受け取り方がわかんない。こっち側、やったことないんだ。
  W-wait. I don't know how to do this. I've never been on this end.
  W-warte. Ich weiß nicht, wie das geht. Ich war noch nie auf dieser Seite.
  A-attends. Je ne sais pas comment on fait. Je n'ai jamais été de ce côté-là.
-
  彼は手紙を右手から左手へ配達し、小さな声で「ごくろうさま」と言った。
  He delivers the letter from his right hand to his left, and very quietly says thank you.
  Er stellt den Brief von der rechten Hand an die linke zu und sagt ganz leise Danke.
  Il livre la lettre de sa main droite à sa main gauche, et dit tout bas merci.

ending happy noel_happy affection=15 replay
  本人限定受取
  Signature Required
  Nur gegen Unterschrift
  Contre signature
music bgm_01
place room day
-
  翌日、郵便が来なかった。村の歴史で初めてのことだ。
  The next day, for the first time in the history of the village, the post is late.
  Am nächsten Tag kommt zum ersten Mal in der Geschichte des Dorfes die Post zu spät.
  Le lendemain, pour la première fois dans l'histoire du village, le courrier est en retard.
- cutin_letter
  かわりに不在票が一枚。『大きすぎるお荷物を、駅でお預かりしています』
  There is only a card. "An item too large for your letter box is waiting at the station."
  Nur eine Karte liegt da. „Eine Sendung, die nicht in Ihren Kasten passt, wartet am Bahnhof.“
  Il n'y a qu'un avis. « Un envoi trop grand pour votre boîte vous attend à la gare. »
place station evening
music bgm_02
Noel blush
  四十回読んだ。返事を書こうとしたけど、紙じゃ遅すぎてさ。
  I read it forty times. Tried writing back, but paper's too slow.
  Ich hab ihn vierzigmal gelesen. Wollte zurückschreiben, aber Papier ist mir zu langsam.
  Je l'ai lue quarante fois. J'ai voulu répondre, mais le papier, c'est trop lent.
me
  それで、大きすぎる荷物というのは？
  And where is this oversized item?
  Und wo ist nun die übergroße Sendung?
  Et où est-il, cet envoi trop grand ?
-
  よく見ると、襟に切手が一枚貼ってある。消印まで押してあった。
  There is a stamp on his collar. He has even had it postmarked.
  An seinem Kragen klebt eine Briefmarke. Er hat sie sogar stempeln lassen.
  Il a un timbre collé sur le col. Il l'a même fait oblitérer.
sound se_bell
music bgm_05
[flash]
still cg_noel
Noel
  {name}さんにお届けものです。郵便屋、一名。われもの。返品不可。
  Delivery for {name}. One postman. Fragile, as it turns out. No returns.
  Sendung für {name}. Ein Postbote. Zerbrechlich, wie sich zeigt. Rückgabe ausgeschlossen.
  Un envoi pour {name}. Un facteur. Fragile, finalement. Ni repris ni échangé.
Noel
  ……冗談ぬきで言うの、一回だけだからな。好きだ。ずっと、館が配達の最初で最後だった。
  …No joke, just this once. I love you. Why d'you think your house gets two deliveries a day?
  …Ohne Witz, nur dieses eine Mal: Ich liebe dich. Was glaubst du, warum ihr zweimal am Tag Post kriegt?
  …Sans blague, pour une fois. Je t'aime. Pourquoi crois-tu que je passe deux fois par jour chez vous ?
me
  サインはどこに？
  Where do I sign?
  Wo muss ich unterschreiben?
  Je signe où ?
-
  彼は自分の頬を指さした。私は少しずらして、サインした。
  He points to his cheek. I sign a little to the left.
  Er zeigt auf seine Wange. Ich unterschreibe etwas weiter links.
  Il montre sa joue. Je signe un peu plus à gauche.
-
  コマドリには新しい巣箱を贈った。あの郵便受けは、もう毎日ふさがっているから。
  We build the robin a house of its own. That letter box is needed every day now.
  Dem Rotkehlchen bauen wir ein eigenes Haus. Der Briefkasten wird jetzt täglich gebraucht.
  Nous offrons un nichoir au rouge-gorge. La boîte aux lettres sert tous les jours, désormais.

ending normal noel_normal replay
  いちばん重い鞄
  The Heaviest Bag
  Die schwerste Tasche
  La sacoche la plus lourde
music bgm_03
place room day
-
  駅長に話したのがいけなかった。郵便屋が手紙をもらったことがない、と村じゅうに知れ渡った。
  My mistake is telling Barnaby. By noon the whole village knows that its postman never had any post.
  Mein Fehler: Ich erzähle es Barnaby. Mittags weiß das ganze Dorf, dass sein Postbote nie Post bekam.
  J'ai le tort d'en parler à Barnaby. À midi, tout le village sait que son facteur n'a jamais eu de courrier.
sound se_bell
Noel angry
  ちょっと！　今日の鞄、二百通あるんだけど！　全部同じ住所なんだけど！
  Oi! There are two hundred letters in this bag! All for the same address!
  He! In der Tasche sind zweihundert Briefe! Alle an dieselbe Adresse!
  Hé ! Il y a deux cents lettres dans cette sacoche ! Toutes pour la même adresse !
me
  宛先は、わかりそう？
  Do you think you can find the addressee this time?
  Meinst du, du findest den Empfänger diesmal?
  Tu crois que tu trouveras le destinataire, cette fois ?
Noel blush sweat
  それ、一生言う気でしょ。
  I'm never going to hear the end of that, am I?
  Das darf ich mir jetzt ewig anhören, oder?
  Je vais en entendre parler toute ma vie, hein ?
place station evening
music bgm_05
sound se_paper
-
  ホームのベンチで、彼は一通ずつ読んだ。帽子のつばが、どんどん下がっていく。
  He reads them one by one on the platform bench. His cap sinks lower and lower.
  Auf der Bahnsteigbank liest er einen nach dem anderen. Seine Mütze rutscht immer tiefer.
  Il les lit une à une sur le banc du quai. Sa casquette descend de plus en plus bas.
-
  パン屋から。学校の子どもたちから。犬の足あとだけのものも、三通あった。
  From the baker. From the whole infant school. Three are signed with a paw.
  Vom Bäcker. Von der ganzen ersten Klasse. Drei sind mit einer Pfote unterschrieben.
  Du boulanger. De toute l'école maternelle. Trois sont signées d'une patte.
Noel sad
  『いつも止まってくれてありがとう』だって。……煙が目にしみるな。
  "Thank you for always stopping," she says. …Smoky, these trains.
  „Danke, dass du immer anhältst“, schreibt sie. …Wie diese Züge qualmen.
  Elle m'écrit : « Merci de toujours t'arrêter. » …Ça fume, ces trains.
me
  汽車は一時間前に出たよ。
  The train left an hour ago.
  Der Zug ist seit einer Stunde weg.
  Le train est parti il y a une heure.
Noel shy
  うるさいな。全員に返事を書くから手伝ってよ。あんたのは最後。いちばん時間かけたいから。
  Shush. Help me answer them. I'm doing yours last. That one I want to take slowly.
  Pst. Hilf mir beim Antworten. Deiner kommt zuletzt. Bei dem will ich mir Zeit lassen.
  Chut. Aide-moi à répondre. La tienne, en dernier. Pour celle-là, je veux prendre mon temps.
-
  私の手紙だけは鞄ではなく、胸のポケットに入っていた。
  Mine, I notice, isn't in the bag with the others. It is in his breast pocket.
  Meiner, sehe ich, steckt nicht bei den anderen in der Tasche. Sondern in seiner Brusttasche.
  La mienne, je le vois, n'est pas dans la sacoche. Elle est dans sa poche, côté cœur.
