# What shows a new player the way.

# PENDING(BattleGuideArrowBehaviour): these templates take the tutorial's scripts in place of ObstacleBehaviourBase
template Perfabs/Obstacles/BattleGuide/$name
  variant name=BattleGuideArrow
  variant name=ChallengeModeGuideArrow
  ObstacleBehaviourBase
  repeat i=3
    node Chevron at=0,0.01,$(i*0.8-0.8)
      SpriteRenderer picture=Sprite/Chevron size=1.3,0.9 flat=true color=$white/$(0.4+i*0.25) order=-7

template Perfabs/Obstacles/BattleGuide/$name
  variant name=FloorBattleGuideText
  variant name=BattleGuidePointA
  ObstacleBehaviourBase

template Perfabs/Obstacles/BattleGuide/BattleGuideTransfer
  ObstacleBehaviourBase
  use pad inlay=$blue size=2.2
  node Top at=0,0.12,0
    use whirl color=$sky size=1.7 flat=true upright=false
  use motes color=$sky size=1.5

template Perfabs/Wyv_chuansong01
  use ring color=$sky size=1.5 time=0.6
  use beam color=$sky time=0.7
