// COleDateTime: a day number counted from 30 December 1899 (day 0) on the proleptic Gregorian
// calendar, with the time of day as the fraction. As in the framework it stands in for, the
// fraction of a negative day number counts forward from midnight of its whole day (-1.25 is
// 29 December 1899, 06:00).
#include "afx/afx.h"

#include <cmath>
#include <ctime>

namespace {

constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;

// Days from 1 January 1970 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int &y, int &m, int &d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

const int64_t kEpochOffset = DaysFromCivil(1899, 12, 30); // day 0 in days from 1970

// The civil date of a count of days from 1 January 1970, as CivilFromDays gives it, in 32-bit
// arithmetic with multiplications and shifts in place of most divisions. The count is moved by
// whole 400-year cycles (kCycles of them) so that every date from well before year 100 to well
// after 9999 is a positive count; the years move back by as many.
constexpr uint32_t kCycles = 82;
constexpr uint32_t kShift = 719468 + 146097 * kCycles;

void FastCivilFromDays(int64_t z, int &y, int &m, int &d) {
    const uint32_t n = static_cast<uint32_t>(z + kShift);
    const uint32_t n1 = 4 * n + 3;
    const uint32_t century = n1 / 146097;
    const uint32_t n2 = (n1 % 146097) | 3;
    const uint64_t p2 = uint64_t{2939745} * n2;
    const uint32_t yearOfCentury = static_cast<uint32_t>(p2 >> 32);
    const uint32_t dayOfYear = static_cast<uint32_t>(p2) / 2939745 / 4; // from 1 March
    const uint32_t n3 = 2141 * dayOfYear + 197913;
    const uint32_t fromMarch = n3 >> 16;
    const uint32_t january = dayOfYear >= 306;
    y = static_cast<int>(100 * century + yearOfCentury + january) - static_cast<int>(400 * kCycles);
    m = static_cast<int>(january ? fromMarch - 12 : fromMarch);
    d = static_cast<int>((n3 & 0xFFFF) / 2141) + 1;
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m == 2 && IsLeap(y))
        return 29;
    return kDays[m - 1];
}

// The broken-down parts of a valid date-time; false when the value lies outside years 100-9999.
struct Parts {
    int year, month, day, hour, minute, second, dayOfWeek, dayOfYear;
};

const double kMinDay = static_cast<double>(DaysFromCivil(kMinYear, 1, 1) - kEpochOffset);
const double kMaxDay = static_cast<double>(DaysFromCivil(kMaxYear, 12, 31) - kEpochOffset) + 1.0;

bool Split(const COleDateTime &t, Parts &p) {
    if (t.m_status != COleDateTime::valid)
        return false;
    double dt = t.m_dt;
    if (!std::isfinite(dt) || dt < kMinDay || dt >= kMaxDay)
        return false;
    double whole = std::trunc(dt);
    double frac = std::fabs(dt - whole);
    int64_t day = static_cast<int64_t>(whole);
    int64_t secs = static_cast<int64_t>(std::llround(frac * 86400.0));
    if (secs >= 86400) {
        // Rounding reached the next midnight: the next day in the direction of the fraction.
        secs -= 86400;
        day += (dt < 0 ? -1 : 1);
    }
    CivilFromDays(day + kEpochOffset, p.year, p.month, p.day);
    if (p.year < kMinYear || p.year > kMaxYear)
        return false;
    p.hour = static_cast<int>(secs / 3600);
    p.minute = static_cast<int>((secs / 60) % 60);
    p.second = static_cast<int>(secs % 60);
    // Day 0 was a Saturday; 1 is Sunday.
    int64_t w = ((day % 7) + 7 + 6) % 7;
    p.dayOfWeek = static_cast<int>(w) + 1;
    p.dayOfYear = static_cast<int>(day + kEpochOffset - DaysFromCivil(p.year, 1, 1)) + 1;
    return true;
}

// The calendar date alone (year, month, day) of a valid date-time, by Split's rules: the same
// range, and a time of day that rounds to the next midnight moves to the next day in the
// direction of the fraction. The time of day, the day of the week and the day of the year are
// not worked out.
bool SplitDate(const COleDateTime &t, int &year, int &month, int &day) {
    if (t.m_status != COleDateTime::valid)
        return false;
    const double dt = t.m_dt;
    // The range test also refuses NaN; within it the day number fits 64 bits, so the conversion
    // truncates exactly as std::trunc does.
    if (!(dt >= kMinDay && dt < kMaxDay))
        return false;
    int64_t whole = static_cast<int64_t>(dt);
    // Split rounds the fraction to whole seconds half away from zero: it reaches 86400 exactly when
    // the unrounded count of seconds is 86399.5 or more.
    if (std::fabs(dt - static_cast<double>(whole)) * 86400.0 >= 86399.5)
        whole += (dt < 0 ? -1 : 1);
    FastCivilFromDays(whole + kEpochOffset, year, month, day);
    return year >= kMinYear && year <= kMaxYear;
}

// One part of a date, -1 for a date that is not valid.
int DatePartOf(const COleDateTime &t, int which) {
    int parts[3];
    if (!SplitDate(t, parts[0], parts[1], parts[2]))
        return -1;
    return parts[which];
}

// One part of a date, -1 for a date that is not valid.
int PartOf(const COleDateTime &t, int Parts::*part) {
    Parts p;
    return Split(t, p) ? p.*part : -1;
}

bool g_clockFixed = false;
double g_clockValue = 0.0;
COleDateTime::DateTimeStatus g_clockStatus = COleDateTime::valid;

} // namespace

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
    : m_dt(0.0), m_status(valid) {
    SetDateTime(year, month, day, hour, minute, second);
}

int COleDateTime::SetDate(int year, int month, int day) {
    return SetDateTime(year, month, day, 0, 0, 0);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59) {
        m_dt = 0.0;
        m_status = invalid;
        return m_status;
    }
    int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochOffset;
    double frac = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    // Negative day numbers carry their time of day as a positive fraction subtracted.
    m_dt = days >= 0 ? static_cast<double>(days) + frac : static_cast<double>(days) - frac;
    m_status = valid;
    return m_status;
}

int COleDateTime::GetYear() const {
    return DatePartOf(*this, 0);
}
int COleDateTime::GetMonth() const {
    return DatePartOf(*this, 1);
}
int COleDateTime::GetDay() const {
    return DatePartOf(*this, 2);
}
int COleDateTime::GetHour() const {
    return PartOf(*this, &Parts::hour);
}
int COleDateTime::GetMinute() const {
    return PartOf(*this, &Parts::minute);
}
int COleDateTime::GetSecond() const {
    return PartOf(*this, &Parts::second);
}
int COleDateTime::GetDayOfWeek() const {
    return PartOf(*this, &Parts::dayOfWeek);
}
int COleDateTime::GetDayOfYear() const {
    return PartOf(*this, &Parts::dayOfYear);
}

CString COleDateTime::Format(const char *fmt) const {
    Parts p;
    if (!fmt || !Split(*this, p))
        return CString();
    std::string out;
    for (const char *c = fmt; *c; ++c) {
        if (*c != '%' || c[1] == '\0') {
            out += *c;
            continue;
        }
        ++c;
        char buf[16];
        switch (*c) {
        case 'Y':
            std::snprintf(buf, sizeof buf, "%04d", p.year);
            break;
        case 'y':
            std::snprintf(buf, sizeof buf, "%02d", p.year % 100);
            break;
        case 'm':
            std::snprintf(buf, sizeof buf, "%02d", p.month);
            break;
        case 'd':
            std::snprintf(buf, sizeof buf, "%02d", p.day);
            break;
        case 'H':
            std::snprintf(buf, sizeof buf, "%02d", p.hour);
            break;
        case 'M':
            std::snprintf(buf, sizeof buf, "%02d", p.minute);
            break;
        case 'S':
            std::snprintf(buf, sizeof buf, "%02d", p.second);
            break;
        case 'j':
            std::snprintf(buf, sizeof buf, "%03d", p.dayOfYear);
            break;
        case '%':
            std::snprintf(buf, sizeof buf, "%%");
            break;
        default:
            std::snprintf(buf, sizeof buf, "%%%c", *c);
            break;
        }
        out += buf;
    }
    return CString(out);
}

COleDateTime COleDateTime::GetCurrentTime() {
    if (g_clockFixed) {
        COleDateTime t(g_clockValue);
        t.m_status = g_clockStatus;
        return t;
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec > 59 ? 59 : local.tm_sec);
}

void COleDateTime::SetCurrentTimeForTesting(const COleDateTime &now) {
    g_clockFixed = true;
    g_clockValue = now.m_dt;
    g_clockStatus = now.m_status;
}

void COleDateTime::ResetCurrentTime() {
    g_clockFixed = false;
}
