# What a buff shows on its bearer for as long as it lasts.

template Perfabs/Buffs/Burning
  node Body at=0,0.6,0
    use rising picture=Tongue color=$flame radius=0.4 size=0.6 speed=1.6

template Perfabs/Buffs/Poisoned
  node Body at=0,0.8,0
    use rising picture=Bubble color=$purple+0.2 radius=0.4 rate=6 size=0.45

template Perfabs/Buffs/Frozen
  node Ice
    Animator controller=Animators/SkillSprout
    repeat i=5
      group turn=0,$(i*72),0
        cone $white fade=$sky size=0.42,$(0.7+i%2*0.3),0.42 at=0,0.35,0.55 turn=16,0,0 sides=4 faceted=true

template Perfabs/Buffs/Stunned
  node Body at=0,0.7,0
    use rising picture=Zigzag color=$volt radius=0.55 rate=16 size=0.6

template Perfabs/Buffs/Might
  use rising picture=Chevron color=$gold radius=0.6 rate=6 speed=2

template Perfabs/Buffs/Haste
  use rising picture=Zigzag color=$sky radius=0.6 rate=8 speed=2.4

template Perfabs/Buffs/Charged
  use motes color=$gold rate=12
  SpriteRenderer picture=Sprite/Glow size=2.2 center=0,0.02,0 flat=true color=$gold/0.7 order=-3

template Perfabs/Buffs/Guard
  node Shell
    Animator controller=Animators/SkillSwirl
    SpriteRenderer picture=Sprite/Swirl size=2.2 center=0,0.02,0 flat=true color=$cream/0.8 order=-3

template Perfabs/Buffs/Bubble
  node Bubble at=0,0.95,0
    Animator controller=Animators/SkillSprout
    SpriteRenderer picture=Sprite/Bubble size=2.3 billboard=true color=$friendly
