# Floors: "Perfabs/Map/Map<texture>_<size>" is 11 cells wide, centred on its origin.

# The checked ground of a map and the verges beside it.
define ground lines= light= dark= verge=
  checker $light fade=$dark size=9.9,$(lines*0.9) cells=11,$lines
  mirror
    quad $verge size=4,$(lines*0.9) at=6.95,0,0

# Nodes of equal shapes share a mesh, are drawn in one call, and are left out when out of sight.
define pine color=$leaf
  cone $color size=1.5,1.2,1.5 at=0,0.75,0 sides=8
  cone $color+0.06 size=1.15,1.05,1.15 at=0,1.3,0 turn=0,22,0 sides=8
  cone $color+0.12 size=0.78,0.9,0.78 at=0,1.85,0 sides=8

define tuft color=
  prism $color points=[-0.1,0 -0.15,0.17 -0.05,0.07 0,0.24 0.05,0.07 0.15,0.17 0.1,0]
    size=1,1,0.002 turn=90,0,0 ink=false lit=false

# The wood.
template Perfabs/Map/Map1_$size
  variant size=0 lines=26
  variant size=1 lines=21
  variant size=2 lines=17
  variant size=3 lines=23
  variant size=4 lines=21
  let length=$(lines*0.9) trees=$(floor(length/1.5))
  use ground lines=$lines light=#8fd660 dark=#86cd58 verge=#3f9142
  repeat i=$lines
    let z=$((i+0.5)*0.9-length/2)
    group at=$(noise(i+size*50)*9-4.5),0.003,$z
      use tuft color=#5fae45
    if $(i%2)
      disc $white size=0.13 at=$(noise(i+size*50+0.5)*9-4.5),0.004,$(z+0.3)
  mirror
    repeat i=$trees
      node Tree at=$(5.6+i%2*0.15),0,$((i+0.5)*length/trees-length/2) turn=0,$(i*40),0
        use pine
    node Wall$side at=5.45,0,0 tag=Obstacle
      BoxCollider center=0,4,0 size=1,10,$length
      RigidBody
      # PENDING(ObstacleBehaviour): an ObstacleBehaviour of the type MAP_EDGE
