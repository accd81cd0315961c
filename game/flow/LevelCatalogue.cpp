#include "game/flow/LevelCatalogue.h"

#include "platform/core/Log.h"
#include "platform/storage/Json.h"

eng::Template LevelCatalogue::findTemplate(const std::vector<std::string>& enemyNames,
                                           const std::vector<eng::Template>& enemyPlanes, std::string_view type) {
    eng::Template found;
    bool taken = false;
    // The whole table is walked: a later match replaces an earlier one.
    for (size_t k = 0; k < enemyNames.size(); ++k) {
        if (enemyNames[k] == type && k < enemyPlanes.size()) {
            found = enemyPlanes[k];
            taken = true;
        }
        if (!taken && !enemyPlanes.empty()) {
            found = enemyPlanes[0];
            taken = true;
        }
    }
    return found;
}

std::optional<std::string> LevelCatalogue::read(std::string_view text, std::string_view source, RemoteLevel& out) {
    RemoteLevel document;
    if (eng::JsonResult result = eng::Json::read(text, document); !result) return result.message();
    if (!document.level) return std::string("it has no \"level\" array");
    if (document.level->empty()) return std::string("its \"level\" array is empty");
    for (size_t i = 0; i < document.level->size(); ++i) {
        if (!(*document.level)[i].enemies) return "level " + std::to_string(i) + " has no \"enemies\" array";
    }
    for (size_t i = 0; i < document.level->size(); ++i) {
        std::vector<RemoteLevelEnemy>& enemies = *(*document.level)[i].enemies;
        for (size_t e = 0; e < enemies.size(); ++e) {
            RemoteLevelEnemy& enemy = enemies[e];
            if (enemy.amount >= 0 && enemy.amount <= kMostOfOneKind) continue;
            const std::int32_t corrected = enemy.amount < 0 ? 0 : kMostOfOneKind;
            eng::Log::error("levels: " + std::string(source) + " list, level " + std::to_string(i) + ", enemy " +
                            std::to_string(e) + " (\"" + enemy.type + "\"): amount " + std::to_string(enemy.amount) +
                            " is out of range, taken as " + std::to_string(corrected));
            enemy.amount = corrected;
        }
    }
    out = std::move(document);
    return std::nullopt;
}

std::vector<std::shared_ptr<Level>> LevelCatalogue::build(const RemoteLevel& document,
                                                          const std::vector<std::string>& enemyNames,
                                                          const std::vector<eng::Template>& enemyPlanes) {
    std::vector<std::shared_ptr<Level>> levels;
    if (!document.level) return levels;
    levels.reserve(document.level->size());
    for (size_t i = 0; i < document.level->size(); ++i) {
        auto level = std::make_shared<Level>();
        level->levelId = static_cast<std::int32_t>(i);
        level->levelType = Level::LevelType::Survive;
        level->requiredKills.emplace();
        const RemoteLevelItem& item = (*document.level)[i];
        if (item.enemies) {
            for (const RemoteLevelEnemy& enemy : *item.enemies) {
                level->requiredKills->push_back(
                    DestroyAmount{EnemyRef(findTemplate(enemyNames, enemyPlanes, enemy.type)), enemy.amount});
            }
        }
        levels.push_back(std::move(level));
    }
    return levels;
}
