use enemy name=$name width=0.8
  variant name=FuseBeetle shell=#e8453c
  variant name=FuseBeetleElite shell=#ffab1f
  use crawlers color=$ink+0.2 count=2 reach=0.4
  node Body
    ball $shell size=0.85 at=0,0.52,-0.06
    ball $ink+0.22 size=0.5,0.44,0.4 at=0,0.36,0.36
    use eyes at=0.11,0.44,0.52 size=0.15 brow=24 tilt=22
    cylinder $steel size=0.22,0.14,0.22 sides=6 at=0,0.97,-0.06
    node Fuse at=0,1.18,-0.06
      SpriteRenderer picture=Sprite/Sparkle size=0.55 billboard=true color=$gold
    node Mouth at=0,0.5,0

define spider hide= mark=
  use crawlers color=$hide*0.75 count=4 reach=0.55
  node Body
    ball $hide size=0.85,0.75,0.9 at=0,0.62,-0.3
    ball $mark size=0.3,0.14,0.44 sides=5 at=0,0.95,-0.28 ink=false
    ball $hide+0.12 size=0.6,0.52,0.56 at=0,0.42,0.28
    use eyes at=0.13,0.52,0.5 size=0.16 iris=$red*0.7 brow=20 tilt=22
    use fangs at=0.1,0.24,0.53
    content
    node Mouth at=0,0.45,0.6

use enemy name=$name width=1
  variant name=Spider hide=#e08a3c mark=$cream
  variant name=SpiderElite hide=#3fae5a mark=$gold
  use spider hide=$hide mark=$mark

use enemy name=$name animator=Flyer width=0.8
  variant name=Moth dust=#ffe9a8
  variant name=MothElite dust=#ff8fc8
  node Body at=0,0.8,0
    capsule $wood+0.2 size=0.36,0.8,0.36 sides=6 at=0,0,-0.15 turn=80,0,0
    ball $cream size=0.5 at=0,0.1,0.24
    use eyes at=0.12,0.18,0.43 size=0.16 brow=14
    use horns at=0.16,0.44,0.26 color=$orange size=0.13
    mirror
      node Wing$side at=0.12,0.08,-0.05
        ball $dust size=0.8,0.06,0.62 sides=7 at=0.45,0,0.08
        ball $dust*0.85 size=0.52,0.06,0.46 sides=6 at=0.32,0,-0.35
        disc $red size=0.24 at=0.55,0.04,0.1
    node Mouth at=0,-0.3,0.3

use enemy name=$name width=1.1
  variant name=Crab shell=#ff6a52
  variant name=CrabElite shell=#35c6c0
  use crawlers color=$shell*0.75 reach=0.55
  node Body
    ball $shell size=1.15,0.55,0.82 at=0,0.42,0
    cone #9fe6ff size=0.34,0.6,0.34 sides=4 faceted=true at=0,0.85,-0.15
    mirror
      ball $shell size=0.28 sides=6 at=0.2,0.74,0.24
      node Arm$side at=0.5,0.45,0.25
        ball $shell+0.1 size=0.42,0.36,0.5 sides=6 at=0.16,0.05,0.26
        cone $cream size=0.16,0.34,0.16 sides=4 at=0.06,0.05,0.6 turn=90,0,0
    use eyes at=0.21,0.77,0.36 size=0.17 brow=20 splay=8
    node Mouth at=0,0.5,0.55

# A cluster of glowing mushrooms: a big bell cap, and a little one that it holds up to call others.
use enemy name=$name
  variant name=Glowcap cap=#3ff0c8
  variant name=GlowcapElite cap=#ffd23f
  node Body
    lathe $cream points=[0,0 0.4,0 0.34,0.25 0.26,0.6 0.28,0.9 0,0.9] sides=8 fade=$purple
    use eyes at=0.12,0.62,0.24 size=0.15 brow=16
    group at=-0.42,0,0.05
      cylinder $cream size=0.14,0.5,0.14 sides=5 at=0,0.25,0
      dome $cap fade=$cap*0.7 size=0.42,0.3,0.42 sides=7 at=0,0.46,0
      spot $cap+0.7 size=0.12,0.12,0.03 at=0,0.6,0.12 turn=-50,0,0 lit=false
    node Head at=0,0.9,-0.1 turn=-16,0,0
      cylinder $cap*0.45 size=0.9,0.08,0.9 sides=10 at=0,0.02,0 ink=false
      lathe $cap+0.2 fade=$cap*0.7 points=[0,0 0.5,0 0.5,0.08 0.42,0.28 0.25,0.46 0,0.52] sides=10
      spot $cap+0.7 size=0.2,0.2,0.04 at=0,0.52,0 turn=-90,0,0 lit=false
      repeat i=5
        group turn=0,$(i*72+36),0
          spot $cap+0.7 size=0.17,0.14,0.04 at=0,0.26,0.44 turn=-45,0,0 lit=false
    node ArmR at=0.35,0.55,0.1
      cylinder $cream*0.9 size=0.09,0.6,0.09 sides=4 at=0.15,0,0
      dome $cap fade=$cap*0.7 size=0.4,0.28,0.4 sides=7 at=0.15,0.28,0
      ball $cap+0.6 size=0.2,0.12,0.2 sides=5 at=0.15,0.3,0 lit=false
    node Mouth at=0,0.5,0.35

# The Broodmother, with her eggs on her back.
use enemy name=Broodmother width=2.1
  node Giant scale=2.3
    use spider hide=#c2305a mark=$gold
      repeat i=4
        ball $cream size=0.26,0.3,0.26 sides=5 at=$(sin(i*90+45)*0.28),0.92,$(cos(i*90+45)*0.26-0.32)
      use horns at=0.2,0.72,0.26 color=$ink+0.2 size=0.11
