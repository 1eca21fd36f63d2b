# The little winged guide of the tutorial and the quests.
template Perfabs/BattleGuideAngel
  Animator controller=Animators/GuideAngel
  node Rig scale=0.62
    node Body at=0,0.2,0
      cone $white fade=$sky+0.4 size=0.72,0.7,0.66 at=0,0.3,0
      use arms at=0.2,0.36,0.04 sleeve=$white length=0.24
      mirror
        node Wing$side at=0.14,0.42,-0.2
          ball $white fade=$sky+0.5 size=0.62,0.3,0.08 at=0.32,0.12,0 turn=0,0,30
          ball $white size=0.42,0.2,0.08 at=0.24,-0.06,0 turn=0,0,-5
      node Head at=0,0.42,0
        use face iris=$blue*0.6
        ball $gold+0.2 size=0.96,0.8,0.82 at=0,0.44,-0.07
        ball $gold+0.2 size=0.44,0.22,0.22 at=0.1,0.66,0.27 turn=-25,10,-16 ink=false
        torus $gold+0.5 size=0.6,0.07,0.6 round=0.04 at=0,0.98,0 turn=18,0,0 lit=false

animator Animators/GuideAngel
  state Hover length=1.6 loop=true
    move Body 0:0 0.5:0,0.08,0:InOutQuad 1:0:InOutQuad
    turn Head 0:0 0.3:0,0,4 0.8:0,0,-4 1:0
    mirror
      turn Wing$side 0:0 0.25:0,30,12 0.5:0 0.75:0,30,12 1:0
  state Show1 length=0.8
    scale Rig 0:0.2 0.5:1:OutBack 1:1
    turn Rig 0:0,-360,0 0.7:0 1:0
  # Flies in from the side and bows, to present an offer.
  state Show2 length=1.1
    move Rig 0:-1.6,0.6,0 0.45:0,0.1,0:OutBack 1:0
    turn Rig 0:0,0,-30 0.45:0 0.7:20,0,0 1:0
    scale Rig 0:0.4 0.45:1:OutBack 1:1
  transition from=Hover to=Show1 when=Show1 fade=0
  transition from=Hover to=Show2 when=Show2 fade=0
  transition from=Show1 to=Hover atEnd=true
  transition from=Show2 to=Hover atEnd=true
