# A masked raccoon that makes off with a sack of gold.
use enemy name=Thief thief=true
  use legs hip=0.3 gap=0.16 color=#6f7391 boot=$ink+0.2
  node Body at=0,0.26,0
    ball #8d92b3 size=0.66,0.68,0.58 at=0,0.28,0
    spot $cream size=0.36,0.4,0.08 at=0,0.27,0.295
    use arms at=0.3,0.48,0.02 sleeve=#6f7391 hand=$ink+0.2 length=0.26
    node Head at=0,0.84,0.1 turn=-14,0,0
      ball #a4a9c9 size=0.88,0.7,0.72
      ball $ink+0.12 size=0.86,0.34,0.66 at=0,0.05,0.05 ink=false
      use eyes at=0.18,0.07,0.33 size=0.18 tilt=14
      ball $cream size=0.34,0.2,0.28 at=0,-0.15,0.3
      ball $ink size=0.11,0.09,0.09 at=0,-0.1,0.44 ink=false
      mirror
        cone #6f7391 size=0.26,0.3,0.16 at=0.29,0.38,0 turn=0,0,-22
    node Sack at=0,0.72,-0.52
      ball #e0b268 fade=$wood size=0.92,0.9,0.78
      cylinder $leather size=0.34,0.1,0.34 at=0,0.45,0
      cylinder #e0b268 size=0.3,0.16,0.3 top=1.7 at=0,0.57,0
      ball $gold size=0.42,0.22,0.42 at=0,0.68,0
      spot $gold size=0.36,0.36,0.05 at=0,0.14,-0.37 turn=-20,180,0
    node Tail at=0,0.08,-0.24
      capsule #8d92b3 size=0.22,0.6,0.22 at=0,0,-0.28 turn=90,0,0
      ball $ink+0.2 size=0.24 at=0,0,-0.54
    node Mouth at=0,0.6,0.5
