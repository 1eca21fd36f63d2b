# The twin-gun scene: a runner with a gun in each hand in a walled yard, and jelly blobs that chase
# it over the yard's ground. The whole scene is one template.

let twinGrass=#8fd86a twinStone=#b9bde0

# The runner: a toy hero in a blue cap. Its hands are bare pivots; the guns beside them turn as the
# shots do.
define twinRunnerModel
  node Model
    Animator controller=Animators/AdScenes/Runner
    BlobShadow size=1.2
    node Rig
      use legs hip=0.36 gap=0.16 color=$blue*0.7 boot=$leather
      node Body at=0,0.3,0
        capsule $sky size=0.72,0.74,0.6 at=0,0.34,0
        box $gold size=0.74,0.1,0.62 round=0.05 at=0,0.18,0
        use arms at=0.38,0.6,0 sleeve=$sky
        node Head at=0,0.78,0
          ball $skin size=1,0.94,0.94 at=0,0.46,0
          use eyes at=0.18,0.5,0.42 size=0.23
          use cheeks at=0.3,0.32,0.36 size=0.13
          dome $blue size=1.08,0.5,1.08 at=0,0.7,0
          box $blue*0.8 size=0.8,0.08,0.5 round=0.04 at=0,0.72,0.5

define twinGun side= x=
  node Gun$side at=$x,0.95,0.35
    box $ink+0.2 size=0.18,0.2,0.7 round=0.05 at=0,0,0.2
    box $gold size=0.2,0.08,0.3 round=0.03 at=0,0.12,0.05
    box $wood size=0.14,0.3,0.16 round=0.04 at=0,-0.18,-0.05

template Perfabs/AdScenes/TwinGun/Bullet tag=Player
  Advertising2PlayerBullet moveSpeed=22
  BoxCollider center=0,0,0 size=0.3,0.5,0.5
  node Shot at=0,0,0
    capsule $white size=0.4,0.4,1.3 turn=90,0,0 lit=false ink=false
    use glow color=$friendly size=0.8 time=0.4 loop=true

template Perfabs/AdScenes/TwinGun/Blast tag=Player
  Advertising2PlayerSuperSkillBullet
  SphereCollider radius=1
  use ring color=$gold size=1.1 time=0.45
  use ring color=$white size=0.8 time=0.35 delay=0.05
  use glow color=$gold size=1.2 time=0.4
  use sparkles color=$gold size=1 count=24
  use puff color=$white size=1 count=14

template Perfabs/AdScenes/TwinGun/Splat
  use puff color=$pink+0.2 size=1.2 count=10
  use sparkles color=$gold size=1 count=8
  use ring color=$pink size=0.6 time=0.3

# The runner is down for good: a burst where it fell, and stars that circle high over it, above
# the blobs that crowd in, for as long as the scene runs.
template Perfabs/AdScenes/TwinGun/Knockout
  use ring color=$red size=1.6 time=0.5
  use ring color=$white size=1.1 time=0.4 delay=0.08
  use puff color=$white size=1.4 count=16
  use sparkles color=$gold size=1.4 count=18
  SpriteRenderer picture=Sprite/Glow size=3 center=0,0.02,0 flat=true color=$red/0.55 order=-3
  node Dizzy at=0,3.1,0
    Animator controller=Animators/SkillSwirl
    repeat i=3
      node Star$i turn=0,$(i*120),0
        SpriteRenderer picture=Sprite/Star size=0.9 center=0,0,0.7 billboard=true color=$gold

animator Animators/AdScenes/Runner
  state Idle length=1.2 loop=true
    use bob depth=0.04
  state Run length=0.45 loop=true
    use run swing=50 lean=14
  state Die length=1
    use topple
  transition from=Idle to=Run when=Running
  transition from=Run to=Idle when=!Running

animator Animators/AdScenes/Blob
  state Move length=0.5 loop=true
    use hop height=0.35

# A blob of jelly, in one of a few colours.
define twinBlob jelly=$pink
  node Model
    Animator controller=Animators/AdScenes/Blob
    BlobShadow size=1.1
    node Rig
      node Body
        ball $jelly+0.12 fade=$jelly*0.85 size=1.1,0.92,1.05 at=0,0.45,0
        spot $jelly+0.75 size=0.24,0.14,0.03 at=0.27,0.85,0.1 turn=-60,70,0 lit=false
        use eyes at=0.19,0.6,0.43 size=0.24 tilt=28 brow=20
        spot $jelly*0.35 size=0.22,0.12,0.04 at=0,0.4,0.53

template Perfabs/AdScenes/TwinGun/Blob tag=Enemy scale=1.35
  use twinBlob jelly=$pink
  BoxCollider center=0,0.5,0 size=0.9,1,0.9
  NavMeshAgent speed=3.2 angularSpeed=540
  Advertising2Enemy dieEffect=Perfabs/AdScenes/TwinGun/Splat

define twinPillar at=
  node Pillar at=$at tag=Obstacle
    cylinder $twinStone size=1.6,2.4,1.6 sides=8 at=0,1.2,0
    cylinder $twinStone+0.15 size=1.9,0.4,1.9 sides=8 at=0,2.5,0
    BoxCollider center=0,1.2,0 size=1.6,2.4,1.6

define twinHedge at= size=
  node Hedge at=$at tag=Obstacle
    box $leaf size=$size round=0.3 at=0,0.6,0
    BoxCollider center=0,0.6,0 size=$size

template Perfabs/AdScenes/TwinGun/Scene
  node Follow at=0,0,0
    Advertising2GameManager player=@Runner enemysTransform=@Enemies
    node Camera at=0,30,-21 turn=55,0,0
      Camera orthographic=true orthographicSize=12.5 backgroundColor=#3f8f3a
  node Ground
    AdSceneGround size=18,40 agentRadius=0.5
    checker $twinGrass fade=$twinGrass*0.92 size=18,40 cells=9,20
    quad $leaf*0.8 size=40,60 at=0,-0.005,0
    repeat i=24
      group at=$(noise(i)*16-8),0,$(noise(i+40)*38-19)
        cone $leaf size=0.4,0.5,0.4 at=0,0.25,0 ink=false
        ball $white size=0.3 at=0,0.55,0 ink=false
        ball $gold size=0.14 at=0,0.6,0.1 ink=false
  repeat i=8
    use twinHedge at=$(i*2.4-8.4),0,20.6 size=2.3,1.2,1.2
    use twinHedge at=$(i*2.4-8.4),0,-20.6 size=2.3,1.2,1.2
  repeat i=17
    use twinHedge at=-9.6,0,$(i*2.45-19.6) size=1.2,1.2,2.3
    use twinHedge at=9.6,0,$(i*2.45-19.6) size=1.2,1.2,2.3
  use twinPillar at=-4.5,0,6
  use twinPillar at=4.5,0,-5
  use twinPillar at=5,0,11
  use twinPillar at=-5,0,-10
  node Runner tag=Player scale=1.4
    RigidBody
    BoxCollider center=0,0.8,0 size=0.8,1.6,0.8
    AudioSource
    Advertising2Player moveSpeed=6.5 shootInterval=0.16 bullet=Perfabs/AdScenes/TwinGun/Bullet
      playerBulletMoveSpeed=24 superSkillBullet=Perfabs/AdScenes/TwinGun/Blast
      superSkillRangeAddPerEnemy=0.8 superSkillRange=@Range leftHandTransform=@HandL
      rightHandTransform=@HandR leftGun=@GunL rightGun=@GunR shootSound=Sound/AdScenes/TwinShot
      dieEffect=Perfabs/AdScenes/TwinGun/Knockout
    use twinRunnerModel
    node HandL at=-0.5,0.95,0.35
    node HandR at=0.5,0.95,0.35
    use twinGun side=L x=-0.5
    use twinGun side=R x=0.5
    node Range at=0,0.02,0
      torus $gold size=1,0.05,1 round=0.03 ink=false lit=false
  node Enemies
    each
      node Blob at=$at tag=Enemy turn=0,180,0 scale=1.35
        use twinBlob jelly=$jelly
        BoxCollider center=0,0.5,0 size=0.9,1,0.9
        NavMeshAgent speed=$speed angularSpeed=540
        Advertising2Enemy playerTransform=@Runner dieEffect=Perfabs/AdScenes/TwinGun/Splat
      variant at=-4,0,9 jelly=$pink speed=3
      variant at=2,0,11 jelly=#3cc8f0 speed=3.4
      variant at=6,0,14 jelly=$orange speed=2.8
      variant at=-7,0,13 jelly=$pink speed=3.2
      variant at=0,0,16 jelly=#a56bf5 speed=3
  node Spawner
    AdSceneSpawner enemy=Perfabs/AdScenes/TwinGun/Blob parent=@Enemies around=@Runner
      interval=0.9 distance=14 maxCount=10
