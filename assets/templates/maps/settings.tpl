# The wood.
use setting texture=1 name=Wood light=#8fd660 dark=#86cd58 verge=#3f9142 border=pine litter=grass
  water=#45b8f0 shore=#e6cf8f

define pine color=$leaf tip=$color+0.12
  cone $color size=1.5,1.2,1.5 at=0,0.75,0 sides=8
  cone $color+0.06 size=1.15,1.05,1.15 at=0,1.3,0 turn=0,22,0 sides=8
  cone $tip size=0.78,0.9,0.78 at=0,1.85,0 sides=8

define grass
  use tuft color=#5fae45

use wall path=Wood/A_Wall_1
  box $stone size=0.86,0.9,0.86 round=0.12 at=0,0.45,0
  disc #7cc653 size=0.5,0.42 at=0.08,0.905,0.06

use wall path=Wood/A_Wall_2
  cylinder $wood*0.85 size=0.9,0.8,0.9 top=0.88 sides=9 at=0,0.4,0
  disc #f0cf94 size=0.68 at=0,0.805,0
  disc $wood+0.2 size=0.3 at=0,0.81,0

use lowGround path=Wood/A_Ground_1
  use thorns bed=#6b8f3c color=#7a5a8c

# The lantern fair: a post that carries a paper lantern, and a stall three cells wide under a
# striped awning.
use wall path=Wood/A_Lantern_1
  cylinder $wood*0.7 size=0.16,2.2,0.16 at=0,1.1,0
  box $wood*0.7 size=0.7,0.1,0.1 at=0.25,2.15,0
  cylinder $wood*0.5 size=0.04,0.25,0.04 at=0.5,2,0 ink=false
  lathe $red points=[0,0 0.2,0.04 0.27,0.25 0.2,0.46 0,0.5] sides=10 at=0.5,1.4,0
  cylinder $gold size=0.22,0.06,0.22 at=0.5,1.4,0 ink=false
  cylinder $gold size=0.2,0.06,0.2 at=0.5,1.9,0 ink=false
  node Glow at=0.5,1.65,0
    SpriteRenderer picture=Sprite/Glow size=1.6 billboard=true color=$orange/0.55 additive=true order=3

template Perfabs/Obstacles/Wood/C_Stall_1 tag=Obstacle
  use blocks type=1 center=0,0.6,0 size=2.7,1.2,0.9
  BlobShadow size=2.9
  box $wood size=2.6,0.8,0.8 round=0.06 at=0,0.4,0
  box $wood+0.15 size=2.7,0.1,0.9 at=0,0.85,0
  ball $orange size=0.3 at=-0.8,1.03,0.1
  ball $gold size=0.3 at=0,1.03,0.1
  ball $green size=0.3 at=0.8,1.03,0.1
  mirror
    cylinder $wood*0.7 size=0.1,1.6,0.1 at=1.2,1.6,-0.3
  repeat i=3
    box $red size=0.45,0.08,1.1 at=$(i*0.9-1.125),2.45,-0.05 turn=14,0,0
    box $cream size=0.45,0.08,1.1 at=$(i*0.9-0.675),2.45,-0.05 turn=14,0,0

# The desert.
use setting texture=2 name=Desert light=#f2d28b dark=#ebc87e verge=#cf9552 border=mesa litter=dryGround
  water=#3cc9d6 shore=#a9c968

define mesa
  cylinder #c9703c size=1.5,1,1.5 top=0.85 sides=6 at=0,0.5,0 faceted=true
  cylinder #e09455 size=1.05,0.7,1.05 top=0.8 sides=6 at=0.05,1.35,0 faceted=true

define dryGround
  use crack color=#d1a55e

use wall path=Desert/A_Wall_1
  box #d9895a size=0.86,0.9,0.86 round=0.08 at=0,0.45,0 fade=#b8683f
  quad #eeb07d size=0.52,0.52 at=0,0.905,0

use wall path=Desert/A_Wall_2
  lathe #b95f45 points=[0,0 0.3,0 0.45,0.4 0.26,0.8 0.33,0.95 0,0.95] sides=9
  disc $leather*0.6 size=0.44 at=0,0.955,0

use lowGround path=Desert/A_Ground_1
  use thorns bed=#cfa262 color=$cream

# The ice.
use setting texture=3 name=Ice light=#cfe8f7 dark=#c3e0f3 verge=#8fb6dc border=snowPine litter=frost
  water=#3a7fd0 shore=#ffffff

define snowPine
  use pine color=#3f8f95 tip=$white

define frost
  use crack color=#a3c8e8

use wall path=Ice/A_Wall_1
  box #8fd6ff size=0.86,0.9,0.86 round=0.08 at=0,0.45,0 fade=#4f9fe8
  quad $white size=0.4,0.08 at=0.1,0.905,0.16 turn=0,-35,0

use wall path=Ice/A_Wall_2
  cylinder #7a84ab size=0.92,0.75,0.92 top=0.8 sides=6 at=0,0.375,0 faceted=true
  dome $white size=0.8,0.28,0.8 at=0,0.88,0 sides=8

use lowGround path=Ice/A_Ground_1
  use thorns bed=#9cc4e6 color=$white

# The cave.
use setting texture=4 name=Cave light=#7b73a8 dark=#746ca0 verge=#3d3866 border=crystalRock litter=caveCrack
  water=#2c93a6 shore=#4c4678

define crystalRock
  cone #57508a size=1.6,1.9,1.6 sides=6 at=0,0.95,0 faceted=true
  cone #6fe6cf size=0.4,1,0.4 sides=4 at=0.5,0.7,-0.3 turn=-15,0,-20 faceted=true

define caveCrack
  use crack color=#5f588c

use wall path=Cave/A_Wall_1
  cylinder #a9a3cf size=1,0.9,1 top=0.75 sides=6 at=0,0.45,0 faceted=true fade=#57508a

use wall path=Cave/A_Wall_2
  lathe #7fd8ff points=[0,0 0.3,0 0.36,0.8 0,1.25] sides=5 faceted=true fade=#5a4be0
  cone #9fe6ff size=0.34,0.7,0.34 sides=4 at=0.28,0.32,0.2 turn=15,0,-20 faceted=true

use lowGround path=Cave/A_Ground_1
  use thorns bed=#4c4678 color=#b9b3dc

# The ruin.
use setting texture=5 name=Ruin light=#b9b8ad dark=#aeada2 verge=#5c6b58 border=column litter=weeds
  water=#4aa58f shore=#7e8378

define column
  box #8d8f8a size=1.25,0.4,1.25 round=0.04 at=0,0.2,0
  cylinder #dcd8c8 size=0.9,1.5,0.9 sides=8 at=0,1.15,0 faceted=true
  disc #6fa552 size=0.55,0.45 at=0.1,1.905,0.1

define weeds
  use tuft color=#7f9c66

use wall path=Ruin/A_Wall_1
  box #7d8194 size=0.88,0.5,0.88 round=0.05 at=0,0.25,0
  box #9a9eb3 size=0.8,0.42,0.8 round=0.05 at=0,0.71,0

use wall path=Ruin/A_Wall_2
  cylinder #e6e1cf size=0.82,1,0.82 sides=8 at=0,0.5,0 faceted=true fade=#a9a592
  disc #6fa552 size=0.44,0.38 at=-0.06,1.005,0.05

use lowGround path=Ruin/A_Ground_1
  use thorns bed=#7e8378 color=#4c5068
