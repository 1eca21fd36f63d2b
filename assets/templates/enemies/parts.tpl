# Pieces of enemies.

# Nodes WingR and WingL, which beat about the point `at`.
define wings at= color= span=0.7
  mirror
    node Wing$side at=$at
      prism $color points=[0,0.1 0.45,0.38 1,0.2 0.8,-0.1 0.55,0 0.4,-0.25 0,-0.15] size=$span,$span,0.05 turn=-50,0,0

# Nodes LegR and LegL, each a row of insect legs.
define crawlers color= count=3 reach=0.45 thick=0.1
  mirror
    node Leg$side at=0,0.3,0
      repeat i=$count
        group turn=0,$((i-(count-1)/2)*35),0
          cone $color size=$thick,0.6,$thick sides=4 at=$reach,-0.1,0 turn=0,0,-130

define fangs at= color=$white size=0.1
  mirror
    cone $color size=$size,$(size*1.8),$size sides=4 at=$at turn=180,0,0 ink=false

define horns at= color=$cream size=0.18 lean=30
  mirror
    cone $color size=$size,$(size*2.4),$size sides=5 at=$at turn=0,0,-$lean

# Lights in the dark, where there is no face.
define glare at= color=$gold size=0.16
  mirror
    spot $color size=$size,$(size*0.7),0.05 at=$at turn=-15,18,18 lit=false

define crown at= size=0.5
  group at=$at scale=$size
    cylinder $gold size=1,0.3,1 sides=6
    repeat i=5
      cone $gold size=0.3,0.5,0.3 sides=4 at=$(sin(i*72)*0.38),0.38,$(cos(i*72)*0.38)

# Nodes ArmR and ArmL with great fists or claws, written under the `use`, about the hand.
define heavyArms at= color= length=0.5 thick=0.3
  mirror
    node Arm$side at=$at
      capsule $color size=$thick,$length,$thick at=0.05,-$(length/2),0 sides=6
      group at=0.08,-$length,0.06
        content

# For a layer of tells: the node `node` is all but gone, unless `on`, when it swells from the wind-up
# to the blow at `hit` of the clip and goes out just after.
define tellGlow node= on=0 hit=0.55
  if $on
    scale $node 0:0.01 0.2:0.5 $(hit-0.05):1.3 $(hit+0.03):1.5 $(hit+0.11):0.01
  unless $on
    scale $node 0:0.01
