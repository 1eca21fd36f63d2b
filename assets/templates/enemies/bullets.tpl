# Enemy bullets, under "Perfabs/EnemyBullets/". They fly along +z, and are warm and glowing.

define enemyBullet name= radius=0.2 glow=1.1
  template Perfabs/EnemyBullets/$name tag=EnemyBullet
    SphereCollider radius=$radius
    RigidBody
    EnemyBulletBehaviour
    if $glow
      SpriteRenderer picture=Sprite/Glow size=$glow billboard=true color=$danger/0.6
    content

use enemyBullet name=Orb
  ball $danger+0.25 size=0.42 sides=6 lit=false

use enemyBullet name=Needle radius=0.16 glow=0.8
  cone $orange size=0.24,0.66,0.24 turn=90,0,0 sides=4 lit=false

use enemyBullet name=Boulder radius=0.35 glow=1.6
  ball $orange+0.5 size=0.75 sides=6 faceted=true fade=$danger

use enemyBullet name=Blade radius=0.35 glow=1.5
  prism $orange points=[-0.45,-0.2 -0.25,0.2 0,0.32 0.25,0.2 0.45,-0.2 0,0.05] size=1,1,0.1 turn=90,0,0

# Burning ground.
use enemyBullet name=Flame radius=0.4 glow=1.7
  cone $gold size=0.6,0.9,0.6 sides=5 at=0,0.2,0 fade=$danger lit=false

# A shock wave, 1 wide at scale 1.
use enemyBullet name=Shock radius=0.5 glow=0
  SpriteRenderer picture=Sprite/Ring size=1.15 flat=true color=$danger+0.2

template Perfabs/EnemyBullets/Laser tag=EnemyBullet
  RigidBody
  EnemyBulletBehaviour
  EGA_Laser lstLine=[@Line0 @Line1 @Line2] lstHitEffect=[@End0 @End1 @End2]
  repeat i=3
    node Line$i tag=EnemyBullet active=false
      LineRenderer widthMultiplier=0.3 color=$danger+0.25
      BoxCollider size=0.25,0.6,1
      node End$i
        SpriteRenderer picture=Sprite/Glow size=1.3 billboard=true color=$orange

# Where a summoned enemy will appear. It touches nothing.
template Perfabs/EnemyBullets/SummonMark tag=EnemyBullet
  EnemyBulletBehaviour
  SpriteRenderer picture=Sprite/Ring size=1.5 flat=true color=$danger/0.8

# For a row's `fireEffectName` and `explosionEffectName`.
template Perfabs/EnemyBullets/Flash
  use glow color=$orange size=1.2 time=0.15

template Perfabs/EnemyBullets/Pop
  use sparks color=$danger+0.3 size=0.7 count=5

template Perfabs/EnemyBullets/Blast
  use puff color=$orange size=1.3
  use ring color=$danger size=2.4
