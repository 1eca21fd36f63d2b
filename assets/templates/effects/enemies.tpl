# What flies off an enemy that is hit, and what is left of one that dies.

# Drops or chips that are thrown up and fall back.
define spatter color= size=1 count=6 picture=Sprite/Disc
  node Spatter scale=$size
    ParticleSystem picture=$picture palette=[$color $color+0.4] burst=$count duration=0.1
      lifetime=0.3,0.5 speed=3,6 drag=3 gravity=1.2 size=0.16,0.3 spin=-300,300
      sizes=[1 1 0] order=2

# EnemyHit2 is for what is made of jelly or sap: such an enemy also bursts, and leaves a stain.
template Perfabs/EnemyHit/EnemyHit1
  node Blow at=0,0.8,0
    use sparks color=#fff2b8 size=1.1

template Perfabs/EnemyHit/EnemyHit$n
  variant n=2 color=#b6f25c picture=Sprite/Disc
  variant n=3 color=$stone picture=Sprite/Square
  variant n=4 color=$friendly picture=Sprite/Sparkle
  node Blow at=0,0.8,0
    use spatter color=$color picture=$picture

template Perfabs/EnemyDie/CloudExplosionGreenSkull
  use puff size=1.15 count=10
  use sparkles color=#ffe27a count=6

template "Perfabs/EnemyDie/GreenBloodExplosion 1 1 1"
  use puff color=#e6ffc2 count=7
  use spatter color=#b6f25c size=1.4 count=14

template Perfabs/EnemyDie/baozha
  ParticleSystem picture=Sprite/Puff color=#2f8f3a/0.55 flat=true burst=5 duration=0.1 order=-11
    lifetime=1.1,1.4 speed=0 shape.radius=0.45 size=0.6,1 rotation=0,360
    sizes=[0.5 1 1 1 0.9] colors=[$white $white $white $white/0]

# A last boss is struck down, and then bursts.
template Perfabs/EnemyDie/effect_boom01
  use glow color=$orange size=3 time=0.5
  use sparks color=$gold size=3 count=16
  node Ground at=0,-1,0
    use ring color=$gold size=3 time=0.5

template Perfabs/EnemyDie/BossDieEffect
  use glow color=$gold size=3.5 time=0.5
  use puff size=2.4 count=16
  use sparkles size=2 count=26 picture=Sprite/Star
  node Ground at=0,-1,0
    use ring size=4 time=0.6
