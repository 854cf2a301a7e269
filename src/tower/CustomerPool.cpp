/*
 * Lends out customers from a shared pool, starting at a random place and making them when first
 * reached.
 */
#include "tower/CustomerPool.h"

#include "engine/Random.h"
#include "game/ZCalendar.h"

namespace zorvel {

ZHomlet* CustomerPool::GetCustomer() {
    auto& customers = instance->_customers;
    const auto start = std::size_t(sharedRandom().next());
    for (std::size_t step = 0; step < customers.size(); ++step) {
        Ref<ZHomlet>& customer = customers[(start + step) % customers.size()];
        if (!customer) customer = ZHomlet::stranger(ZCalendar::seasonalCostume());
        // Still on a floor; `Storey::moveWalkers` frees them by taking them out.
        if (customer->container()) continue;
        customer->setScaleX(customer->scaleY());
        return customer;
    }
    return nullptr;
}

} // namespace zorvel
