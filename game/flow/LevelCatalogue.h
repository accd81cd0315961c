// game/flow/LevelCatalogue: the level list's JSON checked and turned into the catalogue's levels.
// Owns the notes of one list: every entry left out, every count corrected, every kind merged, each with
// the level and entry it concerns. LoadManager runs it once per run when it builds `levels`.
// A list that cannot serve is refused with the reason; a bad entry costs only that entry. Choosing a
// level and storing progress stay with LoadManager.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/Level.h"
#include "game/flow/RemoteLevel.h"
#include "platform/core/Template.h"

class LevelCatalogue {
public:
    // One repair made to the list.
    struct Note {
        std::int32_t level = 0;  // position of the level in the list
        std::int32_t entry = 0;  // position of the entry among the level's enemies, as the text has them
        std::string type;        // the entry's name, empty when it could not be read
        std::string message;
    };

    // `source` names the list in its notes ("remote", "built-in"); more than `mostOfOneKind` of one
    // kind in a level is taken for a typing slip.
    LevelCatalogue(std::string source, std::int32_t mostOfOneKind);

    // The template at the last index whose name matches exactly; index 0 when none matches;
    // empty when the table is.
    static eng::Template findTemplate(const std::vector<std::string>& enemyNames,
                                      const std::vector<eng::Template>& enemyPlanes, std::string_view type);

    // Parses and checks a level list. Nothing when it can serve, else why not; `out` is then untouched.
    // Entries that cannot be read are left out and counts out of range corrected, each with a note.
    std::optional<std::string> read(std::string_view text, RemoteLevel& out);

    // One Survive level per item, levelId counted from 0. Entries of one kind (one enemy class) are
    // merged into the first of them, their counts added, with a note: a level waits for each entry
    // of its list, and kills of a kind count toward its first entry only.
    std::vector<std::shared_ptr<Level>> build(const RemoteLevel& document, const std::vector<std::string>& enemyNames,
                                              const std::vector<eng::Template>& enemyPlanes);

    const std::vector<Note>& notes() const { return notes_; }
    // "levels: remote list, level 2, enemy 1 ("Bomber"): ..."
    std::string line(const Note& note) const;
    // Every note as an error line.
    void log() const;

private:
    void note(size_t level, size_t entry, std::string_view type, std::string message);

    std::string source_;
    std::int32_t mostOfOneKind_;
    std::vector<Note> notes_;
};
