#pragma once

#include <string>
#include <string_view>

namespace zorvel {

/// An integer that carries a salted digest of itself. Changed in memory or in its stored text, it reads as 0.
class PXInt {
public:
    explicit PXInt(int value, std::string salt = "");

    /// Reads what `ToString` wrote. Anything else, and a text signed with another salt, gives 0.
    static PXInt Parse(std::string_view str, std::string salt = "");
    /// The value, a point and the digest.
    std::string ToString() const;

    int value();
    void setValue(int value);

private:
    void updateHash() { _hash = digest(); }
    std::string digest() const;

    int _int;
    std::string _salt;
    std::string _hash;
};

} // namespace zorvel
