#pragma once
// The content checks of the level events: every level's event files read cleanly; each record's
// level is its file's level (a record of another level would be ignored silently); IDs are unique
// within a level; a duel-start event never wins, loses or enters the camp (the duel would be left
// hanging); every unit, item, job, skill, sprite and piece of music a record names exists; every event
// a record arms, disarms or counts is one of its level; no computer unit gets a heal mode as its
// secondary mode; and each record's own checks. Runs after the database has loaded and linked.
#include <vector>

#include "DataBase/ContentIssue.h"
#include "DataBase/ContentSource.h"

namespace Marovane::Runtime::GameEvent {

std::vector<ContentIssue> ValidateEvents(IContentSource& source);

}  // namespace Marovane::Runtime::GameEvent
