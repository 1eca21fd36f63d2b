# The super roulette's lights: a soft glow behind a guess button, and the burst over a won slot.

template Perfabs/Wyv_anglow01
  use glow color=$gold/0.45 size=0.9 time=1.6 loop=true
  node Twinkles
    ParticleSystem picture=Sprite/Sparkle palette=[$white $gold+0.6] loop=true prewarm=true rate=4
      lifetime=0.6,1 speed=0.2,0.4 shape.radius=0.5 size=0.12,0.22 sizes=[0 1 0] order=1

template Perfabs/Wyv_tbsj01
  use ring color=$gold+0.4 size=1.4 flat=false
  use glow color=$gold size=1.2 time=0.5
  use sparkles color=$gold size=1 count=14
