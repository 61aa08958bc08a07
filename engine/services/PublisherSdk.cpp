/*
 * Plays the part of an ads and analytics SDK inside the process, taking readiness, ad supply and
 * show outcomes from an SdkStandInConfig. One SdkState holds the configuration, the start time,
 * the counters, the ad on screen and the records tests read. Each show must pass IsAvailable,
 * which answers false until Initialize has run and the configured frames and time have gone by.
 * Show then puts the ad into that state and leaves the coroutine PlayAd to wait for its end and
 * call back. Nothing here takes a lock, so calls belong on the main loop.
 */
#include "engine/services/PublisherSdk.h"

#include "engine/async/Async.h"
#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/storage/JsonError.h"
#include "engine/storage/Prefs.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <system_error>

namespace Engine {

namespace {

// Progress of one placement through its AdPlacementConfig. `checks` stops counting at
// AvailableAfterChecks; `shows` counts the shows taken on, failed ones included, and picks the
// next entry of Outcomes.
struct PlacementState {
    int checks = 0;
    size_t shows = 0;
};

struct Showing {
    uint64_t id = 0;
    AdFormat format = AdFormat::Rewarded;
    std::string placement;
    double start = 0.0;
    double duration = 0.0;
    bool closing = false;
};

struct SdkState {
    SdkStandInConfig config;
    bool started = false;
    int startFrame = 0;
    double startRealTime = 0.0;
    // Indexed by the numeric value of AdFormat. Keys are the names callers ask for, so two names
    // served by the "*" entry still count their checks and shows apart.
    std::array<std::map<std::string, PlacementState>, 2> placements;
    std::optional<Showing> showing;
    bool bannerVisible = false;
    bool consentWithdrawn = false;
    std::vector<SdkRequest> requests;
    std::vector<AnalyticsEvent> events;
};

SdkState& State() {
    static SdkState state;
    return state;
}

// Never reset, so a show still winding down after a Reset cannot be taken for a new one.
uint64_t g_lastShowId = 0;

// Absorbs rounding in differences of doubles: a wait that computes as 2.9999999999 seconds still
// counts as the full 3.
constexpr double TimeTolerance = 1e-9;

double Now() {
    return Time::RealtimeSinceStartup();
}

const char* FormatName(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

// Also true when the ad has been cleared or replaced, for example by Reset, so a PlayAd waiting on
// an old id stops waiting.
bool IsOver(uint64_t id) {
    const std::optional<Showing>& showing = State().showing;
    if (!showing || showing->id != id) {
        return true;
    }
    return showing->closing || Now() - showing->start + TimeTolerance >= showing->duration;
}

// Takes the ad off the screen when its show ends, also when the main loop drops the show at
// shutdown, so no ad is left showing with nobody to end it.
class ShowingScope {
public:
    explicit ShowingScope(uint64_t id) : _id(id) {}
    ShowingScope(const ShowingScope&) = delete;
    ShowingScope& operator=(const ShowingScope&) = delete;
    ~ShowingScope() { End(); }

    /// Ends the show; true when the viewer closed it.
    bool End() {
        // Matching the id makes a second call harmless. If `done` of show 7 starts show 8, the
        // destructor of 7's scope finds id 8 and leaves the new ad alone.
        std::optional<Showing>& showing = State().showing;
        if (!showing || showing->id != _id) {
            return false;
        }
        bool closed = showing->closing;
        showing.reset();
        return closed;
    }

private:
    uint64_t _id;
};

// Runs one show through to its callback. A cancelled token silences the callback but does not
// shorten the ad, which holds the screen until its time is up or it is closed.
Task<void> PlayAd(uint64_t id, AdOutcome outcome, std::function<void(bool)> done, CancellationToken token) {
    ShowingScope scope(id);
    // Keeps the callback out of the Show call even for an ad of zero duration.
    co_await Async::NextFrame();
    auto over = [id] { return IsOver(id); };
    co_await Async::WaitUntil(over);
    // The ad comes off the screen before the callback runs, because IsAvailable refuses while
    // `showing` is set; `done` can therefore start the next ad at once.
    const bool closedEarly = scope.End();
    const bool watched = !closedEarly && outcome == AdOutcome::Watched;
    if (!token.IsCancellationRequested() && done) {
        done(watched);
    }
}

// Answers for an ad that was refused or failed, a frame later, and leaves any ad on screen
// untouched.
Task<void> AnswerNotShown(std::function<void(bool)> done, CancellationToken token) {
    co_await Async::NextFrame();
    if (!token.IsCancellationRequested() && done) {
        done(false);
    }
}

void AppendAnalyticsLine(const std::string& line) {
    const std::filesystem::path folder = Application::PersistentDataPath();
    if (folder.empty()) {
        return;
    }
    const std::filesystem::path file = folder / PublisherSdk::AnalyticsFileName;
    // The error code overload keeps a failed folder creation from throwing; the file then fails to
    // open and the check below reports it.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (!out) {
        Debug::LogError("Analytics: cannot append to '" + file.string() + "'");
    }
}

} // namespace

// Start time, counters and the ad on screen carry over; a running ad keeps the duration it started
// with.
void PublisherSdk::UseStandInConfig(SdkStandInConfig config) {
    State().config = std::move(config);
}

const SdkStandInConfig& PublisherSdk::StandInConfig() {
    return State().config;
}

void PublisherSdk::Initialize(const SdkSettings& settings) {
    SdkState& s = State();
    if (s.started) {
        Debug::LogWarning("SDK: already started; the second start is ignored");
        return;
    }
    if (settings.applicationKey.empty()) {
        Debug::LogError("SDK: started without an application key");
    }
    s.started = true;
    s.startFrame = Time::FrameCount();
    s.startRealTime = Now();
    Debug::Log("SDK: started with the application key '" + settings.applicationKey + "'");
}

bool PublisherSdk::IsStarted() {
    return State().started;
}

// Both conditions must hold. With 1 frame and 0 ms, a start in frame 10 still answers false in
// frame 10 and true from frame 11.
bool PublisherSdk::IsInitialized() {
    const SdkState& s = State();
    if (!s.started) {
        return false;
    }
    const bool framesPassed = Time::FrameCount() - s.startFrame >= s.config.InitializeAfterFrames;
    const bool timePassed =
        (Now() - s.startRealTime) * 1000.0 + TimeTolerance >= static_cast<double>(s.config.InitializeAfterMs);
    return framesPassed && timePassed;
}

const Json::Value& PublisherSdk::RemoteConfig() {
    static const Json::Value empty = Json::Value::object();
    const Json::Value& remote = State().config.RemoteConfig;
    return remote.is_object() ? remote : empty;
}

bool PublisherSdk::IsRateAppPopupShown() {
    return Prefs::GetString(RateAppPopupShownKey) == "true";
}

void PublisherSdk::SetRateAppPopupShown(bool shown) {
    Prefs::SetString(RateAppPopupShownKey, shown ? "true" : "false");
    Prefs::Save();
}

void PublisherSdk::ShowRateAppPopup(int rating) {
    State().requests.push_back({SdkRequestKind::ShowRateAppPopup, std::to_string(rating)});
    Debug::Log("SDK: rate popup shown with the rating " + std::to_string(rating));
    SetRateAppPopupShown(true);
}

// `countCheck` is false when Show asks, so a show attempt uses up no check. Questions asked before
// the SDK is initialised, or for a placement without ads, are not counted either.
bool PublisherSdk::IsAvailable(AdFormat format, const std::string& placement, bool countCheck) {
    if (!IsInitialized()) {
        return false;
    }
    SdkState& s = State();
    const AdPlacementConfig* config = s.config.Placement(format, placement);
    if (config == nullptr || !config->HasAds) {
        return false;
    }
    PlacementState& state = s.placements[static_cast<size_t>(format)][placement];
    // Read before counting: with AvailableAfterChecks = 2 the first two checks find 0 and 1 and
    // answer false, and the third finds 2.
    const bool loaded = state.checks >= config->AvailableAfterChecks;
    if (countCheck && state.checks < config->AvailableAfterChecks) {
        ++state.checks;
    }
    const bool timePassed =
        (Now() - s.startRealTime) * 1000.0 + TimeTolerance >= static_cast<double>(config->AvailableAfterMs);
    return loaded && timePassed && !s.showing;
}

// Returns false only for a refusal. A show whose outcome is Failed was taken on, so it returns
// true, although `done` still gets false.
bool PublisherSdk::Show(AdFormat format, const std::string& placement, std::function<void(bool)> done,
                        CancellationToken token) {
    SdkState& s = State();
    const SdkRequestKind kind =
        format == AdFormat::Rewarded ? SdkRequestKind::ShowRewarded : SdkRequestKind::ShowInterstitial;
    if (!IsAvailable(format, placement, false)) {
        s.requests.push_back({kind, placement, false});
        Debug::Log(std::string("SDK: no ") + FormatName(format) + " ad for '" + placement + "'");
        AnswerNotShown(std::move(done), std::move(token)).Forget();
        return false;
    }
    s.requests.push_back({kind, placement, true});
    const AdPlacementConfig& config = *s.config.Placement(format, placement);
    PlacementState& state = s.placements[static_cast<size_t>(format)][placement];
    // The last outcome repeats: with [Failed, Watched] show 0 fails, show 1 is watched, and show 2
    // is clamped to index 1. Refused shows use up no outcome.
    const AdOutcome outcome = config.Outcomes.empty()
                                  ? AdOutcome::Watched
                                  : config.Outcomes[std::min(state.shows, config.Outcomes.size() - 1)];
    ++state.shows;
    if (outcome == AdOutcome::Failed) {
        Debug::Log(std::string("SDK: the ") + FormatName(format) + " ad for '" + placement +
                   "' failed to show");
        AnswerNotShown(std::move(done), std::move(token)).Forget();
        return true;
    }
    const int durationMs = config.DurationMs.value_or(s.config.AdDurationMs);
    const uint64_t id = ++g_lastShowId;
    s.showing = Showing{id, format, placement, Now(), durationMs / 1000.0};
    Debug::Log(std::string("SDK: showing the ") + FormatName(format) + " ad for '" + placement + "'");
    PlayAd(id, outcome, std::move(done), std::move(token)).Forget();
    return true;
}

bool PublisherSdk::IsInterstitialAvailable(const std::string& placement) {
    return IsAvailable(AdFormat::Interstitial, placement, true);
}

bool PublisherSdk::ShowInterstitial(const std::string& placement, std::function<void()> onClosed,
                                    CancellationToken token) {
    std::function<void(bool)> done;
    // An empty onClosed leaves `done` empty, which the coroutines test for; a wrapper around it
    // would throw std::bad_function_call when called.
    if (onClosed) {
        done = [onClosed = std::move(onClosed)](bool) { onClosed(); };
    }
    return Show(AdFormat::Interstitial, placement, std::move(done), std::move(token));
}

bool PublisherSdk::IsRewardedAvailable(const std::string& placement) {
    return IsAvailable(AdFormat::Rewarded, placement, true);
}

bool PublisherSdk::ShowRewarded(const std::string& placement, std::function<void(bool watched)> onCompleted,
                                CancellationToken token) {
    return Show(AdFormat::Rewarded, placement, std::move(onCompleted), std::move(token));
}

std::optional<ShowingAd> PublisherSdk::CurrentAd() {
    const std::optional<Showing>& showing = State().showing;
    if (!showing) {
        return std::nullopt;
    }
    ShowingAd ad;
    ad.format = showing->format;
    ad.placement = showing->placement;
    ad.durationSeconds = showing->duration;
    // Clamped because the ad stays in the state until PlayAd next runs: 3.02 seconds into a 3
    // second ad this gives 0, not -0.02.
    ad.secondsLeft = std::max(0.0, showing->duration - (Now() - showing->start));
    ad.closing = showing->closing;
    return ad;
}

// Only raises a flag; PlayAd ends the ad later. An ad whose time is up but which PlayAd has not
// yet ended still counts as closed early.
bool PublisherSdk::CloseShowingAd() {
    std::optional<Showing>& showing = State().showing;
    if (!showing) {
        return false;
    }
    showing->closing = true;
    return true;
}

void PublisherSdk::ShowBanner() {
    State().requests.push_back({SdkRequestKind::ShowBanner, ""});
    State().bannerVisible = true;
}

void PublisherSdk::HideBanner() {
    State().requests.push_back({SdkRequestKind::HideBanner, ""});
    State().bannerVisible = false;
}

bool PublisherSdk::IsBannerVisible() {
    return State().bannerVisible;
}

// The event is recorded in memory even when its JSON text or the file write fails. The line is
// built first because the record takes the event by move.
void PublisherSdk::SendEvent(AnalyticsEvent event) {
    try {
        const std::string line = event.ToJsonLine();
        Debug::Log("Analytics: " + line);
        AppendAnalyticsLine(line);
    } catch (const Json::JsonError& e) {
        Debug::LogError(std::string("Analytics: the event cannot be written: ") + e.what());
    }
    State().events.push_back(std::move(event));
}

void PublisherSdk::LogApplicationLoaded() {
    SendEvent({.Event = "application_loaded"});
}

void PublisherSdk::LogLevelStarted(const std::string& tag, int level) {
    SendEvent({.Event = "level_started", .Tag = tag, .Level = level});
}

void PublisherSdk::LogLevelCompleted(const std::string& tag, int level, int score) {
    SendEvent({.Event = "level_completed", .Tag = tag, .Level = level, .Score = score});
}

void PublisherSdk::LogLevelFailed(int level, int score) {
    SendEvent({.Event = "level_failed", .Level = level, .Score = score});
}

void PublisherSdk::LogCustomEvent(const std::string& name) {
    SendEvent({.Event = "custom", .Name = name});
}

void PublisherSdk::LogCustomEvent(const std::string& name, int value) {
    SendEvent({.Event = "custom", .Name = name, .Value = value});
}

std::optional<bool> PublisherSdk::IsConsentApplicable() {
    return State().config.ConsentApplicable;
}

void PublisherSdk::WithdrawConsent() {
    State().requests.push_back({SdkRequestKind::WithdrawConsent, ""});
    State().consentWithdrawn = true;
    Debug::Log("SDK: consent withdrawn");
}

bool PublisherSdk::IsConsentWithdrawn() {
    return State().consentWithdrawn;
}

void PublisherSdk::OpenSupportPage(const std::string& extraText) {
    State().requests.push_back({SdkRequestKind::OpenSupportPage, extraText});
    Debug::Log("SDK: support page opened");
}

const std::vector<SdkRequest>& PublisherSdk::Requests() {
    return State().requests;
}

const std::vector<AnalyticsEvent>& PublisherSdk::AnalyticsEvents() {
    return State().events;
}

// Clearing `showing` also ends a running show, whose PlayAd finds its id gone. The popup flag in
// Prefs and the analytics file are left as they are.
void PublisherSdk::Reset() {
    State() = SdkState{};
}

} // namespace Engine
