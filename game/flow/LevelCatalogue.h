// game/flow/LevelCatalogue: the level list's JSON checked and turned into the catalogue's levels.
// Owns nothing: pure steps that LoadManager runs once per run when it builds `levels`.
// A list that cannot serve is refused with the reason; counts out of range are corrected, one error
// line each. Choosing a level and storing progress stay with LoadManager.
#pragma once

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
    // More of one kind than this in a level is taken for a typing slip in the list.
    static constexpr std::int32_t kMostOfOneKind = 100;

    // The template at the last index whose name matches exactly; index 0 when none matches;
    // empty when the table is.
    static eng::Template findTemplate(const std::vector<std::string>& enemyNames,
                                      const std::vector<eng::Template>& enemyPlanes, std::string_view type);

    // Parses and checks a level list. Nothing when it can serve, else why not; `out` is then untouched.
    // `source` names the list in the error lines ("remote", "built-in").
    static std::optional<std::string> read(std::string_view text, std::string_view source, RemoteLevel& out);

    // One Survive level per item, levelId counted from 0.
    static std::vector<std::shared_ptr<Level>> build(const RemoteLevel& document,
                                                     const std::vector<std::string>& enemyNames,
                                                     const std::vector<eng::Template>& enemyPlanes);
};
