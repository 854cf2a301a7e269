#pragma once

#include <vector>

#include "engine/Singleton.h"
#include "residents/ZHomlet.h"

namespace zorvel {

/// The walk-in customers whom all floors share: five for each floor that the tower had at start-up. Each is made when
/// first needed.
class CustomerPool : public Singleton<CustomerPool> {
public:
    explicit CustomerPool(std::size_t floorCount) : Singleton(this), _customers(5 * floorCount) {}

    /// One who is on no floor; null when all are out.
    static ZHomlet* GetCustomer();

private:
    std::vector<Ref<ZHomlet>> _customers;
};

} // namespace zorvel
