# The expedition's floor map: a grid that opens, an icon that is spent, the team's arrival.

template Perfabs/Expedition/GridActivate
  use ring color=$gold size=0.8 flat=false
  use sparkles color=$gold size=0.45 count=8

template Perfabs/Expedition/GridIconHide
  use puff color=$white size=0.45 count=7
  use sparkles color=$white size=0.35 count=6

template Perfabs/Expedition/ArriveGrid
  use glow color=$gold size=1.1
  use ring color=$sky size=1.2 flat=false
  use sparkles color=$gold size=0.7 count=14
