# The bar: a warm, low-lit room of 19.4 by 19.2 units, seen from the door. The counter runs along
# the back wall, the card tables and the wheel stand in the middle, and the booths and the piano
# take the corners. Whatever the hero may not walk through carries the tag BarObstacle.

let plank=#c58a4e plankDark=#a86d3a wall=#8e2f3a wallDark=#6e2030 trim=#5b3418 brass=#e8b44a
let felt=#2f9a5a feltDark=#237a46 lamp=#ffd27a

animator Animators/BarLamp
  state Sway length=3.2 loop=true
    turn Shade 0:0,0,-3 0.5:0,0,3:InOutQuad 1:0,0,-3:InOutQuad

animator Animators/BarWheel
  state Spin length=6 loop=true
    turn Wheel 0:0 0.5:0,0,180 1:0,0,360

# A block that stops the hero.
define blocker size= center=0,0.6,0
  BoxCollider size=$size center=$center

# A lamp that hangs over a table; its glow is drawn additively, so it warms what lies below.
define hangingLamp x= z= y=3.4
  node Lamp at=$x,$y,$z
    Animator controller=Animators/BarLamp speed=$(0.8+noise(x+z)*0.4)
    node Shade
      cylinder $trim size=0.05,1.2,0.05 at=0,0.6,0 ink=false
      dome $brass*0.9 size=0.9,0.5,0.9 turn=180,0,0 sides=10
      ball $lamp+0.3 size=0.34 at=0,-0.12,0 lit=false ink=false
      node Glow at=0,-0.3,0
        SpriteRenderer picture=Sprite/Glow size=3 billboard=true color=$lamp/0.45 additive=true order=3
    node Pool at=0,$(0.02-y),0
      SpriteRenderer picture=Sprite/Glow size=3.8 flat=true color=$lamp/0.3 additive=true order=-7

define sconce x= z= yaw=0
  group at=$x,2.3,$z turn=0,$yaw,0
    box $brass size=0.22,0.4,0.1 round=0.04
    cone $lamp+0.2 size=0.26,0.4,0.26 at=0,0.3,0.1 sides=6 lit=false
  node Sconce at=$x,2.6,$z
    SpriteRenderer picture=Sprite/Glow size=2 billboard=true color=$lamp/0.55 additive=true order=3

define stool x= z=
  group at=$x,0,$z
    cylinder $trim size=0.12,0.7,0.12 at=0,0.35,0 ink=false
    cylinder $red size=0.62,0.16,0.62 at=0,0.74,0 sides=10
    cylinder $brass size=0.42,0.05,0.42 at=0,0.3,0 sides=8 ink=false

define chair x= z= yaw=0
  group at=$x,0,$z turn=0,$yaw,0
    box $plankDark size=0.62,0.1,0.6 at=0,0.5,0
    box $plankDark size=0.62,0.7,0.1 at=0,0.9,-0.28
    mirror
      cylinder $trim size=0.08,0.5,0.08 at=0.24,0.25,0.22 ink=false
      cylinder $trim size=0.08,0.5,0.08 at=0.24,0.25,-0.22 ink=false

define cardTable x= z= radius=1.4
  node Table at=$x,0,$z tag=BarObstacle
    use blocker size=$(radius*1.6),1.2,$(radius*1.6)
    cylinder $trim size=0.4,0.85,0.4 at=0,0.42,0 ink=false
    cylinder $trim size=1.1,0.08,1.1 at=0,0.04,0 ink=false
    cylinder $trim*1.2 size=$(radius*2+0.2),0.16,$(radius*2+0.2) at=0,0.86,0 sides=14
    cylinder $felt fade=$feltDark size=$(radius*2-0.1),0.05,$(radius*2-0.1) at=0,0.95,0 sides=14 ink=false
    # Cards and chips on the felt.
    repeat i=5
      box $white size=0.26,0.02,0.36 at=$((i-2)*0.32),0.985,-0.3 turn=0,$((i-2)*8),0 ink=false
    group at=0.6,0.98,0.4
      cylinder $red size=0.24,0.12,0.24 sides=8
      cylinder $blue size=0.24,0.12,0.24 at=0.3,0,0.1 sides=8
      cylinder $gold size=0.24,0.2,0.24 at=0.12,0.04,-0.26 sides=8

define barrelTable x= z=
  node Barrel at=$x,0,$z tag=BarObstacle
    use blocker size=1.2,1.2,1.2
    lathe $wood fade=$trim points=[0,0 0.5,0 0.58,0.5 0.5,1.05 0,1.05] sides=12
    cylinder $steel*0.8 size=1.1,0.06,1.1 at=0,0.25,0 sides=12 ink=false
    cylinder $steel*0.8 size=1.1,0.06,1.1 at=0,0.82,0 sides=12 ink=false
    cylinder $gold+0.3 size=0.2,0.34,0.2 at=0.18,1.22,0.1 sides=8
    cylinder $red size=0.18,0.28,0.18 at=-0.2,1.19,-0.1 sides=8

# Six bottles in a row, each of its own colour.
define bottles x= y=
  each
    variant i=0 color=#3fb36b
    variant i=1 color=#e8453c
    variant i=2 color=#ffcf33
    variant i=3 color=#62c3ff
    variant i=4 color=#8a4be0
    variant i=5 color=#ff8f2e
    cylinder $color size=0.2,$(0.4+noise(i+x)*0.25),0.2 at=$(x+i*0.34),$y,0 sides=6 ink=false

template Perfabs/Bar/BarRoom
  BarManager lstNpcGroup=[@FolkPoker @FolkRoulette @FolkMystery @FolkCounter @FolkStaff] lstRandomNpcGroup=[@FolkBooth @FolkPiano @FolkGhost @FolkTravellers @FolkMasked]

  node CameraRig at=0,0,-8
    BarCameraBehaviour
    node Lens at=0,24,-11 turn=57,0,0
      Camera backgroundColor=#1f1420

  # --- Floor and walls ---
  node Floor
    checker $plank fade=$plank*0.94 size=19.4,19.2 cells=3,32
    disc #7a2e3c size=7.2,5.4 at=-4.6,0.006,-2.1 sides=24
    disc #9c3c4c size=6.2,4.4 at=-4.6,0.007,-2.1 sides=24
    disc #3b4a8a size=5,4 at=5,0.006,1 sides=24
    disc #4b5fa8 size=4.2,3.2 at=5,0.007,1 sides=24
    # Outside the door, the night street.
    quad #2c2a44 size=19.4,6 at=0,0.001,-12.6
    quad #3b3a5c size=3,6 at=0,0.002,-12.6
  node BackWall at=0,0,9.9 tag=BarObstacle
    use blocker size=19.6,4,0.6 center=0,2,0
    box $wall fade=$wallDark size=19.6,10,0.5 at=0,5,0 ink=false
    box $trim size=19.6,1.2,0.6 at=0,0.6,-0.05
    box $trim*1.2 size=19.6,0.14,0.7 at=0,1.25,-0.05 ink=false
    box $trim size=19.6,0.5,0.7 at=0,9.8,-0.05 ink=false
    # Framed pictures and the lantern that names the place.
    each
      variant i=0 color=#3b6a8a
      variant i=1 color=#6a8a3b
      variant i=2 color=#8a5a3b
      variant i=3 color=#5a3b8a
      group at=$(i*5.2-7.8),6.2,-0.3
        box $brass size=2.2,1.6,0.1
        box $color size=1.8,1.2,0.1 at=0,0,-0.04 ink=false
    group at=3.6,4.6,-0.4
      cylinder $trim size=0.1,0.8,0.1 at=0,0.9,0 ink=false
      lathe $brass points=[0,0 0.35,0.05 0.42,0.55 0.3,0.9 0,1] sides=8 at=0,-0.5,0
      ball $lamp+0.3 size=0.5 at=0,-0.05,-0.05 lit=false ink=false
  node SignGlow at=3.6,4.6,9.4
    SpriteRenderer picture=Sprite/Glow size=3.4 billboard=true color=$lamp/0.55 additive=true order=3
  mirror
    node SideWall$side at=9.95,0,0 tag=BarObstacle
      use blocker size=0.6,4,19.8 center=0,2,0
      box $wall fade=$wallDark size=0.5,2.4,19.8 at=0,1.2,0 ink=false
      box $trim size=0.6,1,19.8 at=-0.05,0.5,0
    node FrontWall$side at=5.6,0,-9.85 tag=BarObstacle
      use blocker size=8.4,2,0.6 center=0,1,0
      box $trim size=8.4,0.9,0.5 at=0,0.45,0
      box $trim*1.25 size=8.4,0.12,0.62 at=0,0.94,0 ink=false
    node DoorPost$side at=1.35,0,-9.85 tag=BarObstacle
      use blocker size=0.5,2,0.6 center=0,1,0
      box $trim size=0.4,1.5,0.5 at=0,0.75,0
      ball $lamp+0.2 size=0.3 at=0,1.65,0 lit=false
    node DoorLeaf$side at=1.1,0,-9.85
      box $plank*0.9 size=1,1.3,0.12 round=0.06 at=-0.52,1.15,0
      box $trim size=0.8,0.12,0.14 at=-0.52,1.45,0 ink=false
  node DoorMat at=0,0.008,-9
    disc $gold*0.8 size=2.4,1.2 sides=16
    disc $gold size=2,0.9 at=0,0.002,0 sides=16
  node DoorGlow at=0,1.8,-9.6
    SpriteRenderer picture=Sprite/Glow size=3.2 billboard=true color=$lamp/0.45 additive=true order=3

  # Walking out asks whether to leave; the wall behind keeps the hero standing in the door.
  node Door at=0,0,-10 tag=BarDoor
    BoxCollider size=2.2,2,0.5 center=0,1,0
    BarDoorBehaviour
  node Street at=0,0,-11 tag=BarObstacle
    use blocker size=4,2,0.6 center=0,1,0

  # --- The counter and the shelves ---
  node Counter at=-1.2,0,7.4 tag=BarObstacle
    use blocker size=11,1.4,1.2 center=0,0.7,0
    box $trim fade=$trim*0.8 size=11,1.15,1 round=0.08 at=0,0.58,0
    box $plank size=11.4,0.14,1.3 round=0.06 at=0,1.2,0
    repeat i=6
      box $trim*1.3 size=1.2,0.7,0.06 at=$(i*1.8-4.5),0.58,-0.52 ink=false
    capsule $brass size=0.08,11,0.08 at=0,0.2,-0.6 turn=0,0,90 ink=false
    group at=-3,1.3,0
      cylinder $gold+0.3 size=0.24,0.36,0.24 sides=8
      cylinder $white size=0.26,0.06,0.26 at=0,0.2,0 ink=false
    group at=2.4,1.3,0.1
      cylinder $gold+0.3 size=0.24,0.36,0.24 sides=8
  node Shelves at=-1.2,0,9.5
    repeat row=3
      box $trim*1.2 size=9,0.1,0.5 at=0,$(1.7+row*0.7),0 ink=false
      use bottles x=-4 y=$(1.95+row*0.7)
      use bottles x=0.3 y=$(1.95+row*0.7)
    box $brass size=3,0.9,0.12 round=0.3 at=0,3.75,0.1
  use stool x=$x z=6.3
    variant x=-5.2
    variant x=-3.6
    variant x=-2
    variant x=-0.4
    variant x=1.2
    variant x=2.8

  # --- The card tables, the wheel and the lamps ---
  use cardTable x=5 z=1
  use chair x=$x z=$z yaw=$yaw
    variant x=3.3 z=0.4 yaw=70
    variant x=6.6 z=0.3 yaw=-70
  use cardTable x=-4.6 z=-2.1 radius=1.5
  node WheelStand at=6.6,0,-4.6 tag=BarObstacle
    use blocker size=1.6,2,1.2 center=0,1,0
    box $trim size=1.4,1,0.9 round=0.12 at=0,0.5,0
    box $brass size=1.5,0.12,1 round=0.05 at=0,1.02,0 ink=false
    node Wheel at=0,2.05,0.1 turn=-20,0,0
      Animator controller=Animators/BarWheel
      cylinder $gold size=1.9,0.16,1.9 turn=90,0,0 sides=16
      repeat i=8
        box $color size=0.3,0.88,0.05 at=$(sin(i*45)*0.46),$(cos(i*45)*0.46),0.09 turn=0,0,$(-i*45) ink=false
          variant color=$red
      ball $white size=0.32,0.32,0.2 at=0,0,0.12
    cone $danger size=0.3,0.4,0.14 at=0,3.1,0.2 turn=180,0,0 sides=3
    node WheelGlow at=0,2.1,0.4
      SpriteRenderer picture=Sprite/Glow size=3.6 billboard=true color=$gold/0.35 additive=true order=3
  use hangingLamp x=5 z=1
  use hangingLamp x=-4.6 z=-2.1
  use hangingLamp x=-1.2 z=6
  use hangingLamp x=1.5 z=-1
  use sconce x=$x z=9.55
    variant x=-7.5
    variant x=5.4
  use sconce x=-9.6 z=$z yaw=90
    variant z=-4
    variant z=4
  use sconce x=9.6 z=$z yaw=-90
    variant z=-4
    variant z=4

  # --- The corners: booth, piano, the mystery man's nook ---
  node Booth at=-8.4,0,2.4 tag=BarObstacle
    use blocker size=1.8,1.4,3.6 center=0,0.7,0
    box #7a2e3c size=1.2,0.6,3.4 round=0.12 at=-0.3,0.3,0
    box #9c3c4c size=0.3,1.5,3.4 round=0.12 at=-0.75,0.8,0
    box $plank size=1,0.12,1.6 round=0.05 at=0.55,0.9,0
    cylinder $trim size=0.2,0.85,0.2 at=0.55,0.45,0 ink=false
  node Piano at=7.6,0,7.4 tag=BarObstacle
    use blocker size=2.6,1.6,1.6 center=0,0.8,0
    box $ink+0.12 size=2.5,1.5,0.9 round=0.12 at=0,0.85,0.1
    box $white size=2.3,0.1,0.4 at=0,1.05,0.64 ink=false
    repeat i=7
      box $ink size=0.12,0.06,0.22 at=$(i*0.3-0.9),1.11,0.58 ink=false
    cylinder $trim size=0.12,0.3,0.12 at=-0.6,1.7,0.2 ink=false
    box $white size=0.5,0.4,0.04 at=0,1.8,0.3 turn=-15,0,0 ink=false
  node Nook at=-8.2,0,7.8
    node NookLamp at=0.9,1.2,-0.6
      cylinder $brass size=0.3,0.4,0.3 sides=6
      ball $purple+0.4 size=0.22 at=0,0.05,0 lit=false ink=false
      SpriteRenderer picture=Sprite/Glow size=3 billboard=true color=$purple+0.3/0.5 additive=true order=3
    node Crate tag=BarObstacle at=0.9,0,-0.6
      use blocker size=1,1.2,1
      box $wood*0.8 size=0.9,1,0.9 round=0.06 at=0,0.5,0

  # Warm motes in the lamplight.
  node Motes at=0,2,1
    ParticleSystem picture=Sprite/Sparkle palette=[$lamp $lamp+0.4] loop=true prewarm=true rate=6 lifetime=3,5 speed=0.05,0.2 shape.radius=8 size=0.08,0.16 sizes=[0 1 1 0] order=4

  # --- The regulars ---
  node FolkPoker
    use folk type=1 x=5 z=2.5
    use folk type=2 x=-4.6 z=-0.5
    use folk type=3 x=-6.2 z=-2.6 yaw=100
    use folk type=4 x=-3 z=-2.6 yaw=-100
  node FolkRoulette
    use folk type=5 x=5.4 z=-4.6 yaw=140
  node FolkMystery
    use folk type=6 x=-7.9 z=7.3 yaw=150
  node FolkCounter
    use folk type=7 x=-1.2 z=8.6
    use folk type=9 x=-3.6 z=6.3 yaw=0
    use folk type=10 x=0.4 z=6.3 yaw=0
  node FolkStaff
    use folk type=8 x=2.2 z=4.4 yaw=200
    use folk type=11 x=-1.2 z=-5.2 yaw=160
  node FolkBooth
    use folk type=12 x=-7.7 z=3.4 yaw=90
    use folk type=13 x=-7.7 z=1.4 yaw=90
  node FolkPiano
    use folk type=14 x=7.6 z=6.2 yaw=0
  node FolkGhost
    use folk type=15 x=-1.6 z=1.8
  node FolkTravellers
    use folk type=16 x=0.6 z=-1.2 yaw=120
    use folk type=17 x=2.4 z=-1.6 yaw=230
  use barrelTable x=1.5 z=-0.2
  node FolkMasked
    use folk type=18 x=8.5 z=-1.6 yaw=250
