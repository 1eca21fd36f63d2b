# What leads a newcomer through the bar: an arrow on the floor, then a finger on a bubble.

animator Animators/BarGuideArrow
  state Pulse length=0.9 loop=true
    move Arrow 0:0 0.5:0,0.5,0:InOutQuad 1:0:InOutQuad
    scale Arrow 0:1 0.5:1.08 1:1

# It lies flat and points along its +y, which the scene turns towards the lesson's spot.
template Perfabs/Bar/BarGuideArrow
  BarGuideArrowBehaviour
  Animator controller=Animators/BarGuideArrow
  node Arrow at=0,0,-0.05
    prism $gold+0.1 fade=$orange points=[0,1.3 0.75,0.35 0.3,0.35 0.3,-0.6 -0.3,-0.6 -0.3,0.35 -0.75,0.35] size=1,1,0.08 lit=false
    prism $gold+0.1 fade=$orange points=[0,1.3 0.75,0.35 0.3,0.35 0.3,-0.6 -0.3,-0.6 -0.3,0.35 -0.75,0.35] size=1,1,0.08 at=0,1.5,0 lit=false
  node Glow at=0,0.8,-0.02
    SpriteRenderer picture=Sprite/Glow size=3 flat=true color=$gold/0.45 additive=true order=-8

template Perfabs/Common/FingerGuide at=0,0.9,0
  WorldPanel component=Common/GuideFrame scale=0.8
