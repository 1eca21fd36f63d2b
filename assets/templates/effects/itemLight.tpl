# The light behind an item of high quality: turning rays over a glow, about two units across.
template Perfabs/Wyv_zpgy
  use glow color=$gold size=1.3 time=2.4 loop=true
  node Rays
    ParticleSystem picture=Sprite/Rays color=$gold+0.8 loop=true prewarm=true burst=1 duration=2
      lifetime=4 size=2.3 rotation=0,360 spin=18 sizes=[0.85 1 1.05]
      colors=[$white/0 $white/0.9 $white/0.9 $white/0]
  node Twinkles
    ParticleSystem picture=Sprite/Sparkle palette=[$white $gold+0.6] loop=true prewarm=true rate=5
      lifetime=0.7,1.1 speed=0.3,0.6 shape.radius=0.7 size=0.2,0.36 sizes=[0 1 0.8 0] order=1
