# Wren, the village's young marksman: a pointed blue hat with a feather, a red scarf and cape.
use hero name=Wren figure=wren

define wren
  let hair=#7a4a28
  use legs color=$leather*0.8
  node Body at=0,0.34,0
    use tunic color=$blue
    use belt
    torus $red size=0.66,0.18,0.62 round=0.1 at=0,0.52,0
    use arms at=0.3,0.42,0 sleeve=$blue
    use cape color=$red
    node Head at=0,0.56,0
      use face
      ball $hair size=0.94,0.78,0.8 at=0,0.43,-0.07
      ball $hair size=0.42,0.2,0.22 at=-0.12,0.65,0.27 turn=-25,-10,18 ink=false
      group at=0,0.72,-0.1 turn=-22,0,5
        cylinder $blue*0.9 size=1.04,0.06,1.04
        cone $blue+0.1 size=0.66,0.62,0.66 at=0,0.33,0
        cylinder $gold size=0.71,0.12,0.71 top=0.82 at=0,0.09,0 ink=false
        ball $gold+0.15 size=0.18,0.62,0.08 at=0.35,0.38,0.02 turn=-12,0,-24 fade=$orange
