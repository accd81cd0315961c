/*
 * Parses a level list, repairs what it can and builds the catalogue's levels from the result.
 * choose drives the path: read takes the remote text, the built-in text is tried only when that
 * one is refused, and build turns the resulting document into levels. read and build both append
 * to notes_, so one object should serve one list, with read called before build. Notes give
 * positions as they stand in the text, which differ from positions in memory once an entry has
 * been skipped.
 */
#include "game/flow/LevelCatalogue.h"

#include <algorithm>
#include <cstdint>

#include "game/enemies/EnemyKind.h"
#include "platform/core/Log.h"
#include "platform/storage/Json.h"

namespace {

// A name in a log line: a damaged list may hold a name of any length.
constexpr std::size_t kNameBytes = 60;

// Where each entry that was read stood in the text, skipped entries counted.
std::vector<size_t> textPositions(const RemoteLevelItem& item) {
    // Walks the kept entries while a second counter steps over the skipped indices. With three
    // entries kept and index 1 skipped, the result is 0, 2, 3. The result has one element for each
    // kept entry, so callers may index it with the same counter as item.enemies.
    std::vector<size_t> positions;
    if (!item.enemies) return positions;
    size_t at = 0;
    for (size_t kept = 0; kept < item.enemies->size(); ++kept, ++at) {
        while (std::any_of(item.skipped.begin(), item.skipped.end(), [at](const SkippedLevelEnemy& s) { return s.index == at; })) {
            ++at;
        }
        positions.push_back(at);
    }
    return positions;
}

// Two entries are one kind when their enemies are of one class; templates with no enemy on them
// (a test's, a half-built table's) only when they are the same template.
bool sameKind(const eng::Template& a, const eng::Template& b) {
    // Equal templates settle it before any enemy is looked up, so two empty templates also count
    // as one kind. After that both must yield an enemy; one that yields none matches nothing but
    // its own template.
    if (a == b) return true;
    const EnemyPlane* first = EnemyKind::of(EnemyRef(a));
    const EnemyPlane* second = EnemyKind::of(EnemyRef(b));
    return first && second && EnemyKind::same(*first, *second);
}

}  // namespace

// A negative limit becomes 0, so the range check in read keeps a valid range from 0 to the limit.
LevelCatalogue::LevelCatalogue(std::string source, std::int32_t mostOfOneKind)
    : source_(std::move(source)), mostOfOneKind_(std::max<std::int32_t>(0, mostOfOneKind)) {}

eng::Template LevelCatalogue::findTemplate(const std::vector<std::string>& enemyNames,
                                           const std::vector<eng::Template>& enemyPlanes, std::string_view type) {
    eng::Template found;
    bool taken = false;
    // The whole table is walked: a later match replaces an earlier one.
    for (size_t k = 0; k < enemyNames.size(); ++k) {
        // The two lists are parallel, but the names may outnumber the templates; a match beyond
        // the last template is passed over.
        if (enemyNames[k] == type && k < enemyPlanes.size()) {
            found = enemyPlanes[k];
            taken = true;
        }
        // The fallback is taken on the first row unless that row already matched, and a match
        // further on still overwrites it. For names A, B, A the type A gives template 2 and an
        // unknown type gives template 0.
        if (!taken && !enemyPlanes.empty()) {
            found = enemyPlanes[0];
            taken = true;
        }
    }
    return found;
}

std::string LevelCatalogue::document(const std::vector<RemoteLevelItem>& items) {
    RemoteLevel list;
    list.level = items;
    return eng::Json::write(list);
}

std::optional<std::string> LevelCatalogue::read(std::string_view text, RemoteLevel& out) {
    // Everything is read into a local document, which is moved to the caller only at the end. That
    // is what leaves out unchanged when the list is refused.
    RemoteLevel document;
    std::vector<eng::JsonMend> mends;
    if (eng::JsonResult result = eng::Json::read(text, document, mends); !result) return result.message();
    if (!document.level) return std::string("it has no \"level\" array");
    if (document.level->empty()) return std::string("its \"level\" array is empty");
    // This pass finishes before the first note is made, so a refused list leaves no notes behind.
    // The repairs below also rely on it when they dereference enemies.
    for (size_t i = 0; i < document.level->size(); ++i) {
        if (!(*document.level)[i].enemies) return "level " + std::to_string(i) + " has no \"enemies\" array";
    }
    for (size_t i = 0; i < document.level->size(); ++i) {
        RemoteLevelItem& item = (*document.level)[i];
        for (const SkippedLevelEnemy& skipped : item.skipped) {
            // The name is passed empty because the entry could not be read; line then leaves out
            // the quoted part.
            note(i, skipped.index, {}, "left out (" + skipped.why.message() + ")");
        }
        const std::vector<size_t> positions = textPositions(item);
        for (size_t e = 0; e < item.enemies->size(); ++e) {
            RemoteLevelEnemy& enemy = (*item.enemies)[e];
            // Both ends of the range are allowed, so an entry of 0 stays as it is and gets no
            // note.
            if (enemy.amount >= 0 && enemy.amount <= mostOfOneKind_) continue;
            // A count too big even for its field was brought to the field's limit while reading; the
            // note quotes what the text said.
            const std::string where = "level[" + std::to_string(i) + "].enemies[" + std::to_string(positions[e]) + "].amount";
            // The key has to be spelt exactly as the reader spells it, with the position from the
            // text, for example level[2].enemies[1].amount. With no such mend, the amount in
            // memory is what the text said.
            auto mend = std::find_if(mends.begin(), mends.end(), [&](const eng::JsonMend& m) { return m.key == where; });
            const std::string written = mend != mends.end() ? mend->found : std::to_string(enemy.amount);
            // With a limit of 50, an amount of 120 becomes 50 and an amount of -3 becomes 0.
            const std::int32_t corrected = enemy.amount < 0 ? 0 : mostOfOneKind_;
            note(i, positions[e], enemy.type,
                 "amount " + written + " is out of range, taken as " + std::to_string(corrected));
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
        // Makes the list present but empty, so the level has a list even when its item names no
        // enemies.
        level->requiredKills.emplace();
        const RemoteLevelItem& item = (*document.level)[i];
        if (item.enemies) {
            const std::vector<size_t> positions = textPositions(item);
            // Grows in step with kills, one push for each push there, so an index into one is
            // valid in the other. It lets a merge note name the entry that was merged into.
            std::vector<size_t> firstOfKind;  // for each entry of requiredKills, the entry it was made from
            for (size_t e = 0; e < item.enemies->size(); ++e) {
                const RemoteLevelEnemy& enemy = (*item.enemies)[e];
                const eng::Template plane = findTemplate(enemyNames, enemyPlanes, enemy.type);
                std::vector<DestroyAmount>& kills = *level->requiredKills;
                // Compares the resolved templates, not the names: two different unknown names both
                // fall back to template 0 and are merged.
                auto same = std::find_if(kills.begin(), kills.end(), [&](const DestroyAmount& kill) {
                    return sameKind(kill.targetPlane.source, plane);
                });
                if (same == kills.end()) {
                    kills.push_back(DestroyAmount{EnemyRef(plane), enemy.amount});
                    firstOfKind.push_back(e);
                    continue;
                }
                const size_t first = firstOfKind[static_cast<size_t>(same - kills.begin())];
                // Added in 64 bits so that two large counts cannot overflow before the limit is
                // applied. With a limit of 50, entries of 30 and 40 add up to 70 and are stored as
                // 50.
                const std::int64_t sum = static_cast<std::int64_t>(same->amount) + enemy.amount;
                same->amount = static_cast<std::int32_t>(std::min<std::int64_t>(sum, mostOfOneKind_));
                note(i, positions[e], enemy.type,
                     "the same kind as enemy " + std::to_string(positions[first]) + " (\"" +
                         eng::Json::excerpt((*item.enemies)[first].type, kNameBytes) + "\"), added to it: " +
                         std::to_string(same->amount) + " in all");
            }
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

std::vector<LevelCatalogue::Note> LevelCatalogue::unknownNames(const RemoteLevel& document,
                                                               const std::vector<std::string>& enemyNames) const {
    std::vector<Note> unknown;
    // An empty name table would make every entry unknown, and front below needs at least one name.
    if (!document.level || enemyNames.empty()) return unknown;
    for (size_t i = 0; i < document.level->size(); ++i) {
        const RemoteLevelItem& item = (*document.level)[i];
        if (!item.enemies) continue;
        const std::vector<size_t> positions = textPositions(item);
        for (size_t e = 0; e < item.enemies->size(); ++e) {
            const std::string& type = (*item.enemies)[e].type;
            if (std::find(enemyNames.begin(), enemyNames.end(), type) != enemyNames.end()) continue;
            // Returned to the caller and not added to notes_, so log does not print these.
            unknown.push_back(Note{static_cast<std::int32_t>(i), static_cast<std::int32_t>(positions[e]), type,
                                   "no enemy of that name, taken as \"" + enemyNames.front() + "\""});
        }
    }
    return unknown;
}

LevelCatalogue::Choice LevelCatalogue::choose(std::string_view remoteText, std::string_view builtInText,
                                              const std::vector<std::string>& enemyNames,
                                              const std::vector<eng::Template>& enemyPlanes,
                                              std::int32_t mostOfOneKind) {
    Choice choice;
    choice.used = LevelCatalogue("remote", mostOfOneKind);
    choice.remoteRefused = choice.used.read(remoteText, choice.document);
    if (choice.remoteRefused) {
        // A fresh catalogue replaces the first, so the notes and the source name belong to the
        // list that is played.
        choice.used = LevelCatalogue("built-in", mostOfOneKind);
        choice.builtInRefused = choice.used.read(builtInText, choice.document);
    }
    // Runs even when both lists were refused; a document without a level array gives no levels.
    choice.levels = choice.used.build(choice.document, enemyNames, enemyPlanes);
    return choice;
}

std::string LevelCatalogue::line(const Note& note) const {
    std::string text = "levels: " + source_ + " list, level " + std::to_string(note.level) + ", enemy " +
                       std::to_string(note.entry);
    // The name is cut to kNameBytes here only; the note itself keeps it whole.
    if (!note.type.empty()) text += " (\"" + eng::Json::excerpt(note.type, kNameBytes) + "\")";
    return text + ": " + note.message;
}

void LevelCatalogue::log() const {
    for (const Note& note : notes_) eng::Log::error(line(note));
}

void LevelCatalogue::note(size_t level, size_t entry, std::string_view type, std::string message) {
    notes_.push_back(Note{static_cast<std::int32_t>(level), static_cast<std::int32_t>(entry), std::string(type),
                          std::move(message)});
}
