# The light round a hero on show; the origin is the middle of the body.
template Perfabs/Wyv_jsxx02
  node Halo
    SpriteRenderer picture=Sprite/Glow color=$cream/0.6 additive=true size=5.5,5.5
  node Rising at=0,-1.4,0
    ParticleSystem picture=Sprite/Sparkle palette=[$gold+0.4 $white] loop=true prewarm=true rate=5
      lifetime=2,3 speed=0.6,1.1 shape={kind=cone radius=1.6 angle=6} size=0.2,0.4 sizes=[0 1 0.8 0]

# Over the hero, as a piece is put on.
template Perfabs/Wyv_huanzhuan01
  use glow color=$gold size=2.2 time=0.6
  use ring color=$gold+0.5 size=1.8 time=0.5 flat=false
  use sparkles color=$gold size=1.6 count=18

# The blow of a merge. The result opens a second before the embers have died.
template Perfabs/Wyv_hecheng01
  use glow color=$orange size=5 time=0.8
  use ring color=$gold+0.4 size=4 time=0.6 flat=false
  use sparks color=$gold+0.3 size=3.5 count=20
  use sparkles color=$gold size=3 count=24 delay=0.1
  node Embers
    ParticleSystem picture=Sprite/Disc palette=[$orange $gold] burst=30 duration=0.1 lifetime=1.1,1.7
      speed=4,10 drag=2 gravity=0.6 size=0.15,0.3 sizes=[1 0.8 0] order=2

# Behind a cell, one and a half units across, that holds something to be proud of.
template Perfabs/Wyv_kuang01
  use glow color=$gold size=1.5 time=2 loop=true
  node Twinkles
    ParticleSystem picture=Sprite/Sparkle palette=[$gold $white] loop=true prewarm=true rate=12
      lifetime=0.9,1.5 speed=0.4,0.8 shape.radius=1 size=0.2,0.4 sizes=[0 1 0.8 0] order=2
