# What every setting supplies: floors "Perfabs/Map/Map<texture>_<size>", 11 cells wide and centred
# on their origin, and the obstacles "Perfabs/Obstacles/<name>/...". `border` stands along the edges,
# and `litter` lies on the ground; both are defines.
define setting texture= name= light= dark= verge= border= litter= water= shore=
  template Perfabs/Map/Map${texture}_$size
    variant size=0 lines=26
    variant size=1 lines=21
    variant size=2 lines=17
    variant size=3 lines=23
    variant size=4 lines=21
    let length=$(lines*0.9) posts=$(floor(length/1.5))
    BattleMapBehaviour
    checker $light fade=$dark size=9.9,$length cells=11,$lines
    repeat i=$lines
      let z=$((i+0.5)*0.9-length/2)
      group at=$(noise(i+size*50)*9-4.5),0.003,$z
        use $litter
      if $(i%2)
        disc $light+0.6 size=0.13 at=$(noise(i+size*50+0.5)*9-4.5),0.004,$(z+0.3)
    mirror
      quad $verge size=4,$length at=6.95,0,0
      # Nodes of equal shapes share a mesh, are drawn in one call, and are left out when out of sight.
      repeat i=$posts
        node Border at=$(5.6+i%2*0.15),0,$((i+0.5)*length/posts-length/2) turn=0,$(i*40),0
          use $border
      node Wall$side at=5.45,0,0 tag=Obstacle
        use blocks type=0 center=0,4,0 size=1,10,$length

  # Only the look of the line beside a door, which does the blocking.
  template Perfabs/Obstacles/$name/K_Hedge_1 tag=Obstacle
    ObstacleBehaviour obstacleType=0
    mirror
      quad $verge size=3.7,0.9 at=3.1,0.006,0
      repeat i=3
        node Border at=$(2.25+i*1.15),0,-0.15 turn=0,$(i*70),0 scale=0.85
          use $border

  # Neighbours join, as each one's water covers the other's shore.
  template Perfabs/Obstacles/$name/A_Water_1 tag=Obstacle
    use blocks type=2 center=0,0.25,0 size=0.9,0.5,0.9
    quad $shore size=1.04,1.04 at=0,0.005,0
    quad $water size=0.905,0.905 at=0,0.007,0
    quad $water+0.6 size=0.24,0.04 at=0.14,0.009,0.2
    quad $water+0.6 size=0.16,0.04 at=-0.2,0.009,-0.18

# The types: 0 the map's edge, 1 a wall, 2 water, 3 low ground that only feet mind.
define blocks type= center= size=
  BoxCollider center=$center size=$size
  RigidBody
  ObstacleBehaviour obstacleType=$type

define wall path=
  template Perfabs/Obstacles/$path tag=Obstacle
    use blocks type=1 center=0,1.1,0 size=0.9,2.2,0.9
    BlobShadow size=1.15
    content

define lowGround path=
  template Perfabs/Obstacles/$path tag=Obstacle
    use blocks type=3 center=0,0.25,0 size=0.9,0.5,0.9
    content

define tuft color=
  prism $color points=[-0.1,0 -0.15,0.17 -0.05,0.07 0,0.24 0.05,0.07 0.15,0.17 0.1,0]
    size=1,1,0.002 turn=90,0,0 ink=false lit=false

define crack color=
  prism $color points=[-0.25,0 -0.08,0.07 0.05,0 0.25,0.1 0.06,-0.06 -0.08,0.02]
    size=1,1,0.002 turn=90,0,0 ink=false lit=false

define thorns bed= color=
  quad $bed size=0.86,0.86 at=0,0.007,0
  repeat i=4
    cone $color size=0.24,0.3,0.24 sides=5 at=$(i%2*0.4-0.2),0.15,$(floor(i/2)*0.4-0.2) turn=0,$(i*30),0
