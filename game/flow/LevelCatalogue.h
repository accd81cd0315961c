// game/flow/LevelCatalogue: the level list's JSON checked and turned into the catalogue's levels.
// Owns the notes of one list: every entry left out, every count corrected, every kind merged, each with
// the level and entry it concerns. LoadManager runs it once per run when it builds `levels`, and
// `deckgun levels check` runs the same choice to show a tuner what the game will make of a list.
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

    // The remote setting the list arrives under.
    static constexpr const char* remoteKey = "level";

    // `source` names the list in its notes ("remote", "built-in"); more than `mostOfOneKind` of one
    // kind in a level is taken for a typing slip.
    LevelCatalogue(std::string source, std::int32_t mostOfOneKind);

    // The template at the last index whose name matches exactly; index 0 when none matches;
    // empty when the table is.
    static eng::Template findTemplate(const std::vector<std::string>& enemyNames,
                                      const std::vector<eng::Template>& enemyPlanes, std::string_view type);

    // The list as the text the remote setting carries: the remote setting's default.
    static std::string document(const std::vector<RemoteLevelItem>& items);

    // Parses and checks a level list. Nothing when it can serve, else why not; `out` is then untouched.
    // Entries that cannot be read are left out and counts out of range corrected, each with a note.
    std::optional<std::string> read(std::string_view text, RemoteLevel& out);

    // One Survive level per item, levelId counted from 0. Entries of one kind (one enemy class) are
    // merged into the first of them, their counts added, with a note: a level waits for each entry
    // of its list, and kills of a kind count toward its first entry only.
    std::vector<std::shared_ptr<Level>> build(const RemoteLevel& document, const std::vector<std::string>& enemyNames,
                                              const std::vector<eng::Template>& enemyPlanes);

    // The entries whose name is in no row of the name table, each as a note: the game plays them as the
    // kind at index 0 and says nothing, as a misspelt name is still a playable level.
    std::vector<Note> unknownNames(const RemoteLevel& document, const std::vector<std::string>& enemyNames) const;

    const std::vector<Note>& notes() const { return notes_; }
    // "levels: remote list, level 2, enemy 1 ("Bomber"): ..."
    std::string line(const Note& note) const;
    // Every note as an error line.
    void log() const;

    // What the game makes of the remote list, with the built-in one to fall back on; nothing is logged.
    struct Choice;
    static Choice choose(std::string_view remoteText, std::string_view builtInText,
                         const std::vector<std::string>& enemyNames, const std::vector<eng::Template>& enemyPlanes,
                         std::int32_t mostOfOneKind);

private:
    void note(size_t level, size_t entry, std::string_view type, std::string message);

    std::string source_;
    std::int32_t mostOfOneKind_;
    std::vector<Note> notes_;
};

struct LevelCatalogue::Choice {
    std::vector<std::shared_ptr<Level>> levels;
    std::optional<std::string> remoteRefused;   // why the remote list could not serve; none when it did
    std::optional<std::string> builtInRefused;  // why the built-in list could not either
    RemoteLevel document;                       // the list played, as read and repaired
    LevelCatalogue used{"remote", 0};           // the list played, with its notes
};
