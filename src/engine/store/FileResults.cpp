/*
 * Gives each ReadStatus a fixed lower-case word for messages, and "unknown" for a value that
 * matches no enumerator.
 */
#include "engine/store/FileResults.h"

namespace engine {

const char* ToString(ReadStatus status) {
    switch (status) {
        case ReadStatus::Ok:
            return "ok";
        case ReadStatus::Missing:
            return "missing";
        case ReadStatus::Damaged:
            return "damaged";
        case ReadStatus::Refused:
            return "refused";
    }
    return "unknown";
}

}  // namespace engine
