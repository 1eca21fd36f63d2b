# The creatures of the wood.

# A drop of pond jelly with a sprout on top.
use enemy name=$name n=$n animator=Hopper
  variant name=Slime n=1 jelly=$pink
  variant name=Slime n=2 jelly=#3cc8f0
  variant name=Slime n=3 jelly=$orange
  variant name=SlimeElite n=1 jelly=#a56bf5
  node Body
    ball $jelly+0.12 fade=$jelly*0.85 size=1.1,0.92,1.05 at=0,0.43,0
    spot $jelly+0.75 size=0.24,0.14,0.03 at=0.27,0.83,0.1 turn=-60,70,0 lit=false
    use eyes at=0.19,0.58,0.43 size=0.23 tilt=28 brow=18
    spot $jelly*0.35 size=0.2,0.12,0.04 at=0,0.38,0.53
    node Head at=0,0.86,-0.05
      mirror
        ball $green size=0.32,0.1,0.2 at=0.14,0.12,0 turn=0,0,32
    node Mouth at=0,0.5,0.5

# A toadstool that waddles about and spits spores.
use enemy name=$name
  variant name=Toadstool cap=$red
  variant name=ToadstoolElite cap=$purple
  use legs hip=0.24 gap=0.17 color=$cream*0.85 boot=$wood
  node Body at=0,0.18,0
    capsule $cream size=0.74,0.98,0.7 at=0,0.46,0
    use eyes at=0.15,0.46,0.32 size=0.2 brow=22
    use cheeks at=0.24,0.29,0.27 size=0.13
    spot $ink size=0.13,0.11,0.04 at=0,0.26,0.35
    node Head at=0,0.78,-0.04 turn=-24,0,0
      dome $cap size=1.2,0.52,1.15 at=0,0.26,0
      spot $white size=0.32,0.32,0.04 at=0,0.53,0 turn=-90,0,0
      repeat i=5
        group turn=0,$(i*72),0
          spot $white size=0.27,0.27,0.05 at=0,0.33,0.47 turn=-42,0,0
    node Mouth at=0,0.32,0.4

use enemy name=$name animator=Flyer width=0.8
  variant name=Bat fur=#7a4be0
  variant name=BatElite fur=#c2305a
  node Body at=0,0.8,0
    ball $fur size=0.7,0.66,0.66
    use eyes at=0.14,0.1,0.28 size=0.18 brow=20
    use fangs at=0.08,-0.14,0.3 size=0.08
    use horns at=0.2,0.38,0 color=$fur*0.85 size=0.2 lean=18
    use wings at=0.26,0,-0.05 color=$fur*0.75 span=0.8
    node Mouth at=0,-0.3,0.35

use enemy name=$name width=1
  variant name=Boar hide=#9a6238
  variant name=BoarElite hide=#574a78
  use paws color=$hide*0.5 gap=0.28 stride=0.28 size=0.26
  node Body
    ball $hide size=0.95,0.82,1.2 at=0,0.52,0
    repeat i=3
      cone $hide*0.6 size=0.16,0.34,0.34 sides=4 at=0,$(0.98-i*0.04),$(0.15-i*0.25) turn=-25,0,0
    cylinder $blush size=0.36,0.2,0.28 sides=7 at=0,0.42,0.62 turn=90,0,0
    use eyes at=0.19,0.7,0.46 size=0.18 tilt=28 brow=26
    use horns at=0.26,0.46,0.58 size=0.13 lean=25
    use horns at=0.36,0.88,0.25 color=$hide*0.8 size=0.16 lean=45
    node Mouth at=0,0.5,0.7

# The Big Slime, deeper blue than any little one, carries the slime that it splits into on its head.
use enemy name=$name animator=Hopper width=1.3
  variant name=BigSlime jelly=#4a6ff0
  variant name=BigSlimeElite jelly=$orange
  node Body
    ball $jelly fade=$jelly*0.8 size=1.55,1.15,1.45 at=0,0.54,0
    ball $pink size=0.6,0.5,0.6 at=0,1.22,-0.05
    use eyes at=0.27,0.74,0.61 size=0.26 brow=15 tilt=20
    use eyes at=0.11,1.3,0.21 size=0.11
    spot $ink size=0.4,0.14,0.05 at=0,0.46,0.71
    node Mouth at=0,0.5,0.7

# Old Mossback: a walking stump with a crown of leaves, who raises his branches before he strikes.
use enemy name=Mossback width=2
  use legs hip=0.6 gap=0.5 color=$wood*0.7 boot=$wood*0.6
  node Body at=0,0.35,0
    cylinder $wood*0.9 size=1.9,1.9,1.7 top=0.82 sides=9 at=0,0.95,0 faceted=true
    repeat i=4
      ball $leaf+0.08 size=1.3,0.95,1.3 sides=7 at=$(sin(i*90+45)*0.6),2.2,$(cos(i*90+45)*0.5-0.25)
    dome $red size=0.6,0.3,0.6 at=0.55,2.75,0
    use eyes at=0.36,1.3,0.72 size=0.4 brow=22 iris=$orange*0.7
    spot $ink size=0.7,0.36,0.1 at=0,0.68,0.8
    ball $green size=1,0.5,0.4 at=0,0.25,0.72
    use heavyArms at=1,1.4,0 color=$wood*0.75 length=0.9 thick=0.4
      ball $green size=0.72 sides=6
    node Mouth at=0,0.3,1
