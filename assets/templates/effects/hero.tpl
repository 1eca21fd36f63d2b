# Effects that the hero's own doings set off.

# Dust at a running hero's heels.
template Perfabs/SmokeExplosionWhite
  use puff size=0.45 count=4

# A new skill.
template Perfabs/LightMuzzleBig
  use ring color=$gold
  node Chest at=0,0.8,0
    use glow size=1.4 time=0.5
    use sparkles count=14

template Perfabs/GlowOrbBlue
  use glow color=$sky time=1.6 loop=true
  use motes color=$sky size=0.8
