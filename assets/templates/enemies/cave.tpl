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

# The Broodmother: a bloated spider queen high on arched legs, her egg sacs glowing on her back. She
# rears her head before she spits, raises her forelegs before she lunges or slams, and lifts her sacs
# before she lobs eggs, and the part that strikes glows as it winds up. When her brood wakes the sacs
# swell and burn; at the last they burst, and spines stand up along her back.
use enemy name=Broodmother width=2.1 animator=Broodmother firePos=[@Mouth @Spinneret]
  let hide=#6a3bc0 mark=$gold sac=#ffb347
  node Giant scale=2.2
    mirror
      node Leg$side at=0.2,0.55,-0.05
        repeat i=3
          group turn=0,$((i-1)*40),0
            capsule $hide*0.7 size=0.12,0.62,0.12 sides=5 at=0.24,0.22,0 turn=0,0,-50
            capsule $hide*0.55 size=0.1,1.04,0.1 sides=5 at=0.66,-0.07,0 turn=0,0,21
            cone $mark size=0.09,0.16,0.09 sides=4 at=0.85,-0.53,0 turn=0,0,180 ink=false
    node Abdomen at=0,0.78,-0.35
      ball $hide*0.9 fade=$hide*0.6 size=1.2,1,1.3 at=0,0,-0.35
      repeat i=3
        ball $mark size=$(0.42-i*0.1),0.1,0.16 sides=5 at=0,$(0.47-i*0.06),$(-0.05-i*0.3) turn=$(-20-i*25),0,0 ink=false
      node Sacs at=0,0.42,-0.5
        repeat i=5
          ball $sac+0.35 fade=$sac size=0.26,0.3,0.26 sides=6 at=$(sin(i*72+20)*0.3),0.04,$(cos(i*72+20)*0.24) lit=false
        node SacGlow
          SpriteRenderer picture=Sprite/Glow size=1.5 billboard=true color=$sac/0.7
        node SacTell
          SpriteRenderer picture=Sprite/Glow size=1.3 billboard=true color=$danger/0.8
      node Rage at=0,0.3,-0.35
        repeat i=4
          cone $danger+0.2 size=0.14,0.4,0.14 sides=4 at=0,$(0.14-abs(i-1.5)*0.06),$(0.45-i*0.3) turn=$(i*12-25),0,0
        SpriteRenderer picture=Sprite/Glow size=2 billboard=true color=$danger/0.5
      node Spinneret at=0,-0.05,-0.95
    node Body at=0,0.6,0.12
      ball $hide size=0.78,0.52,0.72
      ball $mark size=0.28,0.08,0.28 sides=5 at=0,0.25,0 ink=false
      node Head at=0,0.02,0.38
        ball $hide+0.15 size=0.54,0.46,0.46
        use eyes at=0.11,0.1,0.2 size=0.14 iris=$red*0.7 brow=24 tilt=18
        use glare at=0.07,0.23,0.17 size=0.07
        use glare at=0.2,0.16,0.12 size=0.06
        use fangs at=0.09,-0.17,0.2 size=0.1
        node Mouth at=0,-0.05,0.3
          node JawGlow
            SpriteRenderer picture=Sprite/Glow size=1.1 billboard=true color=$danger/0.9
      mirror
        node Arm$side at=0.2,0.02,0.3
          capsule $hide*0.8 size=0.12,0.6,0.12 sides=5 at=0.06,0.1,0.2 turn=60,0,-12
          cone $mark size=0.11,0.38,0.11 sides=4 at=0.1,0.12,0.56 turn=125,0,0
          node ClawGlow$side at=0.1,0.12,0.56
            SpriteRenderer picture=Sprite/Glow size=0.8 billboard=true color=$danger/0.9

# Which of her lights burn through a wind-up.
define broodTell jaw=0 claws=0 sacs=0
  use tellGlow node=JawGlow on=$jaw
  use tellGlow node=SacTell on=$sacs
  use tellGlow node=ClawGlowR on=$claws
  use tellGlow node=ClawGlowL on=$claws

animator Animators/Broodmother
  state Idle length=1.6 loop=true
    scale Abdomen 0:1 0.5:1.04,0.96,1.04 1:1
    turn Head 0:0 0.4:-6,0,0 0.8:3,0,0 1:0
    mirror
      turn Arm$side 0:0 0.5:-12,0,0 1:0
  state Move length=0.5 loop=true
    move Rig 0:0 0.25:0,0.06,0 0.5:0 0.75:0,0.06,0 1:0
    turn LegR 0:0,14,0 0.5:0,-14,0 1:0,14,0
    turn LegL 0:0,14,0 0.5:0,-14,0 1:0,14,0
    turn Abdomen 0:0,6,0 0.5:0,-6,0 1:0,6,0
    turn ArmR 0:-15,0,0 0.5:10,0,0 1:-15,0,0
    turn ArmL 0:10,0,0 0.5:-15,0,0 1:10,0,0
  # Spits silk: the head rears back and snaps forwards.
  state Attack0 length=0.9
    move Rig 0:0 0.47:0,0,-0.2 0.55:0,0,0.25:OutQuad 1:0
    turn Body 0:0 0.47:-16,0,0 0.55:8,0,0:OutQuad 1:0
    turn Head 0:0 0.47:-40,0,0 0.55:18,0,0:OutQuad 0.75:10,0,0 1:0
    mirror
      turn Arm$side 0:0 0.47:-45,-20,0 0.55:0:OutQuad 1:0
  # Lunges: she crouches with her forelegs high, and springs.
  state Attack1 length=0.9
    move Rig 0:0 0.47:0,-0.25,-0.3 0.55:0,0,0.5:OutQuad 1:0
    turn Body 0:0 0.47:-18,0,0 0.55:10,0,0:OutQuad 1:0
    turn Head 0:0 0.47:-25,0,0 0.55:10,0,0 1:0
    mirror
      turn Arm$side 0:0 0.47:-100,-25,0 0.55:15,0,0:OutQuad 1:0
  # Lobs eggs: the sacs swell as her abdomen rises over her back.
  state Attack2 length=0.9
    turn Abdomen 0:0 0.47:38,0,0 0.55:-12,0,0:OutQuad 1:0
    scale Sacs 0:1 0.47:1.45 0.55:0.85:OutQuad 0.8:1.05 1:1
    move Rig 0:0 0.47:0,-0.15,0 0.55:0,0.1,0 1:0
    mirror
      turn Arm$side 0:0 0.47:-30,0,0 1:0
  # Slams: the forelegs spread high, and come down.
  state Attack3 length=0.9
    move Rig 0:0 0.47:0,0.35,0 0.55:0,-0.1,0:InQuad 0.7:0 1:0
    turn Body 0:0 0.47:-22,0,0 0.55:12,0,0:InQuad 1:0
    mirror
      turn Arm$side 0:0 0.47:-120,-45,0 0.55:25,10,0:InQuad 0.8:10,0,0 1:0
  # Her brood wakes: she rears up, waving her forelegs, and the sacs swell.
  state Attack4 length=1.4
    move Rig 0:0 0.3:0,0.3,-0.3 0.7:0,0.3,-0.3 0.78:0 1:0
    turn Rig 0:0 0.3:-24,0,0 0.7:-24,0,0 0.78:4,0,0:InQuad 1:0
    turn ArmR 0:0 0.2:-120,-30,0 0.35:-70,-10,0 0.5:-120,-30,0 0.65:-70,-10,0 0.78:20,0,0 1:0
    turn ArmL 0:0 0.2:-70,10,0 0.35:-120,30,0 0.5:-70,10,0 0.65:-120,30,0 0.78:20,0,0 1:0
    scale Abdomen 0:1 0.7:1.12 0.78:0.95 1:1
  # Frenzy: she shudders until her sacs burst.
  state Attack5 length=1.4
    turn Rig 0:0 0.1:0,10,0 0.2:0,-10,0 0.3:0,10,0 0.4:0,-10,0 0.5:0,10,0 0.6:0,-10,0 0.7:0
    move Rig 0:0 0.7:0,-0.2,0 0.78:0,0.2,0:OutQuad 1:0
    scale Abdomen 0:1 0.7:1.2,0.85,1.2 0.78:0.9,1.15,0.9:OutQuad 1:1
    mirror
      turn Arm$side 0:0 0.7:-90,-30,0 0.78:20,0,0 1:0
  state Down length=0.5
    move Rig 0:0 0.35:0,0.4,0:OutQuad 1:0,-2.5,0:InQuad
  state Up length=0.5 fade=0
    move Rig 0:0,-2.5,0 0.65:0,0.4,0:OutQuad 1:0:InQuad
  # Sinks onto her belly, curls her legs up and rolls over.
  state Die length=1
    move Rig 0:0 0.3:0,0.3,0:OutQuad 0.7:0,-0.6,0:OutBounce
    turn Rig 0:0 0.25:0,0,-10 0.7:0,0,160:OutQuad
    scale Abdomen 0:1 0.6:0.8,0.7,0.8
    mirror
      turn Leg$side 0:0 0.5:0,0,70:OutBack
      turn Arm$side 0:0 0.5:-80,0,0:OutBack
  layer weight=0.2
    state Unhurt
    state Hit length=0.25 fade=0
      turn Body 0:0 0.25:-70,0,0:OutQuad 1:0
      scale Abdomen 0:1 0.25:1.5,0.5,1.5:OutQuad 1:1
      mirror
        turn Arm$side 0:0 0.25:-150,0,0:OutQuad 1:0
  # Her phases. A trigger of an opening attack leads here as it does in the base layer, and stays.
  layer weight=1
    state Calm
      scale Rage 0:0.01
      scale SacGlow 0:0.01
    state Attack4 length=1.4
      scale Rage 0:0.01
      scale SacGlow 0:0.01 0.7:1.4:OutBack 1:1
      scale Sacs 0:1 0.7:1.6:OutBack 1:1.3
    state Phase2 length=1.2 loop=true
      scale Rage 0:0.01
      scale SacGlow 0:1 0.5:1.3 1:1
      scale Sacs 0:1.3 0.5:1.42 1:1.3
    state Attack5 length=1.4
      scale Rage 0:0.01 0.78:1.3:OutBack 1:1
      scale SacGlow 0:1 0.7:1.8 0.78:0.01
      scale Sacs 0:1.3 0.7:1.6 0.78:0.7:OutQuad 1:0.7
    state Phase3 length=0.8 loop=true
      scale Rage 0:1 0.5:1.12 1:1
      scale SacGlow 0:0.01
      scale Sacs 0:0.7
    transition from=Attack4 to=Phase2 atEnd=true
    transition from=Attack5 to=Phase3 atEnd=true
  # Each wind-up lights where the blow will come from: her jaws, her claws or her sacs.
  layer weight=1
    state Still
      use broodTell
    state Attack0 length=0.9
      use broodTell jaw=1
    state Attack1 length=0.9
      use broodTell claws=1
    state Attack2 length=0.9
      use broodTell sacs=1
    state Attack3 length=0.9
      use broodTell claws=1
    repeat i=4
      transition from=Attack$i to=Still atEnd=true

# The Broodmother's shots: acid spit, silk, eggs that hatch and webs that cling to the floor.
use enemyBullet name=BroodVenom glow=1
  ball #d4ff3a size=0.36,0.36,0.46 sides=6 lit=false
  cone #d4ff3a*0.85 size=0.2,0.3,0.2 sides=5 at=0,0,-0.3 turn=-90,0,0 lit=false

use enemyBullet name=BroodSilk glow=0.9
  ball $cream size=0.3 sides=6 lit=false
  torus $gold size=0.5,0.05,0.5 round=0.03 turn=90,0,0 lit=false

use enemyBullet name=BroodEgg radius=0.3 glow=1.4
  ball $cream fade=$gold size=0.5,0.62,0.5 sides=7
  spot $orange size=0.14,0.14,0.04 at=0.12,0.1,0.22 turn=0,25,0
  spot $orange size=0.1,0.1,0.04 at=-0.1,-0.1,0.23 turn=0,-25,0

use enemyBullet name=BroodWeb radius=0.5 glow=0
  disc $danger*0.55 size=1.15 at=0,0.004,0
  disc $cream size=0.85 at=0,0.006,0
  disc $danger*0.55 size=0.55 at=0,0.007,0
  disc $cream size=0.3 at=0,0.008,0
  repeat i=4
    quad $cream size=0.07,1.15 at=0,0.009,0 turn=0,$(i*45),0
