// A list of background jobs that polls itself, every frame for as long as it has any.
#pragma once

#include "game/core/Engine.h"
#include "game/core/ThreadWorker.h"

class ScheduleThreadWorkerManager : public Object, public ThreadWorkerManager {
public:
    void addWorker(std::unique_ptr<ThreadWorker> worker, bool start) {
        if (!worker) return;
        ThreadWorker* listed = thredWorkerAdd(std::move(worker));
        if (start) listed->start();
        regesterSchedule();
    }

    void updateSchedule() {
        updateThread();
        if (workerCount() == 0) unRegesterSchedule();
    }

    void regesterSchedule() { scheduler().schedule(this, &ScheduleThreadWorkerManager::updateSchedule); }
    void unRegesterSchedule() { scheduler().unschedule(this, &ScheduleThreadWorkerManager::updateSchedule); }
};
