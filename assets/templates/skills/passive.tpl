# The bullets of skills that are picked in battle, or that a hero brings.

use skillShot name=Skill/EchoBolt radius=0.2
  use boltShape tip=$gold
  use wake color=$gold+0.5 width=0.2

use skillShot name=Skill/Splinter radius=0.2
  cone $cream fade=$wood+0.3 size=0.18,0.55,0.18 turn=90,0,0 sides=4
  use wake width=0.14 time=0.08

use skillShot name=Skill/IceShard radius=0.25
  lathe $white fade=$sky points=[0,-0.35 0.17,-0.1 0,0.45] turn=90,0,0 sides=4 faceted=true
  use wake color=$frost width=0.22

use skillShot name=Skill/Blast radius=2 lift=0.5
  use fireball size=1.1

use skillShot name=Skill/Bomb radius=0.01 lift=0.5
  node Bomb at=0,0.35,0
    Animator controller=Animators/SkillSwell
    ball #454a86 size=0.7
    cylinder $steel size=0.22,0.16,0.22 at=0,0.38,0 sides=6
  node Fuse at=0,0.9,0
    use rising picture=Sparkle color=$gold radius=0.05 rate=25

use skillShot name=Skill/Blade radius=0.55
  node Blade
    Animator controller=Animators/SkillSpin
    group at=0,0,-0.3
      use sword length=0.9
  use wake width=0.5 time=0.15

use skillShot name=Skill/Sawblade radius=0.9
  node Saw
    Animator controller=Animators/SkillSpin
    cylinder $steel size=1.3,0.08,1.3 sides=12
    cylinder $sky size=0.45,0.14,0.45 sides=8
    repeat i=8
      group turn=0,$(i*45),0
        prism $white points=[-0.22,0.55 0.22,0.55 0.22,0.92] size=1,1,0.06 turn=90,0,0

use skillShot name=Skill/Swallow radius=0.3
  mirror
    prism $white fade=$friendly points=[0,0.4 0,-0.15 0.42,-0.35] size=1,1,0.04 turn=90,0,0
  use wake width=0.16 time=0.2

use skillShot name=Skill/Embers radius=0.7 lift=0.5
  SpriteRenderer picture=Sprite/Glow size=1.9 center=0,0.02,0 flat=true color=$flame/0.7 order=-3
  use rising picture=Tongue color=$flame radius=0.4 size=0.7

use skillShot name=Skill/Spores radius=1.5 lift=0.5
  SpriteRenderer picture=Sprite/Disc size=3 center=0,0.02,0 flat=true color=$purple/0.25 order=-3
  use rising picture=Puff color=$purple+0.3/0.7 radius=1.2 size=1 speed=0.7
  node Caps
    Animator controller=Animators/SkillSprout
    repeat i=3
      group turn=0,$(i*120),0 scale=$(1-i*0.2)
        cylinder $cream size=0.2,0.3,0.2 at=0,0.15,0.35 sides=6
        dome $purple+0.3 size=0.6,0.35,0.6 at=0,0.42,0.35 sides=8

use skillShot name=Skill/Lightning radius=0.9 lift=0.5
  use lightning

use skillShot name=Skill/FrostRing radius=0.01 lift=0.5
  use ring color=$frost size=3.4 time=0.5
  use ring color=$white size=2.6 time=0.5 delay=0.08
  use sparkles picture=Sprite/Flake color=$frost size=2 count=16

use skillShot name=Skill/Bell radius=1.6 lift=0.5
  node Bell
    Animator controller=Animators/SkillFlash
    lathe $gold+0.3 fade=$gold points=[0.85,0.3 0.6,0.6 0.5,1.3 0.3,1.6 0,1.65] sides=10
    torus $gold size=0.4,0.1,0.4 round=0.06 at=0,1.75,0 turn=90,0,0
  use ring color=$gold+0.4 size=1.6
  use ring color=$white size=2 delay=0.15
  use sparkles size=1.3
