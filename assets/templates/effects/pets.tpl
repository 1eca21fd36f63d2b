# The effects of the pet windows.

# A burst round a pet that has just levelled up.
template Effect/EffectBriths/EffectOfBirthThree/LifeMuzzleBig
  use glow color=$green+0.4 size=1.6 time=0.5
  use ring color=$green+0.5 size=1.2 time=0.45 flat=false
  use sparkles color=$green+0.3 size=1.1 count=14
  node Rising turn=90,0,0
    ParticleSystem picture=Sprite/Sparkle palette=[$gold+0.4 $green+0.5] burst=12 duration=0.1
      lifetime=0.6,1 speed=1.5,3 shape={kind=cone radius=0.8 angle=10} size=0.12,0.24
      sizes=[0 1 0.6 0] order=2

# The light behind a pet that has a new star.
template Perfabs/Wyv_zpgy2
  use glow color=$purple+0.3 size=1.3 time=2.4 loop=true
  node Rays
    ParticleSystem picture=Sprite/Rays color=$purple+0.6 loop=true prewarm=true burst=1 duration=2
      lifetime=4 size=2 rotation=0,360 spin=14 sizes=[0.85 1 1.05]
      colors=[$white/0 $white/0.8 $white/0.8 $white/0]
  node Twinkles
    ParticleSystem picture=Sprite/Sparkle palette=[$white $gold+0.6] loop=true prewarm=true rate=6
      lifetime=0.7,1.1 speed=0.3,0.6 shape.radius=0.8 size=0.1,0.2 sizes=[0 1 0.8 0] order=1

# The flash on a star as it lights.
template Perfabs/StarUpEffect
  use glow color=$gold size=1.4 time=0.5
  use ring color=$gold+0.5 size=1 time=0.4 flat=false
  use sparkles color=$gold size=1 count=16

# The two bursts behind a pet or a hero that has just joined.
template Effect/NewHeroEffect1/Prefabs/Wyv/Wyv_chcs01
  use glow color=$gold size=2.4 time=1.2
  use ring color=$gold+0.5 size=2 time=0.8 flat=false
  node Rays
    ParticleSystem picture=Sprite/Rays color=$gold+0.6 loop=true prewarm=true burst=1 duration=2
      lifetime=4 size=3 rotation=0,360 spin=10 sizes=[0.9 1 1.05]
      colors=[$white/0 $white/0.7 $white/0.7 $white/0]

template Effect/NewHeroEffect2/Prefabs/Wyv/Wyv_chcs02
  use sparkles color=$gold size=2.4 count=30
  node Twinkles
    ParticleSystem picture=Sprite/Sparkle palette=[$white $gold+0.6] loop=true prewarm=true rate=8
      lifetime=0.8,1.4 speed=0.2,0.5 shape.radius=1.6 size=0.1,0.22 sizes=[0 1 0.8 0] order=1
