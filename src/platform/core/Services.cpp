/*
 * Holds the one process-wide instance, made on the first Get.
 */
#include "platform/core/Services.h"

namespace engine {

Services& Services::Get() {
    static Services services;
    return services;
}

}  // namespace engine
