#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/PriceTag.h"
#include "foundation/ZPage.h"

namespace zorvel {

struct CalendarEvent;

/// Shows the looks of one part of the tower one at a time, and sells or installs the one shown.
class Shop : public ZPage {
public:
    void Update() override;

protected:
    struct Item {
        int id;
        std::string_view name;
        /// One of the two is 0.
        int buxcost, chipcost;
        std::optional<std::string_view> holiday, platform;
    };

    /// `noun` is what the shop calls an item; `owned` is the player's list of them. The derived constructor adds its
    /// items and ends with `open`.
    Shop(std::string_view noun, std::vector<int>& owned);

    template <class Row>
    void addItem(const Row& row, std::optional<std::string_view> platform = std::nullopt) {
        _items.push_back({row.id, row.name, row.buxcost, row.chipcost, row.holiday, platform});
    }
    /// Shows the running season's item, found by that member, or else the installed one.
    void open(int CalendarEvent::*seasonalId);

    virtual int installedId() const = 0;
    virtual void install(int id) = 0;
    /// Placed on the page.
    virtual Ref<Node> makePreview(int id) const = 0;

    /// The height of the line with the item's name.
    static float nameY();

private:
    const Item& item() const { return _items[_index]; }
    bool owns(const Item& candidate) const;
    bool isFree(const Item& candidate) const;
    bool isOffered(const Item& candidate) const;

    void refresh();
    void browse(int direction);
    void HandlePurchaseButton();
    void installShown();

    std::string_view _noun;
    std::vector<int>& _owned;
    std::vector<Item> _items;
    std::size_t _index = 0;

    Ref<Node> _preview;
    Ref<ZLabel> _nameLbl, _leftLbl;
    /// Behind the buy button, and shown only without it.
    Ref<ZLabel> _installedLbl;
    Ref<ZButton> _buyBtn;
    Ref<PriceTag> _price;
    unsigned _tick = 0;
};

} // namespace zorvel
