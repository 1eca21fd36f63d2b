# The store's chests and eggs, and the lights of what comes out of them. In the store's windows a
# unit is 100 to 130 stage pixels.

# A chest whose lid bursts open a little after it appears; it faces +z, the windows turn it round.
define storeChest body= band= lock=
  Animator controller=Animators/StoreChest
  node Chest scale=1.5
    node Body
      box $body fade=$body*0.8 size=1.9,0.95,1.3 round=0.1 at=0,0.475,0
      mirror
        box $band size=0.28,1.0,1.36 round=0.06 at=0.56,0.48,0
      box $lock size=0.38,0.44,0.16 round=0.08 at=0,0.74,0.66
      spot $ink size=0.1,0.14,0.04 at=0,0.74,0.75 ink=false
    node Inside at=0,0.96,0 active=false
      use glow color=$gold+0.4 size=1.6 time=1.4 loop=true
      use motes color=$gold+0.3 size=0.9 rate=14
    node Lid at=0,0.95,-0.65
      dome $body+0.15 fade=$body size=2.0,0.7,1.38 at=0,0,0.65
      mirror
        dome $band size=0.3,0.74,1.44 at=0.56,0,0.65
      box $lock size=0.38,0.22,0.1 round=0.05 at=0,0.06,1.34

animator Animators/StoreChest
  state Open length=1.3
    turn Chest 0:0 0.08:0,0,7 0.16:0,0,-7 0.24:0,0,7 0.32:0,0,-7 0.4:0,0,5 0.48:0,0,-5 0.56:0
    scale Chest 0:0.6 0.12:1:OutBack 0.62:1 0.74:1.12,0.82,1.12 0.86:0.95,1.08,0.95 1:1
    turn Lid 0:0 0.78:0 0.92:-118,0,0:OutBack 1:-108,0,0
    active Inside 0:0 0.8:1
  state Opened length=1 loop=true
    turn Lid 0:-108,0,0
    active Inside 0:1
  transition from=Open to=Opened atEnd=true

template Perfabs/Store/dakai_1
  use storeChest body=$blue band=$steel lock=$steel

template Perfabs/Store/dakai_2
  use storeChest body=$purple band=$gold lock=$gold

# The eggs. They stand on their origin and show their spots to the player.
define storeEgg shell= spot= spotSize=0.2
  Animator controller=Animators/StoreEgg
  node Egg scale=0.86
    ball $shell+0.15 fade=$shell size=0.74,0.92,0.74 at=0,0.46,0
    spot $spot size=$spotSize,$spotSize,0.04 at=-0.17,0.55,-0.34 turn=0,180,0 ink=false
    spot $spot size=0.14,0.14,0.04 at=0.18,0.72,-0.3 turn=0,180,0 ink=false
    spot $spot size=0.17,0.17,0.04 at=0.16,0.3,-0.33 turn=0,180,0 ink=false
    spot $spot size=$spotSize,$spotSize,0.04 at=0.17,0.5,0.34 ink=false
    spot $spot size=0.14,0.14,0.04 at=-0.2,0.7,0.3 ink=false
    content

animator Animators/StoreEgg
  state Idle length=2.4 loop=true
    turn Egg 0:0 0.25:0,0,5:InOutQuad 0.75:0,0,-5:InOutQuad 1:0:InOutQuad
    scale Egg 0:1 0.5:1.03,0.97,1.03:InOutQuad 1:1:InOutQuad
  state Shake length=1.3
    turn Egg 0:0 0.1:0,0,9 0.2:0,0,-9 0.3:0,0,12 0.4:0,0,-12 0.5:0,0,15 0.6:0,0,-15 0.7:0,0,18 0.8:0,0,-18 0.9:0,0,10 1:0
    scale Egg 0:1 0.85:1 0.95:1.15,0.85,1.15 1:1.2

template Perfabs/Pets/Eggs/PetEggNormal
  use storeEgg shell=$green spot=$cream

template Perfabs/Pets/Eggs/PetEggEpic
  use storeEgg shell=$purple spot=$gold spotSize=0.24
    torus $gold size=0.56,0.08,0.56 round=0.05 at=0,0.8,0 turn=-10,0,0
    node Twinkles at=0,0.5,0
      ParticleSystem picture=Sprite/Sparkle palette=[$gold $white] loop=true prewarm=true rate=5
        lifetime=0.8,1.4 speed=0.1,0.3 shape.radius=0.5 size=0.1,0.2 sizes=[0 1 0.8 0] order=2

# The burst of a chest lid.
template Effect/BoxEffect/Prefabs/BoxEffect
  use glow color=$gold size=3.5 time=0.7
  use ring color=$gold+0.5 size=3 time=0.5 flat=false
  use sparkles color=$gold size=2.6 count=26
  use puff color=$cream size=1.6 count=10

# An egg breaking: bits of shell, and a glow.
template Effect/BoxEffect/Prefabs/Wyv_BXBZ01
  use glow color=$cream size=3.2 time=0.7
  use ring color=$white size=2.6 time=0.5 flat=false
  use sparkles color=$gold+0.3 size=2.2 count=20
  node Shell
    ParticleSystem picture=Sprite/Prism palette=[$cream $white $cream*0.9] burst=18 duration=0.1
      lifetime=0.7,1.1 speed=6,11 drag=3 gravity=1.2 size=0.25,0.45 spin=-300,300 sizes=[1 1 0.8 0]
      order=2

# The light that gathers before something rare comes out.
template Perfabs/Store/Wyv_ssck01
  use glow color=#c88bff size=2.6 time=1.2
  node Gather
    ParticleSystem picture=Sprite/Sparkle palette=[#c88bff #ffffff] burst=24 duration=0.5
      lifetime=0.6,0.9 speed=-3,-2 shape.radius=1.6 size=0.2,0.35 sizes=[0 1 0.6] order=2
  node Rays
    ParticleSystem picture=Sprite/Rays color=#e2c2ff burst=1 duration=0.1 lifetime=1.2 size=3.4
      spin=90 sizes=[0.3 1 1.1] colors=[$white/0 $white $white/0]

# The find comes out.
template Perfabs/Store/Wyv_ssck02
  use glow color=$white size=2.6 time=0.5
  use ring color=$gold+0.5 size=2.2 time=0.45 flat=false
  use sparkles color=$gold size=2 count=18

# Behind a revealed find, in its quality's colour, for as long as it is shown.
template Perfabs/Store/Wyv_ssck03_$n
  variant n=0 color=$steel rare=false
  variant n=1 color=#8ee85a rare=false
  variant n=2 color=$sky rare=false
  variant n=3 color=#c88bff rare=true
  variant n=4 color=#c88bff rare=true
  variant n=5 color=$gold rare=true
  variant n=6 color=$gold rare=true
  variant n=7 color=#ff8073 rare=true
  use glow color=$color size=1.9 time=2 loop=true
  use motes color=$color size=1.1 rate=8
  if $rare
    node Rays
      ParticleSystem picture=Sprite/Rays color=$color+0.3 loop=true prewarm=true burst=1 duration=2
        lifetime=4 size=3.6 rotation=0,360 spin=16 colors=[$white/0 $white $white $white/0]

# The flash on a cell of a chest of many.
template Perfabs/Store/Wyv_icon
  use glow color=$white size=1.6 time=0.35
  use sparkles color=$gold+0.3 size=1.2 count=10

# The aura of a chest on its card, two and a half units across.
define chestAura color=
  use glow color=$color size=2.2 time=2.4 loop=true
  use motes color=$color+0.3 size=1.3 rate=7

template Perfabs/Store/Wyv_bx01
  use chestAura color=$sky

template Perfabs/Store/Wyv_bx02
  use chestAura color=#c88bff

template Perfabs/Store/Wyv_bx03
  use chestAura color=$gold
