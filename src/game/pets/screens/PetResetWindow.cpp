/*
 * Previews a reset by drawing the pet as it is beside a clone set back to the start, along with
 * the refund that PetTool works out. Nothing changes until the button runs the command and closes
 * the window.
 */
#include "game/pets/screens/PetResetWindow.h"

#include "game/core/GameTool.h"
#include "game/pets/PetCommonds.h"
#include "game/pets/PetModel.h"
#include "game/pets/PetTool.h"

namespace tarnwick {
void PetResetWindow::InitView() {
    const PetModel& pets = *PetModel::inst();
    const Shared<PetInfo>& pet = pets.dicPetInfo.At(_petId);
    // A clone, because writing level 1 and star 0 into the shared record would change the real
    // pet.
    const Shared<PetInfo> afterReset = pet->Clone();
    afterReset->petLv = 1;
    afterReset->petStar = 0;
    const PetResetRefund refund = PetTool::GetResetReturnItemCount(_petId);

    const Template* model = LoadPetUiModel(pets.dicPetData.At(_petId));
    // Both cells show the same pet, so one loaded model serves them and the id is ignored.
    const PetModelSource source = [model](int) { return model; };
    skin()->frmPet->SetPet(pet, source);
    skin()->frmAfterResetPet->SetPet(afterReset, source);
    skin()->frmUpgradeMaterialGrid->UpdateMaterialInfo(PetDefine::PET_UPGRADE_MATERIAL_ID,
                                                       refund.upgradeMaterialCount);
    skin()->frmAwakeMaterialGrid->UpdateMaterialInfo(PetDefine::PET_AWAKE_MATERIAL_ID,
                                                     refund.awakeMaterialCount);
    skin()->frmCoinGrid->txtCurencyCount->SetText(GameTool::CountText(refund.coinCount));
}

void PetResetWindow::InitControl() {
    skin()->btnReset->onClick.Add(this, [this] {
        PetResetCommond(_petId).Excute();
        Close();
    });
}

}  // namespace tarnwick
