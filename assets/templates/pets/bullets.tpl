# What the pets shoot, each with its hit effect.
define petBullet name= tint= trail=0.16
  template Perfabs/PetBullets/$name
    node Bullet tag=PlayerBullet
      content
      node Trail
        TrailRenderer time=0.1 widthMultiplier=$trail colors=[$tint/0.7 $tint/0]
      SphereCollider radius=0.15
      RigidBody
      PetBulletBehaviour

  template Perfabs/PetBullets/${name}Hit
    use sparks color=$tint size=0.6 count=4

use petBullet name=Spark tint=$gold+0.6
  SpriteRenderer picture=Sprite/Sparkle size=0.6 billboard=true

use petBullet name=Bubble tint=$sky+0.4 trail=0.25
  ball $sky+0.5 size=0.38 sides=6 fade=$sky

use petBullet name=Stinger tint=$cream trail=0.1
  cone $cream size=0.14,0.45,0.14 turn=90,0,0 sides=4

use petBullet name=Stone tint=$steel
  ball $stone size=0.34 sides=5 faceted=true

# Blue, so that it is never taken for an enemy's.
use petBullet name=Fireball tint=$sky trail=0.36
  ball $white size=0.4 sides=6 fade=$sky lit=false

template Perfabs/PetBullets/Moonbeam
  node Bullet tag=PlayerBullet
    repeat i=4
      node Line$i active=false
        LineRenderer widthMultiplier=0.35 color=#d9c8ff order=1
        BoxCollider size=0.3,1,1
    RigidBody
    PetBulletBehaviour
    PetBulletLaser lstLine=[@Line0 @Line1 @Line2 @Line3]

template Perfabs/PetBullets/MoonbeamHit
  use glow color=#d9c8ff size=0.5 time=0.2
