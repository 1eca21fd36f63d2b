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

# Frostjaw: the walrus who rules the ice, wider than he is tall, with tusks of ice and a crown of
# icicles. His hide is the blue of deep ice, so that he stands out from the snow he fights on. He
# crouches before he leaps, raises a flipper before he throws, rears before the icicles fall, puffs
# his whiskers out and lights his tusks before he breathes frost, and lies flat before he slides.
use enemy name=Frostjaw width=2.2 animator=Frostjaw
  let hide=#5865d0 tusk=#e6f6ff
  node Body
    ball $hide fade=$hide*0.8 size=2.4,1.6,2.2 sides=16 at=0,0.8,-0.1
    ball $hide+0.25 size=1.7,1.1,1 sides=14 at=0,0.65,0.6 ink=false
    repeat i=5
      cone $sky+0.55 size=0.38,1.05,0.38 sides=4 faceted=true at=$((i-2)*0.36),$(1.72-abs(i-2)*0.14),$(-0.45-abs(i-2)*0.05) turn=-25,0,$((2-i)*14)
    node Tail at=0,0.3,-1.2
      mirror
        prism $hide*0.8 points=[0,0 0.5,0.15 0.6,-0.15] size=1,1,0.12 turn=90,0,0
    mirror
      node Arm$side at=1.05,0.55,0.35
        prism $hide*0.85 points=[0,0.15 0.55,0.05 0.75,-0.35 0.3,-0.45 0,-0.15] size=1,1,0.14 turn=60,20,0
    node Head at=0,1.45,0.55
      ball $hide size=1.35,1.05,1.1 sides=14 at=0,0.05,0
      use eyes at=0.28,0.28,0.46 size=0.22 brow=30 tilt=20
      use crown at=0,0.55,-0.05 size=0.55
      node Muzzle at=0,-0.18,0.52
        mirror
          ball $cream size=0.48,0.4,0.4 sides=10 at=0.2,0,0
          repeat i=3
            spot $ink size=0.05 at=$(0.14+i*0.1),$(0.05-i*0.04),0.19
        ball $ink size=0.2,0.14,0.12 sides=8 at=0,0.16,0.2
      node Jaw at=0,-0.38,0.35
        ball $hide*0.7 size=0.5,0.22,0.36 sides=10 at=0,0,0.05
      node Tusks at=0,-0.3,0.6
        mirror
          cone $tusk fade=$sky+0.3 size=0.16,0.85,0.16 sides=5 faceted=true at=0.2,-0.35,0 turn=170,0,-6
        node Glow at=0,-0.35,0.1 scale=0.15
          SpriteRenderer picture=Sprite/Glow size=1.6 billboard=true color=$danger/0.7
      node Mouth at=0,-0.3,0.7

define flipperBack
  mirror
    turn Arm$side 0:0 0.4:0,-50,20:OutQuad 1:0,-50,20

animator Animators/Frostjaw
  state Idle length=1.6 loop=true
    scale Body 0:1 0.5:1.03,0.97,1.03 1:1
    turn Head 0:0 0.3:3,0,3 0.8:-3,0,-3 1:0
    mirror
      turn Arm$side 0:0 0.5:0,0,8 1:0
  state Move length=0.7 loop=true
    move Rig 0:0 0.3:0,0.22,0:OutQuad 0.6:0:InQuad 1:0
    scale Rig 0:1.08,0.92,1.08 0.3:0.95,1.06,0.95 0.6:1.1,0.9,1.1 1:1.08,0.92,1.08
    mirror
      turn Arm$side 0:0 0.3:0,0,-25 0.6:0,0,15 1:0
  # Crouches flat, and springs.
  state Attack0 length=0.9
    scale Rig 0:1 0.45:1.25,0.7,1.25:OutQuad 0.55:0.85,1.25,0.85:OutQuad 0.8:1 1:1
    turn Head 0:0 0.45:20,0,0 0.55:-20,0,0 1:0
    use flipperBack
  # Raises his right flipper high, and throws.
  state Attack1 length=0.9
    turn ArmR 0:0 0.45:-60,0,-70:OutQuad 0.55:50,0,-10:OutQuad 0.8:20,0,0 1:0
    turn Body 0:0 0.45:0,-15,0 0.55:0,15,0 1:0
    turn Head 0:0 0.45:-10,-10,0 0.55:10,10,0 1:0
  # Rears up and roars, and drops down on his flippers.
  state Attack2 length=0.9
    move Rig 0:0 0.45:0,0.5,-0.2:OutQuad 0.55:0:InQuad 1:0
    turn Rig 0:0 0.45:-28,0,0:OutQuad 0.55:6,0,0:InQuad 0.8:0 1:0
    turn Head 0:0 0.45:-25,0,0 0.7:-10,0,0 1:0
    move Jaw 0:0 0.3:0,-0.25,0 0.7:0,-0.25,0 1:0
    mirror
      turn Arm$side 0:0 0.45:0,0,-60:OutBack 0.55:0,0,20 1:0
  # Puffs out his whiskers and lights his tusks, then breathes.
  state Attack3 length=0.9
    turn Head 0:0 0.45:-22,0,0:OutQuad 0.55:12,0,0:OutQuad 0.9:10,0,0 1:0
    scale Muzzle 0:1 0.45:1.45,1.3,1.3:OutBack 0.55:0.9 1:1
    scale Glow 0:1 0.45:4:OutQuad 0.9:4 1:1
    move Jaw 0:0 0.5:0 0.6:0,-0.3,0.05 0.9:0,-0.3,0.05 1:0
  # Throws himself on his belly for a slide, and stays flat while he slides.
  state Attack4 length=0.6
    move Rig 0:0 0.5:0,-0.25,0:OutQuad 1:0,-0.25,0
    turn Rig 0:0 0.5:14,0,0:OutQuad 1:14,0,0
    scale Body 0:1 0.5:1.08,0.85,1.12 1:1.08,0.85,1.12
    turn Head 0:0 0.5:-18,0,0 1:-18,0,0
    use flipperBack
  # Rolls on his side, flippers in the air.
  state Die length=1
    move Rig 0:0 0.25:0,0.35,0:OutQuad 0.7:0,0.1,0:OutBounce
    turn Rig 0:0 0.6:0,0,85:OutBounce
    scale Glow 0:1 0.3:0
    mirror
      turn Arm$side 0:0 0.5:0,0,-60:OutBack 1:0,0,-40
  layer weight=0.2
    state Unhurt
    state Hit length=0.25 fade=0
      turn Head 0:0 0.25:-60,0,0:OutQuad 1:0
      use flinch

# His shots: a shard of ice, a snowball, and an icicle that falls point first.
use enemyBullet name=FrostShard radius=0.2 glow=0.9
  prism $sky+0.6 fade=$sky points=[0,0.38 0.14,0 0,-0.3 -0.14,0] size=1,1,0.12 turn=90,0,0 lit=false faceted=true

use enemyBullet name=Snowball radius=0.32 glow=1.2
  ball $white fade=$sky+0.5 size=0.66 sides=7
  spot $danger+0.3 size=0.24,0.24,0.04 at=0,0.2,0.26 lit=false

use enemyBullet name=Icicle radius=0.35 glow=1.2
  cone $sky+0.6 fade=$sky size=0.42,1.2,0.42 sides=5 faceted=true turn=90,0,0
