/*
 * Forwards level and named events to the analytics service, which is looked up afresh on each
 * call. Nothing is caught here, so an exception reaches the caller.
 */
#include "services/facades/Gravelin.h"

#include "platform/sdk/Sdk.h"

void Gravelin::LevelStarted(int level, const Parameters& parameters) {
    eng::Sdk::analytics().levelStarted(level, parameters);
}

void Gravelin::LevelCompleted(int level, const Parameters& parameters) {
    eng::Sdk::analytics().levelCompleted(level, parameters);
}

void Gravelin::LevelFailed(int level, const Parameters& parameters) {
    eng::Sdk::analytics().levelFailed(level, parameters);
}

void Gravelin::Event(std::string_view type, int level, const Parameters& parameters) {
    eng::Sdk::analytics().event(type, level, parameters);
}
