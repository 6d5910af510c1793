/*
 * Draws a percentage as a cropped bar and a label, and can advance it on a timer. Each timer step
 * shows the current value and then works out the next, either one more or the share of files
 * already done. The caller's progress function runs while files are followed, and only when the
 * percentage has changed.
 */
#include "game/app/title/TitleGauge.h"

#include "game/app/patch/cPatchManager.h"
#include "game/app/title/TitleLook.h"
#include "game/ui/Widgets.h"

namespace {

constexpr int kFull = 100;
constexpr float kFallbackStepSeconds = 0.1f;
constexpr Point kGaugePosition{204.5, 3};
constexpr Point kPercentageOffset{115.5, 11};

}  // namespace

TitleGauge::TitleGauge(std::function<void()> onProgress)
    : m_onProgress(std::move(onProgress)),
      m_track(title::picture("loading_gauge_bg-hd", kGaugePosition)),
      m_bar(title::picture("loading_gauge-hd", kGaugePosition)) {
    addChild(m_track);
    addChild(m_bar);
    m_percentage = addLabel(this, "0%", {12, kWhite}, kGaugePosition + kPercentageOffset);
    m_status = addLabel(this, "", {9, kBlack, kAnchorBottomLeft}, {});
}

void TitleGauge::setAniLoadingGauge(int from, int to, float seconds) {
    if (from >= to) return;
    m_animated = true;
    m_current = m_previous = from;
    m_target = to;
    // Zero counts make a new animation creep by ones until setFileCounts supplies real ones.
    m_totalFiles = m_remainingFiles = 0;
    // The time is shared out over the points to cover: 0 to 50 in 10 seconds gives a step every
    // 0.2 seconds.
    schedule(&TitleGauge::step, seconds > 0 ? seconds / static_cast<float>(to - from) : kFallbackStepSeconds);
}

void TitleGauge::stopAnimation() {
    m_animated = false;
    m_status->setString("");
    unschedule(&TitleGauge::step);
}

void TitleGauge::setFileCounts(int total, int remaining) {
    m_totalFiles = total;
    m_remainingFiles = remaining;
    m_current = 0;
}

void TitleGauge::UpdateLoadingGauge(int percent) {
    const int shown = std::clamp(m_animated ? m_current : percent, 0, kFull);
    const Size size = m_track->getContentSize();
    setVisible(true);
    // The bar is cropped, not scaled, so its art keeps its proportions. A track 200 wide at 30
    // percent shows the left 60.
    m_bar->setTextureRect({0, 0, std::floor(size.width * static_cast<float>(shown) / kFull), size.height});
    m_percentage->setString(format("%d%%", shown));
    if (!m_animated) return;
    if (m_totalFiles < 1 || m_remainingFiles < 1)
        ++m_current;
    else
        followFiles();
    // The test is "greater than", so the target itself gets drawn. With a target of 50, the step
    // that shows 50 raises the value to 51 and stops.
    if (m_current > m_target) stopAnimation();
}

void TitleGauge::followFiles() {
    if (std::exchange(m_previous, m_current) != m_current) m_onProgress();
    const cPatchManager* patcher = cPatchManager::GetInstance();
    m_remainingFiles = patcher->remaining();
    // With 40 files and 10 remaining this gives 30 * 100 / 40 = 75. The caller has made sure that
    // the total is at least one.
    m_current = (m_totalFiles - m_remainingFiles) * kFull / m_totalFiles;
    m_status->setString(patcher->statusText());
}
