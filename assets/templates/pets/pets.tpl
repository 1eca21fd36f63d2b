# The pets, in battle and in the menus. A trigger starts the animator's state of its name.
define pet name= figure= animator=
  template Perfabs/Pets/$name tag=Pet
    use petModel figure=$figure animator=$animator
    node Muzzle at=0,0.5,0.45
    CapsuleCollider center=0,1,0 radius=0.35 height=2
    RigidBody
    PetBehaviour bulletCreateTransform=@Muzzle

  template Perfabs/Pets/${name}_UI
    use petModel figure=$figure animator=$animator

define petModel figure= animator=
  node Model
    Animator controller=Animators/$animator
    BlobShadow size=0.8
    node Rig
      use $figure

# The shot leaves at 0.2 s.
define petAttack
  state Attack1 length=0.5
    use strike hit=0.4 reach=0.15

animator Animators/PetWalker
  state Idle length=1.2 loop=true
    use bob
    turn Tail 0:0,-20,0 0.5:0,20,0 1:0,-20,0
  state Move length=0.4 loop=true
    use hop height=0.16
  use petAttack

animator Animators/PetFlyer
  state Idle length=0.6 loop=true
    use flap height=0.08
  state Move length=0.35 loop=true
    use flap height=0.08
  use petAttack

define paws color= gap=0.15 stride=0.14 size=0.17
  mirror
    ball $color size=$size at=$gap,$(size/2),$stride
    ball $color size=$size at=$gap,$(size/2),-$stride

use pet name=Rusty figure=rusty animator=PetWalker
define rusty
  use paws color=$leather
  node Body
    ball $orange size=0.44,0.4,0.56 at=0,0.28,-0.04
    node Tail at=0,0.32,-0.26
      ball $orange size=0.28,0.5,0.28 at=0,0.16,-0.12 turn=-35,0,0
      ball $white size=0.2,0.26,0.2 at=0,0.37,-0.26 turn=-35,0,0
    node Head at=0,0.56,0.16
      ball $orange+0.05 size=0.58,0.48,0.5
      ball $white size=0.3,0.19,0.24 at=0,-0.1,0.19
      ball $ink size=0.08 at=0,-0.05,0.31 ink=false
      use eyes at=0.13,0.05,0.21 size=0.14
      mirror
        cone $orange*0.9 size=0.22,0.32,0.14 at=0.18,0.31,-0.02 turn=0,0,-16
        spot $cream size=0.09,0.15,0.03 at=0.175,0.28,0.045 turn=-10,0,-16

use pet name=Puddle figure=puddle animator=PetWalker
define puddle
  use paws color=$leaf gap=0.26 stride=0.16 size=0.2
  node Body
    ball $green+0.15 size=0.74,0.52,0.68 at=0,0.3,0
    ball $cream size=0.52,0.34,0.3 at=0,0.22,0.21 ink=false
    spot $red*0.5 size=0.3,0.05,0.04 at=0,0.4,0.32 turn=-20,0,0
    use cheeks at=0.24,0.37,0.25 size=0.12
    mirror
      ball $green+0.15 size=0.28 at=0.18,0.57,0.1
    use eyes at=0.19,0.6,0.22 size=0.17 splay=10 tilt=18

use pet name=Bumble figure=bumble animator=PetFlyer
define bumble
  node Body at=0,0.62,0
    ball $gold size=0.58,0.56,0.68
    torus $ink+0.12 size=0.61,0.13,0.59 round=0.06 at=0,0,-0.02 turn=90,0,0 ink=false
    torus $ink+0.12 size=0.5,0.12,0.48 round=0.06 at=0,0,-0.2 turn=90,0,0 ink=false
    cone $ink+0.2 size=0.12,0.2,0.12 at=0,0,-0.42 turn=-90,0,0
    use eyes at=0.12,0.07,0.29 size=0.15
    use cheeks at=0.18,-0.06,0.27 size=0.1
    mirror
      capsule $ink+0.12 size=0.04,0.22,0.04 at=0.11,0.33,0.2 turn=20,0,-18 ink=false
      ball $orange size=0.1 at=0.15,0.44,0.24
      node Wing$side at=0.12,0.24,-0.08
        ball $friendly+0.4 size=0.44,0.06,0.26 at=0.22,0.08,-0.04 turn=-25,15,22

use pet name=Pebble figure=pebble animator=PetWalker
define pebble
  let hide=#3fc4b0
  use paws color=$hide*0.85 gap=0.27 stride=0.2 size=0.22
  node Body
    dome $stone size=0.8,0.48,0.84 at=0,0.4,-0.04 sides=8 faceted=true
    cylinder $stone*0.75 size=0.88,0.1,0.92 at=0,0.17,-0.04
    ball $green size=0.4,0.14,0.42 at=0.06,0.6,-0.08
    node Head at=0,0.36,0.44
      ball $hide size=0.42,0.38,0.38
      use eyes at=0.1,0.05,0.16 size=0.13
      spot $ink size=0.1,0.03,0.03 at=0,-0.07,0.18

use pet name=Lumen figure=lumen animator=PetFlyer
define lumen
  node Body at=0,0.66,0
    ball $purple size=0.64,0.7,0.58
    ball $purple+0.6 size=0.4,0.36,0.2 at=0,-0.14,0.18 ink=false
    cone $orange size=0.1,0.14,0.1 at=0,0.01,0.32 turn=130,0,0
    mirror
      spot $gold+0.2 size=0.28,0.29,0.08 at=0.14,0.13,0.255 turn=-16,22,0 lit=false
      spot $ink size=0.14,0.16,0.04 at=0.145,0.135,0.3 turn=-16,22,0 lit=false
      cone $purple*0.8 size=0.16,0.26,0.12 at=0.22,0.38,0 turn=0,0,-28
      ball $orange size=0.11 at=0.11,-0.36,0.08
      node Wing$side at=0.28,0.04,0
        ball $purple*0.8 size=0.4,0.1,0.3 at=0.16,-0.03,-0.02

use pet name=Cinder figure=cinder animator=PetFlyer
define cinder
  node Body at=0,0.5,0
    ball $red size=0.44,0.48,0.46 at=0,0,-0.04
    ball $gold+0.3 size=0.28,0.32,0.18 at=0,-0.03,0.12 ink=false
    node Tail at=0,-0.1,-0.2
      cone $red size=0.2,0.42,0.2 at=0,0.02,-0.18 turn=-75,0,0
    mirror
      ball $red*0.85 size=0.15 at=0.14,-0.24,0.06
      node Wing$side at=0.16,0.12,-0.14
        prism $orange points=[0,0 0.2,0.24 0.44,0.14 0.34,0.02 0.3,-0.1 0.16,-0.06] size=1,1,0.05 turn=-35,15,0
    node Head at=0,0.36,0.08
      ball $red+0.08 size=0.54,0.46,0.48
      ball $red+0.2 size=0.32,0.2,0.24 at=0,-0.08,0.2
      use eyes at=0.13,0.07,0.195 size=0.14
      mirror
        cone $cream size=0.11,0.24,0.11 at=0.15,0.28,-0.06 turn=-20,0,-18
