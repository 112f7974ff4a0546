/*
 * Holds one well-formed sample of each message as parsed JSON and makes damaged variants for
 * feeding to a receiver. Each call copies a random sample, then changes at most one thing in the
 * copy, so the shared samples stay as they are.
 */
#include "support/game/SampleMessages.h"

#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

const Json kSamples = Json::parse(R"({
    "wheel": {"id":53, "controlIndex":0, "seqNumber":1, "timestamp":1.5, "pressed":true, "delta":-12.5},
    "dance": {"id":53, "controlIndex":0, "seqNumber":1, "timestamp":1, "magneticHeading":90, "supportsGyro":true,
              "portrait":true},
    "slide": {"id":54, "controlIndex":0, "seqNumber":1, "pressing":true, "justPressed":true, "justReleased":false,
              "compression":0.25},
    "gyro": {"id":55, "controlIndex":0, "seqNumber":1, "timestamp":1, "magneticHeading":45, "supportsGyro":true,
             "portrait":true},
    "tap": {"id":56, "controlIndex":0, "seqNumber":17, "status":true, "justPressed":true},
    "indicators": {"id":60, "controlID":0, "status":true},
    "faster": {"id":67, "status":true},
    "option": {"id":76, "option":1, "clicked":true},
    "browse": {"id":80, "playerUID":0, "zupletSelected":0, "bRight":false},
    "volume": {"id":93, "type":1, "value":-1},
    "shake": {"id":96, "value":0.5},
    "turn": {"id":98, "controlIndex":0, "seqNumber":1, "direction":-1},
    "roll": {"id":99, "controlIndex":0, "seqNumber":1, "angularVelocityAverage":2.5},
    "level": {"id":101, "data":"0_1"}
})");

Json Rubbish(RandomStream& random)
{
    // Parsed once, on the first call. The numbers sit at the edges of types: 32768 is one past a
    // signed 16-bit maximum, -2147483649 one below the 32-bit minimum, and -1e300 is beyond a
    // float.
    static const Json oddValues =
        Json::parse(R"([null, true, -1, 0, 2.5, 32768, -2147483649, 18446744073709551615, 1e38, -1e300, "", "56",
                        [], [1], {}, {"id":56}])");
    const auto pick = [&random](auto& values) {
        return std::next(values.begin(), random.Range(0, static_cast<int>(values.size())));
    };
    Json message = *pick(kSamples);
    // A draw of 4 matches no case, so the sample goes out intact. Case 3 drops the message and
    // returns a bare value, which may not even be an object.
    switch (random.Range(0, 5)) {
    case 0: message["id"] = random.Range(40, 110); break;
    case 1: message.erase(pick(message)); break;
    case 2: *pick(message) = *pick(oddValues); break;
    case 3: return *pick(oddValues);
    }
    return message;
}
