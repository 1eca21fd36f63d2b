# What shows a new player the way.

template Perfabs/Obstacles/BattleGuide/$name
  variant name=BattleGuideArrow script=BattleGuideArrowBehaviour
  variant name=ChallengeModeGuideArrow script=ChallengeModeGuideArrowBehaviour
  variant name=FloorBattleGuideText script=FloorBattleGuideTextBehaviour
  WorldPanel component=Battle/$name
  $script

# As wide as the map, so that there is no way round it.
template Perfabs/Obstacles/BattleGuide/BattleGuidePointA
  BoxCollider center=0,1,0.3 size=12,2,0.6
  RigidBody
  BattleGuidePointABehaviour

template Perfabs/Obstacles/BattleGuide/BattleGuideTransfer
  BoxCollider center=0,1,0 size=1.6,2,1.6
  RigidBody
  BattleGuideTransferBehaviour transferEffect=@Light
  use pad inlay=$blue size=2.2
  node Light active=false
    node Top at=0,0.12,0
      use whirl color=$sky size=1.7 flat=true upright=false
    use motes color=$sky size=1.5

template Perfabs/Wyv_chuansong01
  use ring color=$sky size=1.5 time=0.6
  use beam color=$sky time=0.7
