# A soft glow that breathes behind a pack of the store; the card is about two units across.
template Perfabs/Store/Wyv_gyxx01
  use glow color=$gold size=1.2 time=2.6 loop=true

# Stars that twinkle over the richer packs.
template Perfabs/Store/Wyv_star01
  node Twinkles
    ParticleSystem picture=Sprite/Sparkle palette=[$white $gold+0.6] loop=true prewarm=true rate=3
      lifetime=0.8,1.2 speed=0.1,0.3 shape.radius=0.8 size=0.22,0.4 sizes=[0 1 0.8 0] order=1

# The light under a goods of the main shop.
template Perfabs/Wyv_zbtb01
  use glow color=$sky size=1.1 time=2.8 loop=true

# Stars that run over the card of a once-only pack.
template Perfabs/Store/Wyv_bxk01
  node Stars
    ParticleSystem picture=Sprite/Sparkle palette=[$white $gold+0.5] loop=true prewarm=true rate=4
      lifetime=0.9,1.4 speed=0.1,0.4 shape.radius=2.2 size=0.3,0.5 sizes=[0 1 0.8 0] order=1
