# Weapons are held at their origin and point along +z. Shots leave from the node named "..._fire".

define weapon name= muzzle=
  template Perfabs/Equip/$name
    use $name
    node ${name}_fire at=$muzzle

use weapon name=crossbow muzzle=0,0.1,0.62
define crossbow
  # The stock, with its grip and trigger below and the loaded bolt on top.
  box $wood size=0.14,0.14,0.66 round=0.05 at=0,0.08,0.14
  box $wood*0.8 size=0.11,0.24,0.13 round=0.04 at=0,-0.05,-0.07 turn=-18,0,0
  box $steel size=0.04,0.1,0.05 round=0.015 at=0,-0.02,0.08 ink=false
  cylinder $cream size=0.045,0.46,0.045 at=0,0.17,0.26 turn=90,0,0 sides=6
  cone $steel size=0.1,0.14,0.1 at=0,0.17,0.55 turn=90,0,0 sides=6
  # The bow: limbs swept back to knobbed tips, a stirrup below, and the string drawn to the nut.
  prism $leather points=[-0.36,-0.1 -0.2,0.04 0,0.09 0.2,0.04 0.36,-0.1 0.18,-0.04 0,-0.01 -0.18,-0.04]
    size=1,1,0.13 at=0,0.12,0.42 turn=90,0,0
  torus $steel size=0.2,0.05,0.2 round=0.025 at=0,0.02,0.5 turn=0,0,90
  box $steel*0.9 size=0.1,0.06,0.06 round=0.02 at=0,0.17,0.06
  mirror
    ball $gold size=0.14 at=0.36,0.13,0.32
    cylinder $ink+0.5 size=0.028,0.41,0.028 at=0.18,0.16,0.2 turn=90,63,0 ink=false sides=5

use weapon name=stingers muzzle=0,0.12,0.52
define stingers
  box $leather size=0.1,0.18,0.11 round=0.03 at=0,0.01,0
  ball $gold size=0.2,0.2,0.36 at=0,0.12,0.12
  torus $ink+0.1 size=0.21,0.06,0.21 round=0.03 at=0,0.12,0.12 turn=90,0,0 ink=false
  cone $steel size=0.11,0.26,0.11 at=0,0.12,0.39 turn=90,0,0

use weapon name=blunderbuss muzzle=0,0.12,0.7
define blunderbuss
  box $wood size=0.14,0.18,0.44 round=0.05 at=0,0.06,-0.02 turn=-8,0,0
  lathe #e0a83c points=[0,0 0.08,0 0.08,0.32 0.19,0.52 0.13,0.52 0,0.42] at=0,0.12,0.16 turn=90,0,0
  torus $leather size=0.21,0.06,0.21 round=0.03 at=0,0.12,0.3 turn=90,0,0 ink=false

use weapon name=prism_staff muzzle=0,0.06,0.9
define prism_staff
  cylinder $wood size=0.08,0.9,0.08 at=0,0.06,0.1 turn=90,0,0
  torus $gold size=0.2,0.08,0.2 round=0.04 at=0,0.06,0.52 turn=90,0,0
  lathe $sky+0.4 points=[0,0 0.14,0.14 0,0.38] sides=5 faceted=true fade=$purple at=0,0.06,0.52 turn=90,0,0
