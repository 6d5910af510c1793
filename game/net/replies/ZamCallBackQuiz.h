// Replies about the interior quiz.
#pragma once

#include "game/net/ReplyHandlers.h"

// Declares static handlers for the visitor's and host's rewards; the shared-instance accessor just
// forwards to sharedCallBack.
class ZamCallBackQuiz : public ReplyHandlers<ZamCallBackQuiz> {
public:
    static void callBackGetQuizReward(const Reply& reply);
    static void callBackRequestQuizReward(const Reply& reply);

    static ZamCallBackQuiz* sharedZamCallBackQuiz() { return sharedCallBack(); }
};
