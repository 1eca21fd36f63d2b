# The effects of the hero and pet windows. They stand in the UI, so rings face the viewer.

# Rises round a hero or pet that has gained a level; the holder is shown again to play it once more.
template Effect/EffectBriths/EffectOfBirthThree/LifeMuzzleBig
  use glow color=$purple+0.3 size=1.6 time=0.7
  use ring color=$gold+0.4 size=1.3 time=0.5 flat=false
  node Rising
    ParticleSystem picture=Sprite/Sparkle palette=[$gold+0.4 $purple+0.5 $white] burst=22
      duration=0.1 lifetime=0.7,1.1 speed=1.5,3.5 drag=2 gravity=-0.8 shape.radius=0.5
      size=0.2,0.38 sizes=[0.4 1 0.7 0] order=2

# The light behind a hero or pet that has gained a star: slow rays and drifting motes.
template Perfabs/Wyv_zpgy2
  use glow color=$gold size=1.6 time=2.4 loop=true
  node Rays
    ParticleSystem picture=Sprite/Rays color=$gold+0.7 loop=true prewarm=true burst=1 duration=2
      lifetime=4 size=2.6 rotation=0,360 spin=14 sizes=[0.9 1 1.05]
      colors=[$white/0 $white/0.7 $white/0.7 $white/0]
  use motes color=$gold size=1.4 rate=10

# Bursts on the new star.
template Perfabs/StarUpEffect
  use glow color=$gold size=1.1 time=0.6
  use ring color=$gold+0.5 size=0.9 time=0.5 flat=false
  use sparkles color=$gold size=0.9 count=14

# The two rings behind a new hero or pet; they shrink as it steps closer.
template Effect/NewHeroEffect1/Prefabs/Wyv/Wyv_chcs01
  node Rays
    ParticleSystem picture=Sprite/Rays color=$white/0.8 loop=true prewarm=true burst=1 duration=2
      lifetime=3 size=4.2 rotation=0,360 spin=24 sizes=[0.95 1 1.05]
      colors=[$white/0 $white/0.6 $white/0.6 $white/0]

template Effect/NewHeroEffect2/Prefabs/Wyv/Wyv_chcs02
  use glow color=$gold+0.3 size=2.2 time=2 loop=true
  node Sparkles
    ParticleSystem picture=Sprite/Sparkle palette=[$gold+0.5 $white] loop=true prewarm=true rate=14
      lifetime=0.8,1.4 speed=0.6,1.4 shape.radius=1.6 size=0.25,0.45 sizes=[0 1 0.8 0] order=2
