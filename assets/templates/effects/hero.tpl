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

# At the muzzle, looking the way of the shot.
template Perfabs/FireEffect
  use glow color=$friendly size=0.5 time=0.14
  node Blast turn=90,0,0
    ParticleSystem picture=Sprite/Streak color=$white burst=4 duration=0.1 shape={kind=cone angle=35}
      lifetime=0.1,0.16 speed=5,8 drag=10 size=0.22,0.3 lengthScale=2 sizes=[1 0.8 0] order=2

# The hero is hurt. It is worn at half size.
template Perfabs/playerkouxue
  use glow color=$danger size=2.6 time=0.25
  use sparks color=$danger size=2.4 count=9
  use sparkles color=$red size=1.5 count=5 picture=Sprite/Star

# The hero is healed. It is worn at ten times the size.
template Perfabs/AddBloodEffect
  node Unscaled scale=0.1
    use ring color=$green+0.5 size=0.9 time=0.5
    node Chest at=0,0.9,0
      use glow color=$green size=1.1 time=0.45
    node Rising at=0,0.3,0
      ParticleSystem picture=Sprite/Sparkle palette=[#8ee85a #d6ffb0 $white] burst=10 duration=0.1
        shape={kind=cone radius=0.65 angle=8} lifetime=0.5,0.8 speed=1.5,3 size=0.35,0.55
        sizes=[0.3 1 0.8 0] order=2

# Two plates that circle the hero and stop enemy bullets.
template Perfabs/Player/hudun at=0,0.9,0
  each
    variant side=Front reach=1.25 yaw=0
    variant side=Back reach=-1.25 yaw=180
    node $side at=0,0,$reach turn=0,$yaw,0 tag=Shield
      prism $steel points=[-0.42,0.42 0,0.52 0.42,0.42 0.38,-0.12 0,-0.55 -0.38,-0.12] size=1,1,0.14
      prism $blue fade=$sky points=[-0.3,0.32 0,0.39 0.3,0.32 0.27,-0.08 0,-0.38 -0.27,-0.08]
        size=1,1,0.18 ink=false
      ball $gold size=0.24,0.24,0.28 at=0,0.06,0 ink=false
      BoxCollider size=1,1.8,0.35
      RigidBody
  ShieldRotate
