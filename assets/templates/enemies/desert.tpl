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

# The Dune Queen: a serpent coiled on the sand under a crown, the only figure of the desert that
# stands taller than it is wide. Before she strikes she spreads her hood: she rears back to spit,
# her jewel flares before her scarabs fly, she rises to her full height before she slams the sand,
# and her tail rattles before she calls for help.
use enemy name=DuneQueen width=2 animator=DuneQueen
  let scale=#2fa89a lapis=#2f55c8
  node Body
    torus $scale size=2.4,0.62,2.4 round=0.31 sides=10 at=0,0.31,0
    torus $scale*0.92 size=1.85,0.56,1.85 round=0.28 sides=10 at=0,0.78,-0.05
    torus $scale size=1.3,0.5,1.3 round=0.25 sides=9 at=0,1.2,-0.05
    repeat i=6
      ball $gold size=0.34,0.2,0.34 sides=5 at=$(sin(i*60+30)*1.05),0.55,$(cos(i*60+30)*1.05) ink=false
    node Tail at=1,0.5,-0.75
      cone $scale size=0.34,0.8,0.34 sides=6 at=0,0.35,0
      node Rattle at=0,0.75,0
        repeat i=3
          ball $orange size=$(0.3-i*0.06),0.18,$(0.3-i*0.06) sides=6 at=0,$(i*0.15),0
  node Neck at=0,1.25,0.05
    capsule $scale size=0.66,1.7,0.66 sides=12 at=0,0.75,0.1 turn=10,0,0
    capsule $cream size=0.46,1.4,0.22 sides=10 at=0,0.7,0.38 turn=10,0,0 ink=false
    repeat i=4
      box $scale*0.8 size=0.48,0.06,0.1 at=0,$(0.2+i*0.32),$(0.44+i*0.05) turn=10,0,0 ink=false
    node Head at=0,1.75,0.35
      mirror
        node Hood$side at=0.12,-0.25,-0.15
          prism $lapis points=[0,0.55 0.42,0.5 0.78,0.05 0.7,-0.6 0.35,-1 0,-1.05] size=1,1,0.1
          repeat i=3
            prism $gold points=[0.1,-0.05 0.7,-0.05 0.66,-0.15 0.12,-0.15] size=1,1,0.04 at=0,$(0.3-i*0.38),0.06 ink=false
      ball $scale+0.1 size=0.86,0.56,1 sides=14 at=0,0,0.18
      ball $cream size=0.6,0.2,0.62 sides=10 at=0,-0.18,0.32 ink=false
      use eyes at=0.22,0.12,0.55 size=0.24 iris=$red*0.7 brow=28 tilt=18
      use fangs at=0.12,-0.2,0.62 size=0.11
      use crown at=0,0.3,0.05 size=0.5
      node Jewel at=0,0.2,0.64 scale=0.45
        spot $red+0.2 size=0.34,0.3,0.05 lit=false
        SpriteRenderer picture=Sprite/Glow size=1.2 billboard=true color=$danger/0.75
      node Mouth at=0,-0.12,0.75

# The hood opens wide before a strike and closes after it.
define hoodSpread
  mirror
    scale Hood$side 0:1 0.35:1.5,1.3,1:OutBack 0.8:1.5,1.3,1 1:1
    turn Hood$side 0:0 0.35:0,0,-12:OutBack 0.8:0,0,-12 1:0

animator Animators/DuneQueen
  state Idle length=1.8 loop=true
    scale Body 0:1 0.5:1.03,0.97,1.03 1:1
    turn Neck 0:0,0,-5 0.5:0,0,5 1:0,0,-5
    turn Head 0:0,0,6 0.5:0,0,-6 1:0,0,6
    turn Tail 0:0 0.25:0,0,10 0.5:0 0.75:0,0,-10 1:0
    mirror
      turn Hood$side 0:0 0.5:0,0,-5 1:0
  state Move length=0.8 loop=true
    move Rig 0:0 0.25:0,0.08,0:OutQuad 0.5:0:InQuad 0.75:0,0.08,0:OutQuad 1:0:InQuad
    turn Body 0:0,12,0 0.5:0,-12,0 1:0,12,0
    turn Neck 0:0,0,-10 0.5:0,0,10 1:0,0,-10
    turn Tail 0:0,20,0 0.5:0,-20,0 1:0,20,0
  # Rears back with her hood spread, and spits as she lunges.
  state Attack0 length=0.9
    turn Neck 0:0 0.45:-30,0,0:OutQuad 0.55:24,0,0:OutQuad 0.8:10,0,0 1:0
    turn Head 0:0 0.45:-12,0,0 0.55:14,0,0 1:0
    scale Body 0:1 0.45:1.1,0.9,1.1 0.55:0.95,1.08,0.95 1:1
    use hoodSpread
  # Raises her head, and her jewel flares.
  state Attack1 length=0.9
    move Neck 0:0 0.45:0,0.45,0:OutQuad 0.65:0,0.35,0 1:0
    turn Neck 0:0 0.45:-18,0,0 0.55:6,0,0 1:0
    scale Jewel 0:1 0.4:4:OutBack 0.6:4 0.8:1 1:1
    use hoodSpread
  # Rises to her full height, and slams the sand.
  state Attack2 length=0.9
    move Rig 0:0 0.45:0,0.7,0:OutQuad 0.55:0,-0.1,0:InQuad 0.7:0 1:0
    turn Neck 0:0 0.45:-38,0,0 0.55:32,0,0:InQuad 0.8:14,0,0 1:0
    scale Body 0:1 0.45:0.88,1.18,0.88 0.55:1.22,0.8,1.22 0.75:1 1:1
    use hoodSpread
  # Shakes her rattle high and calls.
  state Attack3 length=0.9
    move Neck 0:0 0.4:0,0.4,0:OutQuad 0.8:0,0.4,0 1:0
    turn Head 0:0 0.45:-25,0,0 0.8:-25,0,0 1:0
    move Tail 0:0 0.3:0,0.5,0:OutBack 0.85:0,0.5,0 1:0
    turn Tail 0:0 0.3:0,0,30 0.4:0,0,-10 0.5:0,0,30 0.6:0,0,-10 0.7:0,0,30 0.8:0,0,-10 1:0
    scale Rattle 0:1 0.3:1.5 0.85:1.5 1:1
    scale Jewel 0:1 0.4:3 0.8:3 1:1
    use hoodSpread
  # Coils down into the sand, turning, and comes up where she will strike.
  state Down length=0.5
    move Rig 0:0 0.3:0,0.35,0:OutQuad 1:0,-3.2,0:InQuad
    turn Rig 0:0 1:0,200,0:InQuad
    turn Neck 0:0 0.3:-20,0,0 1:40,0,0
  state Up length=0.5 fade=0
    move Rig 0:0,-3.2,0 0.65:0,0.5,0:OutQuad 1:0:InQuad
    turn Rig 0:0,-200,0 0.65:0:OutQuad
    use hoodSpread
  # Her head falls to the sand, her hood folds and her jewel goes out.
  state Die length=1
    turn Neck 0:0 0.25:-25,0,0:OutQuad 0.75:85,0,0:OutBounce
    turn Head 0:0 0.75:20,0,25:OutQuad
    move Rig 0:0 1:0,-0.3,0
    scale Jewel 0:1 0.5:0
    scale Body 0:1 0.75:1.1,0.85,1.1:OutBounce
    mirror
      scale Hood$side 0:1 0.6:0.6,0.8,1:OutQuad
  layer weight=0.2
    state Unhurt
    state Hit length=0.25 fade=0
      turn Neck 0:0 0.25:-60,0,0:OutQuad 1:0
      use flinch

# Her shots: a scarab that seeks the hero, a spout of sand that closes in, and an urn that bursts.
use enemyBullet name=QueenScarab radius=0.22 glow=0.9
  group turn=90,0,0
    dome $gold+0.1 size=0.42,0.3,0.5 sides=7 lit=false
  ball $danger size=0.16 sides=5 at=0,0,0.24 lit=false
  mirror
    prism $orange+0.3 points=[0,0 0.3,0.1 0.34,-0.12] size=1,1,0.04 at=0.1,0.08,0 turn=90,0,0 ink=false lit=false

use enemyBullet name=QueenSpout radius=0.35 glow=1.2
  cone #e8c46a fade=$orange size=0.62,1.1,0.62 sides=7 at=0,0.45,0 turn=180,0,0
  torus $danger+0.2 size=0.7,0.1,0.7 round=0.05 sides=8 at=0,0.02,0 lit=false

use enemyBullet name=QueenUrn radius=0.3 glow=1.3
  lathe #c9703a fade=#8a4422 points=[0,-0.3 0.3,-0.2 0.34,0.05 0.16,0.25 0.2,0.34 0,0.34] sides=8
  torus $gold size=0.5,0.08,0.5 round=0.04 sides=8 at=0,0.02,0 ink=false
