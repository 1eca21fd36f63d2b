# What orbits the hero, the missiles, and the bullets that an add-on steers.

# Uses a block once for each element, with its colour, its bright heart and the specks it sheds.
define elements as=
  use $as name=Ice tint=#4fc8ff heart=#eefcff speck=Sprite/Sparkle
  use $as name=Fire tint=#ff9a1f heart=#fff3a8 speck=Sprite/Puff
  use $as name=Poison tint=#b45cff heart=#f0d2ff speck=Sprite/Ring
  use $as name=Thunder tint=#ffe23d heart=$white speck=Sprite/Star

define skillBulletBody radius=
  SphereCollider radius=$radius
  RigidBody
  HeroPassiveSkillBulletBehaviour

# The halo, streak and specks of something that flies. The halo glows with the pale heart, as what
# is ours shines white; a warm glow belongs to the enemy's shots.
define cometTail tint= heart= speck= size=1 time=0.16
  node Halo
    SpriteRenderer picture=Sprite/Glow size=$(size*1.9) billboard=true color=$heart/0.7 order=-1
  node Trail
    TrailRenderer time=$time widthMultiplier=$(size*0.7) colors=[$heart/0.9 $tint/0.7 $tint/0]
  node Specks
    ParticleSystem picture=$speck palette=[$tint $heart] loop=true rate=18 worldSpace=true
      shape.radius=$(size*0.2) lifetime=0.2,0.4 speed=0.3,1 size=$(size*0.22),$(size*0.4)
      spin=-200,200 sizes=[1 0.8 0] order=1

# --- Orbiters ---

use elements as=spinBall
use elements as=spinLaser

define spinBall name= tint= heart= speck=
  template Perfabs/PlayerButtle/PassiveSkillBullet/SpinBall_$name tag=PlayerBullet
    node Look
      ball $heart fade=$tint size=0.66 sides=8 lit=false
      if $name is Ice
        repeat i=6
          group turn=0,$(i*60),0
            cone $heart fade=$tint size=0.26,0.34,0.26 at=0,0,0.42 turn=90,0,0 sides=4
      if $name is Fire
        cone $gold fade=$tint size=0.5,0.55,0.5 at=0,0.42,0 sides=6 lit=false
      if $name is Poison
        repeat i=3
          group turn=0,$(i*120),0
            ball $heart fade=$tint size=0.26 at=0,0.2,0.3 sides=5
      if $name is Thunder
        repeat i=3
          group turn=90,$(i*120),0
            prism $tint points=[-0.12,0.25 0.1,0.25 0.04,0.4 0.2,0.38 -0.06,0.76 0,0.5 -0.17,0.52]
              size=1,1,0.08
      EffectRotate SpeedY=300
    use cometTail tint=$tint heart=$heart speck=$speck
    SphereCollider radius=0.45
    RigidBody
    SkillBall

# The ring stretches it along z, so it has nothing that a stretch would spoil.
define spinLaser name= tint= heart= speck=
  template Perfabs/PlayerButtle/PassiveSkillBullet/SpinLaser_$name tag=PlayerBullet
    use ray tint=$tint heart=$heart from=0.3 to=5 width=0.6
    node Root at=0,0,0.3
      SpriteRenderer picture=Sprite/Glow size=1 billboard=true color=$heart order=3
    BoxCollider center=0,0,2.5 size=0.4,1,5
    RigidBody
    SkillBall

# A hero's ray is white at heart, with its element only at the rim, so that no fire ray of ours is
# taken for an enemy's warm shot.
define ray tint= heart= from= to= width=
  each
    variant part=Sheath color=$tint/0.8 share=1 order=1
    variant part=Core color=$heart+0.6 share=0.5 order=2
    node $part
      LineRenderer color=$color order=$order widthMultiplier=$(width*share) widths=[0.5 1 1 1 0.15]
        positions=[0,0,$from 0,0,$(from+(to-from)*0.06) 0,0,$((from+to)/2) 0,0,$(to-(to-from)*0.08) 0,0,$to]

# --- Missiles ---

use elements as=missile

define missile name= tint= heart= speck=
  template Perfabs/PlayerButtle/Skill/Missile$name tag=PlayerPassiveSkillBullet
    group turn=90,0,0
      lathe $white fade=$heart points=[0,-0.34 0.14,-0.3 0.19,0 0.18,0.12] sides=7
      lathe $tint points=[0.19,0.1 0.14,0.28 0,0.46] sides=7
      prism $tint points=[0,0 0.36,-0.44 0,-0.3 -0.36,-0.44] size=1,1,0.05
    node Exhaust at=0,0,-0.35
      use cometTail tint=$tint heart=$heart speck=$speck size=0.6 time=0.2
    use skillBulletBody radius=0.3

  template Perfabs/PlayerButtle/Burst/$name
    use glow color=$tint size=0.8 time=0.25
    use puff color=$tint+0.4 size=0.55 count=5
    use sparkles color=$tint size=0.7 count=7

# --- A revived hero's blast, which clears a space of 4 units around it ---

template Perfabs/PlayerButtle/Skill/BlastLight tag=PlayerPassiveSkillBullet
  node Ground at=0,-0.5,0
    use ring color=$gold+0.5 size=3.4 time=0.5
    node Echo
      use ring size=2.6 time=0.45 delay=0.12
  use glow size=3 time=0.5
  use sparkles size=2.2 count=22
  use skillBulletBody radius=4

# --- Bullets with an add-on ---

template Perfabs/PlayerButtle/Skill/Beam tag=PlayerPassiveSkillBullet
  use ray tint=$sky heart=$white from=0 to=25 width=0.9
  BoxCollider center=0,0,12.5 size=0.7,1,25
  RigidBody
  HeroPassiveSkillBulletBehaviour
  LaserBulletBehaviour

template Perfabs/PlayerButtle/Skill/ChainBolt tag=PlayerPassiveSkillBullet
  LineRenderer picture=Sprite/Lightning widthMultiplier=1.1 order=2
  LighteningBehaviour textureRows=4 positionCount=7 pointsDisplacement=0.35
  node Head
    SpriteRenderer picture=Sprite/Sparkle size=1.1 billboard=true color=#fff6a8 order=3
  use skillBulletBody radius=0.4
  ThunderChainBulletBehaviour

template Perfabs/PlayerButtle/Skill/GodFireBall tag=PlayerPassiveSkillBullet
  node Look
    ball #fff3a8 fade=#ff9a1f size=1.1 sides=10 lit=false
    repeat i=8
      group turn=0,$(i*45),0
        cone $gold fade=$orange size=0.36,0.4,0.36 at=0,0,0.68 turn=90,0,0 sides=4 lit=false
    EffectRotate SpeedY=260
  use cometTail tint=#ff9a1f heart=#fff3a8 speck=Sprite/Puff size=1.6 time=0.25
  use skillBulletBody radius=0.6
  GodFireBallBulletBehaviour

template Perfabs/PlayerButtle/Burst/BigFire
  use glow color=$orange size=2.2 time=0.35
  use puff color=$gold size=1.5 count=10
  use sparkles color=$orange size=1.4 count=12

# --- For a pet's skill ---

template Perfabs/PetBullets/Comet tag=PlayerBullet
  SpriteRenderer picture=Sprite/Star size=0.8 billboard=true order=2
  use cometTail tint=$sky heart=$white speck=Sprite/Sparkle size=0.7
  SphereCollider radius=0.3
  RigidBody
  PetPassiveSkillBulletBehaviour
