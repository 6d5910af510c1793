// Extracts chosen entries of a zip file into the files directory on a worker thread.
#pragma once

#include "game/app/patch/ZipReader.h"
#include "game/core/Callback.h"
#include "game/core/Engine.h"

#include <atomic>
#include <thread>

class UnzipUtil : public Object {
public:
    enum class State { Working = 0, Complete = 2, Error = 3 };

    // The callbacks run on the main thread, with this object as their sender. Progress is polled with getCount().
    void setSelecter(Object* target, Handler progress, Handler complete, Handler error);
    // Every occurrence of this text is deleted from an entry's name.
    void setRemoveString(std::string text) { m_removeText = std::move(text); }
    // Takes the entries whose name holds one of the filters; all of them when there is no filter.
    bool unzip(const std::string& zipPath, const std::string& destDir, std::vector<std::string> filters);

    int getCount() const { return m_count; }
    int getMaxCount() const { return m_maxCount; }
    State getState() const { return *m_state; }

private:
    bool takes(const ZipReader::Entry& entry) const;
    bool extractAll(const std::stop_token& stop);
    void update();

    std::unique_ptr<ZipReader> m_zip;
    std::string m_destination;
    std::vector<std::string> m_filters;
    std::string m_removeText;
    Callback m_onProgress, m_onComplete, m_onError;
    std::atomic<int> m_count = 0;
    std::atomic<int> m_maxCount = 0;
    // Shared with the result that the clock hands over, which may come after this object is gone.
    std::shared_ptr<std::atomic<State>> m_state = std::make_shared<std::atomic<State>>(State::Working);
    std::jthread m_thread;  // last, so that it is stopped before anything it uses goes
};
