# The effects of the result screens.

# A cannon of confetti and stars that fires along +z, again and again.
template UIModel/ResultWindow/Wyv_lh01
  node Confetti turn=90,0,0
    ParticleSystem picture=Sprite/Square palette=[$gold $pink $sky $green+0.3 $orange $white]
      loop=true duration=2.8 burst=34 shape={kind=cone angle=24} lifetime=1.6,2.4 speed=5,15
      drag=2.4 gravity=0.22 size=0.09,0.16 rotation=0,360 spin=-420,420 sizes=[1 1 1 1 0]
  node Stars turn=90,0,0
    ParticleSystem picture=Sprite/Star palette=[$gold $gold+0.5] loop=true duration=2.8 burst=7
      shape={kind=cone angle=20} lifetime=1,1.5 speed=7,14 drag=2.4 gravity=0.22 size=0.2,0.32
      spin=-200,200 sizes=[0.6 1 1 0] order=1

template Effect/WinEffect/Prefabs/UI_SL01
  use glow size=5 time=0.9
  use ring color=$gold+0.4 size=6 time=0.6 flat=false
  use ring size=5 time=0.6 delay=0.25 flat=false
  use sparkles size=4 count=18 delay=0.2
  node Confetti
    ParticleSystem picture=Sprite/Square palette=[$gold $pink $sky $green+0.3 $orange $white]
      delay=0.15 duration=0.1 burst=130 lifetime=1.1,1.5 speed=12,34 drag=3.4 gravity=0.7
      size=0.2,0.36 rotation=0,360 spin=-420,420 sizes=[1 1 1 1 0] order=1
