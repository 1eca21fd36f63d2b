# The creatures of the wood.

# A drop of pond jelly with a sprout on top.
use enemy name=Slime n=$n animator=Hopper
  variant n=1 jelly=$pink
  variant n=2 jelly=#3cc8f0
  variant n=3 jelly=#a56bf5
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
use enemy name=Toadstool n=$n
  variant n=1 cap=$red
  variant n=2 cap=$purple
  variant n=3 cap=$orange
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
