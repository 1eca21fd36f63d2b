use enemy name=$name width=0.8
  variant name=Penguin coat=#33407a
  variant name=PenguinElite coat=#7a3390
  use legs hip=0.2 color=$orange boot=$orange
  node Body at=0,0.1,0
    ball $coat size=0.82,1.05,0.76 at=0,0.52,0
    ball $white size=0.58,0.66,0.3 at=0,0.4,0.24 ink=false
    use eyes at=0.15,0.78,0.3 size=0.17 brow=22 tilt=22
    cone $orange size=0.18,0.26,0.14 sides=4 at=0,0.64,0.45 turn=95,0,0
    use horns at=0.26,1,0.05 color=$gold size=0.12 lean=55
    mirror
      node Arm$side at=0.38,0.66,0
        ball $coat*0.85 size=0.14,0.56,0.3 sides=5 at=0.08,-0.22,0 turn=0,0,20
    node Mouth at=0,0.5,0.45

use enemy name=$name animator=Hopper
  variant name=Snowman wool=$red
  variant name=SnowmanElite wool=$purple
  node Body
    ball $white size=0.95,0.8,0.95 at=0,0.38,0
    ball $white size=0.7 at=0,1,0
    torus $wool size=0.7,0.16,0.7 round=0.09 sides=8 at=0,0.74,0
    cylinder $wool*0.85 size=0.5,0.36,0.5 top=0.75 sides=7 at=0,1.42,-0.1 turn=-20,0,8
    cone $orange size=0.13,0.36,0.13 sides=5 at=0,0.96,0.48 turn=90,0,0
    use eyes at=0.14,1.1,0.29 size=0.15 brow=24
    mirror
      node Arm$side at=0.42,0.6,0
        cylinder $leather size=0.07,0.55,0.07 sides=4 at=0.2,0.1,0 turn=0,0,-60
    node Mouth at=0,1,0.5

use enemy name=$name animator=Flyer width=0.7
  variant name=Wisp flame=#3f7dff
  variant name=WispElite flame=#d04be0
  node Body at=0,0.45,0
    lathe $flame+0.5 fade=$flame points=[0,0 0.28,0.1 0.38,0.35 0.26,0.68 0.08,0.9 0,1.15] sides=8
    use eyes at=0.14,0.45,0.32 size=0.17 brow=16
    mirror
      node Wing$side at=0.3,0.35,0
        lathe $white fade=$flame points=[0,0 0.1,0.14 0,0.38] sides=4 at=0.3,-0.15,0
    node Mouth at=0,0.1,0.35

define yeti fur= face=
  use legs hip=0.3 gap=0.26 color=$fur boot=$face
  node Body at=0,0.2,0
    ball $fur size=1.15,1.2,1 at=0,0.6,0 fade=$fur*0.85
    ball $face size=0.7,0.56,0.3 at=0,0.74,0.35 ink=false
    use eyes at=0.16,0.86,0.46 size=0.17 brow=26 tilt=18
    spot $ink size=0.36,0.14,0.05 at=0,0.62,0.49
    use fangs at=0.11,0.61,0.52 size=0.08
    use horns at=0.38,1.2,0.05 color=$stone lean=35
    use heavyArms at=0.56,0.85,0 color=$fur
      ball $face size=0.38 sides=6
    content
    node Mouth at=0,0.3,0.55

use enemy name=$name width=1.1
  variant name=Yeti fur=#f2f6ff face=#4f8fd8
  variant name=YetiElite fur=#b9a8e8 face=#5a3ba0
  use yeti fur=$fur face=$face

use enemy name=$name animator=Flyer
  variant name=Crystal gem=#2fb8e0
  variant name=CrystalElite gem=#f0508c
  cylinder #7a84ab size=0.8,0.2,0.8 top=0.8 sides=6 at=0,0.1,0 faceted=true
  node Body at=0,0.25,0
    lathe $gem+0.5 fade=$gem*0.8 points=[0,0 0.48,0.55 0,1.35] sides=6 faceted=true
    spot $white size=0.4,0.34,0.1 at=0,0.66,0.39 turn=-25,0,0 lit=false
    spot $danger size=0.2,0.24,0.06 at=0,0.68,0.45 turn=-25,0,0 lit=false
    node Mouth at=0,0.3,0.4

# Frostjaw: the yetis' chief, with a back of icicles. His fur is the blue of deep ice, so that he
# stands out from the snow he fights on.
use enemy name=Frostjaw width=2
  node Giant scale=2
    use yeti fur=#6f8fe0 face=#1f2f78
      repeat i=5
        cone $sky+0.55 size=0.26,0.7,0.26 sides=4 faceted=true at=$((i-2)*0.2),$(1.28-abs(i-2)*0.1),-0.25 turn=-20,0,$((2-i)*16)
      repeat i=3
        cone $sky+0.4 size=0.14,0.3,0.14 sides=4 at=$((i-1)*0.15),0.38,0.48 turn=180,0,0
