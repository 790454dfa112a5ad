#pragma once
// The game clock. Quest start times and the golden cat's wait are taken from it. It reads the
// device's local date and time as it is, with no correction: a player who moves the device clock
// moves the game's time with it.
#include "platform/datetime.h"
#include "platform/object.h"

class UnbiasedTime : public eng::ComponentOf<UnbiasedTime> {
  public:
    static eng::Ref<UnbiasedTime> instance;

    // The clock object; made on first use on the object "UnbiasedTimeSingleton", kept across
    // scene loads.
    static UnbiasedTime* Instance();

    eng::DateTime Now() const;
};
