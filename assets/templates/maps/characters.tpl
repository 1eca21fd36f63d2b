# Those whom the hero meets on a cleared map. The first node is the body, hidden until its time.
# A bubble bobs over each one as long as it waits, since its map's door stays shut until then.
#
# The camera looks down from in front, so a hero two steps in front of a figure already has its
# head drawn over the figure's hem, and one a step and a half behind has its feet hidden by it. The
# figure's volume reaches that far before and behind it, and to the side as far as the figure is
# drawn (winged ones are wider), so that the hero meets it wherever the two are seen to overlap.
# A tall figure hides a hero further behind it: the wheel rises three steps before the far edge of
# its map, and a hero who waited at the door there stands half hidden behind it; had its volume
# stopped short of him, he would see it over him and meet nothing until he stepped off and back.
# A figure is placed facing the hero, so that its own forward points at the camera.

# How high the bubble bobs.
let markBob=0.3

define character name= script= aura= motion=Hovering width=2.2 behind=1.3
  template Perfabs/Obstacles/Universal/$name tag=Npc
    $script
    BoxCollider center=0,1,$((1.8-behind)/2) size=$width,2,$(1.8+behind)
    RigidBody
    Animator controller=Animators/$motion
    node Figure
      BlobShadow size=1.5
      SpriteRenderer picture=Sprite/Glow size=3.6 center=0,0.02,0 flat=true color=$aura/0.7 order=-11
      use motes color=$aura size=1.5 rate=5
      use ring color=$aura size=1.5
      use sparkles color=$aura size=1.2
      node Rig scale=1.2
        content
      node Callout
        CalloutBehaviour bob=$markBob
        node Bob
          SpriteRenderer picture=Sprite/Callout size=1.1,1.28 center=0,3.5,0 billboard=true

define showing
  state Show length=0.4
    scale Rig 0:0.1 1:1:OutBack
  transition from=Show to=Idle atEnd=true

define beckoning
  move Bob 0:0 0.5:0,$markBob,0:InOutSine 1:0:InOutSine

animator Animators/Hovering
  state Idle length=1.6 loop=true
    use beckoning
    move Rig 0:0 0.5:0,0.22,0:InOutSine 1:0:InOutSine
    mirror
      turn Wing$side 0:0 0.25:0,22,14:InOutSine 0.5:0:InOutSine 0.75:0,22,14:InOutSine 1:0:InOutSine
    turn Head 0:0,0,-4 0.5:0,0,4:InOutSine 1:0,0,-4:InOutSine
  use showing

animator Animators/Standing
  state Idle length=1.5 loop=true
    use beckoning
    scale Rig 0:1 0.5:1.03,0.96,1.03:InOutSine 1:1:InOutSine
    turn Head 0:0,0,-4 0.5:0,0,4:InOutSine 1:0,0,-4:InOutSine
    turn Wheel 0:0,0,-25 0.5:0,0,25:InOutSine 1:0,0,-25:InOutSine
  use showing

# The body and head that the characters share. They lean back, to look up at the camera.
define visitor robe= hem=$robe tone=$skin lift=0
  group at=0,$lift,0
    lathe $robe points=[0,0 0.46,0 0.36,0.35 0.22,0.75 0,0.8] fade=$hem
    mirror
      capsule $robe size=0.2,0.42,0.2 at=0.36,0.52,0.1 turn=-35,0,40
      ball $tone size=0.2 at=0.5,0.4,0.24
  node Head at=0,$(lift+0.72),0 turn=-22,0,0
    content

use character name=Angel_1 script=AngelBehaviour aura=$gold width=3
  use visitor robe=$white hem=$sky+0.5 lift=0.3
    use face iris=$blue*0.6
    ball $gold size=0.95,0.78,0.8 at=0,0.44,-0.08
    repeat i=3
      ball $gold+0.2 size=0.3,0.24,0.24 at=$(i*0.22-0.22),$(0.7-abs(i-1)*0.05),0.25 ink=false
    torus $gold+0.5 size=0.7,0.09,0.7 round=0.05 at=0,1.08,0 turn=20,0,0 lit=false
  mirror
    node Wing$side at=0.2,0.85,-0.2 turn=-35,0,0
      repeat i=3
        ball $white size=$(0.95-i*0.18),0.3,0.1 at=$(0.5-i*0.06),$(0.3-i*0.22),0 turn=0,0,$(32-i*24) fade=$sky+0.7

use character name=Demon_1 script=DevilBehaviour aura=$purple width=3
  use visitor robe=#4a2a6e hem=$red*0.7 tone=$red+0.15 lift=0.3
    ball $red+0.15 size=0.92,0.78,0.8 at=0,0.35,0.02
    use eyes at=0.18,0.4,0.375 size=0.22 brow=20
    prism $ink points=[-0.2,0.02 0.2,0.05 0.1,-0.09 -0.08,-0.09] size=1,1,0.05 at=0,0.2,0.38 ink=false
    mirror
      cone $white size=0.07,0.1,0.05 at=0.09,0.17,0.41 turn=0,0,180 ink=false sides=4
      cone $cream size=0.24,0.52,0.24 at=0.34,0.84,0 turn=0,0,-24 fade=$gold
  cylinder $gold*0.85 size=0.06,1.5,0.06 at=0.66,0.9,0.26 sides=5
  repeat i=3
    cone $gold size=0.13,0.36,0.13 at=$(0.52+i*0.14),$(1.8-abs(i-1)*0.1),0.26 sides=4
  mirror
    node Wing$side at=0.2,0.85,-0.2 turn=-35,0,0
      prism $purple*0.8 points=[0,0 0.55,0.6 1.05,0.2 0.85,-0.15 0.62,0 0.45,-0.28 0.25,-0.12] size=1,1,0.06

# A pedlar of potions, of whom one sees only the eyes.
use character name=AddHpMysteryMan_1 script=AddHpMysteryManBehaviour aura=#6fe06a motion=Standing
  use visitor robe=#1f8f86 hem=#14605c
    ball #1f8f86 size=1,0.9,0.88 at=0,0.38,-0.03
    cone #1f8f86 size=0.6,0.6,0.6 at=0.08,0.95,-0.1 turn=-10,0,-20
    spot $ink size=0.68,0.54,0.3 at=0,0.34,0.33 lit=false
    mirror
      spot $gold+0.4 size=0.14,0.2,0.06 at=0.14,0.36,0.47 lit=false
  box $leather size=1.15,0.8,0.45 round=0.15 at=0,0.65,-0.45
  ball $pink size=0.44 at=0.62,0.62,0.36 fade=$red
  cylinder $cream size=0.15,0.24,0.15 at=0.62,0.92,0.36 sides=6
  box $gold size=0.16,0.16,0.06 round=0.03 at=0,0.5,0.31 ink=false

define starFigure color= deep=
  node Head at=0,0.95,0 turn=-40,0,0
    prism $color size=0.8,0.8,0.26 fade=$deep
      points=[0,1 0.33,0.45 0.95,0.31 0.53,-0.17 0.59,-0.81 0,-0.56 -0.59,-0.81 -0.53,-0.17 -0.95,0.31 -0.33,0.45]
    use eyes at=0.16,0.08,0.13 size=0.22 splay=0 tilt=0
    mirror
      spot $blush size=0.15,0.1,0.03 at=0.31,-0.12,0.14
    prism $red*0.6 points=[-0.09,0 0.09,0 0.05,-0.09 -0.05,-0.09] size=1,1,0.03 at=0,-0.13,0.14 ink=false
    content

use character name=LuckyStar_1 script=LuckyStarBehaviour aura=$gold
  use starFigure color=$gold+0.3 deep=$orange
    repeat i=4
      ball $green size=0.2,0.2,0.08 at=$(0.36+0.11*sin(i*90+45)),$(0.58+0.11*cos(i*90+45)),0.17 sides=6

use character name=PassiveSkillStar_1 script=PassiveSkillStarBehaviour aura=$sky
  use starFigure color=$sky+0.4 deep=$purple+0.2

# The village elder, who sees the hero off with a gift.
use character name=Chief_1 script=ChiefBehaviour aura=$sky motion=Standing
  use visitor robe=$purple hem=$purple*0.7
    use face mouth=false
    cone $white size=0.6,0.7,0.3 at=0,-0.1,0.32 turn=165,0,0
    mirror
      ball $white size=0.26,0.12,0.12 at=0.12,0.21,0.42 turn=0,0,-20
      ball $white size=0.3,0.36,0.5 at=0.38,0.42,-0.1
      ball $white size=0.22,0.09,0.1 at=0.18,0.57,0.35 turn=0,0,-12 ink=false
  cylinder $wood size=0.08,1.6,0.08 at=0.62,0.8,0.26 sides=5
  ball $sky size=0.32 at=0.62,1.7,0.26 lit=false

use character name=Turntable_1 script=BossWheelBehaviour aura=$gold motion=Standing behind=2.9
  box $wood size=1.1,0.2,0.6 round=0.06 at=0,0.1,0
  cylinder $wood size=0.2,1,0.2 at=0,0.6,-0.15 sides=6
  node Face at=0,1.1,0.1 turn=-40,0,0
    cylinder $gold size=1.5,0.14,1.5 turn=90,0,0 sides=16
    ball $gold size=0.26 at=0,0,0.12
    prism $white points=[-0.14,0.9 0.14,0.9 0,0.55] size=1,1,0.08 at=0,0,0.16
    node Wheel at=0,0,0.08
      each
        variant i=0 color=$red
        variant i=1 color=$cream
        variant i=2 color=$blue
        variant i=3 color=$cream
        group turn=0,0,$(i*45)
          prism $color points=[0,0 -0.25,0.6 0.25,0.6] size=1,1,0.02 ink=false lit=false
          prism $color points=[0,0 0.25,-0.6 -0.25,-0.6] size=1,1,0.02 ink=false lit=false

# A small arch to another place, with a token of what waits there.
define gate name= script= color= frame=$stone
  use character name=$name script=$script aura=$color motion=Standing
    node Arch scale=0.6
      use arch color=$frame gem=$color
      use veil color=$color
    node Head at=0,1.75,0
      content

define chestShape
  box $wood size=0.9,0.45,0.62 round=0.05 at=0,0.23,0
  # The dark inside, which shows once the lid is thrown back.
  box $wood*0.35 size=0.76,0.02,0.48 at=0,0.46,0 ink=false lit=false
  box $gold size=0.2,0.22,0.08 round=0.03 at=0,0.4,0.33
  node Lid at=0,0.45,-0.31
    box $wood+0.15 size=0.94,0.3,0.66 round=0.13 at=0,0.13,0.31
    mirror
      box $gold size=0.12,0.33,0.69 round=0.05 at=0.3,0.13,0.31 ink=false

use gate name=ForgingTransfer_1 script=ForgingTransferBehaviour color=$orange frame=$stone*0.6
  prism $steel points=[-0.5,0.45 0.4,0.45 0.4,0.25 0.15,0.15 0.3,0 -0.25,0 -0.1,0.15 -0.25,0.28] size=1,1,0.3

use gate name=SurpriseChestTransfer_1 script=SurpriseChestTransferBehaviour color=$gold
  node Token scale=0.7
    use chestShape

use gate name=SurpriseEnemyTransfer_1 script=SurpriseEnemyTransferBehaviour color=$purple
  ball $cream size=0.62,0.55,0.55 at=0,0.25,0 fade=$wood
  cone $cream size=0.36,0.24,0.36 at=0,0.6,0 turn=180,0,0
  spot $gold size=0.28,0.28,0.08 at=0,0.33,0.26 turn=-25,0,0

template Perfabs/Obstacles/Universal/SurpriseChest_1
  SurpriseChestBehaviour
  BoxCollider center=0,1,0 size=1.4,2,1.1
  RigidBody
  BlobShadow size=1.8
  node Figure scale=1.5
    use chestShape
