# What enemies leave behind.

# Things that leap up, bounce and lie there until they are called. Their number is set when they drop.
define spray path= picture= size= tumble=0
  template $path
    node "Particle System"
      ParticleSystem picture=Sprite/$picture playOnAwake=false worldSpace=true burst=200 duration=0.1
        lifetime=36000 size=$size rotation=-$tumble,$tumble speed=6,9 gravity=3 bounce=0.45
        shape={kind=cone radius=0.85} collisionRadiusScale=0.3 order=1
      FlyMoneyEffect

use spray path=Effect/MoneyEffect/Wyv_jinbi01 picture=Coin size=0.4 tumble=40
use spray path=Effect/MoneyEffect/Wyv_Diamond01 picture=Gem size=0.5 tumble=20
use spray path=Perfabs/HeartEffect picture=Heart size=0.8

template Perfabs/DropItem/DropItem
  WorldPanel component=Battle/DropItem keepApart=txtItemName giveWay=true
  DropItemBehaviour

template Perfabs/DropItem/$name
  variant name=DropItemEffect color=$cream rays=0
  variant name=DropWeaponWhite color=$white rays=1.8
  variant name=DropWeaponGreen color=#8ee85a rays=2
  variant name=DropWeaponBlue color=$sky rays=2.2
  variant name=DropWeaponPurple color=#c88bff rays=2.6
  variant name=DropWeaponGolden color=$gold rays=3
  SpriteRenderer picture=Sprite/Glow size=2 billboard=true color=$color/0.8
  if $rays
    node Rays
      ParticleSystem picture=Sprite/Rays color=$color loop=true prewarm=true burst=1 duration=1
        lifetime=2 size=$rays rotation=0,360 spin=40 colors=[$white/0 $white $white/0]
    use motes color=$color rate=4
