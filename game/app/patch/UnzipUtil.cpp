/*
 * Opens the archive on the calling thread, extracts it on a worker and reports back through a
 * polled state. The worker touches the counters directly but hands its final state over through
 * the clock. update() looks at that state every quarter of a second and calls the complete or the
 * error callback once.
 */
#include "game/app/patch/UnzipUtil.h"

#include "game/core/Text.h"

namespace {
constexpr float kPollSeconds = 0.25f;
}

void UnzipUtil::setSelecter(Object* target, Handler progress, Handler complete, Handler error) {
    m_onProgress = {target, std::move(progress)};
    m_onComplete = {target, std::move(complete)};
    m_onError = {target, std::move(error)};
}

bool UnzipUtil::unzip(const std::string& zipPath, const std::string& destDir, std::vector<std::string> filters) {
    const std::string& writable = files().filesDirectory();
    // The destination may be given with or without the files directory in front; removing it first
    // keeps it from appearing twice.
    m_destination = writable + replaceAll(destDir, writable, "");
    if (!m_destination.ends_with('/')) m_destination += '/';
    m_filters = std::move(filters);
    m_zip = std::make_unique<ZipReader>(zipPath);
    // After false no update is scheduled, so neither callback runs and the caller has to act on
    // the return value.
    if (!m_zip->isOpen()) return false;
    try {
        m_thread = std::jthread([this, state = m_state, hold = Clock::Hold()](const std::stop_token& stop) {
            const State end = extractAll(stop) ? State::Complete : State::Error;
            hold.handOver([state, end] { *state = end; });
        });
    } catch (const std::system_error&) {
        return false;
    }
    scheduler().schedule(this, &UnzipUtil::update, kPollSeconds);
    return true;
}

// An entry that is too large is passed over and not counted; it does not make the extraction fail.
bool UnzipUtil::takes(const ZipReader::Entry& entry) const {
    const auto occurs = [&](const std::string& filter) { return entry.name.find(filter) != std::string::npos; };
    return entry.size <= kLargestFileBytes && (m_filters.empty() || std::ranges::any_of(m_filters, occurs));
}

bool UnzipUtil::extractAll(const std::stop_token& stop) {
    const auto count = [this](const ZipReader::Entry& entry) {
        m_maxCount += takes(entry);
        return true;
    };
    const auto save = [&](const ZipReader::Entry& entry) {
        if (!takes(entry)) return true;
        const std::string name = m_removeText.empty() ? entry.name : replaceAll(entry.name, m_removeText, "");
        // A stop request takes effect between two entries. It ends the walk as a failure, and
        // files already written stay.
        if (stop.stop_requested() || !m_zip->extract(entry, m_destination, name)) return false;
        ++m_count;
        return true;
    };
    return m_zip->forEach(count) && m_zip->forEach(save);
}

void UnzipUtil::update() {
    if (*m_state == State::Working) return;
    scheduler().unschedule(this, &UnzipUtil::update);
    // The worker no longer uses the reader: the state leaves Working only after extractAll has
    // returned.
    m_zip.reset();
    (*m_state == State::Complete ? m_onComplete : m_onError)(this);
}
