# The sniper scene: a rifle on a fixed rig above a toy fort's yard, and sentries who rest and
# patrol on its ground. The whole scene is one template.

let sniperSky=#9fdcff sniperGrass=#7fd05a sniperDirt=#e8c98a

# A toy soldier of the fort: a big helmeted head on a small coat.
define sniperGruntModel coat=$red helmet=#5d7a3a
  node Model
    Animator controller=Animators/AdScenes/Grunt
    BlobShadow size=1.2
    node Rig
      use legs hip=0.38 gap=0.16 color=$ink+0.3 boot=$leather
      node Body at=0,0.32,0
        capsule $coat size=0.74,0.78,0.62 at=0,0.36,0
        box $gold size=0.76,0.12,0.64 round=0.05 at=0,0.2,0
        box $steel*0.7 size=0.14,0.14,0.9 round=0.04 at=0.3,0.42,0.35
        use arms at=0.38,0.62,0 sleeve=$coat
        node Head at=0,0.8,0
          ball $skin size=1,0.94,0.94 at=0,0.46,0
          use eyes at=0.18,0.5,0.42 size=0.22 brow=22
          use cheeks at=0.3,0.32,0.36 size=0.13
          dome $helmet size=1.12,0.62,1.12 at=0,0.72,0
          torus $helmet*0.8 size=1.14,0.12,1.14 round=0.05 at=0,0.72,0
          ball $danger size=0.2 at=0,1.06,0.12

define sniperGrunt coat=$red helmet=#5d7a3a speed=2.2 rest=2.5
  use sniperGruntModel coat=$coat helmet=$helmet
  BoxCollider center=0,1.2,0 size=1.1,2.4,1.1
  Advertising1Enemy moveSpeed=$speed patrolCd=$rest hitEffect=Perfabs/AdScenes/Sniper/Hit
    behaviorTree=BehaviorTrees/AdScenes/Sniper

template Perfabs/AdScenes/Sniper/Grunt tag=Enemy
  use sniperGrunt

animator Animators/AdScenes/Grunt
  state Idle length=1.2 loop=true
    use bob depth=0.05
  state Move length=0.55 loop=true
    use run swing=40
  state Die length=1.1
    use topple
    scale Rig 0:1 0.1:1.25,0.7,1.25 0.3:1

# What a shot shows where it strikes: a flash, a burst of stars and a cloud.
template Perfabs/AdScenes/Sniper/Hit
  use glow color=$white size=1.6 time=0.25
  use sparks color=$gold size=1.6 count=10
  use sparkles color=$danger size=1.4 count=14
  use puff color=$white size=1.5 count=10
  use puff color=$danger+0.2 size=1 count=6 delay=0.05

# The rifle, held low until the scope comes up to the eye.
define sniperRifle
  node Rifle at=0.46,-0.5,1.9 turn=0,-6,0
    node Kick
      box $ink+0.15 size=0.1,0.12,1.1 round=0.03 at=0,0,0.1
      box $wood size=0.16,0.22,0.5 round=0.06 at=0,-0.06,-0.45
      cylinder $ink+0.2 size=0.13,0.42,0.13 at=0,0.15,0.05 turn=90,0,0
      cylinder $gold size=0.16,0.05,0.16 at=0,0.15,0.27 turn=90,0,0
      cylinder $ink size=0.06,0.5,0.06 at=0,0.02,0.8 turn=90,0,0

animator Animators/AdScenes/SniperRig
  state Hip
    active Rifle 0:1
  state Raise length=0.35
    move Rifle 0:0 1:-0.34,0.3,-0.5:OutQuad
    active Rifle 0:1
    event OnAllowShoot time=1 value=0
  state Aimed
    move Rifle 0:-0.34,0.3,-0.5
    active Rifle 0:0
  state Lower length=0.3
    move Rifle 0:-0.34,0.3,-0.5 1:0:OutQuad
    active Rifle 0:1
    event OnNotAllowShoot time=0 value=0
  transition from=Hip to=Raise when=Sight
  transition from=Raise to=Aimed atEnd=true
  transition from=Raise to=Lower when=!Sight
  transition from=Aimed to=Lower when=!Sight
  transition from=Lower to=Hip atEnd=true
  transition from=Lower to=Raise when=Sight
  layer weight=1
    state Steady
    state Shoot length=0.3 fade=0
      move Kick 0:0 0.12:0,0.05,-0.25:OutQuad 1:0
      turn Kick 0:0 0.12:-14,0,0:OutQuad 1:0
    transition from=Shoot to=Steady atEnd=true

# Scenery: what stands in the way is tagged Obstacle and keeps walkers off.
define sniperCrate at= turn=0
  node Crate at=$at turn=0,$turn,0 tag=Obstacle
    box $wood size=1.6,1.6,1.6 round=0.12 at=0,0.8,0
    box $wood*0.8 size=1.66,0.22,1.66 round=0.06 at=0,0.8,0
    BoxCollider center=0,0.8,0 size=1.6,1.6,1.6

define sniperWall at= length=6 turn=0
  node Wall at=$at turn=0,$turn,0 tag=Obstacle
    box $stone size=$length,1.4,0.9 round=0.15 at=0,0.7,0
    repeat i=$(floor(length/1.5))
      box $stone+0.15 size=0.9,0.5,1 round=0.12 at=$(i*1.5-length/2+0.75),1.55,0
    BoxCollider center=0,0.7,0 size=$length,1.4,0.9

define sniperHouse at= roof=$red wall=$cream
  node House at=$at tag=Obstacle
    box $wall size=5,4,5 round=0.2 at=0,2,0
    cone $roof size=6.4,3,6.4 sides=4 at=0,5.5,0 turn=0,45,0
    box $wood size=1.2,2,0.1 round=0.08 at=0,1,2.52
    mirror
      box $sky+0.3 size=0.9,0.9,0.1 round=0.08 at=1.5,2.6,2.52
    BoxCollider center=0,2,0 size=5,4,5

# Far off, where an outline would be a hair's width, so drawn without one.
define sniperPine at= size=1
  group at=$at scale=$size
    cylinder $wood size=0.5,1,0.5 at=0,0.5,0 ink=false sides=6
    cone $leaf size=3,2.6,3 at=0,2.1,0 ink=false sides=8
    cone $leaf+0.1 size=2.4,2.2,2.4 at=0,3.3,0 ink=false sides=8
    cone $leaf+0.2 size=1.7,1.8,1.7 at=0,4.4,0 ink=false sides=8

template Perfabs/AdScenes/Sniper/Scene
  node Rig at=0,6,-14 turn=14,0,0
    Camera orthographic=false fieldOfView=52 nearClip=0.1 farClip=220 backgroundColor=$sniperSky
    Animator controller=Animators/AdScenes/SniperRig
    AudioSource clipPath=Sound/AdScenes/SniperShot
    Advertising1GameManager cameraRotateSensitivity=6 lstCameraLookTarget=[@LookA @LookB @LookC]
    use sniperRifle
  node LookA at=-7,1.2,14
    CameraLookTarget tweenSpeed=25
  node LookB at=6,1.2,22
    CameraLookTarget tweenSpeed=20
  node LookC at=0,1.2,30
    CameraLookTarget tweenSpeed=30
  node Ground
    AdSceneGround size=40,44 center=0,18
    checker $sniperGrass fade=$sniperGrass*0.9 size=80,90 cells=20,22 at=0,0,20
    quad $sniperDirt size=5,44 at=0,0.004,18
    disc $sniperDirt size=10,10 at=0,0.006,20
  use sniperWall at=-8,0,6 length=7.5
  use sniperWall at=8,0,9 length=6
  use sniperWall at=-3,0,26 length=9
  use sniperCrate at=-3,0,12 turn=15
  use sniperCrate at=4,0,16 turn=-20
  use sniperCrate at=5.6,0,16.6 turn=5
  use sniperCrate at=-9,0,19 turn=30
  use sniperHouse at=-12,0,33 roof=$red
  use sniperHouse at=12,0,30 roof=$blue
  use sniperHouse at=2,0,40 roof=$orange
  repeat i=9
    use sniperPine at=$(i*9-36),0,$(50+noise(i)*6) size=$(1.4+noise(i+3)*0.8)
  repeat i=5
    use sniperPine at=-24,0,$(i*9) size=$(1.2+noise(i+7)*0.6)
    use sniperPine at=24,0,$(i*9+4) size=$(1.2+noise(i+9)*0.6)
  each
    node Grunt at=$at tag=Enemy turn=0,180,0
      use sniperGrunt coat=$coat speed=$speed rest=$rest
    variant at=-6,0,10 coat=$red speed=2 rest=2
    variant at=1,0,14 coat=$red speed=2.4 rest=1.5
    variant at=7,0,20 coat=$purple speed=2.2 rest=2.5
    variant at=-5,0,22 coat=$red speed=1.8 rest=3
    variant at=3,0,28 coat=$orange speed=2.6 rest=1
    variant at=-10,0,15 coat=$red speed=2 rest=2
