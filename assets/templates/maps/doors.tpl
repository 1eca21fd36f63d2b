# The ways from map to map. A map turns them to face its entry, so their +z is towards the hero.

template Perfabs/Fog
  SpriteRenderer picture=Sprite/Fog size=14,20.7 order=100

template Perfabs/Obstacles/Universal/MapStartTrigger
  BoxCollider center=0,1,0 size=10,2,1
  RigidBody
  MapStartTriggerBehaviour

template Perfabs/Obstacles/Universal/Floor_1
  WorldPanel component=Battle/LandmarkFrame ground=true order=-12
  LandmarkBehaviour

# The gap in the hedge, and the whole line to both sides of it.
define doorway
  BoxCollider center=0,4,0 size=1.9,10,0.9
  RigidBody
  quad #e6cf8f size=2.4,0.9 at=0,0.006,0
  mirror
    node Wing$side at=3,0,0 tag=Obstacle
      use blocks type=0 center=0,4,0 size=4.1,10,0.9

template Perfabs/Obstacles/Universal/K_Door_1 tag=Obstacle
  use doorway
  DoorBehaviour
  Animator controller=Animators/Gate
  mirror
    box $stone size=0.56,1.6,0.6 round=0.1 at=1.25,0.8,0 fade=$stone*0.8
    ball $gold size=0.4 at=1.25,1.76,0
    node Leaf$side at=0.97,0,0
      repeat i=3
        box $wood size=0.3,$(1.1+i*0.1),0.16 round=0.06 at=$(-0.16-i*0.32),$(0.6+i*0.05),0
      box $leather size=0.9,0.13,0.22 at=-0.48,0.5,0 ink=false
  node Arrows active=false at=0,0.03,2.2 turn=0,180,0
    node Stream turn=90,0,0
      ParticleSystem picture=Sprite/Sparkle palette=[$gold $white] loop=true rate=9 lifetime=1.1
        speed=2.5 shape={kind=box size=1.6,0,0} size=0.2,0.4 sizes=[0 1 1 0]
    node Arrow
      SpriteRenderer picture=Sprite/Chevron size=1.2,0.9 flat=true color=$white/0.85 order=-7

animator Animators/Gate
  state Shut
  state Opening length=0.6
    mirror
      turn Leaf$side 0:0 1:0,-100,0:OutBack
    collider . 0:1 0.2:0
  state Open length=0.9 loop=true
    mirror
      turn Leaf$side 0:0,-100,0
    collider . 0:0
    active Arrows 0:1
    move Arrow 0:0 0.6:0,0,0.7:OutQuad 1:0:InQuad
  state Closing length=0.35
    mirror
      turn Leaf$side 0:0,-100,0 1:0:InQuad
  transition from=Shut to=Opening when=IsOpen fade=0
  transition from=Opening to=Open atEnd=true fade=0
  transition from=Open to=Closing when=!IsOpen fade=0
  transition from=Closing to=Shut atEnd=true fade=0

# A whirl of light, upright or lying on the ground.
define whirl color= size=2 flat=false upright=true
  SpriteRenderer picture=Sprite/Disc size=$size flat=$flat billboard=$upright color=$color*0.75 order=-6
  node Whirl
    ParticleSystem picture=Sprite/Swirl color=$color+0.7 flat=$flat loop=true prewarm=true burst=1
      duration=0.6 lifetime=1.2 size=$size rotation=0,360 spin=200 sizes=[1 0.95 0.6] order=-5
      colors=[$white/0 $white $white/0]

define arch color=$stone gem=$gold
  mirror
    box $color size=0.6,2.3,0.6 round=0.1 at=1.2,1.15,0 fade=$color*0.75
  box $color size=3.2,0.55,0.7 round=0.14 at=0,2.55,0
  ball $gem size=0.5,0.5,0.3 at=0,2.65,0.36 sides=4 faceted=true

# Upright light between the posts of an arch.
define veil color=
  node Veil at=0,1.15,0.1
    box $color size=1.85,2.3,0.06 fade=$color+0.7 lit=false ink=false
    node Face at=0,0.5,0.55
      use whirl color=$color size=1.15
  use motes color=$color size=1.5

define wayOut
  BoxCollider center=0,1,0.6 size=1.9,2,0.9
  RigidBody
  OverGame

template Perfabs/Obstacles/Universal/N_FinalDoor_1 tag=Obstacle
  use doorway
  FinalDoorBehaviour portal=@Portal
  use arch
  node Portal active=false
    use wayOut
    use veil color=$sky
    use ring color=$sky size=2

template Perfabs/Obstacles/Universal/LeaveSurpriseMapTransfer_1
  LeaveSurpriseMapTransferBehaviour
  BoxCollider center=0,1,0.6 size=1.9,2,0.9
  RigidBody
  use arch
  use veil color=$sky

# A low round base.
define pad color=$stone inlay= size=1.25
  cylinder $color size=$size,0.1,$size top=0.92 at=0,0.05,0 sides=12
  disc $inlay size=$(size*0.76) at=0,0.105,0

template Perfabs/Obstacles/Universal/A_Portal_1
  BoxCollider center=0,1,0 size=0.6,2,0.6
  RigidBody
  MapTransferBehaviour
  use pad inlay=$blue size=1.4
  node Top at=0,0.12,0
    use whirl color=$sky size=1.1 flat=true upright=false
  use motes color=$sky

template Perfabs/TransferEffect
  use ring color=$sky
  use beam color=$sky time=0.2
  use sparkles color=$sky

template Perfabs/Obstacles/Universal/A_HealPad_1
  BoxCollider center=0,1,0 size=0.8,2,0.8
  RigidBody
  AddHpBaseBehaviour addHpEffect=@Charge
  use pad inlay=$stone*0.7
  node Charge
    disc #6fe06a size=0.95 at=0,0.11,0
    quad $white size=0.62,0.2 at=0,0.115,0
    quad $white size=0.2,0.62 at=0,0.115,0
    use motes color=$white picture=Sprite/Heart rate=3 size=1.4

template Perfabs/Obstacles/Universal/A_AssistantPlace_1
  AssistantHeroBaseBehaviour
  disc $gold size=1.3 at=0,0.006,0
  disc $blue size=1.1 at=0,0.008,0
  SpriteRenderer picture=Sprite/Star size=0.8 center=0,0.012,0 flat=true color=$gold order=-9

define burrow flag=
  torus $leather+0.15 size=1.3,0.3,1.3 round=0.17 at=0,0.08,0
  disc $ink size=1 at=0,0.02,0
  cylinder $wood size=0.08,1.2,0.08 at=0.55,0.6,-0.35 sides=5
  prism $flag points=[0,0 0.5,0.18 0,0.4] size=1,1,0.04 at=0.58,0.8,-0.35

template Perfabs/Obstacles/Universal/A_ThiefEntry_1
  Enemy20001CreateTransfer
  use burrow flag=$gold

template Perfabs/Obstacles/Universal/A_ThiefExit_1
  Enemy20001LeaveTransfer
  use burrow flag=$purple

# A portal for show, which opens and closes for ever.
template Perfabs/PortalEffect
  PortalScript portalOpen=Perfabs/PortalOpen portalIdle=Perfabs/PortalIdle portalClose=Perfabs/PortalClose

template Perfabs/PortalOpen
  use ring color=$sky time=0.8
  use beam color=$sky time=0.6

template Perfabs/PortalIdle
  node Top at=0,0.03,0
    use whirl color=$sky flat=true upright=false
  use motes color=$sky

template Perfabs/PortalClose
  use puff color=$sky+0.6
  use sparkles color=$sky
