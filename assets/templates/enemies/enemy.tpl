# What every enemy has in common. Its figure is written under the `use enemy` line, and needs a node
# named Mouth, where shots leave it, unless `firePos` names others.

# Colour `n` of an enemy, in battle and as a portrait. `width` is that of its collider and shadow.
define enemy name= n=1 animator=Walker width=0.9 firePos=[@Mouth] thief=false
  template Perfabs/Enemys/$name/${name}_$n tag=Enemy
    use enemyModel animator=$animator width=$width
      content
    node HeadBar
      WorldPanel component=Battle/EnemyHeadBar keptClear=true
    node SelectTag active=false
      node Mark
        SpriteRenderer picture=Sprite/Target size=1.6 center=0,0.014,0 flat=true color=$danger order=-8
    node EliteTag at=0,0.012,0 turn=90,0,0 active=false
      SpriteRenderer picture=Sprite/Ring size=1.5 color=$purple order=-9
    BoxCollider center=0,1,0 size=$width,2,$width
    RigidBody
    EnemyBehaviour lstFirePos=$firePos selectTag=@SelectTag eliteEnemyTag=@EliteTag
    EnemyDropBehaviour
    if $thief
      Enemy20001Leave

  template Perfabs/Enemys/$name/${name}_${n}_UI
    use enemyModel animator=$animator width=$width
      content

define enemyModel animator= width=
  node Model
    Animator controller=Animators/$animator
    BlobShadow size=$(width*1.25)
    node Rig
      content

animator Animators/$gait
  variant gait=Walker idle=bob idleLength=1.3 move=run moveLength=0.55
  variant gait=Hopper idle=bob idleLength=0.9 move=hop moveLength=0.6
  variant gait=Flyer idle=flap idleLength=0.5 move=flap moveLength=0.35
  state Idle length=$idleLength loop=true
    use $idle
  state Move length=$moveLength loop=true
    use $move
  use enemyStates

# All but Idle and Move. Attacks strike half a second in. A boss writes its own states after these.
define enemyStates
  repeat i=4
    state Attack$i length=0.9
      use strike hit=0.55
  state Down length=0.5
    move Rig 0:0 0.35:0,0.4,0:OutQuad 1:0,-2.5,0:InQuad
  state Up length=0.5 fade=0
    move Rig 0:0,-2.5,0 0.65:0,0.4,0:OutQuad 1:0:InQuad
  state Die length=1
    use topple
  layer weight=0.2
    state Unhurt
    state Hit length=0.25 fade=0
      use flinch
