# The bullets of the heroes' super skills.

define superShot name= radius= lift=0
  use skillShot name=$name radius=$radius lift=$lift kind=Super tag=PlayerSkillButtle
    content

# Poppy
use superShot name=Super/Firework radius=0.01
  group turn=90,0,0 scale=1.3
    cylinder $white size=0.36,0.6,0.36 sides=8
    cylinder $sky size=0.38,0.16,0.38 sides=8
    cone $pink size=0.5,0.4,0.5 at=0,0.5,0 sides=8
  use wake color=$gold+0.4 width=0.45 time=0.3

use superShot name=Super/FireworkBurst radius=2.1 lift=0.5
  use fireball size=1.1
  node Stars at=0,1,0
    use sparkles color=$pink size=1.7 count=12 picture=Sprite/Star
    use sparkles color=$sky size=2.1 count=12 delay=0.1

# Hob
use superShot name=Super/Quake radius=4.5 lift=0.5
  use ring color=$cream size=3.8 time=0.5
  use ring color=$wood+0.4 size=3 time=0.5 delay=0.1
  use puff color=$cream size=2.4 count=12

use superShot name=Super/Charge radius=1.9 lift=0.5
  use fireball size=1.15

use superShot name=Super/Rock radius=1.2
  node Rock
    Animator controller=Animators/SkillDrop
    ball $stone+0.2 fade=$stone*0.8 size=1.8,1.5,1.7 at=0,0.8,0 sides=6 faceted=true
    ball $gold size=0.5 at=0.4,1.35,-0.3 sides=4 faceted=true
  use puff color=$cream size=1.5 delay=0.3
  use ring color=$cream size=1.5 delay=0.3

# Wren
use superShot name=Super/GreatBolt radius=0.5
  group scale=2.1
    use boltShape tip=$sky
  use wake width=0.6 time=0.2

# Neve
use superShot name=Super/Blizzard radius=7.5 lift=0.5
  node Storm
    Animator controller=Animators/SkillSwirl
    SpriteRenderer picture=Sprite/Swirl size=15 center=0,0.03,0 flat=true color=$white/0.4 order=-3
    use rising picture=Flake color=$frost radius=6.5 rate=90 size=0.8 speed=2.5
  SpriteRenderer picture=Sprite/Glow size=19 center=0,0.02,0 flat=true color=$sky/0.7 order=-4
  use ring color=$white size=6.3 time=0.6

use superShot name=Super/Icicle radius=0.65
  lathe $white fade=$sky points=[0,-0.9 0.38,-0.4 0,1.2] turn=90,0,0 sides=5 faceted=true
  use wake color=$frost width=0.6 time=0.2

# Bodkin
use superShot name=Super/Whirlwind radius=3.4
  SpriteRenderer picture=Sprite/Swirl size=7 center=0,0.03,0 flat=true color=$friendly/0.6 order=-3
  repeat i=5
    group turn=0,$(i*72),0
      group at=0,0.7,1.4
        use sword length=1.9 width=0.45
    node Tip$i at=$(3*sin(i*72)),0.7,$(3*cos(i*72))
      use wake width=0.45 time=0.1

# Fennel
use superShot name=Super/Bloom radius=3.5
  use ring color=$venom size=3 time=0.6
  use glow color=$venom size=2 time=0.6
  use sparkles picture=Sprite/Heart color=$pink size=1.9 count=14

use superShot name=Super/Brambles radius=1
  node Thorns
    Animator controller=Animators/SkillSprout
    torus $leaf size=1.8,0.22,1.8 round=0.11 at=0,0.1,0 sides=10
    repeat i=6
      group turn=0,$(i*60),0
        cone $venom fade=$leaf size=0.36,$(1.1+i%2*0.5),0.36 at=0,0.6,0.72 turn=-14,0,0 sides=5
        ball $pink size=0.3 at=0.42,0.25,0.78 sides=5 ink=false
  use rising picture=Sparkle color=$venom radius=0.8 rate=8

# Marlo
use superShot name=Super/Thunderbolt radius=1.2
  use lightning width=1.6

use superShot name=Super/Thunderhead radius=3.2 lift=0.5
  SpriteRenderer picture=Sprite/Disc size=6.4 center=0,0.02,0 flat=true color=$ink/0.22 order=-3
  node Cloud at=0,3.6,0
    Animator controller=Animators/SkillSprout
    ball #9aa3dc fade=#454a86 size=2.2,1.6,1.8
    mirror
      ball #8890cc fade=#454a86 size=1.6,1.1,1.4 at=1.2,-0.2,0
  use rising picture=Zigzag color=$volt radius=2.8 rate=22 size=0.8

# Pim
use superShot name=Super/CardTrick radius=2
  node Cards
    Animator controller=Animators/SkillSpin
    repeat i=5
      group turn=0,$(i*72),0
        box $white size=0.6,0.04,0.85 at=0,0.3,1.3 round=0.02
        box $pink size=0.28,0.07,0.28 at=0,0.3,1.3 turn=0,45,0 ink=false
  use puff color=$purple+0.4 size=1.2
  use sparkles color=$pink size=1.4
  use ring color=$pink+0.4 size=1.7

use superShot name=Super/Confetti radius=6
  use ring color=$gold size=5 time=0.6
  each
    variant paper=$pink
    variant paper=$sky
    variant paper=$gold
    use sparkles picture=Sprite/Star color=$paper size=3.4 count=16
