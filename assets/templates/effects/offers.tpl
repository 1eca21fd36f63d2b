# The effects of the offer windows and the passes. In the UI a unit is about 100 stage units.

# Frost that swirls round the frost witch while her pack is on offer: a cold glow, a slowly
# turning ring of flakes, and snow that drifts up past her.
template Perfabs/HeroGift/Hero1004
  use glow color=#9fe4ff size=2.4 time=2.6 loop=true
  node Halo
    ParticleSystem picture=Sprite/Ring color=#bfeaff/0.6 additive=true loop=true prewarm=true
      rate=0.8 lifetime=2.4 size=2.6 flat=false sizes=[0.6 1 1.2] colors=[$white/0 $white $white/0]
      order=-1
  node Flakes
    ParticleSystem picture=Sprite/Flake palette=[$white #bfeaff #9fe4ff] loop=true prewarm=true
      rate=9 lifetime=1.6,2.6 speed=0.3,0.8 shape={kind=cone radius=1.2 angle=25} spin=-90,90
      size=0.16,0.34 sizes=[0 1 1 0] order=2

# The light behind a prize on its stage: a breathing glow, turning rays and rising stars.
template Perfabs/Wyv_xxyd01
  use glow color=$gold size=2.2 time=2.8 loop=true
  node Rays
    ParticleSystem picture=Sprite/Rays color=$gold+0.5/0.5 additive=true loop=true prewarm=true
      rate=0.5 lifetime=4 size=3.6 spin=20,20 sizes=[1 1] colors=[$white/0 $white $white $white/0]
      order=-2
  use motes color=$gold+0.3 size=1.4 rate=6
