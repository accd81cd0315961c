/*
 * Copies the notification state to and from the database by passing a reader or a writer to
 * fields, so both directions use the same keys. Without a hub or database, Load and Save leave
 * everything as it is.
 */
#include "services/NotificationAdaptor.h"

#include "services/Database.h"
#include "services/NVRManager.h"

namespace Nuvoro {
namespace {

// A value that is absent, or of the other kind, reads as the field's default.
struct TableReader {
    const Database::Table& table;
    template <class T>
    void operator()(const char* key, T& value) const {
        auto found = table.find(key);
        // get_if yields null when the stored kind differs, so a number under a bool's key reads as
        // false.
        const T* stored = found == table.end() ? nullptr : std::get_if<T>(&found->second);
        value = stored ? *stored : T{};
    }
};

struct TableWriter {
    Database::Table& table;
    template <class T>
    void operator()(const char* key, const T& value) const {
        table.emplace(key, value);
    }
};

const Database* database() {
    if (!NVRManager::instance) return nullptr;
    return NVRManager::instance->database.get();
}

}  // namespace

void NotificationAdaptor::start() {
    Load();
    // Follows Load so that the step starts from the stored index.
    if (sendAutomaticallyRandom) ScheduleNotification();
}

void NotificationAdaptor::Load() {
    const Database* db = database();
    if (!db) return;
    const Database::Table table = db->Load(KEY);
    TableReader reader{table};
    fields(reader);
}

void NotificationAdaptor::Save() {
    const Database* db = database();
    if (!db) return;
    Database::Table table;
    TableWriter writer{table};
    fields(writer);
    db->Save(KEY, table);
}

void NotificationAdaptor::ScheduleNotification() {
    ++msgIndex;
    // With three messages, 2 becomes 3 and wraps to 0; with an empty list the index keeps growing.
    if (!messages.empty() && msgIndex >= static_cast<int>(messages.size())) msgIndex = 0;
}

}  // namespace Nuvoro
