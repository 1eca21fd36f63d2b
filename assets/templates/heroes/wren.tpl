# Wren, the village's young marksman: a pointed blue hat with a feather, a red scarf and cape.
use hero name=Wren figure=wren

define wren
  let hair=#7a4a28
  use legs color=$leather*0.8
  node Body at=0,0.34,0
    lathe $blue points=[0,-0.06 0.36,-0.06 0.33,0.2 0.25,0.5 0,0.56] size=1,1,0.88
    cylinder $leather size=0.71,0.11,0.63 at=0,0.14,0 top=0.96 ink=false
    box $gold size=0.17,0.15,0.06 round=0.02 at=0,0.14,0.31 ink=false
    torus $red size=0.66,0.18,0.62 round=0.1 at=0,0.52,0
    use arms at=0.3,0.42,0 sleeve=$blue
    node Tail at=0,0.5,-0.24
      prism $red points=[-0.22,0 0.22,0 0.38,-0.62 0,-0.7 -0.38,-0.62] size=1,1,0.06 turn=18,0,0
    node Head at=0,0.56,0
      ball $skin size=0.88,0.78,0.8 at=0,0.35,0.02
      ball $hair size=0.94,0.78,0.8 at=0,0.43,-0.07
      ball $hair size=0.42,0.2,0.22 at=-0.12,0.65,0.27 turn=-25,-10,18 ink=false
      use eyes at=0.17,0.39,0.375 size=0.21
      use cheeks at=0.28,0.24,0.32
      prism $red*0.6 points=[-0.07,0 0.07,0 0.04,-0.05 -0.04,-0.05] size=1,1,0.04 at=0,0.24,0.39 ink=false
      group at=0,0.72,-0.1 turn=-22,0,5
        cylinder $blue*0.9 size=1.04,0.06,1.04
        cone $blue+0.1 size=0.66,0.62,0.66 at=0,0.33,0
        cylinder $gold size=0.71,0.12,0.71 top=0.82 at=0,0.09,0 ink=false
        ball $gold+0.15 size=0.18,0.62,0.08 at=0.35,0.38,0.02 turn=-12,0,-24 fade=$orange
