define armour metal= cloth=
  use legs color=$metal*0.7 boot=$metal*0.8
  node Body at=0,0.34,0
    use tunic color=$metal hem=$metal*0.75
    box $metal size=0.64,0.62,0.62 round=0.16 at=0,0.86,0
    box $ink size=0.5,0.15,0.1 at=0,0.92,0.28 ink=false
    use glare at=0.12,0.93,0.33 color=$danger+0.3 size=0.13
    ball $cloth size=0.2,0.36,0.6 sides=6 at=0,1.26,-0.1
    node ArmR at=0.4,0.48,0
      capsule $metal*0.85 size=0.22,0.36,0.22 at=0.05,-0.16,0 sides=6
      prism $steel points=[-0.08,0 0.08,0 0.08,0.7 0,0.85 -0.08,0.7] size=1,1,0.05 at=0.08,-0.3,0.06 turn=50,0,0
    node ArmL at=-0.4,0.48,0
      capsule $metal*0.85 size=0.22,0.36,0.22 at=-0.05,-0.16,0 sides=6
      cylinder $cloth size=0.55,0.08,0.55 sides=6 turn=70,0,0 at=-0.08,-0.2,0.22
    content
    node Mouth at=0,0.2,0.45

use enemy name=$name
  variant name=Armour metal=#6f7fb8 cloth=$red
  variant name=ArmourElite metal=#4a4560 cloth=$gold
  use armour metal=$metal cloth=$cloth

use enemy name=$name width=0.8
  variant name=Skeleton hood=#8c2f3f
  variant name=SkeletonElite hood=#2f7d8c
  use legs color=$cream boot=$cream
  node Body at=0,0.34,0
    lathe $hood points=[0,0 0.3,0 0.18,0.5 0,0.5] sides=7
    ball $cream size=0.72,0.64,0.66 at=0,0.82,0.03
    ball $hood size=0.82,0.74,0.7 at=0,0.88,-0.1
    box $cream size=0.36,0.16,0.3 round=0.04 at=0,0.54,0.16
    use glare at=0.15,0.85,0.33 color=$ink size=0.24
    use glare at=0.15,0.85,0.36 color=$danger size=0.09
    node ArmL at=-0.25,0.35,0.2
      prism $wood points=[-0.5,-0.1 -0.25,0.12 0.25,0.12 0.5,-0.1 0.22,0.03 -0.22,0.03] size=1,1,0.07 at=0.2,0,0.25 turn=90,0,0
    node Mouth at=0,0.2,0.55

use enemy name=$name animator=Flyer width=0.8
  variant name=Ghost sheet=#e8fff6
  variant name=GhostElite sheet=#c9a8ff
  node Body at=0,0.4,0
    lathe $sheet fade=$sheet*0.7 points=[0,0.1 0.48,0 0.4,0.35 0.4,0.7 0.26,0.98 0,1.06] sides=9
    use glare at=0.15,0.72,0.36 color=$ink size=0.2
    spot $ink size=0.16,0.22,0.05 at=0,0.46,0.39
    mirror
      node Wing$side at=0.35,0.5,0.05
        ball $sheet size=0.38,0.18,0.2 sides=5 at=0.15,0,0
    node Mouth at=0,0.15,0.4

use enemy name=$name width=1.2
  variant name=Guardian rock=#8a7a6a rune=$orange
  variant name=GuardianElite rock=#55607a rune=$sky
  use legs hip=0.4 gap=0.28 color=$rock*0.8 boot=$rock*0.8
  node Body at=0,0.3,0
    box $rock size=1.05,0.85,0.72 round=0.1 at=0,0.48,0
    box $rock+0.12 size=0.56,0.46,0.52 round=0.08 at=0,1.1,0.1
    disc #6fa552 size=0.36,0.3 at=0.05,1.335,0.05
    use glare at=0.13,1.13,0.37 color=$rune
    spot $rune size=0.3,0.3,0.06 at=0,0.52,0.37 lit=false
    use heavyArms at=0.66,0.85,0 color=$rock*0.85
      box $rock+0.08 size=0.46 round=0.08
    node Mouth at=0,0.2,0.5

use enemy name=$name animator=Flyer
  variant name=Warlock robe=#6a3bc0
  variant name=WarlockElite robe=#c2305a
  node Body at=0,0.1,0
    lathe $robe fade=$robe*0.6 points=[0,0 0.46,0 0.22,0.75 0,0.75] sides=8
    ball $ink+0.1 size=0.56 at=0,0.92,0.03
    use glare at=0.11,0.94,0.29
    group at=0,1.12,-0.1 turn=-26,0,0
      lathe $robe+0.12 points=[0,0 0.52,0 0.26,0.12 0,0.8] sides=8
    mirror
      node Wing$side at=0.25,0.6,0.1
        ball $danger+0.3 size=0.24 sides=5 at=0.35,0,0.1 lit=false
    node Mouth at=0,0.4,0.4

# The Warden: the keep's last knight.
use enemy name=Warden width=1.9
  node Giant scale=2.1
    use armour metal=#3d4266 cloth=$purple
      use horns at=0.38,1.2,0 color=$gold size=0.16 lean=35
      use cape color=$purple*0.8
      mirror
        dome $gold size=0.42,0.24,0.44 sides=6 at=0.4,0.6,0 turn=0,0,-25

# The Bell Ringer: the tower's lost bell, which swings its own hammers.
use enemy name=BellRinger animator=Flyer width=2
  node Body at=0,0.45,0
    lathe #e0a83c fade=#9a6a28 points=[0,0.15 1.2,0 1.15,0.25 0.82,0.7 0.72,1.6 0.45,2.05 0,2.15] sides=12
    torus #4aa58f size=1.85,0.16,1.85 round=0.09 at=0,0.62,0
    torus #9a6a28 size=0.7,0.2,0.7 round=0.1 at=0,2.35,0 turn=90,0,0
    use eyes at=0.3,1.35,0.7 size=0.38 brow=26 iris=$red*0.7
    spot $ink size=0.5,0.3,0.1 at=0,0.88,0.78
    ball $ink+0.25 size=0.6 at=0,-0.05,0.2
    mirror
      node Wing$side at=0.8,1.2,0
        cylinder $wood size=0.14,1,0.14 sides=5 at=0.5,0,0 turn=0,0,90
        box $stone size=0.5,0.8,0.5 round=0.08 at=1.05,0,0
    node Mouth at=0,0.1,1
