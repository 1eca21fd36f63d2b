# Weapons are held at their origin and point along +z. Shots leave from the node named "..._fire".

template Perfabs/Equip/crossbow
  box $wood size=0.11,0.12,0.62 round=0.04 at=0,0.08,0.16
  prism $leather points=[-0.36,-0.1 -0.2,0.04 0,0.09 0.2,0.04 0.36,-0.1 0.18,-0.04 0,-0.01 -0.18,-0.04]
    size=1,1,0.08 at=0,0.09,0.38 turn=90,0,0
  cone $steel size=0.12,0.3,0.12 at=0,0.16,0.48 turn=90,0,0
  node crossbow_fire at=0,0.1,0.62
