# The crowd runner: a road through the fields, gates that grow and arm the squad, stretches of
# brutes that wake as the squad comes, and a chest at the end. The whole course is one template.

let crowdRoad=#f2d9a6 crowdField=#84d35e

# A soldier of the crowd, only ever seen from behind, so without a face. The weapon hangs under WeaponParent; shots leave from BulletCreatePos.
define crowdSoldierModel coat= cap=
  node Model
    Animator controller=Animators/AdScenes/Soldier
    BlobShadow size=1
    node Rig
      use legs hip=0.34 gap=0.14 color=$ink+0.3 boot=$leather
      node Body at=0,0.28,0
        capsule $coat size=0.66,0.68,0.56 at=0,0.32,0
        box $gold size=0.68,0.1,0.58 round=0.04 at=0,0.16,0
        use arms at=0.34,0.55,0 sleeve=$coat
        node Head at=0,0.72,0
          ball $skin size=0.9,0.85,0.85 at=0,0.42,0
          dome $cap size=0.98,0.5,0.98 at=0,0.64,0
    node WeaponParent at=0.3,0.75,0.3 scale=1.4
  node BulletCreatePos at=0.3,0.8,0.9
  node HeadBarPos at=0,2.6,0

define crowdSoldier coat= cap=
  use crowdSoldierModel coat=$coat cap=$cap
  CapsuleCollider center=0,0.8,0 radius=0.4 height=1.6
  Advertising2Player2Config weaponParent=@Model/WeaponParent
    shootAvatar=Animators/AdScenes/Soldier dieAvatar=Animators/AdScenes/SoldierDown

template Perfabs/AdScenes/Crowd/Soldier1 tag=Player
  use crowdSoldier coat=$sky cap=$blue

template Perfabs/AdScenes/Crowd/Soldier2 tag=Player
  use crowdSoldier coat=$green cap=#2b7d2b

animator Animators/AdScenes/Soldier
  state Idle length=1.1 loop=true
    use bob depth=0.04
  state Run length=0.42 loop=true
    use run swing=45 lean=12
  state Die length=0.9
    use topple
  transition from=Idle to=Run when=Running
  transition from=Run to=Idle when=!Running

animator Animators/AdScenes/SoldierDown
  state Die length=0.9
    use topple

template Perfabs/AdScenes/Crowd/Rifle
  box $ink+0.2 size=0.14,0.16,0.7 round=0.04 at=0,0,0.2
  box $gold size=0.16,0.06,0.3 round=0.03 at=0,0.1,0.05

template Perfabs/AdScenes/Crowd/Blaster
  box $purple size=0.26,0.26,0.6 round=0.08 at=0,0,0.15
  cylinder $ink+0.2 size=0.3,0.2,0.3 at=0,0,0.5 turn=90,0,0
  ball $pink size=0.18 at=0,0.16,0 lit=false

template Perfabs/AdScenes/Crowd/Bullet tag=Player
  Advertising2PlayerBullet2
  BoxCollider size=0.3,0.5,0.4
  capsule $gold+0.4 size=0.22,0.22,0.7 turn=90,0,0 lit=false ink=false

template Perfabs/AdScenes/Crowd/Pellet tag=Player
  Advertising2PlayerBullet2
  BoxCollider size=0.4,0.5,0.4
  ball $pink+0.4 size=0.36 lit=false ink=false
  node Glow
    SpriteRenderer picture=Sprite/Glow size=1 color=$pink additive=true billboard=true

template Perfabs/AdScenes/Crowd/Glyph
  node Sign
    SpriteRenderer picture=AdScenes/Digit0 size=1.1 color=$white

template Perfabs/AdScenes/Crowd/Hit
  use sparks color=$white size=0.8 count=5
  use glow color=$gold size=0.6 time=0.15

template Perfabs/AdScenes/Crowd/Burst
  use puff color=$white size=1.4 count=10
  use sparkles color=$gold size=1.2 count=10

template Perfabs/AdScenes/Crowd/Mark
  use ring color=$danger size=1.2 time=0.5

template Perfabs/AdScenes/Crowd/Coins
  node Coins
    ParticleSystem picture=Sprite/Coin burst=12 duration=0.1 lifetime=3 speed=3,6 gravity=1.5
      drag=2 size=0.5,0.7 worldSpace=true shape.radius=0.3 order=3

template Perfabs/AdScenes/Crowd/Blast tag=Player
  Advertising2SuperSkillBullet2
  SphereCollider radius=6
  use ring color=$gold size=5 time=0.6
  use glow color=$gold size=5 time=0.5

# A gate panel across half the road; the sign is made when the gate starts. It stands towards
# the road's middle (`inward`, along x): the camera follows the squad, and from the middle of the
# road it keeps both numbers whole until the squad is there, and from a gate's middle that gate's.
define crowdNumberGate at= map= opt= count= inward=0
  node Gate at=$at tag=Obstacle
    BoxCollider center=0,1.5,0 size=10.6,3,0.6
    Advertising2Door2 mapId=$map opt=$opt varyCount=$count meshRenderer=@Panel
      instPos=@SignPlace/Sign
      optList=[AdScenes/Operator0 AdScenes/Operator1 AdScenes/Operator2 AdScenes/Operator3]
      numList=[AdScenes/Digit0 AdScenes/Digit1 AdScenes/Digit2 AdScenes/Digit3 AdScenes/Digit4 AdScenes/Digit5 AdScenes/Digit6 AdScenes/Digit7 AdScenes/Digit8 AdScenes/Digit9]
      numberSprt=Perfabs/AdScenes/Crowd/Glyph
    node Panel at=0,1.6,0
      ModelRenderer color=$white/0.75
      box $white size=10.4,2.8,0.12 round=0.1 ink=false
    mirror
      box $white size=0.35,3.6,0.35 round=0.1 at=5.3,1.8,0
    node SignPlace at=$inward,0,0
      node Sign at=0,1.7,-0.2 scale=1.8

# One gate alone, for a course that code lays.
template Perfabs/AdScenes/Crowd/NumberGate
  use crowdNumberGate at=0,0,0 map=1 opt=0 count=2

define crowdWeaponGate at= map= weapon= tint=
  node WeaponGate at=$at tag=Obstacle
    BoxCollider center=0,1.5,0 size=21.6,3,0.6
    Advertising2Door2_2 mapId=$map changePlayer2WeaponId=$weapon
    node Panel at=0,1.6,0
      ModelRenderer color=$gold/0.55
      box $white size=21.2,2.8,0.12 round=0.1 ink=false
    mirror
      box $gold size=0.4,3.8,0.4 round=0.12 at=10.7,1.9,0
    node Prize at=0,1.7,-0.4 scale=2.4
      Animator controller=Animators/AdScenes/Spin
      box $tint size=0.5,0.5,1.2 round=0.15
      cylinder $ink+0.2 size=0.5,0.3,0.5 at=0,0,0.7 turn=90,0,0
      box $wood size=0.3,0.6,0.3 round=0.08 at=0,-0.4,-0.3

animator Animators/AdScenes/Spin
  state Spin length=2 loop=true
    turn . 0:0 0.5:0,180,0 1:0,360,0

define crowdTrigger z= map=
  node Wake at=0,0,$z tag=Obstacle
    BoxCollider center=0,1,0 size=21.6,2,0.6
    Advertising2EnemyMoveTrigger mapId=$map

# A brute of the fields: horned and heavy, with a bar over its head.
define crowdBrute hide= size=1
  node Model scale=$size
    node Figure
      Animator controller=Animators/AdScenes/Brute
      BlobShadow size=1.3
      node Rig
        use legs hip=0.34 gap=0.22 color=$hide*0.6 boot=$hide*0.45
        node Body at=0,0.3,0
          ball $hide size=1.2,1,1 at=0,0.45,0
          use eyes at=0.22,0.62,0.42 size=0.22 brow=-22
          use horns at=0.34,0.86,0.1 size=0.2 lean=30
          spot $ink size=0.3,0.12,0.04 at=0,0.3,0.5
          use arms at=0.56,0.6,0 sleeve=$hide hand=$hide*0.8
  node HeadBarPos at=0,$(2.2*size),0

animator Animators/AdScenes/Brute
  state Idle length=1.3 loop=true
    use bob depth=0.05
  state Move length=0.6 loop=true
    use run swing=35 lean=8

define crowdEnemy at= map= hp=3 hide=$red size=1 speed=3.2 stroll=0
  node Brute at=$at turn=0,180,0 tag=Enemy
    use crowdBrute hide=$hide size=$size
    BoxCollider center=0,$(0.8*size),0 size=$(1.2*size),$(1.6*size),$(1.1*size)
    Advertising2Enemy2 player=@Leader mapId=$map hp=$hp moveSpeed=$speed initMoveSpeed=$stroll
      knockbackDistance=0.9 hitEffect=Perfabs/AdScenes/Crowd/Hit
      dieEffect1=Perfabs/AdScenes/Crowd/Burst dieEffect2=Perfabs/AdScenes/Crowd/Mark
      flyCoin=Perfabs/AdScenes/Crowd/Coins

animator Animators/AdScenes/Chest
  state Open length=0.8
    turn Lid 0:0 1:-110,0,0:OutBack
    scale . 0:1 0.2:1.15,0.85,1.15 0.5:0.95,1.1,0.95 1:1

template Perfabs/AdScenes/Crowd/Scene
  node Follow at=0,15,-13
    Advertising2GameManager2 player=@Leader
    node Lens turn=42,0,0
      Camera orthographic=false fieldOfView=50 nearClip=0.3 farClip=160 backgroundColor=#9fdcff
  node Ground
    quad $crowdField size=80,220 at=0,-0.01,90
    quad $crowdRoad size=21.6,200 at=0,0,90
    mirror
      box $wood size=0.4,0.6,200 round=0.1 at=11,0.3,90
    repeat i=40
      box $white size=0.5,0.02,2 at=0,0.005,$(i*5)
      cone $leaf size=1.4,2,1.4 sides=7 at=$(-13-noise(i)*6),1,$(i*5+noise(i+3)*3)
      cone $leaf+0.1 size=1.2,1.8,1.2 sides=7 at=$(13+noise(i+5)*6),0.9,$(i*5+noise(i+8)*3)
  node Formations
    repeat n=13
      node Formation$n
        repeat k=$(n+1)
          let r=$(1.3*(k>0)+1.1*(k>6))
          let a=$((k-1)*60*(k<7)+((k-7)*60+30)*(k>6))
          node Slot$k at=$(r*sin(a)),0,$(-r*cos(a))
  node Leader tag=Player
    RigidBody
    BoxCollider center=0,0.8,0 size=0.8,1.6,0.8
    AudioSource
    use crowdSoldierModel coat=$red cap=$gold
    Advertising2Player2Config weaponParent=@Model/WeaponParent
      shootAvatar=Animators/AdScenes/Soldier dieAvatar=Animators/AdScenes/SoldierDown
    Advertising2Player2 moveSpeed=7 moveSpeedInFormation=9 hp=100 formationsParent=@Formations
      player1Template=Perfabs/AdScenes/Crowd/Soldier1 player2Template=Perfabs/AdScenes/Crowd/Soldier2
      knockbackSpeed=10 superSkillBullet=Perfabs/AdScenes/Crowd/Blast chest=@Chest
      shootIntervalRandomRange=0.08 playerBulletMoveSpeed=26
      lstWeaponConfig=[{weaponId=1 weaponModel=Perfabs/AdScenes/Crowd/Rifle shootInterval=0.5 shootAudio=Sound/AdScenes/CrowdShot bullet=Perfabs/AdScenes/Crowd/Bullet dartleCount=2 slantingCount=0} {weaponId=2 weaponModel=Perfabs/AdScenes/Crowd/Blaster weaponParentLocalPosition=0.3,0.8,0.25 shootInterval=0.8 shootAudio=Sound/AdScenes/BigShot bullet=Perfabs/AdScenes/Crowd/Pellet dartleCount=0 slantingCount=2}]
  use crowdWeaponGate at=0,0,12 map=1 weapon=1 tint=$gold
  use crowdNumberGate at=-5.4,0,28 map=2 opt=0 count=6 inward=2.6
  use crowdNumberGate at=5.4,0,28 map=2 opt=2 count=2 inward=-2.6
  use crowdTrigger z=36 map=2
  use crowdEnemy at=-3,0,56 map=2
  use crowdEnemy at=0,0,58 map=2 hide=$orange
  use crowdEnemy at=3,0,55 map=2
  use crowdEnemy at=-1.5,0,62 map=2 hide=$purple stroll=0.6
  use crowdEnemy at=2,0,64 map=2
  use crowdWeaponGate at=0,0,75 map=3 weapon=2 tint=$purple
  use crowdTrigger z=84 map=3
  repeat i=3
    use crowdEnemy at=$(i*4-5),0,$(100+noise(i)*4) map=3 hp=4
    use crowdEnemy at=$(i*4-3),0,$(106+noise(i+4)*4) map=3 hp=4 hide=$orange
  use crowdNumberGate at=-5.4,0,118 map=4 opt=0 count=4 inward=2.6
  use crowdNumberGate at=5.4,0,118 map=4 opt=1 count=2 inward=-2.6
  use crowdTrigger z=126 map=4
  use crowdEnemy at=0,0,148 map=4 hp=20 size=2 hide=$purple speed=2.2
  repeat i=4
    use crowdEnemy at=$(i*3-4.5),0,142 map=4 hp=4
  node Chest at=0,0,162 turn=0,180,0 scale=2
    Animator controller=Animators/AdScenes/Chest enabled=false
    BlobShadow size=2
    box $wood size=1.6,0.9,1.1 round=0.12 at=0,0.45,0
    box $gold size=1.7,0.15,1.15 round=0.05 at=0,0.6,0
    node Lid at=0,0.9,-0.55
      box $wood+0.1 size=1.6,0.4,1.1 round=0.15 at=0,0.15,0.55
      box $gold size=0.3,0.3,0.1 round=0.05 at=0,0,1.1
