#include "services/NotificationAdaptor.h"

#include "game/progress/Database.h"
#include "services/NVRManager.h"

namespace Nuvoro {
namespace {

template <class T>
T valueOr(const Database::Table& table, const char* key, T fallback) {
    auto found = table.find(key);
    if (found == table.end()) return fallback;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

const Database* database() {
    if (!NVRManager::instance) return nullptr;
    return NVRManager::instance->database.get();
}

}  // namespace

void NotificationAdaptor::start() {
    Load();
    if (sendAutomaticallyRandom) ScheduleNotification();
}

void NotificationAdaptor::Load() {
    const Database* db = database();
    if (!db) return;
    Database::Table table = db->Load(KEY);
    isRequested = valueOr(table, "isRequested", false);
    isGranted = valueOr(table, "isGranted", false);
    msgIndex = valueOr<std::int32_t>(table, "msgIndex", 0);
}

void NotificationAdaptor::Save() {
    const Database* db = database();
    if (!db) return;
    db->Save(KEY, {{"isRequested", isRequested}, {"isGranted", isGranted}, {"msgIndex", msgIndex}});
}

void NotificationAdaptor::ScheduleNotification() {
    ++msgIndex;
    if (!messages.empty() && msgIndex >= static_cast<int>(messages.size())) msgIndex = 0;
}

}  // namespace Nuvoro
