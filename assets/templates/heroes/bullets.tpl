# The bullets of the four weapons. Each has a strengthened form, larger and golden, and a hit effect.

# The holder is what flies. The collider is round, so that it meets a wall alike from every side.
define heroBullet name= shape= trail=0.2 time=0.08
  template Perfabs/PlayerButtle/$path
    variant path=$name tint=$friendly tip=$sky size=1
    variant path=${name}Strong tint=$gold+0.4 tip=$gold size=1.45
    node Bullet tag=PlayerBullet
      node Look scale=$size
        use $shape tip=$tip
      node Trail
        TrailRenderer time=$time widthMultiplier=$(trail*size) colors=[$tint/0.85 $tint/0]
      SphereCollider radius=0.15
      RigidBody
      HeroBulletBehaviour

use heroBullet name=Bolt shape=boltShape
use heroBullet name=Sting shape=stingShape trail=0.14 time=0.06
use heroBullet name=Acorn shape=acornShape trail=0.42 time=0.1

define boltShape tip=
  group turn=90,0,0
    cylinder $cream size=0.1,0.6,0.1 at=0,-0.15,0 sides=5
    cone $tip+0.3 size=0.3,0.34,0.3 at=0,0.28,0 sides=6
    prism $white points=[0,-0.22 0.17,-0.52 0,-0.44 -0.17,-0.52] size=1,1,0.04

define stingShape tip=
  lathe $white fade=$tip points=[0,-0.36 0.11,-0.22 0.06,0.1 0,0.4] turn=90,0,0 sides=6

define acornShape tip=
  group turn=90,0,0
    lathe $cream fade=$tip+0.3 points=[0.21,-0.08 0.22,0.08 0.13,0.24 0,0.33] sides=8
    dome $wood size=0.52,0.22,0.52 at=0,-0.16,0 turn=180,0,0 sides=8

# The staff's beam has a stretch for each bounce or jump that skills can give it.
template Perfabs/PlayerButtle/$name
  variant name=Prism width=0.55
  variant name=PrismStrong width=0.85
  node Bullet tag=PlayerBullet
    repeat i=8
      node Line$i active=false
        LineRenderer picture=Sprite/$name widthMultiplier=$width order=1
        BoxCollider size=0.35,1,1
    RigidBody
    HeroBulletBehaviour
    EGA_Laser_Player lstLine=[@Line0 @Line1 @Line2 @Line3 @Line4 @Line5 @Line6 @Line7]

template Perfabs/PlayerButtle/BoltHit
  use glow color=$friendly size=0.45 time=0.16
  use sparks size=0.8

template Perfabs/PlayerButtle/StingHit
  use sparks color=$friendly size=0.6 count=4

template Perfabs/PlayerButtle/AcornHit
  use puff color=$cream size=0.55 count=5
  use sparks color=$wood+0.3 count=7

template Perfabs/PlayerButtle/PrismHit
  use glow color=$sky size=0.6 time=0.2
  use sparkles color=$sky size=0.55 count=6
