# Theo, who feeds everybody and never sits down.

story main_story_chara_3 chara_03
  最後の材料
  The Last Ingredient
  Die letzte Zutat
  Le dernier ingrédient
stage 1 theo_stage_1
  おばあちゃんのタルト
  Grandmother's Tart
  Großmutters Apfeltarte
  La tarte de Mamie
scenario theo_1_1 tickets=1 replay
  バターのしみ
  The Butter Stain
  Der Butterfleck
  La tache de beurre
music bgm_03
place kitchen day
sound se_door
Theo smile note
  {name}、いいところに！　口あけて。四十一番目の試作だよ。
  {name}, perfect timing! Open wide. This is attempt forty-one.
  {name}, du kommst wie gerufen! Mund auf. Das ist Versuch einundvierzig.
  {name}, tu tombes bien ! Ouvre la bouche. C'est l'essai numéro quarante et un.
- cutin_apple
  りんごのタルト。一口で、これまでの人生のタルトが全部かすんだ。
  Apple tart. One bite, and every other tart I have known becomes a rumour.
  Apfeltarte. Ein Bissen, und alle anderen Tartes meines Lebens sind nur noch ein Gerücht.
  Une tarte aux pommes. Une bouchée, et toutes celles que j'ai connues ne sont plus qu'une rumeur.
me
  テオ、これは完璧だよ。
  Theo, this is perfect.
  Theo, die ist perfekt.
  Theo, elle est parfaite.
Theo troubled
  でしょ？　でも違うんだ。おばあちゃんのは、もっと……帰ってきた、って味がした。
  I know, right? But it's wrong. Gran's tasted more like… getting home.
  Ja, oder? Aber sie stimmt nicht. Omas schmeckte mehr nach… Heimkommen.
  Pas vrai ? Mais ce n'est pas ça. Celle de Mamie avait un goût de… retour à la maison.
sound se_paper
Theo sad cutin_letter
  最後の手紙にレシピがある。『いちばん大事なのは』……その先に、僕がバターを落とした。
  The recipe's in her last letter. "Most important of all…" And that's where I dropped the butter.
  Das Rezept steht in ihrem letzten Brief. „Das Wichtigste aber…“ Und genau da ist mir die Butter draufgefallen.
  La recette est dans sa dernière lettre. « Le plus important… » Et c'est là que j'ai fait tomber le beurre.
preview
choice 10
  どんな人だったの？
  What was she like?
  Wie war sie denn so?
  Elle était comment ?
Theo smile
  小さくて、声が大きくて、トランプでずるをした。焼けると必ず、向かいに座って見てるんだ。
  Tiny. Loud. Cheated at cards. When the tart was done she'd sit down opposite and ask about my day.
  Winzig. Laut. Hat beim Kartenspiel geschummelt. War die Tarte fertig, setzte sie sich zu mir und fragte nach meinem Tag.
  Minuscule. Bruyante. Tricheuse aux cartes. La tarte cuite, elle s'asseyait face à moi et voulait tout savoir de ma journée.
Theo blush
  ……みんな味は聞くけど、それを聞いてくれたのは初めてだ。
  …Everybody asks about the tart. You're the first to ask about her.
  …Alle fragen nach der Tarte. Nach ihr hat noch nie jemand gefragt.
  …Tout le monde me pose des questions sur la tarte. Sur elle, jamais personne.
choice 5
  シナモンじゃない？
  Could it be cinnamon?
  Vielleicht Zimt?
  De la cannelle, peut-être ?
Theo troubled sweat
  それは三番。胡椒が十九番。二十七番のアンチョビは、聞かないで。
  That was number three. Pepper was nineteen. We don't talk about twenty-seven and the anchovy.
  Das war Nummer drei. Pfeffer war neunzehn. Über siebenundzwanzig und die Sardelle reden wir nicht.
  C'était le numéro trois. Le poivre, le dix-neuf. On ne parle pas du vingt-sept et de l'anchois.
after
me
  おばあさん、ほかの人にもレシピを送ったかも。手紙で聞いてみよう。
  She may have sent the recipe to somebody else. Let's write and ask.
  Vielleicht hat sie das Rezept noch jemandem geschickt. Fragen wir per Brief nach.
  Elle a peut-être envoyé la recette à quelqu'un d'autre. Écrivons pour demander.
Theo surprised surprise
  天才！　親戚は六十三人いるよ。切手代はマフィンでいい？
  Genius! I've only got sixty-three cousins. Can I pay the postage in muffins?
  Genial! Ich hab auch nur dreiundsechzig Verwandte. Kann ich das Porto in Muffins zahlen?
  Génial ! Je n'ai que soixante-trois cousins. Je peux payer les timbres en muffins ?
-
  宛名書きは夕方までかかった。一通ごとに、小皿がひとつ増えていく。
  Addressing them takes all afternoon. With every envelope, another little plate appears at my elbow.
  Das Adressieren dauert bis zum Abend. Mit jedem Umschlag steht ein weiteres Tellerchen neben mir.
  Les adresses me prennent l'après-midi. À chaque enveloppe, une petite assiette de plus apparaît.
-
  私が食べるあいだ、彼はずっと立って働いていた。そういえば、座ったところを見たことがない。
  He bustles about the whole time I'm eating. Come to think of it, I have never seen him sit down.
  Während ich esse, wirbelt er weiter herum. Eigentlich habe ich ihn noch nie sitzen sehen.
  Il s'affaire pendant que je mange. À bien y songer, je ne l'ai jamais vu assis.

scenario theo_1_2 tickets=1
  六十三通の返事
  Sixty-Three Answers
  Dreiundsechzig Antworten
  Soixante-trois réponses
music bgm_01
place room day
sound se_bell
Noel troubled sweat
  返事、六十三通。全部バターの匂いがする。犬が三匹ついてきたんだけど。
  Sixty-three replies, and they all smell of butter. I've been followed by three dogs.
  Dreiundsechzig Antworten, und alle riechen nach Butter. Mir sind drei Hunde gefolgt.
  Soixante-trois réponses, et toutes sentent le beurre. Trois chiens m'ont suivi.
sound se_paper
-
  ナツメグ、ラム酒、左回りに混ぜる。答えは六十三通り、全部ばらばらだった。
  Nutmeg. Rum. Stirring to the left. There are sixty-three answers, and no two agree.
  Muskat. Rum. Linksherum rühren. Dreiundsechzig Antworten, und keine zwei sind gleich.
  Muscade. Rhum. Tourner vers la gauche. Soixante-trois réponses, et pas deux pareilles.
Theo smile note
  よーし、全部焼いてみる！　大丈夫、たったの六十三台だよ！
  Right, I'll just bake them all! It's only sixty-three tarts!
  Gut, dann backe ich eben alle! Sind ja nur dreiundsechzig Tartes!
  Bon, je vais toutes les faire ! Ça ne fait que soixante-trois tartes !
place kitchen midnight
music bgm_04
-
  真夜中、厨房に明かりが見えた。テオは粉だらけで、冷めたタルトに囲まれていた。
  At midnight there is still a light in the kitchen. Theo stands covered in flour, among cold tarts.
  Um Mitternacht brennt in der Küche noch Licht. Theo steht voller Mehl zwischen kalten Tartes.
  À minuit, la cuisine est encore éclairée. Theo, couvert de farine, est cerné de tartes froides.
Theo sad
  全部試した。……どうしよう、{name}。正しい味を、忘れはじめてる気がする。
  I tried them all. …{name}, I think I'm starting to forget how it tasted.
  Ich hab alle ausprobiert. …{name}, ich glaube, ich vergesse langsam, wie sie geschmeckt hat.
  Je les ai toutes essayées. …{name}, je crois que je commence à oublier son goût.
preview
choice 10
  座って。今夜は私が作る
  Sit down. I'm cooking.
  Setz dich. Heute koche ich.
  Assieds-toi. Ce soir, c'est moi qui cuisine.
-
  私はトーストを焼いた。少し焦げた。テオは両手で持って、大事そうに食べた。
  I make toast. It is slightly burnt. Theo eats it with both hands, as if it might get away.
  Ich mache Toast. Er ist leicht verbrannt. Theo hält ihn mit beiden Händen, als könnte er weglaufen.
  Je fais des tartines. Un peu brûlées. Theo les tient à deux mains, comme si elles allaient fuir.
Theo shy heart
  誰かに作ってもらうの、何年ぶりだろ。……ひどい出来。おかわりある？
  Nobody's cooked for me in years. …This is terrible. Is there more?
  Für mich hat seit Jahren keiner gekocht. …Das ist furchtbar. Gibt's noch mehr?
  Personne n'a cuisiné pour moi depuis des années. …C'est affreux. Il en reste ?
choice 5
  テオの味も好きだよ
  I like the way yours tastes.
  Ich mag deine, wie sie ist.
  J'aime la tienne comme elle est.
Theo blush
  ……ありがと。鼻がつんとするのは、玉ねぎのせいだからね。入ってないけど。
  …Thanks. If I'm sniffling, it's the onions. There aren't any, but it's the onions.
  …Danke. Wenn ich schniefe, liegt's an den Zwiebeln. Es sind keine da, aber trotzdem.
  …Merci. Si je renifle, c'est les oignons. Il n'y en a pas, mais c'est les oignons.
after
music bgm_02
sound se_chime
- cutin_letter
  手紙を片づけようとして、手が止まった。ランプの前で、バターのしみが透けている。
  I pick up the old letter to put it away, and stop. In front of the lamp, the butter stain is transparent.
  Ich will den alten Brief weglegen und halte inne. Vor der Lampe wird der Butterfleck durchsichtig.
  Je prends la vieille lettre pour la ranger, et je m'arrête. Devant la lampe, la tache devient transparente.
me
  読める。『いちばん大事なのは……椅子を二脚』
  I can read it. "Most important of all… two chairs."
  Ich kann es lesen. „Das Wichtigste aber… zwei Stühle.“
  J'arrive à lire. « Le plus important… deux chaises. »
Theo surprised surprise
  椅子？　……何グラム？
  Chairs? …How many grams?
  Stühle? …Wie viel Gramm?
  Des chaises ? …Combien de grammes ?
-
  それから彼は、ゆっくりと、とても静かになった。
  And then, slowly, he goes very quiet.
  Und dann wird er langsam ganz still.
  Puis, lentement, il devient très silencieux.

ending happy theo_happy affection=15 replay
  椅子を二脚
  Two Chairs
  Zwei Stühle
  Deux chaises
music bgm_02
place room evening
- cutin_letter
  粉のついた招待状が届いた。『厨房にて。持ち物、おなか』
  A floury invitation arrives. "The kitchen, at sunset. Bring an appetite."
  Eine mehlige Einladung trifft ein. „Küche, bei Sonnenuntergang. Hunger mitbringen.“
  Une invitation enfarinée arrive. « À la cuisine, au coucher du soleil. Apporter son appétit. »
place kitchen evening
sound se_door
Theo smile
  いらっしゃい！　レシピは一番目に戻した。変えたのは、家具だけ。
  Come in! I went back to recipe number one. All I changed is the furniture.
  Herein! Ich bin zurück bei Rezept Nummer eins. Geändert hab ich nur die Möbel.
  Entre ! J'ai repris la recette numéro un. Je n'ai changé que les meubles.
-
  小さな卓に、椅子が二脚。テオは深呼吸をして、私の向かいに座った。
  One small table, two chairs. Theo takes a deep breath and sits down opposite me.
  Ein kleiner Tisch, zwei Stühle. Theo holt tief Luft und setzt sich mir gegenüber.
  Une petite table, deux chaises. Theo respire un grand coup et s'assoit en face de moi.
me
  今日はどんな一日だった？
  So, how was your day?
  Und, wie war dein Tag?
  Alors, ta journée ?
-
  彼は話した。寝坊のこと、卵のこと、椅子を三回並べ直したこと。話しながら、一口食べた。
  He tells me: the late start, the eggs, moving the chairs three times. Somewhere in the middle, he takes a bite.
  Er erzählt: vom Verschlafen, von den Eiern, vom dreimaligen Stühlerücken. Mittendrin nimmt er einen Bissen.
  Il raconte : le réveil raté, les œufs, les chaises déplacées trois fois. Au milieu, il prend une bouchée.
music bgm_05
[flash]
still cg_theo
Theo
  ……これだ。この味だよ。ただいま、って味。
  …That's it. That's the taste. That's getting home.
  …Das ist es. Das ist der Geschmack. So schmeckt Heimkommen.
  …C'est ça. C'est ce goût-là. Le retour à la maison.
Theo
  でもね、昨日ジュリアンで試したら、だめだった。椅子に座るのは、誰でもいいわけじゃないみたい。
  Only, I tried it on Julian yesterday and nothing happened. It seems to matter who's in the other chair.
  Nur: Gestern hab ich's mit Julian probiert, und nichts geschah. Es kommt wohl darauf an, wer auf dem Stuhl sitzt.
  Sauf que j'ai essayé hier avec Julian, et rien. Apparemment, ça dépend de qui est sur l'autre chaise.
Theo
  大好きだよ、{name}。その席、ずっと予約にしていい？
  I love you, {name}. Can I put a "reserved" sign on that chair? For good?
  Ich liebe dich, {name}. Darf ich den Stuhl für dich reservieren? Für immer?
  Je t'aime, {name}. Je peux te réserver cette chaise ? Pour toujours ?
me
  毎日来るよ。トーストは私が焼く。
  Every day. I'll even make the toast.
  Jeden Tag. Ich mache sogar den Toast.
  Tous les jours. Je ferai même les tartines.
-
  トーストは丁重に断られた。最初のキスは、シナモンの味がした。
  The toast is politely declined. Our first kiss tastes of cinnamon.
  Der Toast wird höflich abgelehnt. Unser erster Kuss schmeckt nach Zimt.
  Les tartines sont poliment refusées. Notre premier baiser a un goût de cannelle.

ending normal theo_normal replay
  長い食卓
  The Long Table
  Die lange Tafel
  La grande tablée
music bgm_03
place orchard day
ambience se_birds
Theo smile note
  二脚でおいしくなるなら、七十脚ならもっとおいしいよね！
  If two chairs make it good, just think what seventy will do!
  Wenn zwei Stühle sie gut machen, was schaffen dann erst siebzig!
  Si deux chaises la rendent bonne, imagine avec soixante-dix !
-
  こうして六十三人の親戚が、果樹園にやって来た。全員が、自分の答えこそ正しいと言っている。
  And so sixty-three cousins descend on the orchard, every one of them still right about the recipe.
  Und so fallen dreiundsechzig Verwandte im Obstgarten ein, und alle haben mit ihrem Rezept recht.
  Et voilà soixante-trois cousins au verger, chacun sûr d'avoir raison pour la recette.
Idris smile
  椅子が足りないと聞いて、四脚作りました。どれも、座るとラの音がします。
  I heard we were short of chairs, so I made four. They all creak in A.
  Es fehlten Stühle, also habe ich vier gebaut. Sie knarren alle in A.
  Il manquait des chaises, j'en ai fait quatre. Elles grincent toutes en la.
-
  誰かがおばあさんの話を始め、誰かがトランプを出した。全員がずるをした。
  Somebody starts telling stories about Gran. Somebody brings out the cards. Everybody cheats.
  Jemand erzählt von Oma. Jemand holt die Karten heraus. Alle schummeln.
  Quelqu'un raconte des histoires sur Mamie. Quelqu'un sort les cartes. Tout le monde triche.
Marguerite smile
  見て。あの子、座っているわ。五年いて初めてよ。
  Look at that. The boy is sitting down. Five years, and I never knew he folded.
  Sehen Sie nur, der Junge sitzt. Fünf Jahre, und ich wusste nicht, dass er sich falten lässt.
  Regardez, ce garçon est assis. En cinq ans, j'ignorais qu'il était pliable.
place orchard evening
music bgm_05
Theo calm
  すごく近かった。あと、ほんのひとつまみ。
  That was really close. Just a pinch away.
  Das war ganz nah dran. Es fehlte nur eine Prise.
  C'était tout près. À une pincée près.
me
  何が足りなかったの？
  What was missing?
  Was hat gefehlt?
  Qu'est-ce qui manquait ?
Theo blush sweat
  多すぎたんだと思う。六十八脚くらい。……今度、二人で試作しない？
  I think there was too much of something. About sixty-eight chairs. …Want to help me test that?
  Ich glaube, es war eher zu viel. Etwa achtundsechzig Stühle. …Hilfst du mir, das zu prüfen?
  Je crois plutôt qu'il y avait trop. Environ soixante-huit chaises. …Tu m'aides à vérifier ?
me
  いいよ。何回でも、うまくいくまで。
  Gladly. It may take a great many attempts.
  Gern. Das könnte sehr viele Versuche brauchen.
  Volontiers. Il faudra peut-être beaucoup d'essais.
-
  レシピ帳に、新しい見出しが増えた。『{name}と。試作その一』
  There is a new heading in his recipe book: "With {name}. Attempt one."
  In seinem Rezeptbuch steht eine neue Überschrift: „Mit {name}. Versuch eins.“
  Son carnet de recettes a un nouveau titre : « Avec {name}. Essai numéro un. »
