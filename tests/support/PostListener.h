#pragma once

#include <initializer_list>
#include <vector>

#include "frame/core/Send.h"

// Hears the chosen messages for as long as it lives; a subclass keeps what it needs of each post.
class PostListener {
public:
    PostListener(const PostListener&) = delete;
    PostListener& operator=(const PostListener&) = delete;

protected:
    explicit PostListener(std::initializer_list<SendType> types) : types_(types) {
        for (SendType t : types_) Send::RegisterMsg(t, this, [this](const MsgArgs& a) { Record(a); });
    }
    virtual ~PostListener() {
        for (SendType t : types_) Send::UnregisterMsg(t, this);
    }
    virtual void Record(const MsgArgs& a) = 0;

private:
    std::vector<SendType> types_;
};
