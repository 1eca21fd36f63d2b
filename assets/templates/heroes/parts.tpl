# What the villagers share. All of it fits the body and head of `wren`.

# `sides` of 0 rounds the head as its size asks.
define face tone=$skin iris=$ink brow=0 mouth=true sides=0
  ball $tone size=0.88,0.78,0.8 at=0,0.35,0.02 sides=$sides
  use eyes at=0.17,0.39,0.375 size=0.21 iris=$iris brow=$brow
  use cheeks at=0.28,0.24,0.32
  if $mouth
    prism $red*0.6 points=[-0.07,0 0.07,0 0.04,-0.05 -0.04,-0.05] size=1,1,0.04 at=0,0.24,0.39 ink=false

define tunic color= width=1 hem=$color
  lathe $color points=[0,-0.06 0.36,-0.06 0.33,0.2 0.25,0.5 0,0.56] size=$width,1,$(width*0.88) fade=$hem

define belt color=$leather buckle=$gold width=1
  cylinder $color size=$(width*0.71),0.11,$(width*0.63) at=0,0.14,0 top=0.96 ink=false
  box $buckle size=0.17,0.15,0.06 round=0.02 at=0,0.14,$(width*0.31) ink=false

define cape color= hem=$color
  node Tail at=0,0.5,-0.24
    prism $color points=[-0.22,0 0.22,0 0.38,-0.62 0,-0.7 -0.38,-0.62] size=1,1,0.06 turn=18,0,0 fade=$hem
