# What every hero has in common. A hero's own file defines its figure and uses `hero`.

# The hero in battle, in the menus and on show, and its animators: one for each type of weapon.
define hero name= figure=
  template Perfabs/Player/$name tag=Player
    use heroModel figure=$figure
    node HeadBar at=0,2.9,0 scale=0.01
      WorldPanel component=Battle/HeroHeadBar keepApart=barTop
    node MoveMarker
      SpriteRenderer picture=Sprite/Ring size=1.7 center=0,0.012,0 flat=true color=$white/0.55 order=-9
      node MoveTag
        SpriteRenderer picture=Sprite/Disc size=0.35 flat=true color=$white/0.7 order=-9
    node Shield at=0,0.95,0 active=false
      SpriteRenderer picture=Sprite/Ring size=2.2 billboard=true color=$gold+0.3/0.85
    node bb_gun01
      node FirePos at=0,0.5,0.6
    node Plane at=0,0.014,0
      node Plane active=false
        SpriteRenderer picture=Sprite/Ring size=6 flat=true color=$friendly/0.7 order=-8
      node Cube active=false
        SpriteRenderer size=1.2,10 center=0,0,5 flat=true color=$friendly/0.35 order=-8
    CapsuleCollider center=0,1,0 radius=0.3 height=2
    RigidBody
    HeroBehaviour moveTag=@MoveTag shield=@Shield
    HeroSkillShootController
    use heroHands controller=${name}_2

  # In the bar: it only walks, weapon in hand, and slides along the furniture.
  template Perfabs/Player/${name}_Bar tag=Player
    use heroModel figure=$figure
    node MoveTag
      SpriteRenderer picture=Sprite/Ring size=0.7 flat=true color=$gold+0.3/0.8 order=-9
    CapsuleCollider center=0,1,0 radius=0.3 height=2
    RigidBody
    HeroInBarBehaviour moveTag=@MoveTag
    Animator controller=Perfabs/Player/${name}_0
    HeroWeaponHolder weapon1Holder=@HandR weapon2Holder=@HandL

  template Perfabs/Player/${name}_UI
    use heroModel figure=$figure
    use heroHands controller=${name}_0

  template Perfabs/Player/${name}_show
    use heroModel figure=$figure
    Animator controller=Perfabs/Player/${name}_show

  animator Perfabs/Player/${name}_$weapon AttackSpeed=1
    variant weapon=0 right=0 left=0,0,0 aimLeft=20,0,-15
    variant weapon=1 right=-55 left=-55,0,0 aimLeft=-90,0,0
    variant weapon=2 right=-55 left=0,0,0 aimLeft=20,0,-25
    variant weapon=3 right=-55 left=-55,40,0 aimLeft=-85,50,0
    use heroStates pair=$((weapon>0)*(weapon<2)) right=$right left=$left aimLeft=$aimLeft

  animator Perfabs/Player/${name}_show
    state idle length=1.6 loop=true
      use bob
    state dance length=0.8 loop=true
      use cheer

define heroModel figure=
  node Model
    AboutVFXGhostTrail intervalTime=0.06 lifeTime=0.05 fadeTime=0.2 color=$sky+0.3/0.55 light=1.5
    BlobShadow size=1.05
    node Rig
      use $figure

define heroHands controller=
  Animator controller=Perfabs/Player/$controller
  HeroWeaponHolder weapon1Holder=@HandR weapon2Holder=@HandL

# The arms carry the weapon at `right` (a pitch) and `left`. A pair of guns fires twice in a clip.
define heroStates pair= right= left= aimLeft=
  state PlayerStay_run_shoot blendParameter=Blend
    blend at=0 length=1.6 loop=true
      use bob
      turn ArmR 0:$right,0,0 0.5:$right,0,7 1:$right,0,0
      turn ArmL 0:$left
    blend at=7.5 length=0.5 loop=true
      use run
      event OnRunAStep time=0.02
      event OnRunAStep time=0.52
  state shoot length=1 loop=true speedParameter=AttackSpeed
    turn Body 0:0,-10,0 0.25:3,-10,0 0.32:-8,-4,0:OutQuad 0.8:0,-10,0
    turn ArmR 0:-90,8,0 0.25:-90,8,0 0.32:-118,8,0:OutQuad 0.7:-90,8,0
    turn ArmL 0:$aimLeft
    turn LegR 0:-14,0,6
    turn LegL 0:14,0,-6
    event OnShoot time=0.25 value=0
    if $pair
      turn ArmL 0:$aimLeft 0.75:$aimLeft 0.82:-118,0,0:OutQuad 1:$aimLeft
      event OnShoot time=0.75 value=1
  # The roll moves the hero 10 units a second for as long as it lasts: 4.5 units, five cells.
  state fangun length=0.45
    turn Rig 0:0 1:360,0,0:Linear
    move Rig 0:0 0.25:0,0.65,-0.6:Linear 0.5:0,1.4,0:Linear 0.75:0,0.65,0.6:Linear 1:0:Linear
    scale Rig 0:1 0.2:1,0.75,1 0.8:1,0.75,1 1:1
  state Die length=0.9
    use topple
    event DieMusic time=0.05
  state SuperSkill length=0.7
    use cheer
  state SuperSkillOver length=0.45
    scale Rig 0:1.25,0.7,1.25 1:1:OutBack
  transition from=fangun to=PlayerStay_run_shoot atEnd=true fade=0
  transition from=SuperSkill to=PlayerStay_run_shoot atEnd=true
  transition from=SuperSkillOver to=PlayerStay_run_shoot atEnd=true
  transition from=Die to=PlayerStay_run_shoot when=!IsDie
