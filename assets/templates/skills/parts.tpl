# What the bullets of skills share.

let frost=#a8e6ff flame=#ff9a2e venom=#8ee85a volt=#ffe95c

# `kind` is Passive or Super. Lines under the `use` are its look; `lift` is the height at which the
# bullet is made, for a look that is built up from the ground.
define skillShot name= kind=Passive tag=PlayerPassiveSkillBullet radius=0.3 lift=0
  template Perfabs/PlayerButtle/$name tag=$tag
    node Look at=0,$(0-lift),0
      content
    SphereCollider radius=$radius
    RigidBody
    Hero${kind}SkillBulletBehaviour

define wake color=$friendly width=0.3 time=0.12
  node Wake
    TrailRenderer time=$time widthMultiplier=$width colors=[$color/0.85 $color/0]

define fireball size=1 color=$flame
  use glow color=$color size=$(size*1.2)
  use ring color=$color+0.5 size=$(size*1.7)
  node Core at=0,0.4,0
    use puff color=$color size=$size count=9
    use puff color=$gold+0.5 size=$(size*0.65) count=6
    use sparks color=$gold size=$(size*1.4) count=8

# Pictures that rise from a patch of ground for as long as it lasts.
define rising picture= color= radius=0.5 rate=12 size=0.45 speed=1.2
  node Rising
    ParticleSystem picture=Sprite/$picture palette=[$color $color+0.45] loop=true rate=$rate
      lifetime=0.45,0.75 speed=$(speed*0.7),$(speed*1.3) shape={kind=cone radius=$radius angle=8}
      size=$(size*0.7),$size sizes=[0.3 1 0.8 0] order=2

define lightning width=1 color=$volt
  node Fork
    Animator controller=Animators/SkillFlash
    prism $color+0.4 lit=false ink=false size=$width,1,0.1
      points=[0,0 0.6,2.5 0.2,2.4 0.8,5 0.35,4.9 0.6,9.5 -0.35,3.9 0.05,4 -0.5,1.5 -0.08,1.6]
  use glow color=$color size=$width
  use ring color=$color size=$width time=0.3
  use sparks color=$color size=$(width*1.2) count=8

define sword length=1.1 width=0.26
  prism $white fade=$friendly turn=90,0,0 size=$width,$length,0.07
    points=[-0.5,0 0.5,0 0.5,0.75 0,1 -0.5,0.75]
  box $gold size=$(width*2),0.12,0.12 round=0.04
  box $leather size=0.12,0.1,0.3 at=0,0,-0.2 round=0.03

animator Animators/SkillFlash
  state Flash length=0.35
    scale . 0:0.4,1,1 0.15:1.3,1,1 0.4:0.7,1,1 0.55:1.1,1,1 1:0.01,1,1

animator Animators/SkillSpin
  state Spin length=0.4 loop=true
    turn . 0:0 1:0,360,0:Linear

animator Animators/SkillSwirl
  state Swirl length=1.2 loop=true
    turn . 0:0 1:0,360,0:Linear

animator Animators/SkillSprout
  state Sprout length=0.3
    scale . 0:0.05 1:1:OutBack

# Lands after 0.3 s, and is gone after 0.9 s.
animator Animators/SkillDrop
  state Drop length=0.9
    move . 0:0,9,0 0.33:0:InQuad 0.45:0,0.3,0:OutQuad 0.55:0:InQuad
    scale . 0:1 0.33:1 0.38:1.2,0.8,1.2 0.5:1 0.8:1 1:0.01

animator Animators/SkillSwell
  state Swell length=0.2 loop=true
    scale . 0:1 0.5:1.25 1:1
