# Motions for clips. Times are parts of the clip's length, values are relative to the rest pose, and
# a node that a figure lacks is skipped. They move the nodes Rig (the whole figure, at its feet),
# Body, Head, ArmR, ArmL, LegR, LegL, WingR, WingL and Tail (or a cape).

define bob depth=0.04
  scale Body 0:1 0.5:$(1+depth),$(1-depth),$(1+depth) 1:1
  turn Head 0:0 0.3:2,0,2 0.8:-2,0,-2 1:0
  turn Tail 0:0 0.5:6,0,0 1:0
  mirror
    turn Arm$side 0:0 0.5:0,0,7 1:0

# Two strides.
define run swing=45 lean=10
  move Rig 0:0 0.25:0,0.1,0:OutQuad 0.5:0:InQuad 0.75:0,0.1,0:OutQuad 1:0:InQuad
  turn Body 0:$lean,8,0 0.5:$lean,-8,0 1:$lean,8,0
  turn LegR 0:-$swing,0,0 0.5:$swing,0,0 1:-$swing,0,0
  turn LegL 0:$swing,0,0 0.5:-$swing,0,0 1:$swing,0,0
  turn ArmR 0:$swing,0,10 0.5:-$swing,0,10 1:$swing,0,10
  turn ArmL 0:-$swing,0,-10 0.5:$swing,0,-10 1:-$swing,0,-10
  turn Tail 0:30,0,0 0.25:48,0,0 0.5:30,0,0 0.75:48,0,0 1:30,0,0

define hop height=0.4
  move Rig 0:0 0.2:0 0.55:0,$height,0:OutQuad 0.9:0:InQuad
  scale Rig 0:1.1,0.88,1.1 0.15:1.2,0.76,1.2 0.35:0.88,1.2,0.88 0.8:1 1:1.1,0.88,1.1

define flap height=0.15
  move Rig 0:0 0.5:0,$height,0 1:0
  mirror
    turn Wing$side 0:0,0,35 0.45:0,0,-35 1:0,0,35

# Rears back, so that the player can see it coming, and strikes at `hit`.
define strike hit=0.5 reach=0.25
  let ready=$(hit*0.85) after=$(hit+(1-hit)*0.3)
  move Rig 0:0 $ready:0,0,-0.12 $hit:0,0,$reach:OutQuad $after:0,0,$reach 1:0
  turn Body 0:0 $ready:-20,0,0 $hit:20,0,0:OutQuad 1:0
  scale Body 0:1 $ready:1.2,0.8,1.2 $hit:0.88,1.18,0.95:OutQuad $after:1.05,0.95,1.05 1:1
  # A tail draws back and then stings forwards.
  turn Tail 0:0 $ready:-30,0,0 $hit:35,0,0:OutQuad 1:0
  mirror
    turn Arm$side 0:0 $ready:-160,0,10 $hit:-50,0,0:OutQuad 1:0
    turn Wing$side 0:0 $ready:0,0,60 $hit:0,0,-40:OutQuad 1:0

# For a layer of weight 0.2, which is why it is so strong.
define flinch
  turn Body 0:0 0.25:-70,0,0:OutQuad 1:0

# Falls on its back, and stays there.
define topple
  move Rig 0:0 0.25:0,0.45,0.1:OutQuad 0.7:0,0.28,0.55:OutBounce
  turn Rig 0:0 0.6:-88,0,0:OutQuad
  mirror
    turn Arm$side 0:0 0.4:0,0,75:OutBack
    turn Leg$side 0:0 0.4:-40,0,15 0.8:0,0,15:OutBounce

define cheer
  move Rig 0:0 0.2:0 0.5:0,0.3,0:OutQuad 0.8:0:InQuad
  scale Rig 0:1 0.15:1.1,0.86,1.1 0.4:0.95,1.08,0.95 0.8:1 0.9:1.06,0.92,1.06 1:1
  mirror
    turn Arm$side 0:0,0,20 0.45:0,0,135:OutBack 1:0,0,20
    turn Leg$side 0:0 0.2:0 0.5:0,0,22 0.8:0
