# Icons that burst out of the middle of the screen. The flyer put under the `use` sets their number
# and steers them.
define currencyBurst name= icon= color=
  node $name
    ParticleSystem picture=UI/ItemIcon/$icon playOnAwake=false burst=12 duration=0.1 lifetime=3
      speed=12,30 drag=7 shape.radius=0.4 size=1.35,1.65 rotation=-20,20 order=3
    content
  use glow color=$color size=4 time=0.5
  use ring color=$color+0.5 size=3.2 flat=false
  use sparkles color=$color size=3 count=14

template Effect/MoneyEffect/Wyv_jinbi02
  use currencyBurst name=Coin icon=coin color=$gold
    FlyMoneyUI moneyType=1

template Effect/MoneyEffect/Wyv_diamond
  use currencyBurst name=Diamond icon=diamond color=$sky
    FlyMoneyUI moneyType=2

template Effect/MoneyEffect/Power/Wyv_power
  use currencyBurst name=Power icon=energy color=$green+0.3
    GetPowerAnimation

template Effect/MoneyEffect/Wyv_DailyQuestPoint
  use currencyBurst name=Point icon=daily_point color=$orange
    FlyMoneyUI moneyType=10

template Effect/MoneyEffect/Wyv_Chip
  use currencyBurst name=Chip icon=chip color=$red+0.3
    FlyMoneyUI itemId="213"

# Behind a piece of equipment as it is revealed, by quality; the cell is two units across.
template Perfabs/Store/Wyv_icon$n
  variant n=0 color=$steel rare=false
  variant n=1 color=#8ee85a rare=false
  variant n=2 color=$sky rare=false
  variant n=3 color=#c88bff rare=true
  variant n=4 color=$gold rare=true
  use glow color=$color size=1.7 time=2 loop=true
  use ring color=$color size=1.3 flat=false
  use sparkles color=$color size=1.1 count=$(6+n*3)
  if $rare
    node Rays
      ParticleSystem picture=Sprite/Rays color=$color+0.3 loop=true prewarm=true burst=1 duration=2
        lifetime=4 size=3.4 rotation=0,360 spin=20 colors=[$white/0 $white $white $white/0]

define edgeLight name= color= at=0 turn=0 size=
  node $name at=$at turn=$turn
    SpriteRenderer picture=Sprite/Glow color=$color/0.9 additive=true size=$size

# The whole screen behind a rare find. GetItemWindow fits the four edges, in this order, to its height.
template Perfabs/Store/Wyv_bk0$n
  variant n=1 color=$purple
  variant n=2 color=#ffc21f
  variant n=3 color=$red
  node Edges
    use edgeLight name=Top color=$color at=0,9,0 size=22,4.5
    use edgeLight name=Left color=$color at=-5.4,0,0 turn=0,0,90 size=1.5,2
    use edgeLight name=Bottom color=$color at=0,-9,0 size=22,4.5
    use edgeLight name=Right color=$color at=5.4,0,0 turn=0,0,90 size=1.5,2
  node Motes
    ParticleSystem picture=Sprite/Sparkle palette=[$color+0.4 $color+0.8] loop=true prewarm=true rate=22
      lifetime=1.5,2.5 speed=0.5,1.5 shape={kind=box size=10.8,19,0} size=0.25,0.6 sizes=[0 1 0.8 0]
