#include "wiring/LevelWiring.h"

#include <cstdint>
#include <string>

#include "game/flow/LevelEvents.h"
#include "game/flow/LoadManager.h"
#include "game/flow/RemoteValues.h"
#include "game/progress/Settings.h"
#include "services/KorvelAdaptor.h"
#include "services/facades/Gravelin.h"
#include "services/facades/Haptics.h"
#include "services/facades/RemoteConfig.h"
#include "services/facades/ServiceGuard.h"
#include "services/facades/SocialSDK.h"

namespace {

// The publisher's remote settings, read the way the level's holders read them.
class PublisherRemoteValues final : public RemoteValues {
public:
    std::string Get(std::string_view key, std::string_view defaultValue) override {
        return RemoteConfig::Get(key, defaultValue);
    }
    bool GetBool(std::string_view key, bool defaultValue) override { return RemoteConfig::GetBool(key, defaultValue); }
    int GetInt(std::string_view key, int defaultValue, int least, int most) override {
        return RemoteConfig::GetInt(key, defaultValue, least, most);
    }
    float GetFloat(std::string_view key, float defaultValue, float least, float most) override {
        return RemoteConfig::GetFloat(key, defaultValue, least, most);
    }
};

PublisherRemoteValues remoteValues;

// With no settings panel in the scene the switch counts as on.
bool hapticSwitchOn() { return !Settings::instance || Settings::instance->settings.haptic; }

int levelNumber() { return LoadManager::instance ? LoadManager::instance->levelCount : 0; }

// The owner the wiring's listeners are filed under.
int wiring = 0;

template <class Event>
void listen(void (*handler)(void*, const Event&)) {
    LevelEvents<Event>::subscribe(&wiring, handler);
}

// The level's start and end go to the analytics and the app events under one guard each: a
// failing analytics call also skips its app event, and the level goes on either way.
void onLevelStarted(void*, const LevelStarted& started) {
    const std::int32_t level = started.level;
    ServiceGuard::Run("game: level start report", [level] {
        Gravelin::LevelStarted(level);
        SocialSDK::LogAppEvent("StartLevel", {{"fb_level", level}});
    });
}

void onLevelWon(void*, const LevelWon& won) {
    const std::int32_t level = won.level;
    ServiceGuard::Run("game: level completion report", [level] {
        Gravelin::LevelCompleted(level);
        SocialSDK::LogAppEvent("fb_mobile_level_achieved", {{"fb_level", level}});
    });
}

void onLevelLost(void*, const LevelLost& lost) {
    const std::int32_t level = lost.level;
    ServiceGuard::Run("game: level failure report", [level] {
        Gravelin::LevelFailed(level);
        SocialSDK::LogAppEvent("GameOver", {{"fb_level", level}});
    });
}

void onEnemyShot(void*, const EnemyShot& shot) { Gravelin::Event("Enemy_Hitted", shot.level); }

void onPartHit(void*, const PartHit&) { Haptics::Play(HapticTypes::LightImpact); }

void onShipHealthDropped(void*, const ShipHealthDropped& drop) { Gravelin::Event("Health_Decrease", drop.level); }

void onShipStruck(void*, const ShipStruck&) { Haptics::Play(HapticTypes::HeavyImpact); }

void onEnemyKilled(void*, const EnemyKilled& kill) {
    if (kill.soldier) {
        Haptics::Play(HapticTypes::HeavyImpact);
        return;
    }
    Gravelin::Event("Enemy_Died", kill.level);
    Haptics::Play(HapticTypes::Success);
}

void onKeyCollected(void*, const KeyCollected& key) {
    // Each guarded on its own: a failing haptic still leaves the key reported.
    ServiceGuard::Run("pickups: key haptic", [] { Haptics::Play(HapticTypes::Success); });
    ServiceGuard::Run("pickups: key report", [&key] { Gravelin::Event("Key_Died", key.level); });
}

void onHapticSwitched(void*, const HapticSwitched& turned) {
    if (turned.on) {
        // The switch is on again, so this one plays: the player feels what they turned on.
        Haptics::Play(HapticTypes::Selection);
    } else {
        ServiceGuard::Run("Settings.ChangeHaptic", [] { SocialSDK::LogAppEvent("HapticOff"); });
    }
}

void onSoundSwitched(void*, const SoundSwitched& turned) {
    if (!turned.on) ServiceGuard::Run("Settings.ChangeSound", [] { SocialSDK::LogAppEvent("SoundOff"); });
}

}  // namespace

void LevelWiring::install() {
    RemoteValues::use(&remoteValues);
    Haptics::UseSwitch(&hapticSwitchOn);
    Nuvoro::KorvelAdaptor::UseLevelNumber(&levelNumber);
    listen(&onLevelStarted);
    listen(&onLevelWon);
    listen(&onLevelLost);
    listen(&onEnemyShot);
    listen(&onPartHit);
    listen(&onShipHealthDropped);
    listen(&onShipStruck);
    listen(&onEnemyKilled);
    listen(&onKeyCollected);
    listen(&onHapticSwitched);
    listen(&onSoundSwitched);
}
