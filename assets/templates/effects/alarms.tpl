# The warnings that lie on the ground before an attack. Their blinking overwrites a sprite's colour,
# so their pictures are red in themselves.

# These are one unit wide and long, so that a row's scales are their size in the world. Those that
# are `ahead` begin at the attacker; the others lie around their point.
template Effect/AttackAlarms/Prefabs/AttackAlarm$n
  variant n=1 picture=Strip ahead=1
  variant n=2 picture=Circle ahead=0
  variant n=3 picture=Square ahead=0
  variant n=4 picture=Fan ahead=1
  variant n=8 picture=Sight ahead=0
  variant n=9 picture=Arrow ahead=1
  EnemyAttackAlarmBehaviour
  AttackAlarmUniversalEffect
  node Mark
    SpriteRenderer picture=Alarm/$picture flat=true center=0,0,$(ahead/2) order=-5

# The path of a charge. A chevron travels towards its own bottom, so its picture is upside down.
template Effect/AttackAlarms/Prefabs/AttackAlarm5
  EnemyAttackAlarmBehaviour
  AttackAlarm5Effect
  repeat i=26
    node Chevron$i at=0,0,$(i*0.8) turn=-90,0,0
      SpriteRenderer picture=Alarm/Chevron size=0.9,-0.8 order=-5

# A shot and up to five bounces.
template Effect/AttackAlarms/Prefabs/AttackAlarm6
  EnemyAttackAlarmBehaviour
  AttackAlarm6Effect
  repeat i=6
    node Stretch$i at=0,0,3.085 turn=90,0,0
      SpriteRenderer picture=Alarm/Strip size=0.28,6.17 order=-5

# Four ways at once: the centre, then the arms ahead, behind, left and right.
template Effect/AttackAlarms/Prefabs/AttackAlarm7
  EnemyAttackAlarmBehaviour
  AttackAlarm7Effect
  node Centre
    SpriteRenderer picture=Alarm/Circle size=1.4 flat=true order=-5
  each
    variant yaw=0
    variant yaw=180
    variant yaw=270
    variant yaw=90
    repeat i=4
      node Chevron${yaw}_$i at=$(sin(yaw)*i*0.8),0,$(cos(yaw)*i*0.8) turn=90,$yaw,0
        SpriteRenderer picture=Alarm/Chevron size=0.7 order=-5
