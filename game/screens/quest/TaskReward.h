// What a task would pay, as the task panel and the task popup show it.
#pragma once

struct InvenNpcInfo;
struct TaskData;

// With the bonuses of the clerk, who may be null, and of a piece of the task's furniture.
int expectedTaskReward(const TaskData& task, const InvenNpcInfo* clerk);
