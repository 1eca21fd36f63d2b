define armour metal= cloth=
  use legs color=$metal*0.7 boot=$metal*0.8
  node Body at=0,0.34,0
    use tunic color=$metal hem=$metal*0.75
    box $metal size=0.64,0.62,0.62 round=0.16 at=0,0.86,0
    box $ink size=0.5,0.15,0.1 at=0,0.92,0.28 ink=false
    use glare at=0.12,0.93,0.33 color=$danger+0.3 size=0.13
    ball $cloth size=0.2,0.36,0.6 sides=6 at=0,1.26,-0.1
    node ArmR at=0.4,0.48,0
      capsule $metal*0.85 size=0.22,0.36,0.22 at=0.05,-0.16,0 sides=6
      prism $steel points=[-0.08,0 0.08,0 0.08,0.7 0,0.85 -0.08,0.7] size=1,1,0.05 at=0.08,-0.3,0.06 turn=50,0,0
    node ArmL at=-0.4,0.48,0
      capsule $metal*0.85 size=0.22,0.36,0.22 at=-0.05,-0.16,0 sides=6
      cylinder $cloth size=0.55,0.08,0.55 sides=6 turn=70,0,0 at=-0.08,-0.2,0.22
    content
    node Mouth at=0,0.2,0.45

use enemy name=$name
  variant name=Armour metal=#6f7fb8 cloth=$red
  variant name=ArmourElite metal=#4a4560 cloth=$gold
  use armour metal=$metal cloth=$cloth

use enemy name=$name width=0.8
  variant name=Skeleton hood=#8c2f3f
  variant name=SkeletonElite hood=#2f7d8c
  use legs color=$cream boot=$cream
  node Body at=0,0.34,0
    lathe $hood points=[0,0 0.3,0 0.18,0.5 0,0.5] sides=7
    ball $cream size=0.72,0.64,0.66 at=0,0.82,0.03
    ball $hood size=0.82,0.74,0.7 at=0,0.88,-0.1
    box $cream size=0.36,0.16,0.3 round=0.04 at=0,0.54,0.16
    use glare at=0.15,0.85,0.33 color=$ink size=0.24
    use glare at=0.15,0.85,0.36 color=$danger size=0.09
    node ArmL at=-0.25,0.35,0.2
      prism $wood points=[-0.5,-0.1 -0.25,0.12 0.25,0.12 0.5,-0.1 0.22,0.03 -0.22,0.03] size=1,1,0.07 at=0.2,0,0.25 turn=90,0,0
    node Mouth at=0,0.2,0.55

use enemy name=$name animator=Flyer width=0.8
  variant name=Ghost sheet=#e8fff6
  variant name=GhostElite sheet=#c9a8ff
  node Body at=0,0.4,0
    lathe $sheet fade=$sheet*0.7 points=[0,0.1 0.48,0 0.4,0.35 0.4,0.7 0.26,0.98 0,1.06] sides=9
    use glare at=0.15,0.72,0.36 color=$ink size=0.2
    spot $ink size=0.16,0.22,0.05 at=0,0.46,0.39
    mirror
      node Wing$side at=0.35,0.5,0.05
        ball $sheet size=0.38,0.18,0.2 sides=5 at=0.15,0,0
    node Mouth at=0,0.15,0.4

use enemy name=$name width=1.2
  variant name=Guardian rock=#8a7a6a rune=$orange
  variant name=GuardianElite rock=#55607a rune=$sky
  use legs hip=0.4 gap=0.28 color=$rock*0.8 boot=$rock*0.8
  node Body at=0,0.3,0
    box $rock size=1.05,0.85,0.72 round=0.1 at=0,0.48,0
    box $rock+0.12 size=0.56,0.46,0.52 round=0.08 at=0,1.1,0.1
    disc #6fa552 size=0.36,0.3 at=0.05,1.335,0.05
    use glare at=0.13,1.13,0.37 color=$rune
    spot $rune size=0.3,0.3,0.06 at=0,0.52,0.37 lit=false
    use heavyArms at=0.66,0.85,0 color=$rock*0.85
      box $rock+0.08 size=0.46 round=0.08
    node Mouth at=0,0.2,0.5

use enemy name=$name animator=Flyer
  variant name=Warlock robe=#6a3bc0
  variant name=WarlockElite robe=#c2305a
  node Body at=0,0.1,0
    lathe $robe fade=$robe*0.6 points=[0,0 0.46,0 0.22,0.75 0,0.75] sides=8
    ball $ink+0.1 size=0.56 at=0,0.92,0.03
    use glare at=0.11,0.94,0.29
    group at=0,1.12,-0.1 turn=-26,0,0
      lathe $robe+0.12 points=[0,0 0.52,0 0.26,0.12 0,0.8] sides=8
    mirror
      node Wing$side at=0.25,0.6,0.1
        ball $danger+0.3 size=0.24 sides=5 at=0.35,0,0.1 lit=false
    node Mouth at=0,0.4,0.4

# The Warden: the keep's last knight, a tower of dark plate behind a great shield, with a sword as
# long as he is tall. He braces behind the shield before he dashes, draws the sword back before he
# throws blades and holds it to the sky before lances fall, and what he strikes with glows as it winds
# up. When he calls the guard his visor and shoulders catch fire; at the last the armour stands empty,
# and ghost fire pours from its neck.
use enemy name=Warden width=1.9 animator=Warden
  let metal=#3d4266 trim=$gold cloth=$purple ghost=#b98cff
  node Giant scale=2.1
    use legs hip=0.38 gap=0.18 color=$metal*0.75 boot=$metal*0.95
    node Body at=0,0.34,0
      lathe $metal*0.85 fade=$metal*0.6 points=[0,0 0.38,0 0.32,0.32 0,0.32] sides=8
      box $metal size=0.8,0.6,0.56 round=0.14 at=0,0.56,0
      box $trim size=0.82,0.1,0.6 round=0.04 at=0,0.33,0
      prism $trim points=[-0.2,0.1 0,-0.12 0.2,0.1 0.2,0.02 0,-0.2 -0.2,0.02] size=1,1,0.05 at=0,0.7,0.28 ink=false
      mirror
        dome $trim size=0.48,0.3,0.48 sides=6 at=0.43,0.8,0 turn=0,0,-28
      node Embers at=0,0.95,0
        mirror
          cone $danger+0.2 fade=$orange size=0.16,0.4,0.16 sides=4 at=0.43,0.05,0 turn=0,0,-20 lit=false ink=false
          cone $gold size=0.1,0.26,0.1 sides=4 at=0.36,0,0.08 turn=0,0,-10 lit=false ink=false
        SpriteRenderer picture=Sprite/Glow size=2 billboard=true color=$danger/0.45
      node Tail at=0,0.8,-0.28
        prism $cloth points=[-0.36,0 0.36,0 0.48,-0.95 0.2,-0.85 0,-1 -0.2,-0.85 -0.48,-0.95] size=1,1,0.05 turn=8,0,0
      node Head at=0,0.86,0.02
        cylinder $metal+0.12 size=0.44,0.46,0.44 sides=8 at=0,0.23,0
        dome $metal+0.12 size=0.44,0.18,0.44 sides=8 at=0,0.46,0
        box $ink size=0.34,0.06,0.1 at=0,0.28,0.2 ink=false
        box $ink size=0.06,0.2,0.1 at=0,0.18,0.2 ink=false
        use glare at=0.09,0.28,0.24 color=$danger+0.3 size=0.09
        cone $cloth size=0.14,0.62,0.34 sides=5 at=0,0.66,-0.08 turn=-35,0,0
        node Eyes at=0,0.3,0.26
          SpriteRenderer picture=Sprite/Glow size=1.3 billboard=true color=$danger/0.9
      node Rage at=0,0.9,0
        repeat i=5
          cone $ghost+0.3 fade=$ghost size=0.2,$(0.5+abs(i-2)*-0.08),0.2 sides=5 at=$((i-2)*0.12),0.25,$(abs(i-2)*-0.05) turn=0,0,$((2-i)*12) lit=false ink=false
        SpriteRenderer picture=Sprite/Glow size=1.6 billboard=true color=$ghost/0.7
      node ArmR at=0.47,0.62,0.02
        capsule $metal*0.85 size=0.24,0.42,0.24 sides=6 at=0.04,-0.17,0
        node Sword at=0.06,-0.36,0.08 turn=25,0,0
          box $leather size=0.07,0.26,0.07
          box $trim size=0.4,0.07,0.09 round=0.02 at=0,0.15,0
          prism $steel points=[-0.08,0 0.08,0 0.08,1.15 0,1.35 -0.08,1.15] size=1,1,0.05 at=0,0.18,0
          node SwordGlow at=0,0.9,0
            SpriteRenderer picture=Sprite/Glow size=1.5 billboard=true color=$danger/0.9
      node ArmL at=-0.47,0.62,0.02
        capsule $metal*0.85 size=0.24,0.42,0.24 sides=6 at=-0.04,-0.17,0
        node Shield at=-0.06,-0.28,0.28
          box $metal*0.9 size=0.62,0.95,0.09 round=0.07
          box $trim size=0.5,0.83,0.05 round=0.05 at=0,0,0.03 ink=false
          box $cloth size=0.4,0.73,0.05 round=0.04 at=0,0,0.05 ink=false
          prism $trim points=[0,-0.24 0.16,0 0,0.24 -0.16,0] size=1,1,0.05 at=0,0.05,0.07 ink=false
          node ShieldGlow at=0,0.05,0.15
            SpriteRenderer picture=Sprite/Glow size=1.6 billboard=true color=$danger/0.9
      node Mouth at=0,0.45,0.5

# Which of his lights burn through a wind-up.
define wardenTell sword=0 shield=0 hit=0.55
  use tellGlow node=SwordGlow on=$sword hit=$hit
  use tellGlow node=ShieldGlow on=$shield hit=$hit

animator Animators/Warden
  state Idle length=1.8 loop=true
    use bob depth=0.02
    turn ArmR 0:0 0.5:-6,0,0 1:0
  state Move length=0.7 loop=true
    use run swing=24 lean=6
    turn ArmR 0:-10,0,8 0.5:10,0,8 1:-10,0,8
    turn ArmL 0:10,0,-8 0.5:-10,0,-8 1:10,0,-8
  # Braces behind the shield, and dashes.
  state Attack0 length=0.9
    move Rig 0:0 0.47:0,-0.25,-0.15 0.55:0,-0.1,0.2:OutQuad 1:0,-0.1,0.2
    turn Body 0:0 0.47:18,0,0 1:18,0,0
    turn ArmL 0:0 0.47:-75,20,0 1:-75,20,0
    turn ArmR 0:0 0.47:20,0,20 1:20,0,20
  # Draws the sword back over his shoulder, and sweeps it round.
  state Attack1 length=0.9
    turn Body 0:0 0.47:0,35,0 0.55:0,-30,0:OutQuad 1:0
    turn ArmR 0:0 0.47:-150,40,0 0.55:-70,-70,0:OutQuad 0.8:-60,-60,0 1:0
    move Rig 0:0 0.47:0,0,-0.15 0.55:0,0,0.2:OutQuad 1:0
  # Holds the sword to the sky, and brings it down.
  state Attack2 length=1.3
    turn ArmR 0:0 0.4:-200,0,-10 0.62:-200,0,-10 0.68:-80,0,0:InQuad 1:0
    turn Body 0:0 0.4:-12,0,0 0.62:-12,0,0 0.68:12,0,0:InQuad 1:0
    turn ArmL 0:0 0.4:-30,0,-20 1:0
    move Rig 0:0 0.62:0,0.15,0 0.68:0,-0.1,0:InQuad 1:0
  # A blow of the shield.
  state Attack3 length=0.9
    turn ArmL 0:0 0.47:-20,-40,0 0.55:-85,20,0:OutQuad 1:0
    turn Body 0:0 0.47:0,-25,0 0.55:0,20,0:OutQuad 1:0
    move Rig 0:0 0.47:0,0,-0.1 0.55:0,0,0.25:OutQuad 1:0
  # Calls the guard: beats the sword on the shield, twice.
  state Attack4 length=1.4
    turn ArmL 0:0 0.2:-70,20,0 1:0
    turn ArmR 0:0 0.2:-120,-30,0 0.3:-60,-40,0:InQuad 0.45:-120,-30,0 0.55:-60,-40,0:InQuad 0.75:-190,0,0 1:0
    move Rig 0:0 0.3:0,-0.1,0 0.45:0 0.55:0,-0.1,0 0.75:0,0.1,0 1:0
  # His last stand: he drives the sword into the floor.
  state Attack5 length=1.4
    turn ArmR 0:0 0.55:-200,0,0 0.7:-200,0,0 0.78:-10,0,0:InQuad 1:-10,0,0
    turn Body 0:0 0.55:-15,0,0 0.7:-15,0,0 0.78:25,0,0:InQuad 1:0
    move Rig 0:0 0.7:0,0.3,0 0.78:0,-0.3,0:InQuad 1:0
  state Down length=0.5
    move Rig 0:0 0.35:0,0.4,0:OutQuad 1:0,-2.5,0:InQuad
  state Up length=0.5 fade=0
    move Rig 0:0,-2.5,0 0.65:0,0.4,0:OutQuad 1:0:InQuad
  # Drops to his knees and falls on his face; the helm rolls away.
  state Die length=1
    move Rig 0:0 0.35:0,-0.35,0:OutBounce 0.8:0,-0.5,0.3:InQuad
    turn Rig 0:0 0.35:0 0.8:80,0,0:OutBounce
    move Head 0:0 0.35:0 0.7:0.5,0.3,0.3:OutQuad 1:0.9,-0.7,0.4:OutBounce
    turn Head 0:0 0.35:0 1:60,0,90
    turn ArmR 0:0 0.4:-40,0,40 1:-10,0,70
    turn ArmL 0:0 0.4:-40,0,-40 1:-10,0,-70
  layer weight=0.2
    state Unhurt
    state Hit length=0.25 fade=0
      use flinch
      turn Head 0:0 0.25:-60,30,0:OutQuad 1:0
  # His phases. A trigger of an opening attack leads here as it does in the base layer, and stays.
  layer weight=1
    state Calm
      scale Eyes 0:0.01
      scale Rage 0:0.01
      scale Embers 0:0.01
    state Attack4 length=1.4
      scale Rage 0:0.01
      scale Eyes 0:0.01 0.75:1.5:OutBack 1:1
      scale Embers 0:0.01 0.75:1.4:OutBack 1:1
    state Phase2 length=1 loop=true
      scale Rage 0:0.01
      scale Eyes 0:1 0.5:1.3 1:1
      scale Embers 0:1 0.5:1.2,1.4,1.2 1:1
    state Attack5 length=1.4
      scale Eyes 0:1 0.78:1.6 1:1.2
      scale Rage 0:0.01 0.78:1.4:OutBack 1:1
      scale Tail 0:1 0.78:0.01
    state Phase3 length=0.6 loop=true
      scale Eyes 0:1.2
      scale Rage 0:1 0.3:1.15,1.3,1.15 0.6:0.95 1:1
      scale Tail 0:0.01
    transition from=Attack4 to=Phase2 atEnd=true
    transition from=Attack5 to=Phase3 atEnd=true
  # Each wind-up lights what the blow will come from: the shield or the sword.
  layer weight=1
    state Still
      use wardenTell
    state Attack0 length=0.9
      use wardenTell shield=1
    state Attack1 length=0.9
      use wardenTell sword=1
    state Attack2 length=1.3
      use wardenTell sword=1 hit=0.62
    state Attack3 length=0.9
      use wardenTell shield=1
    repeat i=4
      transition from=Attack$i to=Still atEnd=true

# The Warden's lances, and the ghost fire that he lights at the last.
use enemyBullet name=WardenLance radius=0.18 glow=0.9
  cone $gold size=0.2,0.9,0.2 sides=4 at=0,0,0.25 turn=90,0,0 lit=false
  cylinder $danger+0.2 size=0.08,0.6,0.08 sides=4 at=0,0,-0.45 turn=90,0,0 lit=false

use enemyBullet name=GhostFire radius=0.4 glow=1.7
  cone #ff6ad5 size=0.6,1,0.6 sides=5 at=0,0.25,0 fade=$danger lit=false
  cone $white size=0.25,0.45,0.25 sides=4 at=0,0.15,0 lit=false ink=false

# The Bell Ringer: the tower's lost bell, which swings its own hammers.
use enemy name=BellRinger animator=Flyer width=2
  node Body at=0,0.45,0
    lathe #e0a83c fade=#9a6a28 points=[0,0.15 1.2,0 1.15,0.25 0.82,0.7 0.72,1.6 0.45,2.05 0,2.15] sides=12
    torus #4aa58f size=1.85,0.16,1.85 round=0.09 at=0,0.62,0
    torus #9a6a28 size=0.7,0.2,0.7 round=0.1 at=0,2.35,0 turn=90,0,0
    use eyes at=0.3,1.35,0.7 size=0.38 brow=26 iris=$red*0.7
    spot $ink size=0.5,0.3,0.1 at=0,0.88,0.78
    ball $ink+0.25 size=0.6 at=0,-0.05,0.2
    mirror
      node Wing$side at=0.8,1.2,0
        cylinder $wood size=0.14,1,0.14 sides=5 at=0.5,0,0 turn=0,0,90
        box $stone size=0.5,0.8,0.5 round=0.08 at=1.05,0,0
    node Mouth at=0,0.1,1
