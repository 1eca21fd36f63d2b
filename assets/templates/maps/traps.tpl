# Traps. The first node of each is what the game moves: a turret's head, or the spikes.

let iron=#4c5068

define turret
  BoxCollider center=0,1,0 size=0.86,2,0.86
  RigidBody
  Animator controller=Animators/Turret
  BlobShadow size=1.3
  cylinder $stone*0.8 size=1,0.3,1 top=0.85 sides=8 at=0,0.15,0 faceted=true

animator Animators/Turret
  state Idle
  state Attack1 length=0.45
    scale Barrel 0:1 0.3:1.25,0.75,1.25:OutQuad 0.45:0.88,1.2,0.88 1:1:OutBack
  transition from=Attack1 to=Idle atEnd=true

template Perfabs/Obstacles/Universal/A_Spinner_1 tag=Trap
  use turret
  Trap1Behaviour canBlockHero=true canBlockEnemy=true canBlockBullet=true
  node Head at=0,0.6,0
    node Barrel
      ball $iron+0.15 size=0.8,0.7,0.8
      ball $danger size=0.36 at=0,0.32,0 lit=false
      repeat i=4
        group turn=0,$(i*90),0
          cylinder $iron size=0.28,0.45,0.28 turn=90,0,0 at=0,0,0.48 sides=8
          cylinder $orange size=0.36,0.12,0.36 turn=90,0,0 at=0,0,0.72 sides=8

# A barrel that stands upright, and is tipped to the right to fire.
define gun width= length= band=
  mirror
    group turn=0,90,0
      cylinder $wood size=0.62,0.14,0.62 turn=0,0,90 at=0.4,0.42,0 sides=8
  node Head at=0,0.55,0
    node Barrel
      ball $iron size=$width
      cylinder $iron+0.1 size=$(width*0.9),$length,$(width*0.9) at=0,$(length/2),0 sides=10
      cylinder $band size=$width,0.14,$width at=0,$length,0 sides=10
      disc $ink size=$(width*0.66) at=0,$(length+0.075),0

# Its shots start within its own cell, so it must not stop any.
template Perfabs/Obstacles/Universal/A_Cannon_$n tag=Trap
  variant n=1 band=$danger
  variant n=2 band=$orange
  variant n=3 band=$gold
  variant n=4 band=$purple
  variant n=5 band=$pink
  use turret
  Trap2Behaviour canBlockHero=true canBlockEnemy=true bulletIndex=$(n-1)
  use gun width=0.56 length=0.65 band=$band

template Perfabs/Obstacles/Universal/A_Mortar_1 tag=Trap
  use turret
  Trap3Behaviour canBlockHero=true canBlockEnemy=true canBlockBullet=true
  use gun width=0.8 length=0.42 band=$gold

template Perfabs/Obstacles/Universal/A_Spikes_1 tag=Trap
  BoxCollider center=0,0.25,0 size=0.55,0.5,0.55
  RigidBody
  SpineTrapBehaviour
  quad $danger*0.8 size=0.88,0.88 at=0,0.005,0
  quad $iron+0.2 size=0.76,0.76 at=0,0.007,0
  repeat i=4
    disc $ink size=0.24 at=$(i%2*0.38-0.19),0.009,$(floor(i/2)*0.38-0.19)
  node Spikes
    repeat i=4
      cone $steel size=0.28,0.8,0.28 sides=5 at=$(i%2*0.38-0.19),0.4,$(floor(i/2)*0.38-0.19) fade=$danger
