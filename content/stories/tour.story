# Built-in scripts: Marguerite's tour of the grounds. It is what the engine plays when no story is chosen, and it
# shows authors the tags that the stories do not need.

script tour
@scenariotitle label=tour
[routechange value=0]
[datecutin month=4 day=21 times=0]
[bg file=color,0x003F69,width,720,height,1280]
[bgm file=bgm_01 waitloading]
[textmode=1]
[font size=44 linespacing=0.8 color=#FFF9F2FF outlinecolor=#003F69FF]
-
  クイルムーア館のご案内
  A Tour of Quillmoor
  Ein Rundgang durch Quillmoor
  Visite de Quillmoor
[textmode=0]
[bg file=bg_house]
@seljumpregister flag=toured scenario=tour_{language} label=*ask month=4 day=21 times=0
Marguerite smile
  案内しましょう。足で回るのと、座って眺めるのと、どちらがお好み？
  Let me show you round. Would you rather use your feet, or a comfortable chair?
  Ich führe Sie herum. Lieber zu Fuß oder vom Sessel aus?
  Je vous fais visiter. Vous préférez à pied, ou depuis un bon fauteuil ?
[next target=*ask eval=!(f.isDefaultName)]
Marguerite
  その前に、宿帳にお名前をいただける？
  But first, would you sign the guest book?
  Aber tragen Sie sich zuerst ins Gästebuch ein?
  Mais d'abord, voulez-vous signer le registre ?
[name_edit]
exit
music bgm_01
place house day
*ask|
Marguerite smile
  さあ、{name}さん。どうなさる？
  Well, {name}, what shall it be?
  Nun, {name}, was darf es sein?
  Alors, {name}, que choisissez-vous ?
@seljumpflag var=toured
[seladd text="{text}" target=*walk trustadd=1 trustno=1]
  歩いて回る
  Let's walk.
  Gehen wir zu Fuß.
  Allons-y à pied.
[seladd text="{text}" target=*film trustadd=1 trustno=2]
  座って眺める
  The chair, please.
  Den Sessel, bitte.
  Le fauteuil, merci.
[select]
*film|
[movie file=_jux_op]
[next file=tour_farewell_{language}]
*walk|
[next file=tour_map_{language}]

script tour_map
[cacheclear]
[mapinit mapNo=0]
[mapset selectNo=0 storage=tour_orchard_{language} charaIcon=0 supIcon=true]
[mapset selectNo=1 storage=tour_library_{language} charaIcon=1 supIcon=false]
[mapset selectNo=2 storage=tour_hill_{language} charaIcon=3 supIcon=false]
[mapselect]

script tour_orchard
[routechange value=1]
music bgm_02
place orchard day rule=rule_petals
[lse file=se_birds channel=1]
[messageoff]
[env カメラ移動 ypos=40 time=1200 accel=-1]
[wait time=1200]
[env カメラ移動 ypos=0 time=800 accel=-1]
[messageon]
[Ren 私服 正面 中 通常 立ち上がり]
Ren unstaged
  ……草を抜いてた。ここが果樹園だ。木が、ある。
  …I was weeding. This is the orchard. It has trees.
  …Ich war am Jäten. Das ist der Obstgarten. Er hat Bäume.
  …Je désherbais. Voilà le verger. Il y a des arbres.
[Ren 照 ガクガク time=300]
Ren unstaged
  案内は、以上だ。……また来てくれ。
  That's the tour. …Come again.
  Das war die Führung. …Komm wieder.
  Fin de la visite. …Reviens.
@varadd trust charaNo=1 value=2
[Ren しゃがみ消]
[wait time=1000]
[lse stop channel=1 time=500]
[next file=tour_farewell_{language}]

script tour_library
[routechange value=2]
music bgm_03
place library day rule=rule_blinds
[Julian 私服 正面 左 通常 出右]
Julian unstaged
  図書室だ。規則はひとつ、静粛に。
  The library. It has one rule, which is silence.
  Die Bibliothek. Sie hat eine einzige Regel: Ruhe.
  La bibliothèque. Une seule règle : le silence.
sound se_door
[env カメラガクガク time=300]
[Noel 私服 正面 右 笑 出左速 front]
[font size=48]
Noel unstaged
  郵便でーす！
  POST!
  POST!
  COURRIER !
[se stop time=200]
[Julian 怒]
[enterlock]
[wait time=600]
[enterunlock]
Julian unstaged
  ……そして、例外がひとつ。
  …And one exception.
  …Und eine einzige Ausnahme.
  …Et une seule exception.
@battleflag label=library_silence
[Noel 消右速]
[charaimage hide]
[next file=tour_farewell_{language}]

script tour_hill
[routechange value=3]
music bgm_04
place hill night rule=rule_circle
[autoon]
Kaspar smile note
  ここは天文台。何もしなくていいよ。空のほうが、勝手に進むから。
  This is the observatory. You needn't do anything. The sky moves on by itself.
  Das ist die Sternwarte. Du musst nichts tun. Der Himmel geht von allein weiter.
  Voici l'observatoire. Tu n'as rien à faire. Le ciel avance tout seul.
[Kaspar nextvoice=kaspar_08]
-
  彼は星の名前を、ひとつずつ小声で挙げていく。朝までかかりそうだ。
  He starts murmuring the names of the stars, one by one. This may take until morning.
  Er beginnt, die Namen der Sterne zu murmeln, einen nach dem anderen. Das kann bis zum Morgen dauern.
  Il se met à murmurer le nom des étoiles, une à une. Cela pourrait durer jusqu'au matin.
[autooff]
[cutin file=cutin_key layer=1]
[wait keyinput]
[cutin hide layer=1]
[next file=tour_farewell_{language}]

script tour_farewell
[messageoff]
[aicatch]
music bgm_05
place house evening
Marguerite smile
  これで、ひととおり。あとは住んでみないとわからないわ。
  And that is Quillmoor. The rest you can only learn by living here.
  Das ist Quillmoor. Den Rest erfährt man nur, wenn man hier wohnt.
  Et voilà Quillmoor. Le reste, on ne l'apprend qu'en y vivant.
@awordtrophy value=1
[seladd text="{text}" target=*stay]
  ルートを選ぶ
  Choose a route.
  Eine Route wählen.
  Choisir une route.
[seladd text="{text}" target=*leave]
  今日はここまで
  That's all for today.
  Genug für heute.
  Ce sera tout pour aujourd'hui.
[select]
*stay|
[route_select]
*leave|
exit
[clearvoice evfile=cg_ren voice=ren_08 chara=Ren]
