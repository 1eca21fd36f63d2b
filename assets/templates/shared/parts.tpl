# Pieces of figures. A figure stands on y = 0 and looks along +z; its right is +x.

# A pair of eyes. `at` is the right one, on the surface of the head; `tilt` turns them up towards
# the battle's camera; `brow` above 0 scowls.
define eyes at= size=0.2 splay=22 tilt=10 iris=$ink brow=0
  mirror
    group at=$at turn=-$tilt,$splay,0 scale=$size
      spot $white size=1,1.2,0.2 at=0,0,0.12 lit=false
      spot $iris size=0.66,0.86,0.14 at=-0.07,-0.04,0.22 lit=false
      spot $white size=0.26,0.26,0.06 at=0.03,0.16,0.3 lit=false
      if $brow
        spot $ink size=1.3,0.3,0.1 at=0,0.62,0.2 turn=0,0,$brow

define cheeks at= size=0.16 color=$blush
  mirror
    spot $color size=$size,$(size*0.62),0.03 at=$at turn=12,40,0

# Nodes LegR and LegL, which swing from the hip. Legs that a long coat hides need no `outline`.
define legs hip=0.36 gap=0.15 color=$leather boot=$leather outline=true
  mirror
    node Leg$side at=$gap,$hip,0
      cylinder $color size=0.17,$(hip-0.1),0.17 at=0,$(0.05-hip/2),0 ink=$outline
      ball $boot size=0.24,0.2,0.34 at=0,$(0.1-hip),0.04 ink=$outline

# Nodes ArmR and ArmL, which swing from the shoulder. HandR and HandL hold things: once the arm is
# raised by 90 degrees, their +z is the figure's.
define arms at= sleeve= hand=$skin length=0.32
  mirror
    node Arm$side at=$at
      capsule $sleeve size=0.18,$length,0.18 at=0.04,$(0.04-length/2),0 turn=0,0,14
      ball $hand size=0.2 at=0.08,-$length,0
      node Hand$side at=0.08,-$length,0 turn=90,0,0
