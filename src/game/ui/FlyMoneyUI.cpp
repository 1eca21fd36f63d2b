/*
 * Drives a particle system by hand: the particles burst freely, then are pulled to a target each
 * frame until they arrive. SetMaxParticles starts it all and needs OnWake to have found the
 * particle system. The counter's flash is timed from the nearest particle and sent at most once,
 * by the timer or on destruction, whichever comes first.
 */
#include "game/ui/FlyMoneyUI.h"

#include "engine/core/Time.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/bar/TexasHoldemPokerModel.h"
#include "game/core/Message.h"
#include "game/core/TimeManager.h"
#include "game/home/MainModel.h"
#include "game/items/ItemDefine.h"
#include "game/ui/UIMainTopBarFrame.h"

namespace tarnwick {
namespace {

constexpr float BURST_TIME = 0.5f;
constexpr float FLIGHT_TIME = 3;
constexpr float LONGEST_FLASH_DELAY = 10;
constexpr float CHIP_SPEED = 30;
// A squared distance, so an icon counts as arrived within about 0.32 units.
constexpr float ARRIVED_SQR_DISTANCE = 0.1f;

}  // namespace

REGISTER_COMPONENT(FlyMoneyUI);
REGISTER_COMPONENT(GetPowerAnimation);

void FlyMoneyUI::OnWake() {
    _particles = object().Get<ParticleSystem>();
    // Holds the system back until SetMaxParticles has set the count.
    _particles->Stop();
}

void FlyMoneyUI::SetMaxParticles(int count) {
    _particles->maxParticles = count;
    _particles->burst = count;
    _particles->Play();
    StartRoutine(WaitPlay());
}

Routine FlyMoneyUI::WaitPlay() {
    co_await RealSeconds(BURST_TIME);
    _flying = true;
    co_await RealSeconds(FLIGHT_TIME);
    // The parent goes, and this object with it, which leads to OnDestroy.
    object().parent()->Destroy();
}

void FlyMoneyUI::OnUpdate() {
    if (!_flying || !_particles->isPlaying()) return;
    // Worked out anew each frame, so icons follow a target that moves.
    const Course way = course();
    if (!std::exchange(_flashScheduled, true)) ScheduleFlash(way);
    for (Particle& icon : _particles->particles()) {
        // Particle positions are local to the object while the target is in world space, hence the
        // conversion there and back. Unscaled time keeps the icons moving when the game's time
        // scale is zero.
        const Vec3 place = Math::MoveTowards(object().TransformPoint(icon.position), way.target,
                                             way.speed * Time::UnscaledDelta());
        icon.position = object().InverseTransformPoint(place);
        // Ends the icon at the counter instead of leaving it there until the flight is over.
        if (Math::SqrLength(place - way.target) <= ARRIVED_SQR_DISTANCE) icon.remainingLifetime = 0;
    }
}

void FlyMoneyUI::OnDestroy() {
    // Covers a flash still due when the object goes. An icon 60 units away at speed 15 would flash
    // after 4 seconds, but the flight lasts 3. Before the flight begins nothing is sent.
    if (_flying) SendFlashEvent();
}

FlyMoneyUI::Course FlyMoneyUI::course() const {
    switch (moneyType) {
        case CurrencyType::COIN: return {UIMainTopBarFrame::COIN_POSITION()};
        case CurrencyType::DIAMOND: return {UIMainTopBarFrame::DIAMOND_POSITION()};
        case CurrencyType::POWER: return {UIMainTopBarFrame::POWER_POSITION()};
        case CurrencyType::DAILY_QUEST_POINT:
            return {MainModel::inst()->flyDailyQuestPointTargetPos};
        default:
            if (itemId != ItemDefine::POKER_CHIP_ID) return {};
            return {TexasHoldemPokerModel::inst()->flyChipTargetPos, CHIP_SPEED};
    }
}

std::optional<MsgType> FlyMoneyUI::flashMessage() const {
    if (moneyType == CurrencyType::COIN) return MsgType::TOP_BAR_FLASH_COIN;
    if (moneyType == CurrencyType::DIAMOND) return MsgType::TOP_BAR_FLASH_DIAMOND;
    return std::nullopt;
}

void FlyMoneyUI::ScheduleFlash(const Course& way) {
    float delay = LONGEST_FLASH_DELAY;
    for (const Particle& icon : _particles->particles()) {
        const float distance = Math::Distance(object().TransformPoint(icon.position), way.target);
        // The smallest time wins: icons 30 and 12 units away at speed 15 give 0.8 seconds. Without
        // particles the delay stays at its upper limit.
        delay = std::min(delay, distance / way.speed);
    }
    TimeManager::Add(delay, {this, &FlyMoneyUI::SendFlashEvent}, 1);
}

void FlyMoneyUI::SendFlashEvent() {
    if (std::exchange(_flashSent, true)) return;
    if (const std::optional<MsgType> message = flashMessage()) Message::Send(*message);
}

}  // namespace tarnwick
