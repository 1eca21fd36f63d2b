use enemy name=$name animator=Hopper
  variant name=Tumbleweed straw=#a8692e
  variant name=TumbleweedElite straw=#b8402e
  node Body at=0,0.48,0
    ball $straw size=0.88 sides=7
    repeat i=7
      group turn=0,0,$(i*45-135)
        cone $straw+0.3 size=0.16,0.4,0.16 sides=4 at=0,0.52,0
    repeat i=4
      group turn=0,0,$(i*90+20)
        cone $straw+0.3 size=0.16,0.4,0.16 sides=4 at=0,0.36,-0.36 turn=-45,0,0
    use eyes at=0.16,0.14,0.38 brow=20 tilt=20
    node Mouth at=0,0,0.45

use enemy name=$name
  variant name=Cactus flesh=#3fae5a
  variant name=CactusElite flesh=#2f8fa8
  node Body
    cylinder #b95f45 size=0.6,0.3,0.6 top=1.3 sides=8 at=0,0.15,0
    capsule $flesh size=0.66,1.1,0.62 at=0,0.78,0
    ball $pink size=0.32,0.18,0.32 sides=6 at=0.08,1.35,0
    use eyes at=0.14,0.98,0.28 size=0.18 brow=20
    spot $ink size=0.14,0.16,0.04 at=0,0.72,0.31
    mirror
      capsule $flesh size=0.24,0.4,0.24 sides=5 at=0.42,0.62,0 turn=0,0,90
      capsule $flesh+0.1 size=0.25,0.52,0.25 sides=5 at=0.56,0.82,0
    node Mouth at=0,0.5,0.3

use enemy name=$name animator=Flyer
  variant name=Vulture plume=#5b4a66
  variant name=VultureElite plume=#8c2f3f
  node Body at=0,0.8,0
    ball $plume size=0.6,0.55,0.8 at=0,0,-0.1
    torus $white size=0.52,0.18,0.52 round=0.1 at=0,0.2,0.2 sides=7
    ball $blush size=0.46 at=0,0.46,0.28
    cone $gold size=0.2,0.36,0.2 sides=5 at=0,0.36,0.6 turn=115,0,0
    use eyes at=0.11,0.54,0.46 size=0.13 brow=24
    use wings at=0.24,0.05,-0.1 color=$plume*0.85 span=0.95
    node Mouth at=0,0.2,0.6

define scorpion shell=
  use crawlers color=$shell*0.7
  node Body
    ball $shell size=0.78,0.5,0.95 at=0,0.36,0
    use eyes at=0.15,0.52,0.34 size=0.17 tilt=35 brow=22
    mirror
      node Arm$side at=0.35,0.35,0.3
        ball $shell+0.1 size=0.34,0.26,0.5 sides=6 at=0.14,0,0.3
    node Tail at=0,0.45,-0.42
      repeat i=3
        ball $shell*0.9 size=$(0.34-i*0.03) sides=5 at=0,$(0.1+i*0.26),$(-0.12+i*i*0.04)
      cone $danger size=0.2,0.42,0.2 sides=5 at=0,0.8,0.28 turn=80,0,0
    content
    node Mouth at=0,0.6,0.5

use enemy name=$name width=1
  variant name=Scorpion shell=#d9622e
  variant name=ScorpionElite shell=#4a4a8c
  use scorpion shell=$shell

use enemy name=$name
  variant name=Sandworm hide=#d96f9a
  variant name=SandwormElite hide=#8f5be0
  torus #b98a4a size=1.1,0.2,1.1 round=0.13 sides=8 at=0,0.06,0
  node Body
    ball $hide*0.85 size=0.66,0.5,0.66 sides=7 at=0,0.25,-0.05
    ball $hide*0.92 size=0.68,0.5,0.68 sides=7 at=0,0.58,-0.05
    ball $hide size=0.8,0.72,0.78 at=0,1,0.06
    use eyes at=0.17,1.18,0.36 size=0.16 brow=20 tilt=28
    spot $ink size=0.4,0.26,0.08 at=0,0.92,0.42
    use fangs at=0.1,0.97,0.46 size=0.09
    node Mouth at=0,0.6,0.45

# The Dune Queen: a crowned scorpion.
use enemy name=DuneQueen width=2
  node Giant scale=2.3
    use scorpion shell=#e0a030
      use crown at=0,0.64,0.08 size=0.36
      ball $red size=0.3,0.14,0.3 sides=5 at=0,0.56,-0.22
