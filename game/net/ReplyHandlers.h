// The base of each feature's reply handlers. They keep no state: each is a static function that takes the reply,
// listed under its mode in ReplyModes.cpp.
#pragma once

class Reply;
class ReplyValue;

template <class Family>
class ReplyHandlers {
public:
    static Family* sharedCallBack() {
        static Family family;
        return &family;
    }
    bool init() { return true; }
};
