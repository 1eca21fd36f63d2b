# The floating islands of the home page, one for each section. They are seen from a little above,
# at 100 pixels to a unit; within `island` +z is towards the player and +x to the left.

animator Animators/Island
  state Float length=5 loop=true
    move Float 0:0 0.5:0,0.16,0:InOutQuad 1:0:InOutQuad
    turn Float 0:0,-4,0 0.5:0,4,0:InOutQuad 1:0,-4,0:InOutQuad
    move Pebbles 0:0 0.5:0,-0.3,0:InOutQuad 1:0:InOutQuad

define island n= top= rim= rock= pool= specks= picture=Sprite/Sparkle
  template Perfabs/Main/Island$n
    Animator controller=Animators/Island
    node View turn=-21,0,0
      node Float
        node Ground turn=0,180,0
          lathe $rim points=[0,-0.62 3.3,-0.62 3.7,-0.45 3.8,-0.22 3.7,-0.05 3.5,0 0,0] sides=28
          disc $top size=7 at=0,0.004,0 sides=28
          disc $top+0.12 size=3.6,2.4 at=0.3,0.006,0.9 sides=20
          lathe $rock fade=$rock*0.7 faceted=true sides=9
            points=[0,-3.5 0.8,-3.1 1.5,-2.3 2.5,-1.7 3.3,-0.55 0,-0.55]
          cone $rock*0.85 size=1.3,1.7,1.3 at=2,-1.9,1 turn=180,0,0 sides=5 faceted=true
          cone $rock*0.85 size=1.1,1.5,1.1 at=-2.2,-1.7,1.1 turn=180,0,0 sides=5 faceted=true
          disc $pool+0.6 size=1.95,1.45 at=-1.3,0.007,2.15 sides=18
          disc $pool size=1.7,1.2 at=-1.3,0.009,2.15 sides=18
          content
          # Where the chosen hero and the team's first pet stand; the code puts them there.
          node Hero at=0.35,0,0.9 turn=0,-12,0 scale=1.6
          node Pet at=2.1,0,1.7 turn=0,-30,0 scale=1.3
        node Pebbles
          cone $rock size=0.55,0.6,0.55 at=-2.9,-2.7,0 turn=180,0,8 sides=5 faceted=true
          cone $rock size=0.36,0.42,0.36 at=2.7,-3,0 turn=180,0,-8 sides=5 faceted=true
    node Specks at=0,1.5,0
      ParticleSystem picture=$picture palette=[$specks $specks+0.6] loop=true prewarm=true rate=4
        lifetime=2,3.5 speed=0.1,0.35 shape.radius=3.4 size=0.14,0.3 sizes=[0 1 1 0] order=2

# Puts a piece of scenery on the island.
define planted x= z= size=1 yaw=0
  group at=$x,0,$z scale=$size turn=0,$yaw,0
    content

define tree color=$leaf tip=$color+0.12
  cylinder $wood*0.8 size=0.3,0.5,0.3 at=0,0.25,0 sides=6
  group at=0,0.22,0
    use pine color=$color tip=$tip

define boulder color=$stone cap=#7cc653
  box $color size=0.9,0.8,0.9 round=0.16 at=0,0.4,0
  disc $cap size=0.55,0.5 at=0.05,0.805,0.05

define mushroom cap=$red
  cylinder $cream size=0.3,0.45,0.3 at=0,0.22,0 sides=8
  dome $cap size=0.85,0.42,0.85 at=0,0.6,0 sides=10
  spot $white size=0.2,0.2,0.03 at=0.1,0.62,0.36 turn=-35,15,0

define blossom color=
  ball $color size=0.24,0.14,0.24 at=0,0.1,0 sides=6 ink=false
  ball $gold size=0.1 at=0,0.17,0.02 sides=5 ink=false

define saguaro
  capsule #4fb35a size=0.55,2,0.55 at=0,0.9,0 sides=8
  capsule #4fb35a size=0.34,0.85,0.34 at=0.52,1.25,0 sides=8
  capsule #4fb35a size=0.34,0.7,0.34 at=-0.52,0.95,0 sides=8
  capsule #4fb35a size=0.3,1.3,0.3 at=0,0.82,0 turn=0,0,-76 sides=8
  ball $pink size=0.24,0.16,0.24 at=0,1.92,0 sides=6

define snowFigure
  ball $white size=0.95,0.85,0.95 at=0,0.4,0
  ball $white size=0.66 at=0,1.02,0
  torus $red size=0.66,0.14,0.66 round=0.08 at=0,0.78,0
  cone $orange size=0.13,0.34,0.13 at=0,1,0.45 turn=90,0,0 sides=6
  use eyes at=0.13,1.12,0.27 size=0.13
  cylinder $blue size=0.42,0.3,0.42 top=0.75 at=0,1.44,0 sides=8

define crystals color=
  lathe $color+0.3 fade=$color*0.7 points=[0,0 0.28,0 0.36,0.9 0,1.4] sides=5 faceted=true
  cone $color+0.15 size=0.4,0.85,0.4 sides=4 at=0.38,0.36,0.15 turn=10,0,-24 faceted=true
  cone $color size=0.34,0.6,0.34 sides=4 at=-0.34,0.26,0.2 turn=15,0,26 faceted=true

define jelly color=
  ball $color+0.12 fade=$color*0.85 size=1.1,0.92,1.05 at=0,0.43,0
  use eyes at=0.19,0.58,0.43 size=0.23 tilt=28 brow=18

# The wood.
use island n=$n top=$top rim=$top*0.92 rock=#8a5a3a pool=#45b8f0 specks=$gold
  variant n=1 top=#8fd660 tree=$leaf cap=$red jelly=$pink
  variant n=2 top=#63b866 tree=#1f7a62 cap=$purple jelly=#a56bf5
  use planted x=$x z=$z size=$size
    variant x=2.5 z=-0.7 size=1.35
    variant x=1 z=-2.2 size=1.7
    variant x=-2.3 z=-1.1 size=1.5
    use tree color=$tree
  use planted x=-0.8 z=-1.3 size=1.25 yaw=25
    use boulder
  use planted x=-2.6 z=1.1 size=1.1 yaw=25
    use jelly color=$jelly
  use planted x=$x z=$z size=$size
    variant x=3.05 z=0.8 size=0.8
    variant x=-1.6 z=0.1 size=0.7
    use mushroom cap=$cap
  use planted x=$x z=$z
    variant x=1.2 z=2.8 petal=$white
    variant x=0.6 z=3.05 petal=$pink
    variant x=-0.1 z=2.6 petal=$white
    use blossom color=$petal

# The desert.
use island n=$n top=$top rim=$top*0.92 rock=$rock pool=#3cc9d6 specks=$cream
  variant n=3 top=#f2d28b rock=#c9703c cliff=1.7
  variant n=4 top=#eaa968 rock=#9c4a34 cliff=2.2
  use planted x=1.2 z=-1.7 size=$cliff
    use mesa
  use planted x=-1.2 z=-2 size=1.3 yaw=30
    use mesa
  use planted x=$x z=$z size=$size
    variant x=-2.5 z=0 size=1.45
    variant x=2.95 z=0.3 size=0.9
    use saguaro
  use planted x=-2.7 z=1.5 size=0.9
    lathe #b95f45 points=[0,0 0.3,0 0.45,0.4 0.26,0.8 0.33,0.95 0,0.95] sides=9
  use planted x=0.7 z=2.8 size=0.5 yaw=30
    use boulder color=#d9895a cap=#eeb07d

# The ice.
use island n=$n top=#eaf6ff rim=#cfe8f7 rock=#6f9fdc pool=#3a7fd0 specks=$white picture=Sprite/Disc
  variant n=5 peak=0
  variant n=6 peak=1
  use planted x=$x z=$z size=$size
    variant x=2.6 z=-0.5 size=1.25
    variant x=-2.5 z=-0.7 size=1.4
    use tree color=#3f8f95 tip=$white
  if $peak
    cone #7a84ab size=3.8,4.4,3.4 at=0,2.2,-1.6 sides=6 faceted=true
    cone $white size=1.7,1.85,1.55 at=0,3.55,-1.6 sides=6 faceted=true
  unless $peak
    use planted x=1 z=-2.2 size=1.7
      use tree color=#3f8f95 tip=$white
    use planted x=-1 z=-1.7 size=1.7
      use crystals color=#6fc4ff
  use planted x=-2.5 z=1.2 size=1.15 yaw=25
    use snowFigure

# The cave.
use island n=$n top=#7b73a8 rim=#6a6299 rock=#4c4678 pool=#35d6c0 specks=$gem
  variant n=7 gem=#6fe6cf mine=0
  variant n=8 gem=#ff8fd0 mine=1
  use planted x=$x z=$z size=$size yaw=$(x*40)
    variant x=2.2 z=-1.2 size=1.5
    variant x=0 z=-2 size=2.1
    variant x=-2.1 z=-1.2 size=1.6
    use crystalRock
  use planted x=$x z=$z size=$size
    variant x=-2.7 z=1 size=1.3
    variant x=3 z=0.6 size=0.8
    variant x=0.6 z=2.9 size=0.45
    use crystals color=$gem
  if $mine
    use planted x=-1.3 z=0.1 yaw=15
      box $wood size=1.3,0.75,0.9 round=0.08 at=0,0.6,0
      dome $gold size=1.05,0.45,0.7 at=0,1.15,0 sides=6 faceted=true
      mirror
        cylinder $stone size=0.42,0.1,0.42 at=0.38,0.21,0.48 turn=90,0,0 sides=10
  unless $mine
    use planted x=-1.4 z=0.2 size=1.6
      use mushroom cap=#35d6c0

# The ruin.
use island n=$n top=#b9b8ad rim=#7f9c66 rock=#6d7085 pool=#4aa58f specks=$gold
  variant n=9 tower=0
  variant n=10 tower=1
  use planted x=$x z=$z size=$size
    variant x=2.6 z=-0.4 size=1.05
    variant x=-2.6 z=-0.2 size=0.9
    use column
  if $tower
    use planted x=-0.6 z=-1.8
      cylinder #9a9eb3 fade=#6d7085 size=2.3,3.3,2.3 top=0.85 at=0,1.65,0 sides=8 faceted=true
      cone $purple size=2.7,1.5,2.7 at=0,4,0 sides=8 faceted=true
      box $gold size=0.45,0.75,0.2 round=0.1 at=-0.3,2.4,0.95 lit=false
  unless $tower
    mirror
      use planted x=1.3 z=-2 size=1.5
        use column
    box #dcd8c8 size=4.2,0.55,1.5 round=0.06 at=0,3.12,-2
    prism #c5c1ae points=[-2,0 2,0 0,0.9] size=1,1,1.2 at=0,3.4,-2
  use planted x=-2.5 z=1.4 size=0.9 yaw=30
    use boulder color=#9a9eb3 cap=#6fa552
  use planted x=0.7 z=2.85 size=0.45 yaw=10
    use boulder color=#9a9eb3 cap=#6fa552
