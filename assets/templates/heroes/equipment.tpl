# Equipment as the detail window shows it: about one unit across, round the origin, facing +z.

# The window lays a model on its back and turns it; these groups stand it up again.
define displayed name=
  template Perfabs/EquipDisplay/$name
    group turn=0,0,135
      group turn=90,0,0
        group turn=14,165,0
          content

use displayed name=crossbow
  group turn=0,0,40 scale=1.3
    group turn=-90,180,0 at=0,-0.22,0
      use crossbow

use displayed name=stingers
  mirror
    group turn=0,0,25 at=-0.12,-0.2,0 scale=1.3
      group turn=-90,90,0 at=-0.22,0,0
        use stingers

use displayed name=blunderbuss
  # Laid level on a rack, as a shop shows one, with its butt, lock and trigger guard, and turned
  # to show its side first: alone and muzzle on, its bell over the short stock made a lollipop.
  group at=0,0.06,0 scale=1.1 turn=0,90,0
    box $blue*0.6 size=0.9,0.07,0.28 round=0.02 at=0,-0.42,0
    repeat i=2
      group at=$(i*0.52-0.3),0,0
        cylinder $blue*0.6 size=0.06,0.34,0.06 at=0,-0.23,0 sides=8
        box $blue*0.6 size=0.16,0.04,0.08 at=0,-0.06,0 ink=false
        mirror
          box $blue*0.6 size=0.03,0.12,0.08 at=0.065,0,0 ink=false
    group turn=0,90,0 at=-0.24,0.01,0
      use blunderbuss
      box $wood size=0.13,0.22,0.3 round=0.05 at=0,-0.02,-0.36 turn=-16,0,0
      box $leather size=0.14,0.23,0.04 at=0,-0.06,-0.51 turn=-16,0,0 ink=false
      box $steel*0.7 size=0.03,0.08,0.16 at=0.075,0.1,0.02 ink=false
      box $steel*0.7 size=0.04,0.09,0.04 at=0.07,0.18,-0.02 turn=-30,0,0 ink=false
      torus $gold size=0.13,0.03,0.13 round=0.015 at=0,-0.06,0.04 turn=0,0,90 ink=false

use displayed name=prism_staff
  group turn=-50,-90,0 at=0.16,-0.24,0
    use prism_staff

use displayed name=feathered_cap
  cylinder $leaf size=0.95,0.06,0.85 at=0,-0.22,0
  cone $green size=0.66,0.56,0.62 at=0,0.08,0 turn=0,0,8
  cylinder $leather size=0.68,0.1,0.64 top=0.86 at=0,-0.14,0 ink=false
  ball $red size=0.17,0.66,0.07 at=-0.33,0.14,0.12 turn=0,0,28 fade=$gold

use displayed name=kettle_helm
  dome $steel size=0.72,0.5,0.72 at=0,0.07,0 fade=$stone
  cylinder $steel*0.85 size=1.05,0.12,1.05 top=0.7 at=0,-0.22,0
  ball $gold size=0.13 at=0,0.35,0
  repeat i=8
    ball $gold size=0.07 at=$(sin(i*45)*0.36),-0.1,$(cos(i*45)*0.36) ink=false

use displayed name=cloak
  lathe $leaf points=[0,-0.45 0.46,-0.45 0.3,0.1 0.16,0.24 0,0.24] size=1,1,0.6 fade=$leaf*0.75
  prism $leaf*0.45 points=[0,0.12 0.16,-0.45 -0.16,-0.45] size=1,1,0.04 at=0,0,0.21 turn=-10,0,0 ink=false
  ball $green size=0.46,0.4,0.38 at=0,0.33,0
  spot $ink+0.1 size=0.28,0.24,0.06 at=0,0.31,0.18
  ball $gold size=0.13 at=0,0.11,0.19

use displayed name=scale_mail
  box $orange size=0.66,0.76,0.36 round=0.14 fade=$orange*0.8
  torus $gold size=0.36,0.09,0.3 round=0.045 at=0,0.39,0
  mirror
    dome $steel size=0.36,0.24,0.38 at=0.38,0.27,0 turn=0,0,-30
  repeat i=9
    spot $orange*0.7 size=0.17,0.17,0.06 at=$((i%3-1)*0.17),$(0.17-floor(i/3)*0.18),0.2
  box $leather size=0.7,0.1,0.4 round=0.04 at=0,-0.27,0
  box $gold size=0.13,0.13,0.06 round=0.03 at=0,-0.27,0.2

use displayed name=oakleaf_badge
  cylinder $wood size=0.86,0.12,0.86 turn=90,0,0
  torus $gold size=0.92,0.12,0.92 round=0.06 turn=90,0,0
  # The leaf, with its midrib, on both faces: the window turns the badge to show either.
  each
    variant side=1
    variant side=-1
    group at=0,0,$(side*0.09)
      prism $green points=[0,0.33 0.1,0.2 0.07,0.12 0.21,0.1 0.11,-0.03 0.2,-0.1 0.02,-0.2 0.02,-0.3 -0.02,-0.3 -0.02,-0.2 -0.2,-0.1 -0.11,-0.03 -0.21,0.1 -0.07,0.12 -0.1,0.2] size=1.25,1.25,0.06
      box $green*0.6 size=0.035,0.6,0.02 at=0,0.02,$(side*0.035) ink=false

use displayed name=sunburst_badge
  repeat i=10
    group turn=0,0,$(i*36)
      cone $orange size=0.22,0.26,0.1 at=0,0.39,0
  cylinder $gold size=0.62,0.14,0.62 turn=90,0,0
  # The red sun on both faces: the window turns the badge to show either.
  each
    variant side=1
    variant side=-1
    ball $red size=0.32,0.32,0.2 at=0,0,$(side*0.08)

define bootPair color= cuff=
  each
    variant x=0.22 z=-0.08
    variant x=-0.2 z=0.08
    group at=$x,0,$z turn=0,-40,0
      cylinder $color size=0.3,0.52,0.3 top=1.1
      ball $color*0.9 size=0.33,0.28,0.58 at=0,-0.28,0.12
      torus $cuff size=0.42,0.12,0.42 round=0.06 at=0,0.27,0
      content

use displayed name=waders
  use bootPair color=$leaf*0.9 cuff=$wood

use displayed name=wing_shoes
  use bootPair color=$sky cuff=$gold
    mirror
      prism $white points=[0,0 0.34,0.26 0.3,0.1 0.36,0.06 0.26,-0.04 0.26,-0.1] size=1,1,0.05 at=0.14,0,0 turn=0,50,0

# A necklace is shown worn on a small bust, as a shop shows one. A loop alone reads as a ring,
# and turns edge on into a stick as the window turns it; round a post it read as a hat's brim.
# The cord lies round the back of the neck and hangs in front in a U, whose bottom, where the
# content hangs, is at 0,-0.35,0.21.
define necklaceBust cord=
  group at=0,0.32,0 scale=0.8
    lathe $ink+0.25 points=[0,-0.17 0.26,-0.17 0.305,-0.06 0.315,0.01 0.28,0.07 0.2,0.11 0.13,0.14 0.1,0.16 0,0.16] size=1,1,0.5 fade=$ink+0.15
    group at=0,0.14,0
      cylinder $ink+0.25 size=0.16,0.2,0.16 top=0.92 at=0,0.1,0
      dome $ink+0.25 size=0.147,0.05,0.147 at=0,0.225,0
      lathe $ink+0.25 points=[0.14,0 0.11,0.02 0.09,0.05 0.08,0.09] size=1,1,0.75
    # Round the back of the neck, dipping a little onto the back.
    repeat i=13
      let b=$(90+i*15)
      ball $cord size=0.055 at=$(sin(b)*0.11),$(0.15+0.05*cos(b)),$(cos(b)*0.11) sides=8
    # Down the chest, standing off it, then hanging free below it.
    repeat i=37
      let a=$(i*5-90)
      let x=$(sin(a)*(0.11+0.25*cos(a)))
      let w=$((1-cos(a))*(1-cos(a)))
      ball $cord size=0.055 at=$x,$(0.15-0.5*cos(a)),$((0.21-x*x)*(1-w*w*w*w*w*w*w*w)) sides=8
    content

use displayed name=moondrop
  use necklaceBust cord=$steel
    ball $gold size=0.09 at=0,-0.35,0.21
    lathe $sky+0.4 points=[0,0 0.13,0.04 0.18,0.15 0.12,0.28 0,0.42] size=0.8 at=0,-0.71,0.21 fade=$blue

use displayed name=fang_necklace
  # Three fangs hang from the bottom of the loop, with a bead between each two.
  use necklaceBust cord=$wood
    each
      variant x=-0.123 y=-0.32 roll=20 big=0.78
      variant x=0 y=-0.35 roll=0 big=1
      variant x=0.123 y=-0.32 roll=-20 big=0.78
      cone $cream size=$(0.14*big),$(0.34*big),$(0.1*big) at=$x,$(y-0.17*big),$(0.21-x*x) turn=180,0,$roll
    each
      variant x=-0.064 y=-0.342
      variant x=0.064 y=-0.342
      ball $red size=0.095 at=$x,$y,$(0.21-x*x)

use displayed name=ember_ring
  torus $gold size=0.72,0.14,0.72 round=0.07 at=0,-0.12,0 turn=80,0,0
  lathe $orange points=[0,0 0.22,0.16 0.14,0.3 0,0.3] sides=6 faceted=true fade=$red at=0,0.16,0

use displayed name=ivy_ring
  torus $wood size=0.72,0.14,0.72 round=0.07 at=0,-0.1,0 turn=80,0,0
  ball $green+0.35 size=0.28 at=0,0.28,0.05 fade=$leaf
  repeat i=4
    group at=0,-0.1,0.07 turn=0,0,$(i*62-93)
      ball $green size=0.16,0.28,0.08 at=0,0.36,0 turn=0,0,35
