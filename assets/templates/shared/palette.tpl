# Colours that the whole world shares.
let ink=#1c1a33 white=#ffffff cream=#fff3dc skin=#ffd9b3 blush=#ff9d8f
let red=#e8453c orange=#ff8f2e gold=#ffcf33 green=#43b531 leaf=#2e9e57
let blue=#2f7de1 sky=#62c3ff purple=#8a4be0 pink=#ff5fa8
let wood=#b87a3d leather=#6e4526 stone=#aab0cc steel=#dfe6f5

# Enemy shots and warnings are warm; the hero's are white and cool.
let danger=#ff4538 friendly=#bfeaff
