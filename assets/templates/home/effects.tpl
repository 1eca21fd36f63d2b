# What moves on the main screen, apart from its islands.

# Soft lights that rise through the whole sky.
template Perfabs/Main/MainEffect1
  node Lights
    ParticleSystem picture=Sprite/Glow color=$white/0.45 loop=true prewarm=true rate=3
      lifetime=4,7 speed=0.05,0.2 gravity=-0.006 shape.radius=9 size=0.3,0.8 sizes=[0 1 1 0]

# Stars that twinkle behind the island.
template Perfabs/Main/MainEffect2
  node Stars
    ParticleSystem picture=Sprite/Sparkle color=$white/0.85 loop=true prewarm=true rate=3
      lifetime=1,1.8 speed=0 shape.radius=5.4 size=0.25,0.5 sizes=[0 1 0]

# Glints on the season pass's button.
template Perfabs/Wyv_lpan01
  node Glints scale=1,0.3,1
    ParticleSystem picture=Sprite/Sparkle palette=[$gold $white] loop=true prewarm=true rate=7
      lifetime=0.5,0.9 speed=0 shape.radius=0.55 size=0.08,0.15 sizes=[0 1 0]

template Perfabs/Obstacles/Effect/SpinPortalGold
  use whirl color=$gold size=2.3
  use motes color=$gold
