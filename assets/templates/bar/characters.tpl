# The bar's regulars. Each is known by its outline: a visor, a bowler, a turban, a sheet, a mask.
# A figure stands on y = 0 and looks along +z, as the heroes do.

animator Animators/BarFolk
  state Idle length=1.8 loop=true
    use bob depth=0.05
    turn Head 0:0 0.25:0,14,0:InOutQuad 0.6:0,-10,0:InOutQuad 1:0
  state Cheer length=0.8 loop=true
    use cheer

animator Animators/BarGhost
  state Float length=2.4 loop=true
    move Rig 0:0 0.5:0,0.3,0:InOutQuad 1:0:InOutQuad
    turn Tail 0:0,0,-8 0.5:0,0,8 1:0,0,-8

# Shows over a character while the hero stands near; only a shown bubble takes a tap.
animator Animators/BarBubble
  state Hide length=0.25
    scale Pop 0:0 1:0
  state Show length=1.2 loop=true
    scale Pop 0:1 0.5:1.08,0.95,1:InOutQuad 1:1
    move Pop 0:0 0.5:0,0.12,0:InOutQuad 1:0

# Set on its character; the scene gives each a bubble, and turns it to face the camera.
define bubble type= yaw=180
  node Bubble at=0,2.75,0 turn=0,$(180-yaw),0 tag=BarNpcDialogBubble
    SphereCollider radius=0.75 center=0,0.1,0
    Animator controller=Animators/BarBubble
    BarNpcDialogBubbleBehaviour barNpcType=$type redPoint=@RedPoint
    node Pop turn=-40,0,0
      ball $white size=1.35,0.95,0.32 sides=14
      cone $white size=0.34,0.42,0.16 at=-0.18,-0.52,0 turn=180,0,-20 sides=4 ink=false
      repeat i=3
        spot $ink+0.2 size=0.16,0.16,0.04 at=$((i-1)*0.3),0,0.17 lit=false
      node RedPoint at=0.6,0.38,0.14
        ball $danger size=0.3
        spot $white size=0.08,0.18,0.03 at=0,0.02,0.15 lit=false

# A regular's body; the room and the portraits of the dialogs share it. `content` goes on the head.
define figure skin=$skin shirt= trim=$shirt pants=$leather hair=#5a3a22 speed=1 width=1
  node Rig
    BlobShadow size=1.1
    Animator controller=Animators/BarFolk speed=$speed
    use legs color=$pants boot=$ink+0.25 outline=false
    node Body at=0,0.34,0
      use tunic color=$shirt hem=$trim width=$width
      use arms at=$(0.3*width),0.42,0 sleeve=$shirt hand=$skin
      node Head at=0,0.56,0
        use face tone=$skin sides=12
        content

# A regular of the bar where it stands, with its bubble; its figure is the block cast<type>.
define folk type= x= z= yaw=180
  node Npc$type at=$x,0,$z turn=0,$yaw,0 tag=BarObstacle
    CapsuleCollider center=0,0.8,0 radius=0.45 height=1.6
    BarNpcBehaviour barNpcType=$type dialogBubble=@Bubble
    use cast$type
    use bubble type=$type yaw=$yaw

# --- At the poker table ---

define dealer
  ball #3a2516 size=0.9,0.5,0.8 at=0,0.5,-0.1 sides=12
  group at=0,0.66,0.05 turn=-12,0,0
    cylinder #2d8a4e size=0.9,0.1,0.9 ink=false sides=12
    prism #43c46a points=[-0.42,0 0.42,0 0.3,0.32 -0.3,0.32] size=1,1,0.05 at=0,0.04,0.42 turn=80,0,0

define bowler
  ball #2a2a3a size=0.94,0.5,0.86 at=0,0.5,-0.08 sides=12
  dome #2b2b35 size=0.72,0.5,0.72 at=0,0.7,0 sides=12
  cylinder #2b2b35 size=1.04,0.05,1.04 at=0,0.72,0 ink=false sides=12
  cylinder $red size=0.74,0.1,0.74 at=0,0.76,0 ink=false sides=12
  mirror
    capsule #3a2516 size=0.08,0.32,0.08 at=0.12,0.22,0.42 turn=0,0,70 ink=false

define bandana
  ball #222 size=0.92,0.46,0.84 at=0,0.52,-0.1 sides=12
  dome $red size=0.94,0.46,0.9 at=0,0.5,-0.02 sides=12
  cone $red size=0.2,0.34,0.12 at=-0.2,0.34,-0.44 turn=-60,0,30 sides=4
  box $ink size=0.3,0.22,0.04 round=0.05 at=-0.17,0.4,0.4 turn=0,-22,0 ink=false
  box $ink size=0.9,0.04,0.04 at=0,0.5,0.34 turn=0,0,-18 ink=false

define tophat
  ball #d8c9a8 size=0.9,0.44,0.82 at=0,0.5,-0.1 sides=12
  cylinder $ink+0.2 size=0.62,0.86,0.62 at=0,1.02,0 top=0.95
  cylinder $ink+0.2 size=0.96,0.05,0.96 at=0,0.62,0 ink=false sides=12
  cylinder $purple size=0.66,0.08,0.66 at=0,0.7,0 ink=false sides=12
  cylinder $gold size=0.14,0.02,0.14 at=-0.17,0.39,0.38 turn=80,-20,0 ink=false

# --- The roulette's owner, the mystery man, and the bar's staff ---

define spectacles
  ball #c0c4d8 size=0.98,0.42,0.86 at=0,0.58,-0.14 sides=12
  mirror
    torus $gold size=0.3,0.06,0.3 round=0.03 at=0.17,0.39,0.4 turn=-80,22,0 ink=false
  cone $gold size=0.56,0.5,0.56 at=0,0.82,0 sides=5 faceted=true
  ball $red size=0.14 at=0,1.06,0

define hood
  cone #3c2f66 fade=#2a2048 size=1.2,1.5,1.16 at=0,0.5,-0.1 sides=10
  ball $ink size=0.66,0.5,0.3 at=0,0.36,0.3 ink=false
  mirror
    spot $gold+0.3 size=0.12,0.1,0.04 at=0.11,0.42,0.46 lit=false

define boss
  ball $leather size=0.96,0.4,0.88 at=0,0.56,-0.12 sides=12
  mirror
    capsule $leather size=0.14,0.44,0.14 at=0.14,0.22,0.42 turn=0,0,-72 ink=false
  box $white size=0.6,0.16,0.04 at=0,0.0,0.42 ink=false

define bowtie
  ball #f0c050 size=0.92,0.42,0.86 at=0,0.54,-0.12 sides=12
  cylinder $white size=0.5,0.18,0.5 at=0,0.62,0 ink=false
  mirror
    cone $red size=0.18,0.2,0.12 at=0.1,-0.02,0.34 turn=0,0,90 sides=3

define twintails
  ball #7a3b2a size=0.96,0.5,0.88 at=0,0.5,-0.08 sides=12
  mirror
    capsule #7a3b2a size=0.26,0.6,0.26 at=0.5,0.22,-0.1 turn=0,0,-18
    ball $pink size=0.16 at=0.42,0.56,-0.1
  box $white size=0.42,0.12,0.14 round=0.04 at=0,0.72,0.14 turn=-20,0,0

# --- The guests ---

define flatcap
  ball $orange*0.8 size=0.9,0.46,0.8 at=0,0.5,-0.1 sides=12
  dome #6b7a45 size=0.96,0.36,0.92 at=0,0.58,-0.04 sides=12
  box #6b7a45 size=0.6,0.06,0.32 round=0.03 at=0,0.6,0.46 turn=-12,0,0
  ball $blush size=0.22,0.2,0.2 at=0,0.3,0.44

define pompom
  dome $sky size=0.96,0.56,0.92 at=0,0.5,-0.02 sides=12
  torus $white size=0.98,0.16,0.94 round=0.08 at=0,0.52,-0.02 ink=false sides=10
  ball $white size=0.32 at=0,1.06,0

define beard
  ball #8a8f9a size=0.86,0.7,0.5 at=0,0.06,0.24 fade=#6a6f7a sides=12
  ball #8a8f9a size=0.94,0.5,0.86 at=0,0.52,-0.1 sides=12
  cone $blue size=0.7,0.9,0.7 at=0,1.02,-0.06 turn=-14,0,0 sides=8
  cylinder $blue size=1.1,0.06,1.1 at=0,0.66,0 ink=false sides=12
  spot $gold size=0.16,0.16,0.04 at=0,1.02,0.24 turn=-30,0,0 lit=false

define helmet
  ball $steel size=1,0.92,0.96 at=0,0.4,0 fade=$stone sides=12
  box $ink size=0.62,0.1,0.08 round=0.04 at=0,0.42,0.46 ink=false
  cone $red size=0.16,0.5,0.3 at=0,1,-0.1 turn=-20,0,0 sides=5

define beret
  ball $ink+0.2 size=0.9,0.4,0.82 at=0,0.52,-0.1 sides=12
  cylinder $red size=0.98,0.16,0.94 at=0.06,0.72,0 turn=0,0,-10 top=1.1 sides=12
  cylinder $ink size=0.06,0.12,0.06 at=0.06,0.84,0 ink=false
  box $ink size=0.28,0.05,0.04 at=0,0.2,0.42 ink=false

define turban
  ball #f3f0e4 size=1.02,0.6,0.96 at=0,0.66,-0.02 sides=12
  torus #e8e2cc size=0.98,0.22,0.94 round=0.11 at=0,0.52,-0.02 ink=false sides=10
  ball $green size=0.18 at=0,0.72,0.48
  ball #2a1a10 size=0.5,0.3,0.3 at=0,0.14,0.32 ink=false

define stetson
  ball #e0a050 size=0.96,0.5,0.88 at=0,0.48,-0.1 sides=12
  mirror
    capsule #e0a050 size=0.2,0.5,0.2 at=0.42,0.16,-0.12 turn=0,0,-12
  group at=0,0.74,0 turn=-10,0,0
    cylinder $pink size=1.5,0.06,1.3 ink=false sides=12
    cylinder $pink size=0.66,0.44,0.62 at=0,0.24,0 top=0.85
    cylinder $white size=0.68,0.08,0.64 at=0,0.1,0 ink=false sides=12

define mask
  ball $ink+0.1 size=0.92,0.46,0.84 at=0,0.5,-0.1 sides=12
  box $ink size=0.8,0.22,0.1 round=0.08 at=0,0.4,0.38 ink=false
  mirror
    spot $white size=0.16,0.12,0.03 at=0.17,0.41,0.44 lit=false
  cone $red size=0.12,0.36,0.12 at=0.34,0.34,-0.36 turn=-70,0,-30 sides=4

# The ghost has no legs: a sheet that floats, with a tail that sways.
define ghostFigure
  node Rig at=0,0.35,0
    BlobShadow size=0.9
    Animator controller=Animators/BarGhost
    node Body
      lathe #eef2ff fade=#b8c4f0 points=[0,0 0.5,0 0.52,0.5 0.44,0.95 0.24,1.22 0,1.3] sides=14
      use eyes at=0.16,0.95,0.4 size=0.2 iris=#3a3a7a
      ball $pink size=0.2,0.14,0.1 at=0,0.78,0.46 ink=false
      torus $pink size=0.5,0.08,0.5 round=0.04 at=0,1.26,0 turn=-20,0,0 ink=false
      node Tail at=0,0.1,-0.42
        cone #e4e9ff size=0.3,0.6,0.3 turn=-70,0,0 sides=6
    node Glow at=0,0.8,0
      SpriteRenderer picture=Sprite/Glow size=2.4 billboard=true color=#b8c8ff/0.35 additive=true

# --- Who is who: each type's figure, in the room and in its dialog ---

define cast1
  use figure shirt=#2d6b4a trim=#1f4a33 pants=$ink+0.2 speed=0.9
    use dealer
define cast2
  use figure shirt=#6e4a9a speed=1.1
    use bowler
define cast3
  use figure shirt=#d9d2c0 trim=$red pants=#4a3b2a speed=0.95
    use bandana
define cast4
  use figure shirt=#3b4a8a pants=$ink+0.15 width=0.85 speed=1.05
    use tophat
define cast5
  use figure shirt=$gold trim=$orange pants=#5a3a22 speed=1.15
    use spectacles
define cast6
  use figure shirt=#3c2f66 trim=#2a2048 pants=#2a2048 skin=#bfb0e8 speed=0.7
    use hood
define cast7
  use figure shirt=$white trim=#e8e2cc pants=$trim width=1.25 speed=0.8
    use boss
define cast8
  use figure shirt=$ink+0.15 trim=$ink pants=$ink+0.15 speed=1.1
    use bowtie
define cast9
  use figure shirt=$orange*0.9 pants=#4a5a2a width=1.15 speed=1
    use flatcap
define cast10
  use figure shirt=$sky trim=$blue pants=$ink+0.2 width=0.9 speed=1.2
    use pompom
define cast11
  use figure shirt=$pink trim=$white pants=$pink*0.8 speed=1.25
    use twintails
define cast12
  use figure shirt=$blue trim=$purple pants=$ink+0.2 speed=0.85
    use beard
define cast13
  use figure shirt=$steel trim=$stone pants=$stone speed=1
    use helmet
define cast14
  use figure shirt=$ink+0.2 trim=$ink pants=$ink+0.2 speed=1.3
    use beret
define cast15
  use ghostFigure
define cast16
  use figure shirt=#d9662a trim=$gold pants=#f3f0e4 speed=0.9
    use turban
define cast17
  use figure shirt=$red trim=#f0d0a0 pants=#4a6ab0 speed=1.1
    use stetson
define cast18
  use figure shirt=$ink+0.1 trim=$red pants=$ink+0.1 speed=0.95
    use mask

# A character alone, as its dialog shows it.
repeat i=18
  template Perfabs/Bar/BarNpc$(i+1)
    use cast$(i+1)
