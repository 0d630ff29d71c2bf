# Everybody who speaks, with the name on their plate. Files are read in path order, this one first.

speaker Ren character=chara_01
  レン
  Ren
  Ren
  Ren
speaker Julian character=chara_02
  ジュリアン
  Julian
  Julian
  Julian
speaker Theo character=chara_03
  テオ
  Theo
  Theo
  Theo
speaker Kaspar character=chara_04
  カスパー
  Kaspar
  Kaspar
  Kaspar
speaker Noel character=chara_05
  ノエル
  Noel
  Noel
  Noel
speaker Idris character=chara_06
  イドリス
  Idris
  Idris
  Idris
speaker Marguerite
  マルグリット
  Marguerite
  Marguerite
  Marguerite
speaker Barnaby
  バーナビー
  Barnaby
  Barnaby
  Barnaby
