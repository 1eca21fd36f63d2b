# How heroes, pets and enemies come onto a map.

# Streaks that shoot up from a circle on the ground.
define beam color= size=1 time=0.4
  node Beam scale=$size
    ParticleSystem picture=Sprite/Streak palette=[$color $color+0.6 $white] rate=70 burst=6
      duration=$time lifetime=0.25,0.4 speed=7,12 shape={kind=cone radius=0.5 angle=0}
      size=0.3,0.5 lengthScale=4 sizes=[0.6 1 0] order=2

template Perfabs/Wyv_chuansong02
  use ring color=#8fe8ff time=0.5
  use beam color=#5fd0ff time=0.35
  use glow color=#8fe8ff size=1.4 time=0.45 delay=0.15
  use sparkles color=#8fe8ff delay=0.3

template Perfabs/PetTransfer1
  use puff size=1.2
  use ring color=#8fe8ff

template Perfabs/PetTransfer2
  use ring color=#8fe8ff
  use beam color=#5fd0ff time=0.2
  use sparkles color=#8fe8ff size=1.2

# An enemy's birth: first the warning on the ground, then what hides its coming.
template Effect/EffectBriths/EffectOfBirthFour/Prefabs/effect_guangshu01_1
  node Warning at=0,0.03,0
    ParticleSystem picture=Sprite/Ring color=#b44dff flat=true rate=5 burst=1 duration=0.6 order=-2
      lifetime=0.6 size=1.9 sizes=[1 0.7 0.2] colors=[$white/0 $white $white]
  use glow color=#b44dff size=0.7 time=1

template Effect/EffectBriths/EffectOfBirthFour/Prefabs/effect_guangshu01_2
  use beam color=#b44dff size=0.8
  use puff color=#e3c8ff size=0.9 delay=0.45

template Perfabs/EnemyEvoloveEffect
  use ring color=#ff5a4d size=1.5 time=0.5
  use glow color=#ff5a4d size=1.5 time=0.5
  use sparkles color=#ffb03a size=1.3 count=14
