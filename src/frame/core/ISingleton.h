#pragma once

// Marker base of every lazily created manager.
class ISingleton {
public:
    virtual ~ISingleton() = default;
};
