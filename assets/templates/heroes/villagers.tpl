# Poppy, the tinker: two red buns, brass goggles and an orange apron.
use hero name=Poppy figure=poppy

define poppy
  let hair=#e2452f brass=#e0a83c
  use legs color=#3d4a7a
  node Body at=0,0.34,0
    use tunic color=$cream hem=$orange
    prism $orange points=[-0.16,0.46 0.16,0.46 0.28,-0.04 -0.28,-0.04] size=1,1,0.06 at=0,0,0.29 turn=-10,0,0
    use belt buckle=$steel
    cylinder $brass size=0.34,0.46,0.3 at=0,0.32,-0.36
    cone $danger size=0.16,0.2,0.16 at=0,0.64,-0.36 fade=$gold
    use arms at=0.3,0.42,0 sleeve=$cream hand=$leather+0.15
    node Head at=0,0.56,0
      use face iris=#1f6b4a
      ball $hair size=0.95,0.8,0.82 at=0,0.44,-0.07
      torus $leather size=0.9,0.1,0.82 round=0.05 at=0,0.63,-0.03 turn=-20,0,0 ink=false
      mirror
        ball $hair+0.08 size=0.46 at=0.46,0.8,-0.12
        cylinder $brass size=0.28,0.14,0.28 at=0.16,0.77,0.26 turn=48,14,0
        spot $sky+0.3 size=0.2,0.2,0.05 at=0.175,0.825,0.315 turn=-42,14,0 lit=false

# Hob, the miner: stout, with a ginger beard and a lamp on his yellow helmet.
use hero name=Hob figure=hob

define hob
  let beard=#e07a2e
  use legs color=$leather gap=0.2 boot=$ink+0.25
  node Body at=0,0.34,0
    ball $leather+0.15 size=0.95,0.74,0.8 at=0,0.24,0
    use belt width=1.3 color=$ink+0.2
    use arms at=0.42,0.42,0 sleeve=$red*0.9
    group at=0,0.42,-0.44 turn=0,0,35
      cylinder $wood size=0.08,0.9,0.08
      prism $steel points=[-0.36,-0.1 0,0.08 0.36,-0.1 0,-0.05] size=1,1,0.08 at=0,0.4,0
    node Head at=0,0.56,0
      use face mouth=false
      ball $beard size=0.8,0.56,0.56 at=0,0.04,0.2 fade=$beard*0.8
      ball $blush size=0.2,0.17,0.17 at=0,0.3,0.44
      ball $beard size=0.9,0.6,0.7 at=0,0.36,-0.1
      group at=0,0.56,-0.05 turn=-18,0,0
        dome $gold size=0.96,0.42,0.92 at=0,0.21,0
        cylinder $gold*0.9 size=1.08,0.06,1.06
        cylinder $steel size=0.28,0.16,0.28 at=0,0.2,0.42 turn=80,0,0
        spot $white size=0.21,0.21,0.06 at=0,0.215,0.5 turn=-10,0,0 lit=false

# Neve, the frost witch: long white hair, a crown of icicles and a pale gown.
use hero name=Neve figure=neve

define neve
  let gown=#8fd6ff hair=#f2f6ff
  use legs color=$gown boot=$blue
  node Body at=0,0.34,0
    lathe $gown+0.3 points=[0,-0.2 0.47,-0.2 0.3,0.2 0.22,0.5 0,0.56] size=1,1,0.9 fade=$blue+0.2
    use belt color=$blue buckle=$white width=0.9
    torus $white size=0.62,0.16,0.58 round=0.09 at=0,0.52,0
    use arms at=0.28,0.42,0 sleeve=$gown
    node Tail at=0,0.8,-0.3
      ball $hair size=0.76,1,0.36 at=0,-0.26,-0.04 fade=$gown
    node Head at=0,0.56,0
      use face tone=$skin+0.3 iris=$blue*0.7
      ball $hair size=0.96,0.8,0.82 at=0,0.44,-0.07
      cone $gown size=0.24,0.6,0.24 at=0,1.06,0.08 sides=5 faceted=true fade=$blue
      mirror
        capsule $hair size=0.2,0.6,0.2 at=0.41,0.2,0.1
        cone $gown size=0.2,0.42,0.2 at=0.27,0.93,0.05 turn=0,0,-22 sides=5 faceted=true fade=$blue

# Bodkin, the small knight: a round steel helm with a red plume, and a white and red tabard.
use hero name=Bodkin figure=bodkin

define bodkin
  use legs color=$stone boot=$steel*0.8
  node Body at=0,0.34,0
    use tunic color=$white
    box $red size=0.2,0.5,0.06 round=0.02 at=0,0.2,0.28 turn=-10,0,0 ink=false
    use belt
    use arms at=0.32,0.42,0 sleeve=$stone hand=$steel
    mirror
      dome $steel size=0.34,0.2,0.36 at=0.33,0.52,0 turn=0,0,-25
    group at=0,0.28,-0.34 turn=80,0,0
      cylinder $red size=0.62,0.08,0.62
      ball $gold size=0.2 at=0,-0.04,0
    node Head at=0,0.56,0
      use face brow=12
      ball $steel size=1,0.9,0.9 at=0,0.44,-0.09 fade=$stone
      box $steel*0.85 size=0.78,0.16,0.3 round=0.07 at=0,0.67,0.22 turn=-24,0,0
      box $steel*0.85 size=0.6,0.14,0.26 round=0.06 at=0,0.08,0.26
      cylinder $gold size=0.16,0.14,0.16 at=0,0.92,-0.08
      ball $red size=0.26,0.42,0.74 at=0,1.1,-0.26 turn=-25,0,0 fade=$red*0.75

# Fennel, the herbalist: a green hood with antlers, and a cloak of leaves.
use hero name=Fennel figure=fennel

define fennel
  let tone=#c98a5b
  use legs color=$leather+0.1
  node Body at=0,0.34,0
    use tunic color=$cream*0.92 hem=$wood
    use belt buckle=$green
    use cape color=$leaf hem=$green+0.25
    repeat i=7
      group at=0,0.46,0 turn=0,$(i*51+26),0
        ball $green size=0.22,0.08,0.36 at=0,0,0.28 turn=35,0,0
    use arms at=0.3,0.42,0 sleeve=$leaf hand=$tone
    node Head at=0,0.56,0
      use face tone=$tone
      ball $leaf size=1.04,0.92,0.88 at=0,0.43,-0.09
      ball $leather*0.6 size=0.5,0.18,0.2 at=0.05,0.64,0.28 turn=-25,8,-10 ink=false
      cone $leaf size=0.4,0.5,0.4 at=0,0.5,-0.6 turn=-110,0,0
      mirror
        capsule $cream size=0.1,0.56,0.1 at=0.36,1,-0.02 turn=0,0,-28
        capsule $cream size=0.08,0.3,0.08 at=0.29,1.12,-0.02 turn=0,0,20
        capsule $cream size=0.08,0.26,0.08 at=0.53,1.07,-0.02 turn=0,0,-75

# Marlo, the ferry captain: a navy tricorn with a gold bolt, an eye patch and a moustache.
use hero name=Marlo figure=marlo

define marlo
  let navy=#2c3a80 black=#33304d
  use legs color=$cream boot=$black
  node Body at=0,0.34,0
    use tunic color=$navy width=1.08
    use belt color=$red width=1.08
    use cape color=$navy
    ball $white size=0.2,0.26,0.12 at=0,0.4,0.26
    use arms at=0.33,0.42,0 sleeve=$navy
    mirror
      cylinder $gold size=0.26,0.08,0.24 at=0.33,0.53,0 turn=0,0,-18
    node Head at=0,0.56,0
      use face mouth=false
      ball $black size=0.92,0.72,0.78 at=0,0.42,-0.08
      spot $ink size=0.27,0.29,0.1 at=0.17,0.39,0.43 turn=-10,22,0
      mirror
        ball $black size=0.3,0.11,0.12 at=0.14,0.23,0.39 turn=0,22,14
      group at=0,0.66,-0.06 turn=-12,0,0
        dome $navy size=0.74,0.4,0.74 at=0,0.2,0
        repeat i=3
          group turn=0,$(i*120),0
            box $navy+0.08 size=1.12,0.3,0.1 round=0.05 at=0,0.12,0.35 turn=16,0,0
            box $gold size=1.1,0.06,0.12 round=0.02 at=0,0.27,0.395 ink=false
        prism $gold points=[0.04,0.12 -0.08,-0.02 -0.01,-0.02 -0.04,-0.12 0.08,0.03 0.01,0.03] size=1,1,0.04 at=0,0.1,0.41 turn=16,0,0 ink=false

# Pim, the jester: a cap of two points with bells, and a white ruff.
use hero name=Pim figure=pim

define pim
  use legs color=$pink boot=$purple
  node Body at=0,0.34,0
    use tunic color=$purple hem=$pink
    repeat i=2
      ball $gold size=0.13 at=0,$(0.08+i*0.2),$(0.31-i*0.03)
    repeat i=8
      ball $white size=0.26,0.16,0.26 at=$(sin(i*45)*0.3),0.52,$(cos(i*45)*0.28)
    use arms at=0.3,0.42,0 sleeve=$pink hand=$white
    node Head at=0,0.56,0
      use face iris=$purple*0.6
      ball $red size=0.13 at=0,0.31,0.43
      ball $purple size=0.94,0.78,0.8 at=0,0.44,-0.07
      torus $gold size=0.92,0.1,0.84 round=0.05 at=0,0.6,-0.04 turn=-20,0,0 ink=false
      each
        variant way=1 felt=$pink
        variant way=-1 felt=$purple+0.1
        cone $felt size=0.48,0.74,0.48 at=$(way*0.38),0.93,-0.08 turn=0,0,$(way*-48)
        ball $gold size=0.2 at=$(way*0.68),1.16,-0.08
