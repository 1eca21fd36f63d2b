# The battle's camera: the root follows the hero, and the lens shakes on it.

template Perfabs/BattleCamera at=0,32.77,-22.94 turn=55,0,0
  BattleCameraBehaviour
  node Lens
    Camera
    Animator controller=Animators/BattleCamera

animator Animators/BattleCamera
  state Still
  state CameraDou length=0.2
    move . 0:0 0.2:0.08,-0.1,0 0.45:-0.07,0.07,0 0.7:0.03,-0.04,0 1:0
  state CameraDou_1 length=0.45
    move . 0:0 0.1:0.2,-0.28,0 0.25:-0.22,0.2,0 0.4:0.14,0.16,0 0.55:-0.1,-0.12,0 0.75:0.05,0.05,0 1:0
  transition from=CameraDou to=Still atEnd=true
  transition from=CameraDou_1 to=Still atEnd=true

# Keeps the hero from walking off the start of the strip.
template Perfabs/Obstacles/Universal/MapAirWall tag=Obstacle
  ObstacleBehaviour obstacleType=0
  BoxCollider size=12,4,5 center=0,1,0
