#pragma once

class SimGame;

// Which rewarded adverts a bot watches: none at all, or those the advert budget lets it
// watch now and that pay more than the half-minute they cover the screen.
class AdvertPolicy {
public:
    explicit AdvertPolicy(bool watches) : watches_(watches) {}

    bool Watches() const { return watches_; }
    // Whether an advert of `placement` may be watched now.
    bool May(const SimGame& game, const char* placement) const;
    // Whether a reward of `cash` is worth an advert's length at the present income.
    static bool Pays(const SimGame& game, double cash);

private:
    bool watches_;
};
