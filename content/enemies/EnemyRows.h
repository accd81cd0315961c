// content/enemies/EnemyRows: the table of enemy kinds, one row a kind: how big, fast and hard-hitting
// it is, what it pays, how much of it has to be shot off, what it drops on the ship.
// Owns the numbers only; each kind's template takes its row when a copy is made.
// How each kind flies and fights is the game's; how a row's columns reach a component is EnemyKit's.
#pragma once

#include <string_view>

namespace content {

struct EnemyRow {
    const char* kind;     // the name the level lists use
    float scale;          // the model's size: big enough to read and to hit on a phone at 125 units
    float speed;          // units per second
    float fireRate;       // volleys per second (a parachuter's: shots a second within a burst)
    int money;            // paid for the kill
    float margin;
    float bulletDamage;   // what one of its shots costs the ship
    float bulletSpeed;
    float health;         // the main part: airframe, fuselage, cabin, hull, gun house, bow and midship
    float partHealth;     // the second part: wings, rotor, bridge, pillar, the airship's stern
    float drumHealth;     // the fuel it carries: a couple of shots set it off, and it takes the kind with it
    int bombs;
    float bombDamage;
};

// Kinds that do not fly on their own (the tower, the parachuter) keep the plane's stock speed.
inline constexpr EnemyRow kEnemyRows[] = {
    // kind          scale  speed  rate  money margin shot  shotSpeed health part   drum  bombs bomb
    {"Plane",        1.5f,  34.0f, 1.2f, 10,   20.0f, 1.0f, 90.0f,    20.0f, 0.0f,  0.0f, 1,    4.0f},
    {"Bomber",       1.4f,  22.0f, 0.0f, 20,   40.0f, 0.0f, 0.0f,     30.0f, 20.0f, 0.0f, 3,    3.0f},
    {"Kamikaze",     1.5f,  22.0f, 0.0f, 15,   30.0f, 0.0f, 0.0f,     10.0f, 0.0f,  0.0f, 0,    0.0f},
    // It hovers close and fires often, so each shot costs little.
    {"Helicopter",   1.3f,  26.0f, 1.0f, 25,   30.0f, 0.5f, 90.0f,    30.0f, 20.0f, 0.0f, 0,    0.0f},
    // The boss: every section has to be shot off.
    {"AirShip",      1.2f,  5.0f,  0.8f, 150,  60.0f, 1.0f, 70.0f,    90.0f, 60.0f, 0.0f, 0,    0.0f},
    {"Boat",         1.0f,  18.0f, 0.5f, 25,   40.0f, 1.0f, 80.0f,    50.0f, 30.0f, 10.0f, 0,   0.0f},
    {"Tower",        1.0f,  30.0f, 1.0f, 30,   20.0f, 1.0f, 75.0f,    40.0f, 40.0f, 10.0f, 0,   0.0f},
    {"Parachute",    1.0f,  30.0f, 3.0f, 15,   10.0f, 1.0f, 70.0f,    12.0f, 0.0f,  0.0f, 0,    0.0f},
    // The stand-in for tests and demos: a plain fighter until the kinds bring their own.
    {"TestEnemy",    1.0f,  30.0f, 1.0f, 10,   0.0f,  0.0f, 0.0f,     30.0f, 0.0f,  0.0f, 0,    0.0f},
};

// The row of a kind; a name missing from the table stops the build where it is asked for.
consteval const EnemyRow& enemyRow(std::string_view kind) {
    for (const EnemyRow& row : kEnemyRows) {
        if (std::string_view(row.kind) == kind) return row;
    }
    throw "no such enemy kind in the table";
}

}  // namespace content
