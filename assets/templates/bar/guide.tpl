# What leads a newcomer through the bar: an arrow on the floor, then a finger on a bubble.

animator Animators/BarGuideArrow
  state Pulse length=0.9 loop=true
    move Arrow 0:0 0.5:0,0.5,0:InOutQuad 1:0:InOutQuad
    scale Arrow 0:1 0.5:1.08 1:1
    # A swell runs down the marks towards the ring, and the ring breathes.
    repeat i=3
      scale Mark$i 0:1 $(i*0.25):1 $(i*0.25+0.15):1.45:OutQuad $(i*0.25+0.35):1:InQuad 1:1
    scale Ring 0:1 0.5:1.06:InOutQuad 1:1:InOutQuad

# It lies flat and points along its +y, which the scene turns towards the lesson's spot.
template Perfabs/Bar/BarGuideArrow
  BarGuideArrowBehaviour
  Animator controller=Animators/BarGuideArrow
  node Arrow at=0,0,-0.05
    prism $gold+0.1 fade=$orange points=[0,1.3 0.75,0.35 0.3,0.35 0.3,-0.6 -0.3,-0.6 -0.3,0.35 -0.75,0.35] size=1,1,0.08 lit=false
    prism $gold+0.1 fade=$orange points=[0,1.3 0.75,0.35 0.3,0.35 0.3,-0.6 -0.3,-0.6 -0.3,0.35 -0.75,0.35] size=1,1,0.08 at=0,1.5,0 lit=false
  node Glow at=0,0.8,-0.02
    SpriteRenderer picture=Sprite/Glow size=3 flat=true color=$gold/0.45 additive=true order=-8
  # The way on: the marks and the ring are laid on the floor by the arrow's behaviour, from the
  # arrow's head to the lesson's spot, so they lead there however the scene turns the arrow.
  repeat i=3
    node Mark$i at=0,$(3.4+i*0.5),-0.04
      prism $gold+0.1 fade=$orange points=[0,0.32 0.34,0 0.18,0 0,0.16 -0.18,0 -0.34,0] size=1,1,0.06 lit=false
  node Ring at=0,6.3,-0.03 turn=-90,0,0
    torus $gold+0.15 size=2.8,0.12,2.8 round=0.09 sides=28 lit=false ink=false
    node RingGlow
      SpriteRenderer picture=Sprite/Glow size=4.4 flat=true color=$gold/0.35 additive=true order=-8

template Perfabs/Common/FingerGuide at=0,0.9,0
  WorldPanel component=Common/GuideFrame scale=0.8
