# Recipes for effects. Each makes one node, so that a template can stack several.

# Round clouds that burst outwards and shrink away.
define puff color=$white size=1 count=8 delay=0
  node Puff scale=$size
    ParticleSystem picture=Sprite/Puff color=$color burst=$count delay=$delay duration=0.1
      lifetime=0.35,0.55 speed=2.5,4.5 drag=6 gravity=-0.25 shape.radius=0.15
      size=0.55,0.85 rotation=-25,25 sizes=[0.6 1 0.9 0.6 0]

# Four-pointed stars that fly apart and twinkle out.
define sparkles color=$gold size=1 count=10 delay=0 picture=Sprite/Sparkle
  node Sparkles scale=$size
    ParticleSystem picture=$picture palette=[$color $color+0.5 $white] burst=$count delay=$delay
      duration=0.1 lifetime=0.35,0.6 speed=4,8 drag=5 gravity=0.3 order=2
      size=0.3,0.55 spin=-200,200 sizes=[0.5 1 0.8 0.5 0]

# Short streaks, for a hit.
define sparks color=$white size=1 count=6 delay=0
  node Sparks scale=$size
    ParticleSystem picture=Sprite/Streak color=$color burst=$count delay=$delay duration=0.1
      lifetime=0.18,0.28 speed=6,9 drag=8 size=0.3,0.4 lengthScale=2 sizes=[1 0.8 0] order=2

# A flash of light or, with `loop`, one that pulses for ever.
define glow color=$gold size=1 time=0.3 delay=0 loop=false
  node Glow scale=$size
    ParticleSystem picture=Sprite/Glow color=$color additive=true burst=1 delay=$delay order=-1
      loop=$loop prewarm=$loop duration=$(time/2) lifetime=$time size=2
      sizes=[0.6 1 1.1] colors=[$white/0.2 $white $white/0.5 $white/0]

# A ring that spreads over the ground; in the UI, where there is none, give it flat=false.
define ring color=$white size=1 time=0.4 delay=0 flat=true
  node Ring at=0,0.03,0 scale=$size
    ParticleSystem picture=Sprite/Ring color=$color burst=1 delay=$delay duration=0.1 order=-2
      flat=$flat lifetime=$time size=2.4 sizes=[0.2 0.7 0.92 1] colors=[$white $white $white/0]

# Specks that drift upwards for ever.
define motes color=$gold size=1 rate=8 picture=Sprite/Sparkle
  node Motes scale=$size
    ParticleSystem picture=$picture palette=[$color $color+0.6] loop=true prewarm=true rate=$rate
      lifetime=0.8,1.4 speed=0.5,1.1 shape={kind=cone radius=0.6 angle=12} order=2
      size=0.15,0.32 sizes=[0 1 0.8 0]
