#pragma once
// ClearSavedData: the debug "clear all data". Drops the pending debounced saves
// (so none lands after the clearing), waits for the writes already queued, then
// clears the data folder through the platform's safe clearing. What the game
// holds in memory is left as it is: the next save writes it again.
namespace pg {

class Object;

// Whether the folder was cleared; failures are logged as errors against `context`.
bool ClearSavedData(const Object* context);

}  // namespace pg
